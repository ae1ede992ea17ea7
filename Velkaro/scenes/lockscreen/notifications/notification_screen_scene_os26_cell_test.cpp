#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_os26_cell.h"

#include "platform/ui/images/image.h"

#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using Cell = NotificationScreenSceneOS26Cell;

// The list lays a new row out at its estimated height before it knows the row's own; an attachment taller
// than that row leaves every constraint able to hold, and the sized row keeps the attachment in its card.
TEST(NotificationScreenSceneOS26CellTest, AnAttachmentInARowNotYetSizedBreaksNoConstraint) {
    for (const double side : {0.0, 40.0}) {
        SCOPED_TRACE(side);
        const auto cell = ui::make<Cell>(ui::TableViewCellStyle::Default, Cell::reuseIdentifier);
        cell->applyLook(NotificationOS26CardLook::forLook(Appearance::os26, true));
        cell->titleLabel->setText(QStringLiteral("Bob"));
        cell->contentLabel->setText(QStringLiteral("The photo from today"));
        QImage picture(160, 160, QImage::Format_ARGB32);
        picture.fill(Qt::green);
        cell->attachmentImageView->setImage(ui::Image(picture));
        cell->attachmentHeight->setConstant(side);

        ::testing::internal::CaptureStderr();
        for (const double height : {0.0, 40.0, 80.0}) {
            cell->setFrame({{0, 0}, {390, height}});
            cell->layoutIfNeeded();
        }
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

        cell->setFrame({{0, 0}, cell->sizeThatFits({390, 0})});
        // The cell sizes its content view in its own pass, after which the card follows.
        cell->layoutIfNeeded();
        cell->layoutIfNeeded();
        const ui::Rect attachment = cell->attachmentImageView->convertRect(cell->attachmentImageView->bounds(), cell.get());
        const ui::Rect card = cell->visualEffectView->convertRect(cell->visualEffectView->bounds(), cell.get());
        EXPECT_EQ(attachment.size, ui::Size(side, side));
        EXPECT_LE(attachment.maxY(), card.maxY() - 12);
        EXPECT_EQ(attachment.maxX(), card.maxX() - 16);
    }
}

}  // namespace
}  // namespace velkaro
