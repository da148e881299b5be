// Finds the shapes that look like the active one, and acts on them.
#pragma once

#include "select/query.h"

namespace brisel {

enum class SelectSameMode { Select, Delete, RemoveOutline, Hide };

// In the order of the window's list.
enum class FoundOperation {
    None,
    Group,
    Ungroup,
    Move,
    Rotate,
    Delete,
    ToCurves,
    Lock,
    ToBack,
    ToFront,
    ToCmyk,
    ToGrey
};

// What becomes of the found shapes once they are selected.
struct OperationOptions {
    FoundOperation operation;
    bool onOddPages, onEvenPages;
    double dx, dy;
    // Clockwise.
    double angle;
};

struct SelectSameOptions {
    Likeness likeness;
    int firstPage, lastPage;
    OperationOptions onSelected;
};

// With `reselect`, the last run's query takes the place of the active shape.
void SelectSameCommand(bool reselect, SelectSameMode mode, const SelectSameOptions& options);

// The found shapes are the selection.
void SelectionOperation(const OperationOptions& options, const IVGShapeRange& found);

}  // namespace brisel
