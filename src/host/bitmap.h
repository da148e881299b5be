// The pixels of a bitmap shape.
#pragma once

#include "host/style.h"

namespace brisel {

class IVGDuotoneInk : public HostObject {
public:
    IVGColor get_Color() const { return Get<IVGColor>(L"Color"); }
};

class IVGDuotone : public HostObject {
public:
    int get_InkCount() const { return Get<int>(L"InkCount"); }
    IVGDuotoneInk get_Ink(int index) const { return Get<IVGDuotoneInk>(L"Ink", index); }
};

class IVGBitmap : public HostObject {
public:
    ImageMode get_Mode() const { return Get<ImageMode>(L"Mode"); }
    int get_PixelWidth() const { return Get<int>(L"PixelWidth"); }
    int get_PixelHeight() const { return Get<int>(L"PixelHeight"); }
    int get_ResolutionX() const { return Get<int>(L"ResolutionX"); }
    int get_ResolutionY() const { return Get<int>(L"ResolutionY"); }
    bool get_Cropped() const { return Get<bool>(L"Cropped"); }
    IVGDuotone get_Duotone() const { return Get<IVGDuotone>(L"Duotone"); }
    void ConvertTo(ImageMode mode) const { Call(L"ConvertTo", mode); }
    void ApplyCutOutMode() const { Call(L"ApplyCutOutMode"); }
};

}  // namespace brisel
