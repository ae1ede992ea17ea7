/*
 * Finds the top of a row, and the row at a given y, from one usual height plus a list of
 * exceptions sorted by row with their tops stored. A binary search reaches the nearest exception
 * and startAfter gives where the usual rows after it begin, so the rows between cost one
 * multiplication. Since a stored top builds on the one before it, a change restacks from that
 * entry down. After changing header, call stack to bring the stored tops along.
 */
#include "platform/ui/scrolling/table_section_geometry.h"

#include <algorithm>
#include <cmath>

namespace ui {

std::vector<TableSectionGeometry::ListedRow>::const_iterator TableSectionGeometry::firstListedFrom(int row) const {
    return std::lower_bound(listed_.begin(), listed_.end(), row, [](const ListedRow& listed, int wanted) { return listed.row < wanted; });
}

double TableSectionGeometry::startAfter(std::size_t index, int& firstRow) const {
    if (index == 0) {
        firstRow = 0;
        return top + header;
    }
    const ListedRow& before = listed_[index - 1];
    firstRow = before.row + 1;
    return before.top + before.height;
}

double TableSectionGeometry::rowHeight(int row) const {
    const auto found = firstListedFrom(row);
    return found != listed_.end() && found->row == row ? found->height : usualHeight_;
}

double TableSectionGeometry::rowTop(int row) const {
    const auto found = firstListedFrom(row);
    if (found != listed_.end() && found->row == row) return found->top;
    int first = 0;
    const double start = startAfter(std::size_t(found - listed_.begin()), first);
    // With usual height 44, section top 0 and row 2 listed at 88 with height 50, row 5 starts at
    // 138 + (5 - 3) * 44 = 226.
    return start + double(row - first) * usualHeight_;
}

void TableSectionGeometry::restackFrom(std::size_t index) {
    for (; index < listed_.size(); ++index) {
        int first = 0;
        const double start = startAfter(index, first);
        listed_[index].top = start + double(listed_[index].row - first) * usualHeight_;
    }
}

void TableSectionGeometry::setRowHeight(int row, double height) {
    if (row < 0 || row >= rows_) return;
    const auto found = firstListedFrom(row);
    const auto index = std::size_t(found - listed_.begin());
    const bool listed = found != listed_.end() && found->row == row;
    if (height == usualHeight_) {
        if (!listed) return;
        listed_.erase(found);
        restackFrom(index);
        return;
    }
    if (listed) {
        listed_[index].height = height;
        restackFrom(index + 1);
        return;
    }
    // The top of 0 is a placeholder that restackFrom fills in.
    listed_.insert(found, ListedRow{row, height, 0});
    restackFrom(index);
}

void TableSectionGeometry::stack(double sectionTop) {
    top = sectionTop;
    restackFrom(0);
}

int TableSectionGeometry::lastRowAtOrAbove(double y) const {
    // The listed row before the first one below y, then the usual rows after it up to the next listed.
    const auto below = std::upper_bound(listed_.begin(), listed_.end(), y, [](double wanted, const ListedRow& listed) { return wanted < listed.top; });
    const auto index = std::size_t(below - listed_.begin());
    int first = 0;
    const double start = startAfter(index, first);
    const int end = below != listed_.end() ? below->row : rows_;
    const int fallback = index > 0 ? listed_[index - 1].row : 0;
    const int usualRows = end - first;
    if (usualRows <= 0 || !(y >= start)) return fallback;
    // Usual rows without height share one top, so the last of them is the answer.
    if (usualHeight_ <= 0) return end - 1;
    double estimate = std::floor((y - start) / usualHeight_);
    // Clamped before the cast, since a far y may not fit an int. The loops below then correct a
    // step that the division rounded wrongly.
    int step = int(std::clamp(estimate, 0.0, double(usualRows - 1)));
    while (step + 1 < usualRows && start + double(step + 1) * usualHeight_ <= y) ++step;
    while (step > 0 && start + double(step) * usualHeight_ > y) --step;
    return first + step;
}

}  // namespace ui
