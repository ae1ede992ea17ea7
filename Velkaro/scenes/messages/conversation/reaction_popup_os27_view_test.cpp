/*
 * Steps the glass tapback popup through its acts on a virtual clock and compares where its pieces
 * land with positions worked out from the fixed tracks. The fixture fills the static frame stores
 * with small drawn pictures, sets the popup up in a dark os27 look and puts a message cell in the
 * same window. The tests open the popup, then advance time or ask for a frame directly, and read
 * frames, hidden flags and completion counts. Order matters: the glass frames are prepared before
 * the popup opens, and a reaction is drawn only while the popup shows. The last test builds the
 * glass view by itself.
 */
#include "Velkaro/scenes/messages/conversation/reaction_popup_os27_view.h"

#include "Velkaro/cues/message_record.h"
#include "Velkaro/cues/reaction_frames.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/messages/conversation/frosted_capsule_view.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "platform/foundation/clock.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/views/window.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// A bubble at (40, 300) of 120 x 40 points in a phone-sized window; three glass frames per sequence.
class ReactionPopupOS27ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both stores are reached through static calls and outlive a fixture, so they are emptied
        // before filling as well as in TearDown; otherwise frames from another test could show up
        // here.
        ReactionGlassFrames::clear();
        ReactionFrames::clear();
        ReactionFrames::preload(true, [](const QString& name) -> std::optional<ui::Image> {
            const auto number = QRegularExpression(QStringLiteral("_(\\d+)$")).match(name);
            // A name without a trailing number, or numbered 3 or higher, has no picture, which
            // ends each sequence after frames 0, 1 and 2.
            if (!number.hasMatch() || number.captured(1).toInt() >= 3) return std::nullopt;
            QImage picture(90, 60, QImage::Format_ARGB32);
            picture.fill(QColor(41, 38, 43));
            // The square grows with the frame number: 6, 12 and 18 pixels. Its colour comes from
            // the name's hash, so pictures of different sequences or frames can be told apart by
            // their pixels.
            const int side = 6 * (1 + number.captured(1).toInt());
            for (int y = 3; y < 3 + side; ++y)
                for (int x = 6; x < 6 + side; ++x) picture.setPixel(x, y, qHash(name) | 0xFF000000u);
            return ui::Image(picture, 3);
        });
        ReactionGlassFrames::prepare(QStringLiteral("true false 1 1 1 1"), {"heart", "haha"}, true, {});
        window->addSubview(popup);
        popup->setFrame(window->bounds());
        auto player = std::make_shared<ScenePlayer>();
        player->setAppearance(Appearance::os27);
        player->setDarkMode(true);
        popup->setupViews(ScreenLook::of(player));
        window->addSubview(cell);
        cell->setFrame({0, 290, 390, 60});
        // Pending layout runs before the bubble's frames are set by hand, so that it can't come
        // afterwards and move them.
        cell->layoutIfNeeded();
        // The cell starts at y 290, so the container gets y 10 in the cell and lands at y 300 in
        // the window, where bubble says it is.
        cell->messageBubbleContainerView->setFrame(bubble.offsetBy(0, -290));
        cell->messageBubbleImageView->setFrame({0, 0, bubble.width(), bubble.height()});
        cell->messageBubbleImageView->setBackgroundColor(ui::Color(0.2, 0.5, 1));
    }
    void TearDown() override {
        ReactionGlassFrames::clear();
        ReactionFrames::clear();
    }
    static std::shared_ptr<MessageRecord> reaction(const QString& type) {
        auto message = std::make_shared<MessageRecord>();
        message->reactionType = type;
        return message;
    }
    // Where a track capsule or disc of 3x pixels shows, at origin.
    static ui::Rect capsuleAt(const ReactionGlassTracks::Capsule& c, ui::Point origin) {
        // Track values are a centre and a size in pixels. The capsule {549, 200, 62, 73.1} at
        // origin (38.5, 227) starts at x (549 - 31) / 3 + 38.5 = 211.17 and is 62 / 3 = 20.67
        // points wide.
        return {(c.x - c.width / 2) / 3 + origin.x, (c.y - c.height / 2) / 3 + origin.y, c.width / 3, c.height / 3};
    }
    // The tolerance is there because thirds of a point have no exact double value.
    static void expectRect(const ui::Rect& shown, const ui::Rect& expected) {
        EXPECT_NEAR(shown.minX(), expected.minX(), 1e-9);
        EXPECT_NEAR(shown.minY(), expected.minY(), 1e-9);
        EXPECT_NEAR(shown.width(), expected.width(), 1e-9);
        EXPECT_NEAR(shown.height(), expected.height(), 1e-9);
    }
    bool open() { return popup->show(cell); }

    // Declared first, so the virtual clock is in place before the window, popup and cell are
    // built, and is destroyed after them.
    foundation::ScopedVirtualClock clock;
    const ui::Rect bubble{40, 300, 120, 40};
    std::shared_ptr<ui::Window> window = ui::make<ui::Window>(ui::Rect(0, 0, 390, 844));
    std::shared_ptr<ReactionPopupOS27View> popup = ui::make<ReactionPopupOS27View>(false);
    std::shared_ptr<KvtMessagesCollectionViewCell> cell = ui::make<KvtMessagesCollectionViewCell>(KvtCellDirection::incoming, KvtCellFamily::standard);
};

