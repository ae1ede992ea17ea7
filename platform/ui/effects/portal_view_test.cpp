#include "platform/ui/effects/portal_view.h"

#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/rendering/frame_renderer.h"

#include <QLinearGradient>
#include <QPainter>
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

// Glass cards over a still wallpaper, as a lock screen's list shows them: each card a rounded clip holding a
// portal onto the wallpaper under a blur, the cards in a clipping list that scrolls while one card slides
// sideways. Every frame painted over the last, on one thread and on several, shows what a fresh frame shows.
TEST(PortalViewTest, FramesOfGlassCardsMovingOverAStillWallpaperShowWhatAFreshFrameShows) {
    const ui::Size screen{120, 200};
    constexpr double scale = 3;
    auto root = ui::make<ui::View>(Rect(0, 0, screen.width, screen.height));
    auto wallpaper = ui::make<ui::View>(root->bounds());
    QImage picture(int(screen.width * scale), int(screen.height * scale), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&picture);
        QLinearGradient gradient(0, 0, picture.width(), picture.height());
        gradient.setColorAt(0, QColor(200, 30, 90));
        gradient.setColorAt(0.5, QColor(20, 160, 60));
        gradient.setColorAt(1, QColor(30, 40, 220));
        painter.fillRect(picture.rect(), gradient);
        painter.fillRect(QRect(40, 100, 150, 7), Qt::white);
    }
    wallpaper->layer()->setContents(picture);
    root->addSubview(wallpaper);
    auto list = ui::make<ui::View>(Rect(0, 20, screen.width, 170));
    list->setClipsToBounds(true);
    root->addSubview(list);
    std::vector<std::shared_ptr<ui::View>> cards;
    for (int i = 0; i < 6; ++i) {
        auto card = ui::make<ui::View>(Rect(8, 10 + 45 * i, 104, 38));
        card->layer()->setCornerRadius(14);
        card->setClipsToBounds(true);
        auto shape = ui::make<ui::View>(card->bounds());
        shape->setClipsToBounds(true);
        shape->layer()->setCornerRadius(14);
        auto portal = ui::make<ui::PortalView>(shape->bounds());
        portal->setSourceView(wallpaper);
        shape->addSubview(portal);
        card->addSubview(shape);
        auto glass = ui::make<ui::VisualEffectView>(std::make_shared<ui::BlurEffect>(ui::BlurEffectStyle::SystemThinMaterial), card->bounds());
        card->addSubview(glass);
        list->addSubview(card);
        cards.push_back(card);
    }
    for (const int threads : {0, 3}) {
        SCOPED_TRACE(threads == 0 ? "one thread" : "on workers");
        ui::OffscreenHost host(root, screen, scale);
        host.renderer().setThreads(threads);
        int apart = 0;
        // Whole pixels, a third of a point and uneven steps; the slid card's place changes with every frame.
        for (const double step : {1.0, 1.0, 1.0 / 3, 0.37, 2.5, 0.0, -1.25, -0.5, 4.0, 0.0}) {
            ui::View::performWithoutAnimation([&] {
                ui::Rect b = list->bounds();
                list->setBounds(ui::Rect(b.x(), b.y() + step, b.width(), b.height()));
                ui::Rect f = cards[1]->frame();
                cards[1]->setFrame(ui::Rect(f.x() + step * 1.5, f.y(), f.width(), f.height()));
            });
            const QImage kept = host.renderFrame(ui::Color::black()).copy();
            const QImage fresh = ui::OffscreenHost(root, screen, scale).render(ui::Color::black());
            apart += kept != fresh;
        }
        EXPECT_EQ(apart, 0) << "frames unlike a fresh one";
    }
}

}  // namespace
