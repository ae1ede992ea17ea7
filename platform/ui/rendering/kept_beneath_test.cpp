#include "platform/ui/rendering/kept_beneath.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/gradient_layer.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/transaction.h"
#include "platform/ui/rendering/frame_renderer.h"

#include <QLinearGradient>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace ui {
namespace {

constexpr double scale = 2;
const Size screen{200, 300};

// Shows what lies beneath box-averaged by 4: a change anywhere beneath shows.
class CoarseBackdrop : public BackdropEffect {
public:
    QImage filter(const QImage& beneath, double, const imaging::RowSplitter&) const override {
        return beneath.scaled(beneath.size() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).scaled(beneath.size());
    }
};

QImage gradient(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient fill(0, 0, size.width(), size.height());
    fill.setColorAt(0, QColor(40, 70, 130));
    fill.setColorAt(1, QColor(200, 110, 60));
    painter.fillRect(image.rect(), fill);
    return image;
}

// A lock screen's layers: a wallpaper under a faint full-screen veil holding a few keys.
class KeptBeneathTest : public ::testing::Test {
public:
    KeptBeneathTest() {
        Transaction::begin();
        Transaction::setDisableActions(true);
        root->setFrame(Rect(Point{}, screen));
        root->setBackgroundColor(Color::whiteColor());
        wallpaper->setFrame(root->bounds());
        wallpaper->setContents(gradient(QSize(400, 600)));
        root->addSublayer(wallpaper);
        veil->setFrame(root->bounds());
        veil->setBackgroundColor(Color::white(1, 0.03));
        root->addSublayer(veil);
        for (int i = 0; i < 4; ++i) {
            auto key = ui::make<Layer>();
            key->setFrame(Rect(20 + 45 * i, 150, 40, 40));
            key->setCornerRadius(20);
            key->setBackgroundColor(Color(0.2 * i, 0.5, 1 - 0.2 * i, 0.6));
            veil->addSublayer(key);
            keys.push_back(key);
        }
    }
    ~KeptBeneathTest() override { Transaction::commit(); }

    // The keys spring a little further at each frame.
    void springKeys(int frame) {
        for (std::size_t i = 0; i < keys.size(); ++i) keys[i]->setPosition(Point{40 + 45.0 * double(i), 170 - 7.3 * frame + 3.1 * double(i)});
    }
    // A full-screen layer painting nothing itself, above the veil, holding the keys.
    std::shared_ptr<Layer> moveKeysIntoRow() {
        auto row = ui::make<Layer>();
        row->setFrame(root->bounds());
        root->addSublayer(row);
        for (const auto& key : keys) row->addSublayer(key);
        return row;
    }
    // A small opaque layer of its own colour with rounded ends.
    static std::shared_ptr<Layer> badge(const Rect& frame) {
        auto badge = ui::make<Layer>();
        badge->setFrame(frame);
        badge->setCornerRadius(6);
        badge->setBackgroundColor(Color(0.9, 0.3, 0.2));
        return badge;
    }
    QImage fresh(Size size) {
        FrameRenderer once(0);
        once.render(*root, size, scale, Color::black());
        return once.frame().copy();
    }

