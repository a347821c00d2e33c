#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "gui/vv_TGadgetItem.h"

// The heights of a list box's rows and the top of each, measured again only when the entries change:
// what a frame needs to place, draw and hit-test only the rows it must.
class vv_TListboxRows {
  public:
    using ItemPtr = std::shared_ptr<vv_TGadgetItem>;

    // One row's size: its text's height in its own font, or its icon's plus the spacing when the icon is at
    // least as tall as the text. Selects the entry's font in the 2D layer.
    struct Metrics {
        int height = 0, textHeight = 0;
    };
    static Metrics Measure(const vv_TGadgetItem& item, int spacing);

    // Measures every row again when the entries, an entry's font or icon, or the spacing changed since the
    // last call. Selects the entries' fonts while it measures.
    void Refresh(const std::vector<ItemPtr>& rows, int spacing);

    int Count() const { return int(tops_.size()) - 1; }
    // From the first row's top.
    int Top(int row) const { return tops_[std::size_t(row)]; }
    int Height(int row) const { return Top(row + 1) - Top(row); }
    int Total() const { return tops_.back(); }
    // Whether no row is less than 0 high, so that each row starts where the one before ends.
    bool Ordered() const { return ordered_; }
    // Ordered rows only: the number of rows whose top lies below y.
    int RowsBelow(int y) const;
    // Ordered rows only: the row whose band holds y strictly inside (top < y < top + height), or -1.
    int RowAt(int y) const;
    // Ordered rows only: the first and one past the last row whose band, widened by `above` and `below`,
    // meets [from, to).
    std::pair<int, int> RowsMeeting(double from, double to, double above, double below) const;
    // How far the rows can draw above and below their bands: only rows with an icon can, with the icon's
    // handle or a spacing below 0.
    std::pair<double, double> Reach(const std::vector<ItemPtr>& rows) const;

  private:
    struct IconRow {
        int row = 0, textHeight = 0;
    };

    bool Unchanged(const std::vector<ItemPtr>& rows, int spacing) const;

    std::vector<int> tops_{0};
    std::vector<const vv_TGadgetItem*> measured_;
    std::vector<IconRow> iconRows_;
    int spacing_ = 0;
    std::uint64_t revision_ = 0;
    bool ordered_ = true;
};
