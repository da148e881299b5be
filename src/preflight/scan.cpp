// The walk through pages, groups and containers, and the order of the checks.
#include "preflight/scan.h"

#include <algorithm>
#include <optional>

#include "core/shapes.h"
#include "preflight/checks.h"
#include "quick/quick.h"

namespace brisel::preflight {
namespace {

bool IsHideContainer(const IVGShape& shape) { return shape.get_Name() == kHideContainerName; }

// Runs before the other checks of a shape, so that their fixes meet it already unlocked when
// unlocking is chosen.
void CheckLock(Subject& subject) {
    if (!subject.On(Option::LockedShapes) || !subject.shape.get_Locked()) return;
    // The name is tested first, so no unlocking is tried on a hide container. It is still
    // recorded, as not fixed.
    const bool unlocked = !IsHideContainer(subject.shape) &&
                          subject.Fix(Option::Unlock, [&] { subject.shape.put_Locked(false); });
    subject.Record(Kind::Locked, {}, unlocked);
}

// The shape is the shadow itself, reached as a shape of its own type; the fix goes through its
// effect to separate it.
void CheckDropShadow(Subject& subject) {
    if (!subject.On(Option::DropShadows)) return;
    const bool broken = subject.Fix(
        Option::BreakUpShadows, [&] { subject.shape.get_Effect().get_DropShadow().Separate().BreakApart(); });
    subject.Record(Kind::DropShadow, {}, broken);
}

void CheckTable(Subject& subject) {
    subject.Record(Kind::Table, {},
                   subject.Fix(Option::BreakUpTables, [&] { subject.shape.BreakApartTable(); }));
}

// Leaves no finding, so the conversion does not show in the results.
void ConvertDimension(const Subject& subject) {
    if (!subject.On(Option::DimensionsToCurves)) return;
    subject.shape.BreakApart();
    subject.shape.ConvertToCurves();
}

void CheckMesh(const Subject& subject) {
    if (subject.On(Option::Meshes)) subject.Record(Kind::Mesh);
}

// Nesting is kept on a stack of its own, since a file may nest deeper than the host's thread can recurse.
class PreflightScanner {
public:
    PreflightScanner(const CheckSettings& settings, Results& results)
        : settings_(settings), results_(results) {}

    // A depth-first walk. A check that finds nested shapes pushes a level, which is worked off
    // completely before the current one goes on.
    void Scan(const IVGShapeRange& shapes) {
        Descend(shapes, kNoContainer);
        while (!levels_.empty()) {
            Level& level = levels_.back();
            if (level.done < level.count) {
                // CheckShape may push a level and so move the vector's elements, which leaves this
                // reference dangling. Everything needed is therefore taken from it before the
                // call, and nothing is read after. Items count from 1, so a count of 3 fetches 1,
                // 2 and 3. As done advances first, an item whose check fails is not fetched again.
                Tolerate(results_, [&] { CheckShape(level.shapes.get_Item(++level.done), level.container); });
                continue;
            }
            // Written once the level is used up, which puts a symbol's own finding behind those of
            // its parts.
            if (level.afterwards) results_.findings.push_back(*level.afterwards);
            levels_.pop_back();
        }
    }

private:
    struct Level {
        // A range, as fixes add shapes to their group or container and take others out.
        IVGShapeRange shapes;
        // Index in results_.shapes of the shape that clips these, or kNoContainer.
        KeyIndex container;
        std::optional<Finding> afterwards;
        // Taken when the level is pushed, so shapes that fixes add later do not lengthen the walk.
        int count;
        int done = 0;
    };

    // These shapes are checked next.
    void Descend(const IVGShapeRange& shapes, KeyIndex container, std::optional<Finding> afterwards = {}) {
        // The level pushed last is walked first, so a caller that pushes two must push the one to
        // be checked later first.
        levels_.push_back({shapes, container, std::move(afterwards), shapes.get_Count()});
    }

    void CheckShape(const IVGShape& shape, KeyIndex container) {
        if (!shape) return;
        const ShapeType type = shape.get_Type();
        if (type == ShapeType::Guide) return;
        // Entered before any check, because a fix may delete or replace the shape, after which its
        // id and area could no longer be read.
        results_.shapes.push_back({shape.get_ID(), KeyArea(shape), container});
        // The key is the index of the entry just added: with five entries it is 4.
        Subject subject{settings_, results_, shape, type, KeyIndex(results_.shapes.size()) - 1};

        using enum ShapeType;
        CheckLock(subject);
        if (type == Extrude) return subject.Record(Kind::Extrude);
        if (type == Group) {
            // Its members are checked first, and then what it clips.
            CheckContainer(subject);
            // The members get the group's own container, as a group does not clip them.
            return Descend(shape.get_Shapes().All(), container);
        }
        CheckTransparency(subject);
        switch (type) {
            case DropShadow: return CheckDropShadow(subject);
            case Contour: return subject.Record(Kind::Contour);
            case Blend: return subject.Record(Kind::Blend);
            case Symbol: return CheckSymbol(subject, container);
            default:
                if (HasOwnColours(type)) CheckPainted(subject);
        }
    }

