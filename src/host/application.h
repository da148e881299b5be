// The host application: the way to every other host object.
#pragma once

#include "host/document.h"

namespace brisel {

class ICommandBar : public HostObject {
public:
    std::wstring get_Name() const { return Get<std::wstring>(L"Name"); }
    void put_Visible(bool value) const { Put(L"Visible", value); }
};

class ICommandBars : public HostCollection<ICommandBars, ICommandBar> {
public:
    using HostCollection::get_Item;
    // Empty when there is none of that name.
    ICommandBar get_Item(std::wstring_view name) const { return Get<ICommandBar>(L"Item", name); }
};

class IVGAppWindow : public HostObject {
public:
    int get_Handle() const { return Get<int>(L"Handle"); }
};

class IVGDocuments : public HostObject {
public:
    int get_Count() const { return Get<int>(L"Count"); }
};

class IVGApplication : public HostObject {
public:
    using HostObject::HostObject;

    int get_MajorVersion() const { return Get<int>(L"MajorVersion"); }
    std::wstring get_AppDataPath() const { return Get<std::wstring>(L"AppDataPath"); }
    IVGAppWindow get_AppWindow() const { return Get<IVGAppWindow>(L"AppWindow"); }
    ICommandBars get_CommandBars() const { return Get<ICommandBars>(L"CommandBars"); }
    void AddPluginCommand(std::wstring_view id, std::wstring_view caption, std::wstring_view tooltip) const {
        Call(L"AddPluginCommand", id, caption, tooltip);
    }
    void ImportWorkspace(std::wstring_view path) const { Call(L"ImportWorkspace", path); }
    void AdviseEvents(IDispatch* listener) const { Call(L"AdviseEvents", HostObject(listener)); }

    IVGDocuments get_Documents() const { return Get<IVGDocuments>(L"Documents"); }
    // Each of these is empty when there is none.
    IVGDocument get_ActiveDocument() const { return Get<IVGDocument>(L"ActiveDocument"); }
    IVGWindow get_ActiveWindow() const { return Get<IVGWindow>(L"ActiveWindow"); }
    IVGPage get_ActivePage() const { return Get<IVGPage>(L"ActivePage"); }
    IVGLayer get_ActiveLayer() const { return Get<IVGLayer>(L"ActiveLayer"); }
    IVGShape get_ActiveShape() const { return Get<IVGShape>(L"ActiveShape"); }
    // The selection as one shape, and as a snapshot with the oldest selected first.
    IVGShape get_SelectionShape() const { return Get<IVGShape>(L"SelectionShape"); }
    IVGShapeRange get_SelectionRange() const { return Get<IVGShapeRange>(L"SelectionRange"); }

    void put_BatchMode(bool value) const { Put(L"BatchMode", value); }
    void put_LiveUpdates(bool value) const { Put(L"LiveUpdates", value); }
    void Refresh() const { Call(L"Refresh"); }

    IVGShapeRange CreateShapeRange() const { return Call<IVGShapeRange>(L"CreateShapeRange"); }
    IVGColor CreateColor(std::wstring_view text = {}) const { return Call<IVGColor>(L"CreateColor", text); }
    IVGColor CreateCMYKColor(int cyan, int magenta, int yellow, int black) const {
        return Call<IVGColor>(L"CreateCMYKColor", cyan, magenta, yellow, black);
    }
    IVGColor CreateRGBColor(int red, int green, int blue) const {
        return Call<IVGColor>(L"CreateRGBColor", red, green, blue);
    }
    IVGImportOptions CreateImportOptions() const { return Call<IVGImportOptions>(L"CreateImportOptions"); }
    IVGExportExtras CreateExportExtras() const { return Call<IVGExportExtras>(L"CreateExportExtras"); }
    IVGRasterExportOptions CreateRasterExportOptions() const {
        return Call<IVGRasterExportOptions>(L"CreateRasterExportOptions");
    }
};

// Set from load to unload.
extern IVGApplication HostApp;

}  // namespace brisel
