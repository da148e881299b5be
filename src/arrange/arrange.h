// Arrangement and drawing aids.
#pragma once

namespace brisel {

void OpenDistributeAlign();
void OpenPathDistribution();
void OpenEnhancedLine();
void OpenVectorBevel();
void OpenUniformSize();
void OpenCustomPaste();
void OpenQuickCopy();
void OpenEnhancedGuides();

}  // namespace brisel
