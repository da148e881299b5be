#pragma once

#include <optional>
#include <vector>

#include "host/shape.h"

namespace brisel {

// The folder last chosen to import from, or that of the data file last loaded. A data run's pictures lie
// there.
inline std::wstring ImportFolder;

// Onto the active layer; what arrives is selected.
void ImportFile(const std::wstring& path, Filter filter);

struct FileImport {
    std::vector<std::wstring> paths;
    Filter filter;
    bool fitPage, fitObject;
    // Interleaved, the files follow the document's pages one by one; or the pages of one multi-page file do.
    bool interleave, multiPage;
    bool pagePerFile;
    // None for the active page.
    std::optional<int> afterPage;
};

void ImportFilesWorker(const FileImport& job);

}  // namespace brisel
