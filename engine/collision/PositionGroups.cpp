/*
 * Merges vertex positions in three passes: sorting brings equal ones together, a grid of cells
 * finds close ones to join in a union-find forest, and a last walk over the vertices numbers the
 * groups. Each vertex reaches its group through its distinct position and that position's root.
 * The grid limits comparisons to touching cells instead of trying every pair.
 */
#include "engine/collision/PositionGroups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

using Point = std::array<float, 3>;
// A cube of the tolerance's edge: positions within the tolerance lie in the same or a touching cube.
using Cell = std::array<double, 3>;

bool Finite(const Point& p) { return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]); }

// Compares axis by axis, not by distance: an offset of 0.9 tolerances on all three axes still
// counts as near.
bool Near(const Point& a, const Point& b, float tolerance) {
    for (int k = 0; k < 3; ++k)
        if (std::fabs(a[k] - b[k]) > tolerance) return false;
    return true;
}

struct Forest {
    std::vector<int> parent;
    explicit Forest(std::size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
    // Each step also points the node at its grandparent, which shortens the path for later
    // lookups.
    int Root(int i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    }
    void Join(int a, int b) {
        a = Root(a), b = Root(b);
        // The smaller index becomes the root, so no parent is ever larger than its child and no
        // cycle can form.
        if (a != b) parent[std::max(a, b)] = std::min(a, b);
    }
};

// The distinct finite positions, and for each vertex the index of its own among them (-1: none).
std::vector<Point> DistinctPositions(int noVerts, const float* coords, std::vector<int>& distinctOf) {
    // Non-finite positions are dropped before the sort, since a NaN would break the strict
    // ordering it requires.
    std::vector<int> order;
    for (int v = 0; v < noVerts; ++v)
        if (Finite({coords[3 * v], coords[3 * v + 1], coords[3 * v + 2]})) order.push_back(v);
    const auto at = [coords](int v) { return Point{coords[3 * v], coords[3 * v + 1], coords[3 * v + 2]}; };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return at(a) < at(b); });
    std::vector<Point> distinct;
    distinctOf.assign(static_cast<std::size_t>(noVerts), -1);
    for (int v : order) {
        // After the sort equal positions are adjacent, so comparing with the last one kept is
        // enough.
        if (distinct.empty() || distinct.back() != at(v)) distinct.push_back(at(v));
        distinctOf[static_cast<std::size_t>(v)] = static_cast<int>(distinct.size()) - 1;
    }
    return distinct;
}

// Joins every two distinct positions within the tolerance; each pair is met from its lower cell.
void JoinNeighbours(const std::vector<Point>& distinct, float tolerance, Forest& forest) {
    std::vector<std::pair<Cell, int>> cells;
    cells.reserve(distinct.size());
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        const Point& p = distinct[i];
        cells.push_back({{std::floor(double{p[0]} / tolerance), std::floor(double{p[1]} / tolerance),
                          std::floor(double{p[2]} / tolerance)},
                         static_cast<int>(i)});
    }
    std::sort(cells.begin(), cells.end());
    const auto byCell = [](const std::pair<Cell, int>& e, const Cell& c) { return e.first < c; };
    for (const auto& [cell, i] : cells) {
        for (int d = 0; d < 27; ++d) {
            // Reads d as three base-3 digits, each shifted to -1..1: 0 gives (-1, -1, -1), 13 the
            // cell itself and 14 the next one along x.
            const Cell other = {cell[0] + d % 3 - 1, cell[1] + d / 3 % 3 - 1, cell[2] + d / 9 - 1};
            // The cell itself passes, so pairs inside it are met twice; the second Join finds one
            // shared root and does nothing.
            if (other < cell) continue;
            for (auto it = std::lower_bound(cells.begin(), cells.end(), other, byCell);
                 it != cells.end() && it->first == other; ++it) {
                if (it->second != i && Near(distinct[static_cast<std::size_t>(i)],
                                            distinct[static_cast<std::size_t>(it->second)], tolerance))
                    forest.Join(i, it->second);
            }
        }
    }
}

}  // namespace

PositionGroups PositionGroups::Of(int noVerts, const float* coords, float tolerance) {
    PositionGroups result;
    // A negative count becomes zero before the casts to size_t, which would turn it into a huge
    // size.
    noVerts = std::max(noVerts, 0);
    std::vector<int> distinctOf;
    const std::vector<Point> distinct = DistinctPositions(noVerts, coords, distinctOf);
    Forest forest(distinct.size());
    JoinNeighbours(distinct, tolerance, forest);
    std::vector<int> number(distinct.size(), -1);
    result.group.assign(static_cast<std::size_t>(noVerts), -1);
    for (std::size_t v = 0; v < result.group.size(); ++v) {
        if (distinctOf[v] < 0) continue;
        // Numbers are handed out at a root's first vertex, not in sorted order: x positions 5, 1,
        // 5 with a small tolerance give groups 0, 1, 0.
        int& n = number[static_cast<std::size_t>(forest.Root(distinctOf[v]))];
        if (n < 0) n = result.count++;
        result.group[v] = n;
    }
    return result;
}
