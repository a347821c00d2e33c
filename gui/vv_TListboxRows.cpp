/*
 * Keeps a running sum of row heights in tops_, so that a lookup by pixel is a binary search and
 * not a walk over the rows. Refresh fills the sums and the list of rows with an icon; the lookups
 * then read the sums, and Reach reads the icon list. The searches need sorted sums, so their
 * answers hold only while Ordered() is true.
 */
#include "gui/vv_TListboxRows.h"

#include <algorithm>

#include "platform/Draw2D.h"

vv_TListboxRows::Metrics vv_TListboxRows::Measure(const vv_TGadgetItem& item, int spacing) {
    platform::SetImageFont(item.font);
    const int textHeight = platform::TextHeight(item.text);
    const int iconHeight = platform::ImageHeight(item.icon);
    // On a tie the icon decides: text 16, icon 16 and spacing 4 give 20, while text 16 and icon 10
    // give 16.
    return {!item.icon || textHeight > iconHeight ? textHeight : iconHeight + spacing, textHeight};
}

bool vv_TListboxRows::Unchanged(const std::vector<ItemPtr>& rows, int spacing) const {
    return revision_ == vv_TGadgetItem::looksRevision && spacing == spacing_ && rows.size() == measured_.size() &&
           std::equal(rows.begin(), rows.end(), measured_.begin(),
                      [](const ItemPtr& row, const vv_TGadgetItem* seen) { return row.get() == seen; });
}

void vv_TListboxRows::Refresh(const std::vector<ItemPtr>& rows, int spacing) {
    if (Unchanged(rows, spacing)) return;
    revision_ = vv_TGadgetItem::looksRevision;
    spacing_ = spacing;
    measured_.clear();
    iconRows_.clear();
    // The leading 0 makes tops_ one longer than the rows: heights 20 and 30 give 0, 20, 50, the
    // last being the total.
    tops_.assign(1, 0);
    ordered_ = true;
    for (const auto& row : rows) {
        const Metrics m = Measure(*row, spacing);
        // Must run before the push to tops_ below: until then Count() is this row's own index.
        if (row->icon) iconRows_.push_back({Count(), m.textHeight});
        if (m.height < 0) ordered_ = false;
        measured_.push_back(row.get());
        tops_.push_back(tops_.back() + m.height);
    }
}

int vv_TListboxRows::RowsBelow(int y) const {
    const auto rows = tops_.begin() + Count();
    return int(rows - std::upper_bound(tops_.begin(), rows, y));
}

int vv_TListboxRows::RowAt(int y) const {
    // The last top less than y is the candidate. With tops 0, 20, 50, y = 20 picks row 0, whose
    // end is not past 20, so the shared edge gives -1.
    const int row = int(std::lower_bound(tops_.begin(), tops_.begin() + Count(), y) - tops_.begin()) - 1;
    return row >= 0 && y < Top(row + 1) ? row : -1;
}

std::pair<int, int> vv_TListboxRows::RowsMeeting(double from, double to, double above, double below) const {
    const auto rows = tops_.begin() + Count();
    // Searching from the second entry searches the rows' bottoms: the first one past `from -
    // below` belongs to the first row that meets the range.
    const auto first = std::upper_bound(tops_.begin() + 1, tops_.end(), from - below,
                                        [](double y, int bottom) { return y < double(bottom); });
    const auto end = std::lower_bound(tops_.begin(), rows, to + above,
                                      [](int top, double y) { return double(top) < y; });
    const int begin = int(first - (tops_.begin() + 1));
    return {begin, std::max(begin, int(end - tops_.begin()))};
}

std::pair<double, double> vv_TListboxRows::Reach(const std::vector<ItemPtr>& rows) const {
    double above = 0, below = 0;
    for (const IconRow& r : iconRows_) {
        // r.row indexes the list Refresh last measured, so the same rows must be passed here.
        const auto& icon = rows[std::size_t(r.row)]->icon;
        if (!icon) continue;
        const int height = Height(r.row);
        // A row 36 high with an icon of 32 puts the icon's top at 18 - 16 = 2; a handle of 10
        // moves it to -8, so `above` becomes 8.
        const double iconTop = double(height / 2 - icon->Height() / 2) - icon->HandleY();
        above = std::max(above, -iconTop);
        below = std::max(below, std::max(double(r.textHeight), iconTop + icon->Height()) - height);
    }
    return {above, below};
}
