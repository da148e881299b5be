// The workers of the page split and merge window. Each leaves page 1 active.
#pragma once

namespace brisel {

struct ObjectSplit {
    bool byRows, fitPages;
};

// Gives every selected object a page of its own, in reading order.
void SplitObjectsToPages(const ObjectSplit& options);

// In saddle-stitch order the spreads read [last | 1], [2 | last - 1], [last - 2 | 3] ...
enum class SpreadOrder { SaddleStitch, Pages };

struct SpreadSplit {
    // Otherwise one object covers both halves, and is cut.
    bool twoObjects;
    SpreadOrder order;
    // How far a cut half reaches beyond the fold.
    double overlap;
};

void SplitSpreads(const SpreadSplit& options);
void PairPagesIntoSpreads(SpreadOrder order);

struct PageGrid {
    int columns, rows;
    double gap;
};

void MergePagesNUp(const PageGrid& grid);

}  // namespace brisel
