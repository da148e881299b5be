// Colours, fills, outlines and transparency. Those of a shape are live: changing them changes the shape.
#pragma once

#include <vector>

#include "host/codes.h"
#include "host/dispatch.h"

namespace brisel {

class IVGColor : public HostObject {
public:
    ColourModel get_Model() const { return Get<ColourModel>(L"Model"); }
    bool get_IsCMYK() const { return Get<bool>(L"IsCMYK"); }
    bool get_IsGray() const { return Get<bool>(L"IsGray"); }
    bool get_IsSpot() const { return Get<bool>(L"IsSpot"); }
    bool get_IsWhite() const { return Get<bool>(L"IsWhite"); }
    int get_Cyan() const { return Get<int>(L"Cyan"); }
    int get_Magenta() const { return Get<int>(L"Magenta"); }
    int get_Yellow() const { return Get<int>(L"Yellow"); }
    int get_Black() const { return Get<int>(L"Black"); }
    int get_Red() const { return Get<int>(L"Red"); }
    int get_Green() const { return Get<int>(L"Green"); }
    int get_Blue() const { return Get<int>(L"Blue"); }
    // The colour's name, or with `values` its value text, e.g. "C:0 M:100 Y:0 K:0".
    std::wstring get_Name(bool values = false) const { return Get<std::wstring>(L"Name", values); }
    std::wstring ToString() const { return Call<std::wstring>(L"ToString"); }
    bool IsSame(const IVGColor& other) const { return Call<bool>(L"IsSame", other); }

    void SetCMYK(int cyan, int magenta, int yellow, int black) const {
        Call(L"SetCMYK", cyan, magenta, yellow, black);
    }
    void SetRegistration() const { Call(L"SetRegistration"); }
    void SetFromString(std::wstring_view text) const { Call(L"SetFromString", text); }
    void CopyFrom(const IVGColor& other) const { Call(L"CopyFrom", other); }
    // Assigns an ink of the host's palettes.
    void AssignThreeValues(int palette, int index, int tint) const {
        Call(L"AssignThreeValues", palette, index, tint);
    }
    void ConvertToCMYK() const { Call(L"ConvertToCMYK"); }
    void ConvertToGray() const { Call(L"ConvertToGray"); }
    void ConvertToRGB() const { Call(L"ConvertToRGB"); }
    // False when the operator cancels the picker.
    bool PickFromDialog() const { return Call<bool>(L"PickFromDialog"); }
};

class IVGFountainColor : public HostObject {
public:
    IVGColor get_Color() const { return Get<IVGColor>(L"Color"); }
};

// Its numbering depends on the host's version: walk it with FountainStops.
class IVGFountainColors : public HostObject {
public:
    int get_Count() const { return Get<int>(L"Count"); }
    IVGFountainColor get_Item(int index) const { return Get<IVGFountainColor>(L"Item", index); }
};

class IVGFountainFill : public HostObject {
public:
    FountainType get_Type() const { return Get<FountainType>(L"Type"); }
    IVGFountainColors get_Colors() const { return Get<IVGFountainColors>(L"Colors"); }
};

// The colour of every stop, from the start to the end.
std::vector<IVGColor> FountainStops(const IVGFountainFill& fountain);

class IVGPatternFill : public HostObject {
public:
    IVGColor get_FrontColor() const { return Get<IVGColor>(L"FrontColor"); }
    IVGColor get_BackColor() const { return Get<IVGColor>(L"BackColor"); }
    bool get_LockedToShape() const { return Get<bool>(L"LockedToShape"); }
};

class IVGFill : public HostObject {
public:
    FillType get_Type() const { return Get<FillType>(L"Type"); }
    IVGColor get_UniformColor() const { return Get<IVGColor>(L"UniformColor"); }
    IVGFountainFill get_Fountain() const { return Get<IVGFountainFill>(L"Fountain"); }
    IVGPatternFill get_Pattern() const { return Get<IVGPatternFill>(L"Pattern"); }
    void ApplyNoFill() const { Call(L"ApplyNoFill"); }
    void CopyFrom(const IVGFill& other) const { Call(L"CopyFrom", other); }
};

class IVGOutline : public HostObject {
public:
    OutlineType get_Type() const { return Get<OutlineType>(L"Type"); }
    IVGColor get_Color() const { return Get<IVGColor>(L"Color"); }
    double get_Width() const { return Get<double>(L"Width"); }
    void put_Width(double value) const { Put(L"Width", value); }
    void put_LineJoin(LineJoin value) const { Put(L"LineJoin", value); }
    void put_LineCaps(LineCaps value) const { Put(L"LineCaps", value); }
    void put_MiterLimit(double value) const { Put(L"MiterLimit", value); }
    void put_BehindFill(bool value) const { Put(L"BehindFill", value); }
    void put_ScaleWithShape(bool value) const { Put(L"ScaleWithShape", value); }
    void SetNoOutline() const { Call(L"SetNoOutline"); }
    void CopyFrom(const IVGOutline& other) const { Call(L"CopyFrom", other); }
};

class IVGTransparency : public HostObject {
public:
    TransparencyType get_Type() const { return Get<TransparencyType>(L"Type"); }
    AppliedTo get_AppliedTo() const { return Get<AppliedTo>(L"AppliedTo"); }
    void put_AppliedTo(AppliedTo value) const { Put(L"AppliedTo", value); }
    MergeMode get_MergeMode() const { return Get<MergeMode>(L"MergeMode"); }
    void put_MergeMode(MergeMode value) const { Put(L"MergeMode", value); }
    IVGFountainFill get_Fountain() const { return Get<IVGFountainFill>(L"Fountain"); }
    IVGPatternFill get_Pattern() const { return Get<IVGPatternFill>(L"Pattern"); }
    void ApplyUniform(int percent) const { Call(L"ApplyUniform", percent); }
};

}  // namespace brisel
