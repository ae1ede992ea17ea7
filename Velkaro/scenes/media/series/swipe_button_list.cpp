/*
 * Reads table rows into swipe buttons, leniently: a row that is too short is skipped and a bad
 * colour cell becomes a number, so one faulty line does not cost the others.
 */
#include "Velkaro/scenes/media/series/swipe_button_list.h"

#include <QRegularExpression>

#include <algorithm>

namespace velkaro {

namespace {

constexpr qsizetype cellsOfAButton = 6;

// A colour cell: an optional sign and digits, else 0.
double component(const QString& cell) {
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    // A space or a decimal point is enough to fail the match and give 0.
    if (!whole.match(cell).hasMatch()) return 0;
    bool ok = false;
    const qlonglong value = cell.toLongLong(&ok);
    // The text is known to be a whole number, so a failed conversion means it is too large for 64
    // bits, and the sign tells which end it passed. Otherwise 122 gives about 0.48, 300 gives 1
    // and -5 gives 0.
    return ok ? std::clamp(double(value) / 255, 0.0, 1.0) : (cell.startsWith(u'-') ? 0.0 : 1.0);
}

}  // namespace

std::vector<SwipeButtonRecord> parseSwipeButtonList(const std::vector<QStringList>& rows,
                                                    const std::function<QImage(const QString& name)>& pictureNamed) {
    std::vector<SwipeButtonRecord> records;
    for (const QStringList& cells : rows) {
        // Guards the fixed indices below; cells past the sixth are ignored.
        if (cells.size() < cellsOfAButton) continue;
        records.push_back({.title = cells[0],
                           .color = ui::Color(component(cells[1]), component(cells[2]), component(cells[3])),
                           .image = pictureNamed ? pictureNamed(cells[4]) : QImage(),
                           .action = cells[5]});
    }
    return records;
}

}  // namespace velkaro
