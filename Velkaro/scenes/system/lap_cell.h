#pragma once

#include "platform/ui/controls/label.h"
#include "platform/ui/scrolling/table_view_cell.h"

#include <memory>

namespace velkaro {

// One row of the stopwatch's laps: "Lap n" on the left, its time on the right.
class LapCell : public ui::TableViewCell {
public:
    static inline const QString reuseIdentifier = QStringLiteral("LapCell");

    explicit LapCell(const QString& identifier = reuseIdentifier);

    std::shared_ptr<ui::Label> leftLabel;
    std::shared_ptr<ui::Label> rightLabel;

protected:
    void setUp() override;
};

}  // namespace velkaro
