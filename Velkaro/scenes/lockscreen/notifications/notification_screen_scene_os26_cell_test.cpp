#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_os26_cell.h"

#include "platform/ui/hosts/offscreen_host.h"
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

// A card over a wallpaper of one colour, rendered at one pixel a point; beneath the card, optionally, an
// opaque card in another colour, as a card stacked under it lies.
struct CardOverWallpaper {
    static constexpr double width = 390, height = 200;
    std::shared_ptr<ui::View> root = ui::make<ui::View>(ui::Rect(0, 0, width, height));
    std::shared_ptr<ui::View> wallpaper = ui::make<ui::View>(ui::Rect(0, 0, width, height));
    std::shared_ptr<ui::View> stackedBelow = ui::make<ui::View>();
    std::shared_ptr<Cell> cell = ui::make<Cell>(ui::TableViewCellStyle::Default, Cell::reuseIdentifier);

    CardOverWallpaper(long long groupCount, bool withStackedCard, Appearance look = Appearance::os26) {
        wallpaper->setBackgroundColor(ui::Color(0.45, 0.3, 0.25));
        root->addSubview(wallpaper);
        stackedBelow->setBackgroundColor(ui::Color(0, 0.9, 0.9));
        stackedBelow->setHidden(!withStackedCard);
        root->addSubview(stackedBelow);
        cell->applyLook(NotificationOS26CardLook::forLook(look, true));
        cell->titleLabel->setText(QStringLiteral("Family"));
        cell->contentLabel->setText(QStringLiteral("Three new messages"));
        cell->attachmentHeight->setConstant(0);
        cell->setGroupCount(groupCount);
        root->addSubview(cell);
        cell->setFrame({{0, 20}, cell->sizeThatFits({width, 0})});
        cell->layoutIfNeeded();
        cell->layoutIfNeeded();
        stackedBelow->setFrame(card());
    }
    ui::Rect card() const { return cell->visualEffectView->convertRect(cell->visualEffectView->bounds(), root.get()); }
    // The card's colour right of its texts, in the given share of its height.
    QColor cardColour(double down) const {
        const QImage picture = ui::OffscreenHost(root, {width, height}, 1).render(ui::Color::whiteColor());
        const ui::Rect shown = card();
        return picture.pixelColor(int(shown.maxX() - 40), int(shown.minY() + shown.height() * down));
    }
};

int colourDistance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The cards stacked behind a group's card show below it only: through the card's glass its middle band
// looks as a lone card's does.
TEST(NotificationScreenSceneOS26CellTest, AGroupCardLooksThroughItsGlassAsALoneCard) {
    for (const Appearance look : {Appearance::os26, Appearance::os27})
    for (const long long group : {1LL, 2LL}) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(look) << ", group " << group);
        const CardOverWallpaper lone(0, false, look);
        const CardOverWallpaper grouped(group, false, look);
        for (const double down : {0.35, 0.5, 0.65}) {
            SCOPED_TRACE(down);
            EXPECT_LE(colourDistance(grouped.cardColour(down), lone.cardColour(down)), 6);
        }
    }
}

// With the backdrop shown, the card mirrors the wallpaper in its shape: a card stacked under it no longer
// shows through its glass. Without it, it does.
TEST(NotificationScreenSceneOS26CellTest, TheBackdropHidesACardStackedUnderTheCard) {
    const QColor overWallpaper = CardOverWallpaper(0, false).cardColour(0.5);
    for (const bool shows : {false, true}) {
        SCOPED_TRACE(shows);
        CardOverWallpaper scene(0, true);
        scene.cell->setBackdropSources({scene.wallpaper});
        scene.cell->setShowsBackdrop(shows);
        const int distance = colourDistance(scene.cardColour(0.5), overWallpaper);
        if (shows) EXPECT_LE(distance, 6);
        else EXPECT_GT(distance, 60);
    }
}

// A mirror container per card shape, made once: the same sources again keep them; more stacked cards add
// shapes, fewer hide the extra ones; new sources make them anew.
TEST(NotificationScreenSceneOS26CellTest, TheBackdropKeepsOneShapePerCardShape) {
    CardOverWallpaper scene(0, false);
    scene.cell->setBackdropSources({scene.wallpaper});
    scene.cell->setShowsBackdrop(true);
    ASSERT_EQ(scene.cell->backdropShapes().size(), 1u);
    const auto first = scene.cell->backdropShapes().front();
    scene.cell->setBackdropSources({scene.wallpaper});
    EXPECT_EQ(scene.cell->backdropShapes().front(), first);
    scene.cell->setGroupCount(2);
    scene.cell->layoutIfNeeded();
    ASSERT_EQ(scene.cell->backdropShapes().size(), 3u);
    EXPECT_EQ(scene.cell->backdropShapes().front(), first);
    for (std::size_t i = 0; i < 3; ++i) {
        const ui::Rect target = i == 0 ? scene.cell->visualEffectView->frame() : scene.cell->groupViews[i - 1]->frame();
        EXPECT_EQ(scene.cell->backdropShapes()[i]->frame(), target);
        EXPECT_FALSE(scene.cell->backdropShapes()[i]->isHidden());
    }
    scene.cell->setGroupCount(0);
    scene.cell->layoutIfNeeded();
    ASSERT_EQ(scene.cell->backdropShapes().size(), 3u);
    EXPECT_FALSE(scene.cell->backdropShapes()[0]->isHidden());
    EXPECT_TRUE(scene.cell->backdropShapes()[1]->isHidden());
    EXPECT_TRUE(scene.cell->backdropShapes()[2]->isHidden());
    scene.cell->setBackdropSources({scene.wallpaper, scene.stackedBelow});
    ASSERT_EQ(scene.cell->backdropShapes().size(), 1u);
    EXPECT_NE(scene.cell->backdropShapes().front(), first);
    EXPECT_EQ(scene.cell->backdropShapes().front()->subviews().size(), 2u);
}

}  // namespace
}  // namespace velkaro
