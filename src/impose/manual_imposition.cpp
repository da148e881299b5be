#include "impose/manual_imposition.h"

#include <cmath>
#include <map>

#include "colour/colour.h"
#include "core/shapes.h"
#include "core/strings.h"
#include "impose/refusal.h"
#include "quick/quick.h"

namespace brisel {
namespace {

// By the name of the piece that they lie behind.
using Counterparts = std::map<std::wstring, IVGShape>;

// A layout that is one group is opened. One piece alone is no layout.
bool OpenLayout() {
    const IVGShapeRange selection = HostApp.get_SelectionRange();
    if (selection.get_Count() != 1) return true;
    const IVGShape only = selection.get_Item(1);
    if (only.get_Type() != ShapeType::Group || Contains(only.get_Name(), L"Spell_"))
        return RefuseImposition(L"请选取有效拼版对象");
    selection.Ungroup();
    return true;
}

Counterparts CounterpartsOnPage() {
    Counterparts counterparts;
    const IVGShapeRange shapes = ActivePage().get_Shapes().All();
    const auto gather = [&](const wchar_t* tag, wchar_t ownLetter, wchar_t otherLetter) {
        for (const IVGShape& shape : shapes) {
            std::wstring name = OwnName(shape);
            if (!Contains(name, tag)) continue;
            name[name.find(ownLetter)] = otherLetter;
            counterparts.try_emplace(std::move(name), shape);
        }
    };
    gather(kBackTag, L'B', L'F');
    gather(kFaceTag, L'F', L'B');
    return counterparts;
}

// Mirrors a mirrored piece about its own upright, so that it reads right again and stays where it is.
void Unmirror(const IVGShape& piece) {
    const double angle = piece.get_RotationAngle();
    piece.Flip(Mirror::LeftRight);
    if (std::fmod(angle, 180) != 0) piece.Rotate(2 * angle);
}

IVGShape ReplaceWithCopyOf(const IVGShape& counterpart, const IVGShape& piece) {
    const IVGShape copy = counterpart.Duplicate();
    copy.Rotate(piece.get_RotationAngle() - copy.get_RotationAngle());
    PutInPlaceOf(copy, piece);
    return copy;
}

IVGShapeRange CreateBack(const IVGShapeRange& face, const BackSide& side) {
    const Counterparts counterparts = CounterpartsOnPage();
    const Point step = side.StepFromFace(BoundsOf(face));
    const IVGShapeRange turned = face.Duplicate(step.x, step.y);
    turned.Flip(side.leftRight ? Mirror::LeftRight : Mirror::TopBottom);
    const IVGShapeRange back = HostApp.CreateShapeRange();
    for (const IVGShape& piece : turned) {
        Unmirror(piece);
        const auto found = counterparts.find(OwnName(piece));
        back.Add(found == counterparts.end() ? piece : ReplaceWithCopyOf(found->second, piece));
    }
    return back;
}

// The back keeps the mirror image of the face's place, also when its pieces are not of the faces' size.
void MoveToPageOfItsOwn(const IVGShape& back, Point stepFromFace) {
    const IVGPage facePage = ActivePage();
    const int number = facePage.get_Index();
    const Bounds box = back.GetBoundingBox(), paper = facePage.GetBoundingBox();
    ActiveDocument().InsertPagesSized(1, false, number, paper.width, paper.height);
    const IVGPage page = PageAt(number + 1);
    ActivatePage(page);
    back.MoveToLayer(page.get_ActiveLayer());
    PutTopLeftAt(back, {box.left - stepFromFace.x, box.Top() - stepFromFace.y});
}

}  // namespace

void ManualImposition(const BackSide& side) {
    if (!OpenLayout()) return;
    const IVGShapeRange face = HostApp.get_SelectionRange();
    if (side.ownPage) FitPage();
    const IVGShapeRange back = CreateBack(face, side);
    if (side.ownPage) {
        const Point step = side.StepFromFace(BoundsOf(face));
        face.Group();
        MoveToPageOfItsOwn(back.Group(), step);
    } else {
        back.AddToSelection();
        FitPage();
        HostApp.get_SelectionRange().Group();
    }
}

}  // namespace brisel
