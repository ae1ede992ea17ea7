#pragma once

#include <vector>

namespace ui {

// Where the rows of one table section lie, in content coordinates. Every row has the section's usual
// height except the few listed ones (measured or answered by the delegate), so a section of a million
// rows costs only what its listed rows cost. Tops add up from the section's top down, the same sums in
// the same order wherever rows follow one another.
class TableSectionGeometry {
public:
    TableSectionGeometry() = default;
    TableSectionGeometry(int rows, double usualHeight) : rows_(rows < 0 ? 0 : rows), usualHeight_(usualHeight < 0 ? 0 : usualHeight) {}

    double top = 0;
    double header = 0;
    double footer = 0;

    int rowCount() const { return rows_; }
    double usualHeight() const { return usualHeight_; }
    // Rows listed apart from the usual height.
    int listedRowCount() const { return int(listed_.size()); }

    // A row's height. Setting one moves the tops of the listed rows below it only, so rows set in order
    // from the top cost nothing more.
    double rowHeight(int row) const;
    void setRowHeight(int row, double height);

    // Lays the rows under the header from the section's top.
    void stack(double sectionTop);
    // The top of a row; rowCount() gives the rows' end.
    double rowTop(int row) const;
    double rowsEnd() const { return rowTop(rows_); }
    double bottom() const { return rowsEnd() + footer; }
    // The last row whose top is at or above y, or 0 when none is.
    int lastRowAtOrAbove(double y) const;

private:
    struct ListedRow {
        int row;
        double height;
        double top;
    };
    // The listed rows from the index-th on, tops reset from the one before them.
    void restackFrom(std::size_t index);
    // Where the rows after the listed one before index start, and the first of them.
    double startAfter(std::size_t index, int& firstRow) const;
    std::vector<ListedRow>::const_iterator firstListedFrom(int row) const;

    int rows_ = 0;
    double usualHeight_ = 0;
    std::vector<ListedRow> listed_;
};

}  // namespace ui