TEST_F(ReactionPopupOS27ViewTest, TheShowPlays55FramesOnceThenTheReactionPlays21AndCallsItsCompletionOnce) {
    // A refused null cell must not count as showing, since the open right after it has to succeed.
    // A second open while the popup is up is refused.
    EXPECT_FALSE(popup->show(nullptr));
    ASSERT_TRUE(open());
    EXPECT_FALSE(open());
    expectRect(popup->imageView->frame(), bubble);
    EXPECT_FALSE(popup->imageView->image().isNull());
    EXPECT_TRUE(popup->isBusy());
    EXPECT_TRUE(popup->hasDisplayLink());
    EXPECT_TRUE(popup->glassView->bar->isHidden());  // frame 0 has no capsule
    // 0.2 s is frame 12 at 60 frames a second, and past the veil's fade of 0.15 s.
    clock.advance(0.2);
    EXPECT_EQ(popup->veilView->alpha(), 1);
    EXPECT_FALSE(popup->glassView->bar->isHidden());
    // 55 frames last 55 / 60 = 0.917 s, so the act still runs at 0.8 s and is over at 0.95 s.
    clock.advance(0.6);
    EXPECT_TRUE(popup->isBusy());
    clock.advance(0.15);
    EXPECT_FALSE(popup->isBusy());
    EXPECT_FALSE(popup->hasDisplayLink());
    // At rest on frame 54.
    const ui::Point barOrigin{bubble.minX() - 1.5, bubble.minY() - 73};
    // Index 54 is the last of the 55 frames. Its capsule, 1124 pixels wide around x 567, starts at
    // (567 - 562) / 3 + 38.5 = 40.17 points.
    expectRect(popup->glassView->bar->frame(), capsuleAt(*ReactionGlassTracks::showBar()[54], barOrigin));
    EXPECT_FALSE(popup->glassView->disc->isHidden());
    // The three-frame set keeps showing its last frame.
    EXPECT_EQ(popup->animationImageView->image().pixels(), ReactionGlassFrames::showBarFrames().back().image->pixels());

    int done = 0;
    popup->playReaction(reaction("haha"), [&done] { ++done; });
    EXPECT_TRUE(popup->isBusy());
    // The clock hasn't moved since playReaction, so the act has to place its first frame itself
    // and not wait for the display link.
    EXPECT_EQ(popup->animationImageView->image().pixels(), ReactionGlassFrames::reactionFrames(QStringLiteral("haha")).front().image->pixels());
    // 21 frames last 0.35 s: the completion is still due at 0.25 s and has come at 0.4 s. The
    // further second below shows that it isn't repeated.
    clock.advance(0.25);
    EXPECT_EQ(done, 0);
    clock.advance(0.15);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(popup->isBusy());
    EXPECT_TRUE(popup->glassView->bar->isHidden());  // frame 20: the chip is the glass frame alone
    EXPECT_TRUE(popup->glassView->disc->isHidden());
    EXPECT_FALSE(popup->animationImageView->isHidden());
    clock.advance(1);
    EXPECT_EQ(done, 1);

    bool closed = false;
    popup->close([&closed] { closed = true; });
    // No time passes between close and this check, so the completion has to run within the call.
    EXPECT_TRUE(closed);
    EXPECT_FALSE(popup->isShowing());
    EXPECT_EQ(popup->alpha(), 0);
    EXPECT_TRUE(popup->animationImageView->isHidden());
    EXPECT_TRUE(popup->imageView->image().isNull());
}

