// Text objects and ranges of their characters.
#pragma once

#include "host/style.h"

namespace brisel {

// Declared ahead because the two types need each other: a range hands out a collection of ranges,
// and the collection's base class takes the range as its element.
class IVGTextRanges;

// Adds no fields: each getter asks the host by the property's name, and each setter writes
// straight through. The setters can be const because they change the host's object, not this
// handle.
class IVGTextRange : public HostObject {
public:
    IVGTextRanges get_Characters() const;
    std::wstring get_Text() const { return Get<std::wstring>(L"Text"); }
    void put_Text(std::wstring_view value) const { Put(L"Text", value); }
    std::wstring get_Font() const { return Get<std::wstring>(L"Font"); }
    void put_Font(std::wstring_view value) const { Put(L"Font", value); }
    // In points.
    double get_Size() const { return Get<double>(L"Size"); }
    void put_Size(double value) const { Put(L"Size", value); }
    int get_Style() const { return Get<int>(L"Style"); }
    void put_Style(int value) const { Put(L"Style", value); }
    void put_Bold(bool value) const { Put(L"Bold", value); }
    void put_Italic(bool value) const { Put(L"Italic", value); }
    void put_Underline(int value) const { Put(L"Underline", value); }
    void put_TextCode(int value) const { Put(L"TextCode", value); }
    IVGFill get_Fill() const { return Get<IVGFill>(L"Fill"); }
    IVGOutline get_Outline() const { return Get<IVGOutline>(L"Outline"); }
};

class IVGTextRanges : public HostCollection<IVGTextRanges, IVGTextRange> {
public:
    IVGTextRange get_First() const { return Get<IVGTextRange>(L"First"); }
    IVGTextRange get_All() const { return Get<IVGTextRange>(L"All"); }
};

class IVGTextStory : public HostObject {
public:
    IVGTextRange get_Range() const { return Get<IVGTextRange>(L"Range"); }
};

class IVGText : public HostObject {
public:
    bool get_IsArtistic() const { return Get<bool>(L"IsArtistic"); }
    bool get_Overflow() const { return Get<bool>(L"Overflow"); }
    IVGTextRange get_Range() const { return Get<IVGTextRange>(L"Range"); }
    IVGTextRange get_Selection() const { return Get<IVGTextRange>(L"Selection"); }
    IVGTextStory get_Story() const { return Get<IVGTextStory>(L"Story"); }
    IVGTextRange GetRange(int start, int end) const { return Call<IVGTextRange>(L"GetRange", start, end); }
    // Replaces every occurrence.
    void Replace(std::wstring_view find, std::wstring_view replacement, bool matchCase) const {
        // Callers choose only the two texts and the case rule. The four values after them are
        // fixed here and passed by position, so their order must stay.
        Call(L"Replace", find, replacement, matchCase, 1, true, false, 0);
    }
};

// Defined down here because it returns the collection by value, which needs the complete class;
// inline, since several sources may include the header.
inline IVGTextRanges IVGTextRange::get_Characters() const { return Get<IVGTextRanges>(L"Characters"); }

}  // namespace brisel
