// Page, data and output tools.
#pragma once

namespace brisel {

void OpenPageSplitMerge();
void OpenPageNumbering();
void OpenImportFiles();
void OpenVariableData();
void OpenCtpOutput();
void OpenProofExport();

}  // namespace brisel