    // A shape with a fill and an outline of its own.
    void CheckPainted(Subject& subject) {
        using enum ShapeType;
        // Comes before the switch, while the shape still exists: breaking up a table or a
        // dimension replaces it.
        CheckColours(subject);
        switch (subject.type) {
            // Both leave other shapes in the place of this one.
            case Dimension: return ConvertDimension(subject);
            case Table: return CheckTable(subject);
            case Bitmap: CheckBitmap(subject); break;
            case Text: CheckText(subject); break;
            case Mesh: CheckMesh(subject); break;
            case Ole: subject.Record(Kind::Ole); break;
            default: CheckDrawn(subject);
        }
        CheckContainer(subject);
    }

    // Five types have their outline checked, and a curve gets its own check on top. The fountain
    // fill is checked for every type that arrives here.
    static void CheckDrawn(Subject& subject) {
        using enum ShapeType;
        switch (subject.type) {
            case Rectangle:
            case Ellipse:
            case Curve:
            case Polygon:
            case PerfectShape: CheckOutline(subject); break;
            default: break;
        }
        if (subject.type == Curve) CheckCurve(subject);
        CheckFountainFill(subject);
    }

    void CheckSymbol(Subject& subject, KeyIndex container) {
        IVGShapeRange parts;
        // Unless the symbol was reverted it is recorded at once. Otherwise its finding is made now
        // but handed to the level of its parts, to be added after theirs.
        if (!subject.Fix(Option::RevertSymbols, [&] { parts = subject.shape.get_Symbol().RevertToShapes(); }))
            subject.Record(Kind::Symbol);
        else if (parts)
            Descend(parts, container, subject.Found(Kind::Symbol, {}, true));
    }

    void CheckContainer(Subject& subject) {
        const IVGPowerClip clip = subject.shape.get_PowerClip();
        if (!clip) return;
        if (subject.On(Option::Containers)) subject.Record(Kind::Container);
        if (subject.On(Option::LooseContents) && !clip.get_ContentsLocked()) {
            subject.Record(Kind::LooseContents, {},
                           subject.Fix(Option::LockContents, [&] { clip.put_ContentsLocked(true); }));
        }
        // Done whatever the options say, since the contents need checking even when containers
        // themselves are not reported. They get this shape's key as their container.
        Descend(clip.get_Shapes().All(), subject.key);
    }

    const CheckSettings& settings_;
    Results& results_;
    std::vector<Level> levels_;
};

// A strip of bleed only touches the page, and must stay with it. So must a hidden object, which could not be
// shown again from the desktop.
void MoveStraysToDesktop() {
    constexpr double kTouching = 0.001;
    // Gathered first and moved together, so that the loop does not change what it walks through.
    const IVGShapeRange strays = HostApp.CreateShapeRange();
    for (const IVGShape& shape : ShapesOffPage(kTouching))
        if (!IsHideContainer(shape)) strays.Add(shape);
    if (strays.get_Count() > 0) strays.MoveToLayer(ActiveDocument().get_MasterPage().get_DesktopLayer());
}

void ScanActivePage(const CheckSettings& settings, Results& results) {
    const IVGPage page = ActivePage();
    // Entered even if the page turns out to have no findings. DetailRows depends on this order,
    // which is the order of the scan.
    results.pages.push_back(page.get_Index());
    // Taken before the strays are moved, so they are still checked with the page they came from.
    const IVGShapeRange shapes = page.get_Shapes().All();
    shapes.RemoveRange(page.get_GuidesLayer().get_Shapes().All());
    shapes.RemoveRange(page.get_GridLayer().get_Shapes().All());
    MoveStraysToDesktop();
    PreflightScanner(settings, results).Scan(shapes);
}

}  // namespace

void ScanPages(bool allPages, const CheckSettings& settings, Results& results) {
    // The callback works on the active page, so it relies on OnPages to activate each page before
    // calling it.
    OnPages(allPages, [&] { ScanActivePage(settings, results); });
}

}  // namespace brisel::preflight
