// Selection, replacement and styling tools.
#pragma once

namespace brisel {

void OpenSelectSame();
void OpenFillOutline();
void OpenReplaceObject();
void OpenReplaceText();
void OpenOutlineRepair();
void OpenImageEditorRoundTrip();
void OpenMirrorRotate();
void OpenSmartGroup();
void OpenContainerObjects();
void OpenFileAnnotation();

// The bitmaps that were sent to the image editor are held until the plug-in stops.
void ReleaseEditorTargets();

}  // namespace brisel
