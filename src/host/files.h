// Options and operations of import, export, publishing and printing.
#pragma once

#include "host/codes.h"
#include "host/dispatch.h"

namespace brisel {

// The file is read or written by Finish.
class IImportFilter : public HostObject {
public:
    void Finish() const { Call(L"Finish"); }
};

class IExportFilter : public HostObject {
public:
    void Finish() const { Call(L"Finish"); }
};

class IVGImportOptions : public HostObject {
public:
    void put_ImportOption(bool value) const { Put(L"ImportOption", value); }
    void Method8(bool on) const { Call(L"Method8", on); }
    void Method10(bool on) const { Call(L"Method10", on); }
    void Method16(bool on) const { Call(L"Method16", on); }
    void Method22(bool on) const { Call(L"Method22", on); }
};

class IVGExportExtras : public HostObject {
public:
    void put_ExportOption(int value) const { Put(L"ExportOption", value); }
    void Method11(int value) const { Call(L"Method11", value); }
    void Method25(int value) const { Call(L"Method25", value); }
};

class IVGRasterExportOptions : public HostObject {
public:
    void put_ImageType(ImageMode value) const { Put(L"ImageType", value); }
    void put_ResolutionX(int value) const { Put(L"ResolutionX", value); }
    void put_ResolutionY(int value) const { Put(L"ResolutionY", value); }
    void put_AntiAliasing(int value) const { Put(L"AntiAliasing", value); }
    void put_Compression(int value) const { Put(L"Compression", value); }
    void put_OverprintBlack(bool value) const { Put(L"OverprintBlack", value); }
    void put_TransparentBackground(bool value) const { Put(L"TransparentBackground", value); }
    void put_UseColorProfile(bool value) const { Put(L"UseColorProfile", value); }
};

// What IVGDocument::ExportBitmap writes.
struct BitmapExport {
    Filter filter;
    ExportRange range;
    ImageMode mode;
    int resolutionX, resolutionY;
    bool antiAliasing = false;
    bool transparent = false;
    bool colourProfile = true;
};

class IPdfExportSettings : public HostObject {
public:
    void put_PublishRange(ExportRange value) const { Put(L"PublishRange", value); }
    void put_Author(std::wstring_view value) const { Put(L"Author", value); }
    void put_Version(int value) const { Put(L"Version", value); }
    void put_ColorMode(int value) const { Put(L"ColorMode", value); }
    void SavePreset(std::wstring_view name) const { Call(L"SavePreset", name); }
    // The settings that we know only by their number.
    void put_Property(int number, int value) const { PutNumbered(number, value); }
    void put_Property(int number, std::wstring_view value) const { PutNumbered(number, value); }

private:
    void PutNumbered(int number, Argument value) const;
};

class ISeparationPlate : public HostObject {
public:
    std::wstring get_Name() const { return Get<std::wstring>(L"Name"); }
    bool get_Enabled() const { return Get<bool>(L"Enabled"); }
};

class ISeparationPlates : public HostObject {
public:
    ISeparationPlate get_Item(int index) const { return Get<ISeparationPlate>(L"Item", index); }
};

class ISeparationSettings : public HostObject {
public:
    bool get_Enabled() const { return Get<bool>(L"Enabled"); }
    void put_Enabled(bool value) const { Put(L"Enabled", value); }
    ISeparationPlates get_Plates() const { return Get<ISeparationPlates>(L"Plates"); }
};

class IPrintSettings : public HostObject {
public:
    ISeparationSettings get_Separations() const { return Get<ISeparationSettings>(L"Separations"); }
    void put_SeparationsOption(int value) const { Put(L"SeparationsOption", value); }
};

}  // namespace brisel
