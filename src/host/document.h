// Documents, their pages and their views.
#pragma once

#include <optional>

#include "host/shape.h"

namespace brisel {

class IVGPage : public HostObject {
public:
    int get_Index() const { return Get<int>(L"Index"); }
    std::wstring get_Name() const { return Get<std::wstring>(L"Name"); }
    void put_Name(std::wstring_view value) const { Put(L"Name", value); }
    double get_Width() const { return Get<double>(L"Width"); }
    double get_Height() const { return Get<double>(L"Height"); }
    double get_Left() const { return Get<double>(L"Left"); }
    double get_Top() const { return Get<double>(L"Top"); }
    double get_Bottom() const { return Get<double>(L"Bottom"); }
    IVGRect get_BoundingRect() const { return Get<IVGRect>(L"BoundingRect"); }
    Bounds GetBoundingBox() const {
        Bounds box;
        Call(L"GetBoundingBox", &box.left, &box.bottom, &box.width, &box.height);
        return box;
    }
    void SetSize(double width, double height) const { Call(L"SetSize", width, height); }
    void Activate() const { Call(L"Activate"); }
    void Delete() const { Call(L"Delete"); }
    void RefreshPage() const { Call(L"RefreshPage"); }

    // Without the master page's.
    IVGLayers get_Layers() const { return Get<IVGLayers>(L"Layers"); }
    IVGLayer get_ActiveLayer() const { return Get<IVGLayer>(L"ActiveLayer"); }
    IVGLayer get_DesktopLayer() const { return Get<IVGLayer>(L"DesktopLayer"); }
    IVGLayer get_GridLayer() const { return Get<IVGLayer>(L"GridLayer"); }
    IVGLayer get_GuidesLayer() const { return Get<IVGLayer>(L"GuidesLayer"); }
    IVGLayer CreateLayer(std::wstring_view name) const { return Call<IVGLayer>(L"CreateLayer", name); }

    IVGShapes get_Shapes() const { return Get<IVGShapes>(L"Shapes"); }
    // One shape whose members are the hits, back first. A negative `reach` is the host's default.
    IVGShape ShapesAtPoint(double x, double y, bool treatAsFilled, double reach) const {
        return Call<IVGShape>(L"ShapesAtPoint", x, y, treatAsFilled, reach);
    }
    // With `touching` also the shapes that only reach into the rectangle.
    void SelectShapesInRectangle(double x1, double y1, double x2, double y2, bool touching) const {
        Call(L"SelectShapesInRectangle", x1, y1, x2, y2, touching);
    }
    // On the master page: those of every page.
    void UnlockAllShapes() const { Call(L"Method43"); }
};

class IVGPages : public HostCollection<IVGPages, IVGPage> {};

class IVGActiveView : public HostObject {
public:
    void put_DisplayMode(int value) const { Put(L"DisplayMode", value); }
    void ZoomToPage() const { Call(L"ZoomToPage"); }
    void ZoomToSelection() const { Call(L"ZoomToSelection"); }
    void ZoomToRectangle(double left, double top, double right, double bottom) const {
        Call(L"ZoomToRectangle", left, top, right, bottom);
    }
};

class IVGWindow : public HostObject {
public:
    IVGActiveView get_ActiveView() const { return Get<IVGActiveView>(L"ActiveView"); }
};

// A saved view.
class IVGView : public HostObject {
public:
    void Delete() const { Call(L"Delete"); }
};

class IVGViews : public HostCollection<IVGViews, IVGView> {};

class IVGUnitSettings : public HostObject {
public:
    void put_HorizontalUnit(Unit value) const { Put(L"HorizontalUnit", value); }
    void put_VerticalUnit(Unit value) const { Put(L"VerticalUnit", value); }
};

class IVGDocumentState : public HostObject {
public:
    bool get_InPowerClipEdit() const { return Get<bool>(L"InPowerClipEdit"); }
};

class IVGDocument : public HostObject {
public:
    // Without its folder; empty until the document has been saved.
    std::wstring get_FileName() const { return Get<std::wstring>(L"FileName"); }
    IVGPages get_Pages() const { return Get<IVGPages>(L"Pages"); }
    IVGPage get_MasterPage() const { return Get<IVGPage>(L"MasterPage"); }
    IVGViews get_Views() const { return Get<IVGViews>(L"Views"); }
    IVGDocumentState get_State() const { return Get<IVGDocumentState>(L"State"); }
    IVGPowerClip get_EditedPowerClip() const { return Get<IVGPowerClip>(L"EditedPowerClip"); }
    void InsertPages(int count, bool before, int page) const { Call(L"InsertPages", count, before, page); }
    void InsertPagesSized(int count, bool before, int page, double width, double height) const {
        Call(L"InsertPagesSized", count, before, page, width, height);
    }
    void DeletePages(int first, int count) const { Call(L"DeletePages", first, count); }
    void ClearSelection() const { Call(L"ClearSelection"); }
    IVGCurve CreateCurve() const { return Call<IVGCurve>(L"CreateCurve"); }
    // Waits for a click in the document; nothing when the operator gives up.
    std::optional<Point> GetUserClick(Cursor cursor, bool* modifierHeld = nullptr) const {
        constexpr int timeOut = 100;
        constexpr bool snap = true;
        Point point;
        int shiftState = 0;
        if (Call<int>(L"GetUserClick", &point.x, &point.y, &shiftState, timeOut, snap, cursor) != 0)
            return {};
        if (modifierHeld) *modifierHeld = shiftState != 0;
        return point;
    }

