#include "core/limits.h"

#include <cmath>

#include "core/messages.h"
#include "core/numbers.h"

namespace brisel {

namespace {

// A limit in full: 1000000, not 1e+06.
std::wstring LimitText(double limit) {
    return limit == double(ToInt(limit)) ? IntToString(ToInt(limit)) : DoubleToString(limit);
}

}  // namespace

double Checked(double value, Range range, const std::wstring& field) {
    if (value >= range.least && value <= range.most) return value;
    if (std::isinf(range.least)) throw Refused(L"“" + field + L"”不能大于 " + LimitText(range.most) + L"！");
    throw Refused(L"“" + field + L"”须在 " + LimitText(range.least) + L" 到 " + LimitText(range.most) +
                  L" 之间！");
}

int CheckedCount(double value, Range range, const std::wstring& field) {
    return ToInt(Checked(value, range, field));
}

void CheckFitsLargestPage(double width, double height, const std::wstring& fields) {
    if (!(std::abs(width) <= kLargestPage && std::abs(height) <= kLargestPage))
        throw Refused(L"“" + fields + L"”太大：页面和对象不能大于 " + LimitText(kLargestPage) + L" mm！");
}

void ShowRefused(const Refused& refused) { ShowMessage(refused.Message(), kHintCaption, Icon::Information); }

}  // namespace brisel
