// Puts a copy of the shape that the operator clicks in place of every selected shape.
#include <algorithm>
#include <cmath>

#include "core/frame.h"
#include "core/pick.h"
#include "core/shapes.h"
#include "core/tool_window.h"
#include "res/select.h"
#include "select/common.h"
#include "select/select.h"

namespace brisel {
namespace {

// Own leaves the copy at the source's size, Exact stretches it to the target's width and height,
// and Fitted scales it evenly until it just fits in them.
enum class Sizing { Own, Exact, Fitted };

struct ReplaceOptions {
    Sizing sizing;
    bool takeAngle, keepSource;
};

// The smaller factor wins, so the proportions hold and neither side exceeds the room: a 40 by 10
// shape in a room of 20 by 20 has the factors 0.5 and 2, and becomes 20 by 5.
void FitInside(const IVGShape& shape, const Bounds& room) {
    // A straight line sets no limit across itself.
    const auto factor = [](double allowed, double own) { return own > 1e-6 ? allowed / own : INFINITY; };
    const Bounds own = shape.GetBoundingBox();
    const double scale = std::min(factor(room.width, own.width), factor(room.height, own.height));
    // A shape with no extent either way has two infinite factors and keeps its size.
    if (std::isfinite(scale)) shape.SetSize(own.width * scale, own.height * scale);
}

void ObjectReplacer(const IVGShape& target, const IVGShape& copy, const ReplaceOptions& options) {
    // With takeAngle the copy is sized at angle 0 and turned afterwards: a source at 10 and a
    // target at 30 degrees give 10, 0, sizing, 30.
    if (options.takeAngle) copy.Rotate(-copy.get_RotationAngle());
    if (options.sizing == Sizing::Exact) {
        const Bounds room = UprightBounds(target);
        copy.SetSize(room.width, room.height);
    }
    if (options.sizing == Sizing::Fitted) FitInside(copy, UprightBounds(target));
    if (options.takeAngle) copy.Rotate(target.get_RotationAngle());
    // Sizing and turning can shift the copy, so it is placed last.
    PutInPlaceOf(copy, target);
}

// The source, or a member of it, would be lost with the source, and its copy too.
bool IsPartOf(IVGShape shape, int sourceId) {
    // Climbs from group to group and, where there is none, to the frame that holds the shape as
    // contents. The walk stops at the source, or with a null shape once nothing lies above.
    while (shape && shape.get_ID() != sourceId) {
        const IVGShape group = shape.get_ParentGroup();
        shape = group ? group : shape.get_PowerClipParent();
    }
    return bool(shape);
}

// Returns the copies.
IVGShapeRange ReplaceAll(const IVGShapeRange& targets, const IVGShape& source,
                         const ReplaceOptions& options) {
    const BatchMode batch;
    const IVGShapeRange copies = HostApp.CreateShapeRange();
    const int sourceId = source.get_ID();
    for (const IVGShape& target : targets) {
        if (IsPartOf(target, sourceId)) continue;
        const IVGShape copy = source.Duplicate();
        try {
            ObjectReplacer(target, copy, options);
        } catch (const HostError&) {
            // Left lying on the source, it would go unnoticed.
            Attempt([&] { copy.Delete(); });
            throw;
        }
        copies.Add(copy);
    }
    // When every target was skipped, as when just the source was selected, the source stays even
    // without keepSource, or nothing would be left of it.
    if (!options.keepSource && copies.get_Count() > 0) source.Delete();
    return copies;
}

void ReplaceObjectRun(const ReplaceOptions& options) {
    if (!CheckPrecondition(Needs::Document)) return;
    // Taken before the click, so that the click cannot change which shapes are replaced.
    const IVGShapeRange targets = HostApp.get_SelectionRange();
    if (!PickClickedShape()) return;
    RunFramed({L"替换对象"}, [&] { ReplaceAll(targets, PickedShape, options).Select(); });
}

class ReplaceObject : public ToolWindow {
public:
    ReplaceObject() : ToolWindow({kReplaceObjectDialog, L"RepDg", OnClose::Hide}) {}

private:
    void OnCreate() override {
        SetPicture(kObjectIllustration, kObjectPicture);
        for (const int id : {kObjectOwnSizeRadio, kObjectAngleBox, kObjectKeepBox}) Tick(id);
    }

    void OnClick(int id) override {
        if (id != kObjectButton) return;
        const Sizing sizing = Ticked(kObjectExactSizeRadio) ? Sizing::Exact
                              : Ticked(kObjectFitRadio)     ? Sizing::Fitted
                                                            : Sizing::Own;
        ReplaceObjectRun({sizing, Ticked(kObjectAngleBox), Ticked(kObjectKeepBox)});
    }
} ReplaceObjectWindow;

}  // namespace

void OpenReplaceObject() { ReplaceObjectWindow.Open(); }

}  // namespace brisel
