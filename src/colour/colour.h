// The colour tools.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/codes.h"

namespace brisel {

class IVGColor;
class IVGShape;
class IVGShapes;

void OpenSeparationPreview();
void OpenSpotColourChooser();
void OpenImageColourConverter();
void OpenReplaceColour();
void OpenDocumentColourFinder();

// Takes the preview's helpers out of the document before it is saved or closed.
void CloseSeparationPreview();
// After the document or its history has changed: keeps the preview's steps from lying under the operator's.
void FollowDocumentChange();
// With the preview closed: takes out its helpers where an undo brought them back, so that they are never
// saved. A step of its own.
void RemovePreviewLeftovers();

// The tags by which these tools take their overprint back stand at the end of a shape's name, in one block
// between these brackets: "logo⟦*f@o⟧". A name is tagged only when its last block holds nothing but tags.
inline constexpr wchar_t kTagsOpen = L'⟦', kTagsClose = L'⟧';
// The name without its tags; any other name as it is.
std::wstring UntaggedName(std::wstring name);
std::wstring OwnName(const IVGShape& shape);
// The tags stay.
void SetOwnName(const IVGShape& shape, const std::wstring& name);
// The same of a name already read.
std::wstring WithOwnName(std::wstring tagged, const std::wstring& name);
// For the host's search: the names whose own name is that, tagged or not.
std::wstring OwnNameQuery(const std::wstring& name);
// The first shape whose own name is that, tagged or not; with `inGroups` also among the members of groups.
// None when there is none.
IVGShape FindByOwnName(const IVGShapes& shapes, std::wstring_view name, bool inGroups);

// What becomes of fills, outlines and fountain stops when bitmaps are converted.
enum class ConversionKind { BitmapsOnly, ToCmyk, ToGrey };

// The source filter that takes bitmaps of any mode.
inline constexpr wchar_t kEveryBitmap[] = L"全部";

// Converts a shape with its members and contents, and passes over what the host fails on. A bitmap may be
// replaced by a new shape. While the conversion window says so, bitmaps keep their resolution.
void ConvertShapeColours(const IVGShape& shape, ImageMode targetMode, int dpi, std::wstring_view sourceFilter,
                         ConversionKind kind);

// Whether the shape's fill, or with `outline` its outline, paints white anywhere: a uniform fill or an
// outline that is present, a fountain's stop, a pattern, a duotone's ink or a text's word.
bool PaintsWhite(const IVGShape& shape, bool outline);
// Changes the colours that `needs` picks where the shape paints them plainly: its uniform fill, its outline
// where it has one, and those of a text's characters, side by side of one colour together.
void ChangePlainColours(const IVGShape& shape, const std::function<bool(const IVGColor&)>& needs,
                        const std::function<void(const IVGColor&)>& change);

// The replace-colour tool's colours live from load to stop.
void CreateColourObjects();
void ReleaseColourObjects();

}  // namespace brisel