TEST_F(ReactionPopupOS27ViewTest, TheChipFliesToTheTopLeftCornerAndToTheTopRightForALeftType) {
    struct Case {
        const char* name;
        std::shared_ptr<MessageRecord> message;
        double cornerX;
    };
    // The bubble spans x 40 to 160. A plain type ends at 40, a type ending in LEFT at 160, and a
    // missing message is treated like the latter.
    const Case cases[] = {{"heart", reaction("heart"), 40}, {"Heart_LEFT", reaction("to_Heart_LEFT"), 160}, {"no message", nullptr, 160}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(open());
        // The opening act is still at its start here. The reaction replaces it at once, which is
        // why renderFrame below reads the reaction's tracks.
        popup->playReaction(c.message, {});
        // Frame 7 still sits on the undrifted origin; frame 19, the last capsule, on the corner.
        const ui::Point origin{bubble.minX() + 1.0 / 6, bubble.minY() - 71 - 1.0 / 3};
        popup->renderFrame(7);
        expectRect(popup->glassView->bar->frame(), capsuleAt(*ReactionGlassTracks::reactionBar()[7], origin));
        popup->renderFrame(19);
        // The capsule's centre, not its edge, lands on the corner, at y 300 for each case.
        EXPECT_NEAR(popup->glassView->bar->frame().midX(), c.cornerX, 1e-9);
        EXPECT_NEAR(popup->glassView->bar->frame().midY(), bubble.minY(), 1e-9);
        // The next case opens the popup again, and show refuses while it is still up.
        popup->hideNow();
    }
}

