#pragma once

namespace qiv {

// This display's part of a video wall of count displays side by side (axis 0) or stacked (1).
struct SplitSlice
{
    int index = 0;
    int count = 1;
    int axis = 0;
    double panX = 0; // fraction of the whole wall along the slicing axis
    double panY = 0;
    double edgeBlend = 0; // width of the soft inner edge, fraction of the slice

    bool isValid() const { return count > 1 && index >= 0 && index < count; }
};

} // namespace qiv
