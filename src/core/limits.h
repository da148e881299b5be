// What a typed value may be: the host's own limits, so that a tool refuses what the host would, and
// nothing grows larger than the largest page, before the host is called.
#pragma once

#include <limits>
#include <stdexcept>
#include <string>

namespace brisel {

struct Range {
    double least, most;
};

// The largest page side the host holds, in millimetres. No length is typed beyond it, either way.
inline constexpr double kLargestPage = 1'000'000;
// The most pages a document holds; no count goes beyond it.
inline constexpr int kMostPages = 100'000;

inline constexpr Range kOffset{-kLargestPage, kLargestPage};
// A size, gap, bleed or outline width.
inline constexpr Range kLength{0, kLargestPage};
// A side that must be there at all: the host's smallest page side.
inline constexpr Range kSide{0.001, kLargestPage};
inline constexpr Range kOutlineWidth{0, 10'000};
inline constexpr Range kAngle{-360, 360};
inline constexpr Range kResolution{1, 10'000};
// The most pixels a picture holds, and along one side; one that passes through a PSD file, as an RGB
// picture does on its way to CMYK, has shorter sides still.
inline constexpr double kMostPicturePixels = 400'000'000, kLongestPictureSide = 1'000'000,
                        kLongestPsdSide = 30'000;
// For a number that the tool judges for itself.
inline constexpr Range kAnyNumber{-std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::infinity()};
// At most; a count below one is each tool's own to refuse.
inline constexpr Range kCount{-std::numeric_limits<double>::infinity(), kMostPages};

// A typed value that the tool cannot use. The window shows the message, which names the field, and the
// action does not start.
class Refused : public std::exception {
public:
    explicit Refused(std::wstring message) : message_(std::move(message)) {}
    const std::wstring& Message() const { return message_; }
    const char* what() const noexcept override { return "a typed value is refused"; }

private:
    std::wstring message_;
};

// The value, or a Refused that names the field.
double Checked(double value, Range range, const std::wstring& field);
int CheckedCount(double value, Range range, const std::wstring& field);

// For a page or a shape whose size follows from several typed values.
void CheckFitsLargestPage(double width, double height, const std::wstring& fields);

// For a picture of that size, in millimetres, made anew at that resolution.
void CheckPictureFits(double width, double height, double dpi, double longestSide, const std::wstring& field);

// Says why, in the plain box of the tools' hints.
void ShowRefused(const Refused& refused);

// For a window's handlers: a refused value is shown, any other failure just ends the step.
template <class Step>
bool AttemptShowingRefusals(Step&& step) noexcept {
    try {
        step();
        return true;
    } catch (const Refused& refused) {
        try {
            ShowRefused(refused);
        } catch (...) {
        }
    } catch (...) {
    }
    return false;
}

}  // namespace brisel
