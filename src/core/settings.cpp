#include "core/settings.h"

#include <windows.h>

#include "core/numbers.h"
#include "core/shell.h"

namespace brisel {
namespace {

constexpr wchar_t kSettingsFile[] = L"c:\\Windows\\Qzt.ini";

}  // namespace

Settings::Settings(const wchar_t* section) : section_(section), usable_(FileIsWritable(kSettingsFile)) {}

std::wstring Settings::Text(const wchar_t* key, const wchar_t* fallback) const {
    if (!usable_) return fallback;
    // Stored lists can be long, and the only sign of a cut value is a full buffer.
    for (DWORD size = MAX_PATH;; size *= 4) {
        std::wstring text(size, L'\0');
        text.resize(GetPrivateProfileStringW(section_, key, fallback, text.data(), size, kSettingsFile));
        if (text.size() + 1 < size) return text;
    }
}

double Settings::Number(const wchar_t* key, double fallback) const {
    const std::wstring text = Text(key);
    return text.empty() ? fallback : ParseNumber(text);
}

double Settings::Number(const wchar_t* key, double fallback, Range range) const {
    const double value = Number(key, fallback);
    return value >= range.least && value <= range.most ? value : fallback;
}

int Settings::Integer(const wchar_t* key, int fallback) const {
    const std::wstring text = Text(key);
    return text.empty() ? fallback : ParseInteger(text);
}

void Settings::Write(const wchar_t* key, const std::wstring& text) const {
    WritePrivateProfileStringW(section_, key, text.c_str(), kSettingsFile);
}

void Settings::Write(const wchar_t* key, int value) const { Write(key, IntToString(value)); }

void Settings::Remove(const wchar_t* key) const {
    WritePrivateProfileStringW(section_, key, nullptr, kSettingsFile);
}

}  // namespace brisel