    foundation::ScopedVirtualClock clock;
    std::shared_ptr<Layer> root = ui::make<Layer>();
    std::shared_ptr<Layer> wallpaper = ui::make<Layer>();
    std::shared_ptr<Layer> veil = ui::make<Layer>();
    std::vector<std::shared_ptr<Layer>> keys;
};

TEST_F(KeptBeneathTest, FramesPaintedOverThePictureBeneathPaintWhatFreshFramesPaint) {
    struct Case {
        const char* name;
        std::function<void(KeptBeneathTest&)> setUp;
        // What else changes at each frame, and the size the frame is rendered at.
        std::function<Size(KeptBeneathTest&, int frame)> change;
        int picturesPainted;
        int frames = 8;
        int picturesMended = 0;
    };
    const auto still = [](KeptBeneathTest&, int) { return screen; };
    const std::vector<Case> cases = {
        // Kept from the second frame on, painted once.
        {"only the keys change", [](KeptBeneathTest&) {}, still, 1},
        // Dropped while the wallpaper fades, painted again once it has stayed for two frames.
        {"the wallpaper fades at frames 3 to 5", [](KeptBeneathTest&) {},
         [](KeptBeneathTest& t, int frame) {
             if (frame >= 3 && frame <= 5) t.wallpaper->setOpacity(1 - 0.2 * (frame - 2));
             return screen;
         },
         2},
        // Kept at first beneath a shade that fades, painted again to hold the shade too once it has
        // stayed for two frames.
        {"a shade over the wallpaper fades at frames 1 to 3", [](KeptBeneathTest& t) {
             auto shade = ui::make<Layer>();
             shade->setFrame(t.root->bounds());
             shade->setBackgroundColor(Color(0.1, 0.2, 0.3, 0.5));
             t.root->insertSublayer(shade, 1);
         },
         [](KeptBeneathTest& t, int frame) {
             if (frame <= 3) t.root->sublayers()[1]->setOpacity(1 - 0.2 * frame);
             return screen;
         },
         2},
        {"a backdrop above reads the keys and the wallpaper", [](KeptBeneathTest& t) {
             auto glass = ui::make<Layer>();
             glass->setFrame(Rect(30, 120, 120, 80));
             glass->setBackdropEffect(std::make_shared<CoarseBackdrop>());
             t.root->addSublayer(glass);
         },
         still, 1},
        // The border goes over the keys: only the wallpaper is kept.
        {"the veil has a border", [](KeptBeneathTest& t) {
             t.veil->setBorderWidth(3);
             t.veil->setBorderColor(Color(1, 0, 0));
         },
         still, 1},
        // Everything is painted afresh at the new size; the picture follows two frames later.
        {"the frame grows at frame 4", [](KeptBeneathTest&) {},
         [](KeptBeneathTest&, int frame) { return frame >= 4 ? Size{screen.width, screen.height + 20} : screen; }, 2},
        // An opaque ground costs no more than its copy.
        {"an opaque fill alone lies beneath", [](KeptBeneathTest& t) {
             t.wallpaper->removeFromSuperlayer();
             t.veil->setBackgroundColor(Color::clear());
         },
         still, 0},
        // The row paints nothing itself: only the keys within it are painted over the picture.
        {"the keys slide in a bare row above the veil", [](KeptBeneathTest& t) { t.moveKeysIntoRow(); },
         [](KeptBeneathTest& t, int frame) {
             t.root->sublayers().back()->setPosition(Point{screen.width / 2 + 3.0 * frame, screen.height / 2});
             return screen;
         },
         1},
        {"the keys fade in a group above the veil", [](KeptBeneathTest& t) { t.moveKeysIntoRow()->setOpacity(0.8); }, still, 1},
        // A photo over half the wallpaper changes at every third frame: a picture beneath it, then two holding it,
        // each given up at its next change; from then on it is painted over a picture beneath it, which lasts.
        {"a photo over the wallpaper changes at every third frame", [](KeptBeneathTest& t) {
             auto photo = ui::make<Layer>();
             photo->setFrame(Rect(0, 0, screen.width, screen.height / 2));
             photo->setContents(gradient(QSize(200, 150)));
             t.root->insertSublayer(photo, 1);
         },
         [](KeptBeneathTest& t, int frame) {
             if (frame % 3 == 0) t.root->sublayers()[1]->setContents(gradient(QSize(200 + frame, 150)));
             return screen;
         },
         4, 24},
        // Placed where it shows, its picture painted where it comes to rest.
        {"a key grows from half its size", [](KeptBeneathTest& t) {
             auto dot = ui::make<Layer>();
             dot->setFrame(Rect(10, 10, 20, 20));
             dot->setBackgroundColor(Color(1, 1, 0));
             t.keys[0]->addSublayer(dot);
             auto grow = std::make_shared<BasicAnimation>(QStringLiteral("transform.scale"));
             grow->fromValue = 0.5;
             grow->toValue = 1.0;
             grow->duration = 1;
             t.keys[0]->addAnimation(grow, QStringLiteral("grow"));
         },
         [](KeptBeneathTest& t, int) {
             t.clock.advance(0.1);
             return screen;
         },
         1},
        // A badge under the veil slides along the top: the picture holding both is painted again only in its rows.
        {"a badge under the veil slides at every frame", [](KeptBeneathTest& t) { t.root->insertSublayer(t.badge(Rect(10, 4, 30, 12)), 1); },
         [](KeptBeneathTest& t, int frame) {
             t.root->sublayers()[1]->setPosition(Point{25 + 2.5 * frame, 10});
             return screen;
         },
         1, 8, 6},
        // A badge sliding in a third of the frame is more than the picture is painted again for.
        {"a tall badge under the veil slides at every frame", [](KeptBeneathTest& t) { t.root->insertSublayer(t.badge(Rect(10, 4, 30, 100)), 1); },
         [](KeptBeneathTest& t, int frame) {
             t.root->sublayers()[1]->setPosition(Point{25 + 2.5 * frame, 54});
             return screen;
         },
         1},
        // Glass over the badge reads it wherever it lies: the picture holds only the wallpaper.
        {"glass under the veil reads a sliding badge", [](KeptBeneathTest& t) {
             t.root->insertSublayer(t.badge(Rect(10, 4, 30, 12)), 1);
             auto glass = ui::make<Layer>();
             glass->setFrame(Rect(0, 0, 120, 80));
             glass->setBackdropEffect(std::make_shared<CoarseBackdrop>());
             t.root->insertSublayer(glass, 2);
         },
         [](KeptBeneathTest& t, int frame) {
             t.root->sublayers()[1]->setPosition(Point{25 + 2.5 * frame, 10});
             return screen;
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeptBeneathTest& t = *this;
        c.setUp(t);
        FrameRenderer renderer(3);
        renderer.render(*root, screen, scale, Color::black());
        for (int frame = 1; frame <= c.frames; ++frame) {
            SCOPED_TRACE(frame);
            springKeys(frame);
            const Size size = c.change(t, frame);
            renderer.render(*root, size, scale, Color::black());
            EXPECT_TRUE(renderer.frame() == fresh(size));
        }
        EXPECT_EQ(renderer.picturesBeneathPainted(), c.picturesPainted);
        EXPECT_EQ(renderer.picturesBeneathMended(), c.picturesMended);
        // The next case starts on the screen as it was.
        wallpaper->removeFromSuperlayer();
        wallpaper->setOpacity(1);
        root->insertSublayer(wallpaper, 0);
        veil->setBackgroundColor(Color::white(1, 0.03));
        veil->setBorderWidth(0);
        for (const auto& key : keys) veil->addSublayer(key);
        keys[0]->removeAllAnimations();
        while (!keys[0]->sublayers().empty()) keys[0]->sublayers().back()->removeFromSuperlayer();
        while (root->sublayers().size() > 2) root->sublayers().back()->removeFromSuperlayer();
        if (root->sublayers().back() != veil) {
            root->sublayers().back()->removeFromSuperlayer();
            root->addSublayer(veil);
        }
    }
}

TEST_F(KeptBeneathTest, ThePictureIsCopiedOnlyWhereTheLayersAboveItPaintNowOrPaintedBefore) {
    // Two keys far apart: most of each repainted row shows the picture's pixels already.
    keys[1]->setHidden(true);
    keys[2]->setHidden(true);
    FrameRenderer renderer(0);
    renderer.render(*root, screen, scale, Color::black());
    qint64 repaintedOverPicture = 0;
    for (int frame = 1; frame <= 8; ++frame) {
        SCOPED_TRACE(frame);
        springKeys(frame);
        const qint64 copied = renderer.picturePixelsCopied();
        renderer.render(*root, screen, scale, Color::black());
        ASSERT_TRUE(renderer.frame() == fresh(screen));
        if (renderer.picturePixelsCopied() == copied) continue;
        for (const QRect& rect : renderer.repainted()) repaintedOverPicture += qint64(rect.width()) * rect.height();
    }
    EXPECT_EQ(renderer.picturesBeneathPainted(), 1);
    EXPECT_GT(renderer.picturePixelsCopied(), 0);
    EXPECT_LT(renderer.picturePixelsCopied(), repaintedOverPicture / 2);
}


TEST_F(KeptBeneathTest, AMaskedListOverThePictureLaysItsPixelsOverThePicturesAndPaintsWhatFreshFramesPaint) {
    // A full-screen list over the veil, under a mask clear at the top, fading in and out, opaque between: rows and
    // gaps scrolled inside a clipping layer, clear pixels between them, as a contact card's list over its poster.
    struct Case {
        const char* name;
        std::function<void(KeptBeneathTest&, Layer& list, Layer& holder)> setUp;
        std::function<void(KeptBeneathTest&, Layer& list, Layer& content, int frame)> step;
        // Once the picture serves, the group reads it as it is blended: of what is painted again, only pixels the list
        // left are copied first.
        bool laidOver;
    };
    const auto scrolled = [](double by) {
        return [by](KeptBeneathTest&, Layer&, Layer& content, int frame) { content.setPosition(Point{screen.width / 2, 250 - by * frame}); };
    };
    const auto none = [](KeptBeneathTest&, Layer&, Layer&) {};
    const std::vector<Case> cases = {
        {"scrolled by whole pixels", none, scrolled(6), true},
        {"scrolled by fractions of a pixel", none, scrolled(2.7), true},
        {"fading while it scrolls", none,
         [&](KeptBeneathTest& t, Layer& list, Layer& content, int frame) {
             scrolled(4)(t, list, content, frame);
             list.setOpacity(1 - 0.08 * frame);
         },
         true},
        {"sliding in, placed by an animation", [](KeptBeneathTest&, Layer& list, Layer&) {
             auto slide = std::make_shared<BasicAnimation>(QStringLiteral("position.x"));
             slide->fromValue = screen.width / 2 + 37.3;
             slide->toValue = screen.width / 2.0;
             slide->duration = 1;
             list.addAnimation(slide, QStringLiteral("slide"));
         },
         [](KeptBeneathTest& t, Layer&, Layer&, int) { t.clock.advance(0.1); }, true},
        {"reaching past the frame's bottom", [](KeptBeneathTest&, Layer& list, Layer&) { list.setPosition(Point{screen.width / 2, screen.height / 2 + 40}); },
         scrolled(5), true},
        {"inside a clipping layer smaller than it", [](KeptBeneathTest&, Layer&, Layer& holder) {
             holder.setFrame(Rect(15, 30, 150, 200));
             holder.setBounds(Rect(15, 30, 150, 200));
             holder.setMasksToBounds(true);
         },
         scrolled(3), true},
        {"inside a rounded clipping layer", [](KeptBeneathTest&, Layer&, Layer& holder) {
             holder.setCornerRadius(40);
             holder.setMasksToBounds(true);
         },
         scrolled(3), true},
        // The badge slides at every frame: it is painted over the picture, before the list.
        {"over a sliding badge", [](KeptBeneathTest&, Layer&, Layer& holder) { holder.insertSublayer(KeptBeneathTest::badge(Rect(40, 60, 50, 30)), 0); },
         [&](KeptBeneathTest& t, Layer& list, Layer& content, int frame) {
             scrolled(4)(t, list, content, frame);
             list.superlayer()->sublayers().front()->setPosition(Point{65 + 3.5 * frame, 75});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto holder = ui::make<Layer>();
        holder->setFrame(root->bounds());
        auto list = ui::make<Layer>();
        list->setFrame(root->bounds());
        auto fade = ui::make<GradientLayer>();
        fade->setFrame(list->bounds());
        fade->setColors({Color::clear(), Color::clear(), Color(0, 0, 0, 0.5), Color::black(), Color::black(), Color(0, 0, 0, 0.3)});
        fade->setLocations({0, 0.1, 0.15, 0.25, 0.85, 1});
        list->setMask(fade);
        auto clipper = ui::make<Layer>();
        clipper->setFrame(list->bounds());
        clipper->setMasksToBounds(true);
        auto content = ui::make<Layer>();
        content->setFrame(Rect(0, 0, screen.width, 500));
        for (int i = 0; i < 14; ++i) {
            auto row = ui::make<Layer>();
            row->setFrame(Rect(12, 8 + 35.5 * i, screen.width - 24, 27));
            row->setCornerRadius(7);
            row->setBackgroundColor(Color(0.07 * i, 0.5, 1 - 0.07 * i, i % 3 == 0 ? 1 : 0.7));
            content->addSublayer(row);
        }
        clipper->addSublayer(content);
        list->addSublayer(clipper);
        holder->addSublayer(list);
        root->addSublayer(holder);
        c.setUp(*this, *list, *holder);
        FrameRenderer renderer(3);
        renderer.render(*root, screen, scale, Color::black());
        qint64 copied = 0, repainted = 0;
        for (int frame = 1; frame <= 8; ++frame) {
            SCOPED_TRACE(frame);
            c.step(*this, *list, *content, frame);
            const bool kept = renderer.picturesBeneathPainted() > 0;
            const qint64 copiedBefore = renderer.picturePixelsCopied();
            renderer.render(*root, screen, scale, Color::black());
            EXPECT_TRUE(renderer.frame() == fresh(screen));
            if (!kept) continue;
            copied += renderer.picturePixelsCopied() - copiedBefore;
            for (const QRect& rect : renderer.repainted()) repainted += qint64(rect.width()) * rect.height();
        }
        EXPECT_EQ(renderer.picturesBeneathPainted(), 1);
        EXPECT_GT(repainted, 0);
        if (c.laidOver) EXPECT_LE(copied, repainted / 50);
        else EXPECT_GE(copied, repainted / 2);
        holder->removeFromSuperlayer();
    }
}

}  // namespace
}  // namespace ui
