#pragma once

#include <string>

#include "core/limits.h"

namespace brisel {

// One section of the settings file, for one round of reading or writing. While the file is missing or
// read-only, every key reads as its fallback; writing creates a missing file.
class Settings {
public:
    explicit Settings(const wchar_t* section);

    bool Usable() const { return usable_; }
    std::wstring Text(const wchar_t* key, const wchar_t* fallback = L"") const;
    // A key that is missing or empty gives the fallback; a text that is no number gives 0.
    double Number(const wchar_t* key, double fallback = 0) const;
    // A stored value outside the range, which no window would have taken, gives the fallback as well.
    double Number(const wchar_t* key, double fallback, Range range) const;
    int Integer(const wchar_t* key, int fallback = 0) const;

    void Write(const wchar_t* key, const std::wstring& text) const;
    void Write(const wchar_t* key, int value) const;
    void Remove(const wchar_t* key) const;

private:
    const wchar_t* section_;
    bool usable_;
};

}  // namespace brisel
