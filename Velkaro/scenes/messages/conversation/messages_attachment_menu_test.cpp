/*
 * Exercises the attachment menu with real views: the layout of single rows, the choice of
 * pictures, and a full cycle of opening, hiding and opening again. Animations run on a virtual
 * clock that the test pumps forward, so their end states can be checked without waiting. A last
 * test covers the background of the audio recorder's capsule under different system versions.
 */
#include "Velkaro/scenes/messages/conversation/messages_attachment_menu.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/messages/conversation/messages_audio_recorder.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/values/device.h"


#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(AttachmentPopupViewTest, TheSameEntryIsLaidOutByLookWithTheSameIconAndTitle) {
    QImage pixels(84, 84, QImage::Format_ARGB32);
    pixels.fill(Qt::green);
    // 84 pixels at scale 2 make a 42-point icon.
    const ui::Image icon(pixels, 2);
    const auto older = AttachmentPopupView::AttachmentPopupIitemView::makeItem(icon, "Camera", AttachmentMenuLook::forLook(Appearance::os26, {}));
    const auto newest = AttachmentPopupView::AttachmentPopupIitemView::makeItem(icon, "Camera", AttachmentMenuLook::forLook(Appearance::os27, {}));
    for (const auto& item : {older, newest}) {
        EXPECT_EQ(item->iconView->image(), icon);
        EXPECT_EQ(item->titleLabel->text(), "Camera");
        // Both items get the same 66-point height, so the different frames below come from the
        // layouts alone.
        item->setFrame({0, 0, 320, 66});
        item->layoutIfNeeded();
    }
    EXPECT_FALSE(older->usesPanelLayout());
    EXPECT_TRUE(newest->usesPanelLayout());
    // Title first under the older layout, icon first under the newest.
    EXPECT_EQ(older->subviews().front(), older->titleLabel);
    EXPECT_EQ(newest->subviews().front(), newest->iconView);
    // The middle is at 33, so the 40-point icon starts at 33 - 20 = 13.
    EXPECT_EQ(older->iconView->frame(), ui::Rect(0, 13, 40, 40));
    // Centred on x = 54, the 42-point icon starts at 54 - 21 = 33 across and 33 - 21 = 12 down.
    EXPECT_EQ(newest->iconView->frame(), ui::Rect(33, 12, 42, 42));
    EXPECT_DOUBLE_EQ(newest->titleLabel->frame().origin.x, 99);
    EXPECT_EQ(newest->titleLabel->font().pointSize(), 24);
    EXPECT_EQ(older->titleLabel->font().pointSize(), 20);
}

TEST(AttachmentPopupViewTest, ItemImagePrefersTheNewestPictureExceptForStickers) {
    ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/messages/conversation"));
    const ScreenLook shown = ScreenLook::of(std::make_shared<ScenePlayer>());
    // Compares pixels with the catalog's picture of the expected name, which tells the os26 and
    // os27 drawings apart; a missing image counts as different.
    const auto sameAs = [&shown](const QString& key, const QString& picture) {
        const auto image = AttachmentPopupView::itemImage(key, shown);
        return image && image->pixels() == ui::AssetCatalog::shared().image(picture).pixels();
    };
    const QString prefix = QStringLiteral("icon_messages_attachment_popup_");
    EXPECT_TRUE(sameAs("stickers", prefix + "stickers_os26"));
    EXPECT_TRUE(sameAs("camera", prefix + "camera_os27"));
    EXPECT_TRUE(sameAs("photo", prefix + "photo_os27"));
    // An item drawn only for the older menus has no picture in the newest one.
    EXPECT_FALSE(AttachmentPopupView::itemImage("location", shown));
}

// The screen's own pictures give every item of every look its icon, each entry its own.
TEST(AttachmentPopupViewTest, EveryItemOfEveryLookShowsItsOwnIcon) {
    ui::AssetCatalog::shared().addFolder(QStringLiteral(":/velkaro/scenes/messages/conversation"));
    using enum Appearance;
    for (const Appearance look : {os15, os16, os17, os18, os26, os27, mouse}) {
        SCOPED_TRACE(int(look));
        auto menu = ui::make<AttachmentPopupView>(look);
        menu->setFrame({0, 0, 390, 844});
        menu->setupItems(ScreenLook::of(std::make_shared<ScenePlayer>()));
        ASSERT_EQ(menu->items().size(), 7u);
        // Copies of one QImage share a cache key, so two rows given the same picture would leave
        // fewer than seven keys in the set.
        QSet<qint64> pictures;
        for (const auto& item : menu->items()) {
            const ui::Image icon = item->iconView->image();
            // The row's title is printed on failure, since the trace names just the look.
            EXPECT_FALSE(icon.isNull()) << item->titleLabel->text().toStdString();
            EXPECT_EQ(icon.size(), ui::Size(34, 34)) << item->titleLabel->text().toStdString();
            pictures.insert(icon.pixels().cacheKey());
        }
        EXPECT_EQ(pictures.size(), 7);
    }
}

