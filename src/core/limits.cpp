/*
 * Compares typed values with their limits and throws a Refused that already holds the operator's
 * message. Nothing is pulled back to a limit: a value passes or is refused. ShowRefused puts the
 * message in a box once a caller has caught it.
 */
#include "core/limits.h"

#include <algorithm>
#include <cmath>

#include "core/messages.h"
#include "core/numbers.h"

namespace brisel {

namespace {

// A limit in full: 1000000, not 1e+06.
std::wstring LimitText(double limit) {
    // 0.001 becomes 0 as an int, which differs, so it is written as a decimal.
    return limit == double(ToInt(limit)) ? IntToString(ToInt(limit)) : DoubleToString(limit);
}

}  // namespace

double Checked(double value, Range range, const std::wstring& field) {
    // Not-a-number fails both comparisons and is refused.
    if (value >= range.least && value <= range.most) return value;
    // A range without a lower bound, such as kCount, names its upper limit only.
    if (std::isinf(range.least)) throw Refused(L"“" + field + L"”不能大于 " + LimitText(range.most) + L"！");
    throw Refused(L"“" + field + L"”须在 " + LimitText(range.least) + L" 到 " + LimitText(range.most) +
                  L" 之间！");
}

int CheckedCount(double value, Range range, const std::wstring& field) {
    // The range is judged before the fraction is cut: 100000.5 exceeds kCount, while 2.9 passes
    // and gives 2.
    return ToInt(Checked(value, range, field));
}

void CheckFitsLargestPage(double width, double height, const std::wstring& fields) {
    if (!(std::abs(width) <= kLargestPage && std::abs(height) <= kLargestPage))
        throw Refused(L"“" + fields + L"”太大：页面和对象不能大于 " + LimitText(kLargestPage) + L" mm！");
}

void CheckPictureFits(double width, double height, double dpi, double longestSide,
                      const std::wstring& field) {
    constexpr double kInch = 25.4;
    // At least one pixel each way. 210 by 297 mm at 300 dpi gives 2480 by 3508.
    const double across = std::max(1.0, std::round(width / kInch * dpi)),
                 down = std::max(1.0, std::round(height / kInch * dpi));
    if (std::max(across, down) <= longestSide && across * down <= kMostPicturePixels) return;
    throw Refused(L"“" + field + L"”太大：一张图片将有 " + LimitText(across) + L" × " + LimitText(down) +
                  L" 像素，而图片不能多于 " + LimitText(kMostPicturePixels) + L" 像素，每边不能多于 " +
                  LimitText(longestSide) + L" 像素！");
}

void ShowRefused(const Refused& refused) { ShowMessage(refused.Message(), kHintCaption, Icon::Information); }

}  // namespace brisel
