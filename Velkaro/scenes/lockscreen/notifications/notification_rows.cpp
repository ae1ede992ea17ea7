/*
 * Gives the classic lists shared steps for clearing a row, revealing an arriving one and setting
 * its icons. Arrival runs in two parts: hideForArrival blanks the cell now and returns a closure
 * that starts the animations, such as those from scaleAndFade, when the caller runs it.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_rows.h"

#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_arrival_springs.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_cell.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layout/layout_anchor.h"

namespace velkaro::notification_rows {

void removeRowOfCell(ui::TableView& table, NotificationListFlow& list, const ui::TableViewCell& cell) {
    const auto row = table.indexPathForCell(cell);
    // The record leaves the list before the table deletes its row, so the two agree on the row
    // count; if the list refuses, the table is left alone.
    if (!row || !list.removeRow(row->row())) return;
    table.deleteRows({*row}, ui::TableViewRowAnimation::Fade);
}

std::function<void()> hideForArrival(ui::TableViewCell& cell, KeyedAnimations animations) {
    const auto& content = cell.contentView();
    content->setAlpha(0);
    // Clears animations left from an earlier use of the cell, which could otherwise play on over
    // the hidden content.
    content->layer()->removeAllAnimations();
    // The closure owns the cell, which therefore stays alive until the closure is released.
    const auto shown = std::static_pointer_cast<ui::TableViewCell>(cell.shared_from_this());
    return [shown, animations = std::move(animations)] {
        const auto& revealed = shown->contentView();
        for (const auto& [animation, key] : animations) revealed->layer()->addAnimation(animation, key);
        revealed->setAlpha(1);
    };
}

KeyedAnimations scaleAndFade() {
    const ArrivalScaleAndFade pair = makeArrivalScaleAndFade();
    return {{pair.scale, QStringLiteral("scale")}, {pair.opacity, QStringLiteral("alpha")}};
}

void showIcons(NotificationScreenSceneCell& cell, const NotificationData& record, const ScreenLook& look) {
    cell.iconImageView->setImage(record.icon ? look.picture(*record.icon) : ui::Image{});
    cell.subIconView->setImage(record.subIcon ? look.picture(*record.subIcon) : ui::Image{});
    // A cell may come back from a row without an icon, so the old constraint is dropped before the
    // new record is judged.
    cell.setTitleForceLeftConstraint(nullptr);
    // Tests the image actually set, so an icon whose picture came back null also moves the title.
    if (cell.iconImageView->image().isNull()) {
        cell.setTitleForceLeftConstraint(ui::anchors(std::static_pointer_cast<ui::View>(cell.titleLabel))
                                             .left.constraintEqualTo(ui::anchors(std::static_pointer_cast<ui::View>(cell.iconImageView)).left));
    }
}

}  // namespace velkaro::notification_rows