TEST_F(ReactionPopupOS27ViewTest, EachFramePlacesThePiecesOnTheirTracks) {
    // The clock stands still in this test, so the act stays alive and the frame passed to
    // renderFrame alone decides what is placed.
    ASSERT_TRUE(open());
    const ui::Point bar{bubble.minX() - 1.5, bubble.minY() - 73};
    const ui::Point tail{bubble.maxX() + 5.44, bubble.minY() - 32};
    struct Case {
        int frame;
        std::optional<ui::Rect> bar, disc, bump, dot;
    };
    // Frame 14: dx 0.26, dy -87.71, scale 0.85 x 0.58, dot (123.56, 93.77) radius 7.97.
    const double bx = 0.26 + 70.29, by = -87.71 + 129.78;
    // An empty entry means the piece is hidden. Disc and bump keep their offsets from a common
    // point, and offsets and sizes shrink with the scale, while the dot has its own centre and
    // radius. At frame 14 the disc is 0.85 * 131.32 / 3 = 37.21 points wide and starts at x 11.87
    // / 3 + 165.44 = 169.40.
    const Case cases[] = {
        {0, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {1, capsuleAt({549, 200, 62, 73.1}, bar), std::nullopt, std::nullopt, std::nullopt},
        {14, capsuleAt({563.54, 97.91, 990.2, 175.32}, bar),
         ui::Rect((-0.85 * 131.32 / 2 - 3.37 * 0.85 + bx) / 3 + tail.x, (-0.58 * 131.32 / 2 - 5.0 * 0.58 + by) / 3 + tail.y, 0.85 * 131.32 / 3,
                  0.58 * 131.32 / 3),
         ui::Rect((-0.85 * 46.5 / 2 + 35.68 * 0.85 + bx) / 3 + tail.x, (-0.58 * 46.5 / 2 + 53.88 * 0.58 + by) / 3 + tail.y, 0.85 * 46.5 / 3,
                  0.58 * 46.5 / 3),
         ui::Rect((123.56 - 7.97) / 3 + tail.x, (93.77 - 7.97) / 3 + tail.y, 2 * 7.97 / 3, 2 * 7.97 / 3)},
        // Past the end: frame 54, dx 0, dy 0, scale 1, dot (132.66, 218.92) radius 11.36.
        {90, capsuleAt({567, 107, 1124, 193.38}, bar),
         ui::Rect((-131.32 / 2 - 3.37 + 70.29) / 3 + tail.x, (-131.32 / 2 - 5.0 + 129.78) / 3 + tail.y, 131.32 / 3, 131.32 / 3),
         ui::Rect((-46.5 / 2 + 35.68 + 70.29) / 3 + tail.x, (-46.5 / 2 + 53.88 + 129.78) / 3 + tail.y, 46.5 / 3, 46.5 / 3),
         ui::Rect((132.66 - 11.36) / 3 + tail.x, (218.92 - 11.36) / 3 + tail.y, 2 * 11.36 / 3, 2 * 11.36 / 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        popup->renderFrame(c.frame);
        const std::pair<const std::optional<ui::Rect>&, const std::shared_ptr<ui::View>&> pieces[] = {
            {c.bar, popup->glassView->bar}, {c.disc, popup->glassView->disc}, {c.bump, popup->glassView->bump}, {c.dot, popup->glassView->dot}};
        for (const auto& [expected, piece] : pieces) {
            EXPECT_EQ(piece->isHidden(), !expected);
            if (expected) expectRect(piece->frame(), *expected);
        }
    }
    // The bar's glass frame: its rectangle (offset one pixel) a third the size, at the bar origin.
    const auto barFrames = ReactionGlassFrames::showBarFrames();
    ASSERT_FALSE(barFrames.empty());
    const auto& first = barFrames.front();
    // The first drawn square is 6 pixels wide, so the image view is 2 points wide and starts at x
    // 7 / 3 + 38.5 = 40.83.
    popup->renderFrame(0);
    expectRect(popup->animationImageView->frame(), {first.rect.minX() / 3 + bar.x, first.rect.minY() / 3 + bar.y, first.rect.width() / 3,
                                                    first.rect.height() / 3});
    EXPECT_EQ(first.rect, ui::Rect(7, 4, 6, 6));
}

TEST_F(ReactionPopupOS27ViewTest, LeavingTheWindowMidActStopsTheLinkAndDropsTheCompletion) {
    ASSERT_TRUE(open());
    clock.advance(0.9);
    int done = 0;
    popup->playReaction(reaction("heart"), [&done] { ++done; });
    // 0.1 s is frame 6 of 21, so the removal comes in the middle of the reaction.
    clock.advance(0.1);
    EXPECT_TRUE(popup->hasDisplayLink());
    popup->removeFromSuperview();
    EXPECT_FALSE(popup->hasDisplayLink());
    EXPECT_FALSE(popup->isBusy());
    EXPECT_FALSE(popup->isShowing());
    for (const auto& piece : {popup->glassView->bar, popup->glassView->disc, popup->glassView->bump, popup->glassView->dot})
        EXPECT_TRUE(piece->isHidden());
    // Longer than the rest of the act, so a completion that was merely postponed would show up
    // here.
    clock.advance(1);
    EXPECT_EQ(done, 0);

    // With nothing showing the completion still comes, a moment later.
    popup->playReaction(reaction("heart"), [&done] { ++done; });
    // The completion must not run inside the call even with nothing to play; callers get it from
    // the clock in both cases.
    EXPECT_EQ(done, 0);
    clock.advance(0.01);
    EXPECT_EQ(done, 1);
}

TEST_F(ReactionPopupOS27ViewTest, ThePiecesAreSystemGlassOrFrostedCapsules) {
    for (const bool systemGlass : {false, true}) {
        SCOPED_TRACE(systemGlass ? "glass" : "frosted");
        const auto glass = ui::make<ReactionGlassView>(systemGlass);
        ASSERT_EQ(glass->container->subviews().size(), 4u);
        for (const auto& piece : {glass->bar, glass->disc, glass->bump, glass->dot}) {
            EXPECT_TRUE(piece->isHidden());
            if (systemGlass) {
                const auto effect = std::dynamic_pointer_cast<ui::VisualEffectView>(piece);
                ASSERT_TRUE(effect);
                EXPECT_TRUE(std::dynamic_pointer_cast<ui::GlassEffect>(effect->effect()));
                EXPECT_TRUE(effect->cornerConfiguration().capsule);
            } else {
                const auto frosted = std::dynamic_pointer_cast<FrostedCapsuleView>(piece);
                ASSERT_TRUE(frosted);
                // The radius follows the size given here: half of the 20-point height makes the
                // ends round. The border is one pixel at 3x.
                frosted->setFrame({0, 0, 60, 20});
                frosted->layoutIfNeeded();
                EXPECT_DOUBLE_EQ(frosted->layer()->cornerRadius(), 10);
                EXPECT_DOUBLE_EQ(frosted->layer()->borderWidth(), 1.0 / 3);
            }
        }
    }
}

}  // namespace
}  // namespace velkaro