    IVGUnitSettings get_UnitSettings() const { return Get<IVGUnitSettings>(L"UnitSettings"); }
    void put_Unit(Unit value) const { Put(L"Unit", value); }
    // From the page's centre.
    void put_OriginX(double value) const { Put(L"OriginX", value); }
    void put_OriginY(double value) const { Put(L"OriginY", value); }
    void put_ReferencePoint(ReferencePoint value) const { Put(L"ReferencePoint", value); }
    void put_LiveUpdates(bool value) const { Put(L"LiveUpdates", value); }
    void SaveSettings(std::wstring_view tag) const { Call(L"SaveSettings", tag); }
    void RestoreSettings(std::wstring_view tag) const { Call(L"RestoreSettings", tag); }

    void BeginUndoGroup(std::wstring_view name) const { Call(L"BeginUndoGroup", name); }
    void EndUndoGroup() const { Call(L"EndUndoGroup"); }
    // 0 and 1 both take back one step.
    void Undo(int steps = 0) const { Call(L"Undo", steps); }
    void Redo() const { Call(L"Redo"); }

    IPrintSettings get_PrintSettings() const { return Get<IPrintSettings>(L"PrintSettings"); }
    IPdfExportSettings get_PdfSettings() const { return Get<IPdfExportSettings>(L"PdfSettings"); }
    void PublishToPdf(std::wstring_view path) const { Call(L"PublishToPdf", path); }
    void Export(std::wstring_view path, Filter filter, ExportRange range,
                const IVGRasterExportOptions& options, const IVGExportExtras& extras) const {
        Call(L"Export", path, filter, range, options, extras);
    }
    IExportFilter ExportBitmap(std::wstring_view path, const BitmapExport& what,
                               const IVGExportExtras& extras, const IVGRect& area = {}) const {
        constexpr int ownSize = 0, compression = 0;
        constexpr bool dithered = false, keepLayers = false;
        return Call<IExportFilter>(L"ExportBitmap", path, what.filter, what.range, what.mode, ownSize,
                                   ownSize, what.resolutionX, what.resolutionY, int(what.antiAliasing),
                                   dithered, what.transparent, what.colourProfile, keepLayers, compression,
                                   extras, area);
    }
};

}  // namespace brisel