TEST(AttachmentPopupViewTest, ShowOpensOnceAndHideFadesTheMenuOut) {
    // One look for each form of the menu: os18 opens as the column and os27 as the panel.
    for (const Appearance look : {Appearance::os18, Appearance::os27}) {
        SCOPED_TRACE(int(look));
        foundation::ScopedVirtualClock clock;
        auto root = ui::make<ui::View>(ui::Rect(0, 0, 390, 844));
        // Its centre is (10 + 16, 780 + 16) = (26, 796), the point that the column's position is
        // checked against below.
        auto anchor = ui::make<ui::View>(ui::Rect(10, 780, 32, 32));
        root->addSubview(anchor);
        auto menu = ui::make<AttachmentPopupView>(look);
        root->addSubview(menu);
        menu->setFrame(root->bounds());
        menu->setupItems(ScreenLook::of(std::make_shared<ScenePlayer>()));
        EXPECT_EQ(menu->items().size(), 7u);
        EXPECT_EQ(menu->isPanel(), look == Appearance::os27);
        // Without an anchor nothing opens, yet the menu's own alpha is already 1; isOpen stays
        // false because it looks at the list's alpha.
        EXPECT_FALSE(menu->show(nullptr));
        EXPECT_EQ(menu->alpha(), 1);
        EXPECT_FALSE(menu->isOpen());
        EXPECT_TRUE(menu->show(anchor));
        // One second outlasts the 0.7-second opening spring, and the 0.8-second one after hide, so
        // the completion handlers have run by the next checks.
        foundation::pumpMainLoop(clock.clock(), 1);
        EXPECT_TRUE(menu->isOpen());
        // Fully open: a second show goes on instead of opening again.
        EXPECT_FALSE(menu->show(anchor));
        if (look == Appearance::os27) {
            EXPECT_EQ(menu->stackBackgroundBlurView->frame().size, ui::Size(AttachmentPopupView::os27PanelWidth, AttachmentPopupView::os27PanelHeight));
        } else {
            // The list starts at the anchor's centre.
            EXPECT_DOUBLE_EQ(menu->stackView->frame().origin.x, 26);
            EXPECT_DOUBLE_EQ(menu->stackView->frame().midY(), 796);
        }
        menu->hide();
        foundation::pumpMainLoop(clock.clock(), 1);
        // menuGone sets this alpha at the end of the fade, while isOpen turns false through the
        // list's own alpha.
        EXPECT_EQ(menu->alpha(), 0);
        EXPECT_FALSE(menu->isOpen());
        // It opens again where it was anchored.
        EXPECT_TRUE(menu->show(anchor));
        foundation::pumpMainLoop(clock.clock(), 1);
        EXPECT_TRUE(menu->isOpen());
        // For the column this proves that show puts the list back after dropStack removed it; the
        // panel's list stays in its clip view throughout.
        EXPECT_TRUE(menu->stackView->superview());
    }
}

TEST(AudioRecordViewControllerTest, CapsuleBackgroundFollowsTheRealSystemVersion) {
    struct Case {
        int system;
        bool image;
        size_t parts;
        bool glass;
    };
    const Case cases[] = {{18, false, 0, false}, {18, true, 1, false}, {26, true, 2, true}, {27, true, 1, true}};
    // Keeps the current device profile for the end of the test, because the loop changes the
    // system version on the shared device.
    const ui::ScopedDevice restores(ui::Device::current().profile());
    auto& device = ui::Device::current();
    QImage pixels(66, 66, QImage::Format_ARGB32);
    pixels.fill(Qt::gray);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        device.setSystemVersion(QVersionNumber(c.system));
        // A case without an image passes nullopt and expects a capsule with no subviews.
        const auto capsule = AudioRecordViewController::makeCapsuleBackground(c.image ? std::optional(ui::Image(pixels)) : std::nullopt);
        EXPECT_FALSE(capsule->isUserInteractionEnabled());
        // Has to stop the test on a mismatch, since front() below is valid only when there is a
        // subview.
        ASSERT_EQ(capsule->subviews().size(), c.parts);
        if (c.parts > 0) {
            // The cast tells the kinds of background apart: the first part is an effect view on
            // systems 26 and 27, and another kind of view on 18.
            EXPECT_EQ(bool(std::dynamic_pointer_cast<ui::VisualEffectView>(capsule->subviews().front())), c.glass);
        }
    }
}

}  // namespace
}  // namespace velkaro
