#pragma once

#include <vector>

// Numbers the positions of a surface's vertices so that positions within `tolerance` of each other on
// every axis, directly or through a chain of such neighbours, share a number. `coords` holds 3 * noVerts
// floats; the result gives each vertex its group, 0 .. count - 1, or -1 where the position is not
// finite. Groups are numbered in the order of their first vertex.
struct PositionGroups {
    std::vector<int> group;
    int count = 0;

    static PositionGroups Of(int noVerts, const float* coords, float tolerance);
};
