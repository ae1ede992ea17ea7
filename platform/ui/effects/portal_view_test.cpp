#include "platform/ui/effects/portal_view.h"

#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace {

using ui::Rect;

// A 120 × 120 point screen: a wallpaper red at its top left, magenta at its bottom left and blue on its
// right, an opaque green card over its middle band, and over that card a smaller clipping shape whose
// portal mirrors the wallpaper.
struct MirroredScene {
    std::shared_ptr<ui::View> root = ui::make<ui::View>(Rect(0, 0, 120, 120));
    std::shared_ptr<ui::View> wallpaper = ui::make<ui::View>(Rect(0, 0, 120, 120));
    std::shared_ptr<ui::View> right = ui::make<ui::View>(Rect(60, 0, 60, 120));
    std::shared_ptr<ui::View> lowerLeft = ui::make<ui::View>(Rect(0, 60, 60, 60));
    std::shared_ptr<ui::View> holder = ui::make<ui::View>(Rect(0, 0, 120, 120));
    std::shared_ptr<ui::View> shape = ui::make<ui::View>(Rect(20, 40, 80, 40));

    explicit MirroredScene(bool flippedHolder) {
        wallpaper->setBackgroundColor(ui::Color(1, 0, 0));
        right->setBackgroundColor(ui::Color(0, 0, 1));
        lowerLeft->setBackgroundColor(ui::Color(1, 0, 1));
        wallpaper->addSubview(right);
        wallpaper->addSubview(lowerLeft);
        root->addSubview(wallpaper);
        auto card = ui::make<ui::View>(Rect(10, 30, 100, 60));
        card->setBackgroundColor(ui::Color(0, 1, 0));
        root->addSubview(card);
        // As in an upside-down list whose rows are flipped back: the shape's place on screen stays.
        if (flippedHolder) holder->setTransform(ui::AffineTransform::scale(1, -1));
        root->addSubview(holder);
        shape->setClipsToBounds(true);
        holder->addSubview(shape);
        addPortal();
    }
    std::shared_ptr<ui::PortalView> addPortal() {
        auto portal = ui::make<ui::PortalView>(shape->bounds());
        portal->setSourceView(wallpaper);
        shape->addSubview(portal);
        return portal;
    }
    QImage render() const { return ui::OffscreenHost(root, {120, 120}, 1).render(ui::Color::whiteColor()); }
};

// Inside its shape the portal shows the wallpaper where it lies on screen, not the card between them; around
// the shape the card shows. Also through a flipped parent, as the cards of an upside-down list sit.
TEST(PortalViewTest, ShowsTheSourceWhereItLiesBeneathAndNothingElse) {
    for (const bool flipped : {false, true}) {
        SCOPED_TRACE(flipped ? "flipped parent" : "plain parent");
        MirroredScene scene(flipped);
        if (flipped) {
            // The flipped holder mirrors the shape to y = 120 - 80 = 40 .. 80 again.
            EXPECT_EQ(scene.shape->convertRect(scene.shape->bounds(), scene.root.get()), Rect(20, 40, 80, 40));
        }
        const QImage picture = scene.render();
        EXPECT_EQ(QColor(picture.pixel(30, 45)), QColor(255, 0, 0));
        EXPECT_EQ(QColor(picture.pixel(30, 75)), QColor(255, 0, 255));
        EXPECT_EQ(QColor(picture.pixel(90, 60)), QColor(0, 0, 255));
        EXPECT_EQ(QColor(picture.pixel(15, 60)), QColor(0, 255, 0));
        // Nothing but the portal covers the card, so a hidden source leaves the card showing.
        scene.wallpaper->setHidden(true);
        EXPECT_EQ(QColor(scene.render().pixel(30, 45)), QColor(0, 255, 0));
    }
}

// The wallpaper is painted once for all portals onto it and again only when it changes; frames that change
// nothing paint nothing new.
TEST(PortalViewTest, PaintsItsSourceOncePerChangeForEveryPortal) {
    MirroredScene scene(false);
    scene.addPortal();
    const std::uint64_t before = ui::PortalView::picturesMade();
    scene.render();
    EXPECT_EQ(ui::PortalView::picturesMade() - before, 1u);
    scene.render();
    EXPECT_EQ(ui::PortalView::picturesMade() - before, 1u);
    scene.right->setBackgroundColor(ui::Color(1, 1, 0));
    const QImage changed = scene.render();
    EXPECT_EQ(ui::PortalView::picturesMade() - before, 2u);
    EXPECT_EQ(QColor(changed.pixel(90, 60)), QColor(255, 255, 0));
}

}  // namespace
