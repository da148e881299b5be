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

}  // namespace brisel
