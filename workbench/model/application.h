#pragma once

#include "model/document.h"

namespace workbench {

struct PluginCommand {
    std::string id, caption, tooltip;
};

// A bar shows the plug-in's commands.
struct CommandBar {
    std::string name;
    bool visible = false;
};

// What the host holds besides its documents' artwork.
class Application {
public:
    // The one opened last, if any.
    DocumentPtr ActiveDocumentOrNone() const { return documents.empty() ? nullptr : documents.back(); }
    // An error when there is none.
    Document& ActiveDocument() const;

    void Copy(const Shapes& shapes);
    // The copies keep their places, go on top and are selected.
    void Paste(ShapeList& list) const;
    // As a metafile does, it brings only the drawing: one group of plain curves and bitmaps.
    void PasteAsMetafile(ShapeList& list) const;
    // Which of the switches that stop the host from repainting and reporting are left on; empty when none.
    // Between two of the operator's actions none may be.
    std::string Frozen() const;

    std::vector<DocumentPtr> documents;
    std::vector<PluginCommand> commands;
    std::vector<std::shared_ptr<CommandBar>> commandBars;
    int majorVersion = 17;
    bool batchMode = false, liveUpdates = true;

private:
    Shapes clipboard_;
};

}  // namespace workbench
