#pragma once

#include <QString>

#include <compare>
#include <cstddef>
#include <functional>

namespace ui {

// A position in a sectioned list: (section, row) for tables, (section, item) for collections.
struct IndexPath {
    int section = 0;
    int item = 0;

    int row() const { return item; }
    static IndexPath forRow(int row, int section) { return {section, row}; }
    static IndexPath forItem(int item, int section) { return {section, item}; }

    friend bool operator==(const IndexPath&, const IndexPath&) = default;
    friend auto operator<=>(const IndexPath&, const IndexPath&) = default;
    QString toString() const { return QStringLiteral("[%1, %2]").arg(section).arg(item); }
};

inline std::size_t qHash(const IndexPath& path, std::size_t seed = 0) {
    return seed ^ (std::hash<long long>{}((static_cast<long long>(path.section) << 32) ^ unsigned(path.item)) + 0x9e3779b9u);
}

}  // namespace ui

template <>
struct std::hash<ui::IndexPath> {
    std::size_t operator()(const ui::IndexPath& path) const { return ui::qHash(path); }
};

namespace ui {

// One line on stdout for a path that names nothing (stale or out of range): such calls are
// ignored, never fatal.
void logIndexPathProblem(const QString& owner, const QString& message);

}  // namespace ui
