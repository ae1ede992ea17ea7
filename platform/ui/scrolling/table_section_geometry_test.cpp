#include "platform/ui/scrolling/table_section_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using ui::TableSectionGeometry;

// Heights set one after another, in the order given.
struct GeometryCase {
    const char* name;
    int rows;
    double usual;
    std::vector<std::pair<int, double>> heights;
};

// Every row's top summed one row after another from the section's top, as the rows stand on screen.
std::vector<double> summedTops(const GeometryCase& c, double sectionTop, double header) {
    std::vector<double> heights(std::size_t(c.rows), c.usual);
    for (const auto& [row, height] : c.heights)
        if (row >= 0 && row < c.rows) heights[std::size_t(row)] = height;
    std::vector<double> tops;
    double y = sectionTop + header;
    for (const double height : heights) {
        tops.push_back(y);
        y += height;
    }
    tops.push_back(y);
    return tops;
}

class TableSectionGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(TableSectionGeometryTest, RowsStandWhereTheirHeightsSummedFromTheTopPutThem) {
    const GeometryCase& c = GetParam();
    TableSectionGeometry geometry(c.rows, c.usual);
    geometry.header = 7.5;
    geometry.footer = 3;
    geometry.stack(100.25);
    for (const auto& [row, height] : c.heights) geometry.setRowHeight(row, height);
    const std::vector<double> tops = summedTops(c, 100.25, 7.5);
    for (int row = 0; row <= c.rows; ++row) EXPECT_NEAR(geometry.rowTop(row), tops[std::size_t(row)], 1e-9) << row;
    EXPECT_NEAR(geometry.bottom(), tops.back() + 3, 1e-9);
    for (int row = 0; row < c.rows; ++row) {
        const double top = tops[std::size_t(row)], next = tops[std::size_t(row) + 1];
        // The last row at or above a point is the one upper_bound finds among the summed tops.
        for (const double y : {top - 0.01, top, (top + next) / 2, next - 0.01}) {
            const auto after = std::upper_bound(tops.begin(), tops.end() - 1, y);
            const int expected = std::max(0, int(after - tops.begin()) - 1);
            EXPECT_EQ(geometry.lastRowAtOrAbove(y), expected) << "row " << row << " at " << y;
        }
    }
    // Laid again lower, every top moves by the same distance.
    geometry.stack(200.25);
    for (int row = 0; row <= c.rows; ++row) EXPECT_NEAR(geometry.rowTop(row), tops[std::size_t(row)] + 100, 1e-9) << row;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableSectionGeometryTest,
    ::testing::Values(GeometryCase{"Usual", 12, 44, {}}, GeometryCase{"Empty", 0, 44, {}},
                      GeometryCase{"InOrder", 12, 44, {{0, 50.1}, {1, 120.3}, {2, 50.1}, {5, 10}}},
                      GeometryCase{"OutOfOrder", 12, 44, {{9, 120.3}, {2, 50.1}, {0, 61}, {5, 0}, {1, 44.5}}},
                      GeometryCase{"ChangedAndBackToUsual", 12, 44, {{3, 80}, {4, 90}, {3, 44}, {4, 12.5}, {7, 3}, {7, 44}}},
                      GeometryCase{"ZeroHeights", 12, 0, {{0, 0}, {4, 30}, {5, 0}, {11, 20}}},
                      GeometryCase{"FirstAndLastRows", 12, 600, {{11, 431.7}, {0, 512.3}}},
                      GeometryCase{"OutOfRangeRowsIgnored", 5, 44, {{-1, 90}, {5, 90}, {2, 90}}}),
    [](const auto& info) { return info.param.name; });

TEST(TableSectionGeometryBasics, RowsSetInOrderFromTheTopGiveTheSameTopsAsOneSumDown) {
    // A run measured row after row from the top must land exactly where a full rebuild puts it, or rows
    // would move by a rounding step when the table lays them out again.
    const GeometryCase c{"", 6, 44, {{0, 50.1}, {1, 120.3}, {2, 0.7}, {3, 33.3}, {4, 91.9}, {5, 17.1}}};
    TableSectionGeometry geometry(c.rows, c.usual);
    for (const auto& [row, height] : c.heights) geometry.setRowHeight(row, height);
    geometry.stack(0);
    const std::vector<double> tops = summedTops(c, 0, 0);
    for (int row = 0; row <= c.rows; ++row) EXPECT_EQ(geometry.rowTop(row), tops[std::size_t(row)]) << row;
}

TEST(TableSectionGeometryBasics, AMillionUsualRowsKeepOnlyTheRowsSetApart) {
    TableSectionGeometry geometry(1000000, 600);
    geometry.stack(0);
    geometry.setRowHeight(500000, 431.5);
    geometry.setRowHeight(3, 600);
    EXPECT_EQ(geometry.listedRowCount(), 1);
    EXPECT_EQ(geometry.rowTop(500000), 500000.0 * 600);
    EXPECT_EQ(geometry.rowTop(500001), 500000.0 * 600 + 431.5);
    EXPECT_EQ(geometry.rowsEnd(), 999999.0 * 600 + 431.5);
    EXPECT_EQ(geometry.lastRowAtOrAbove(500000.0 * 600 + 431), 500000);
    EXPECT_EQ(geometry.lastRowAtOrAbove(500000.0 * 600 + 432), 500001);
    EXPECT_EQ(geometry.lastRowAtOrAbove(1e12), 999999);
}

}  // namespace
