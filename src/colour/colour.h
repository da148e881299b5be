// The colour tools.
#pragma once

namespace brisel {

void OpenSeparationPreview();
void OpenImageColourConverter();
void OpenReplaceColour();
void OpenDocumentColourFinder();

// Takes the preview's helpers out of the document before it is saved or closed.
void CloseSeparationPreview();

// The replace-colour tool's colours live from load to stop.
void CreateColourObjects();
void ReleaseColourObjects();

}  // namespace brisel
