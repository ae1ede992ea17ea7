#include "Velkaro/scenes/messages/conversation/reaction_popup_view.h"

#include "Velkaro/cues/message_record.h"
#include "Velkaro/cues/reaction_frames.h"
#include "Velkaro/engine/scene_player.h"
#include "platform/foundation/clock.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

ScreenLook lookOf(Appearance look, bool dark) {
    auto player = std::make_shared<ScenePlayer>();
    player->setAppearance(look);
    player->setDarkMode(dark);
    return ScreenLook::of(player);
}

// Three frames of every sequence, each frame its own colour, so frames tell their sequence apart.
class ReactionPopupViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReactionFrames::clear();
        ReactionFrames::preload(true, [](const QString& name) -> std::optional<ui::Image> {
            const auto number = QRegularExpression(QStringLiteral("_(\\d+)$")).match(name);
            if (!number.hasMatch() || number.captured(1).toInt() >= 3) return std::nullopt;
            QImage pixels(60, 30, QImage::Format_ARGB32);
            pixels.fill(QColor::fromRgb(qHash(name) | 0xFF000000u));
            return ui::Image(pixels, 1);
        });
        root->addSubview(popup);
        popup->setFrame(root->bounds());
        popup->setupViews(lookOf(Appearance::os18, false));
    }
    void TearDown() override { ReactionFrames::clear(); }

    static QImage lastOf(const std::vector<ui::Image>& frames) { return frames.empty() ? QImage() : frames.back().pixels(); }
    static std::shared_ptr<MessageRecord> reaction(const QString& type) {
        auto message = std::make_shared<MessageRecord>();
        message->reactionType = type;
        return message;
    }

    foundation::ScopedVirtualClock clock;
    std::shared_ptr<ui::View> root = ui::make<ui::View>(ui::Rect(0, 0, 390, 844));
    std::shared_ptr<ReactionPopupView> popup = ui::make<ReactionPopupView>();
};

TEST_F(ReactionPopupViewTest, TheMenuRowsFollowTheTableWithThePaleGapAfterTheSecond) {
    struct Case {
        const char* name;
        Appearance look;
        bool dark;
        ui::Color gap;
    };
    const Case cases[] = {
        {"os17", Appearance::os17, false, ui::Color::white(0.9, 0.5)},
        {"os18 light", Appearance::os18, false, ui::Color::white(0.7, 0.5)},
        {"os18 dark", Appearance::os18, true, ui::Color::white(0.1, 0.4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto menu = ui::make<ReactionPopupView>();
        menu->setupViews(lookOf(c.look, c.dark));
        menu->setupViews(lookOf(c.look, !c.dark));
        const auto& rows = menu->rows();
        ASSERT_EQ(rows.size(), 7u);
        EXPECT_EQ(rows[2], menu->gapView());
        EXPECT_EQ(menu->gapView()->backgroundColor(), c.gap);
        QStringList titles;
        for (const auto& row : rows) {
            if (const auto item = std::dynamic_pointer_cast<ReactionPopupView::PopupIitemView>(row)) titles << item->titleLabel->text();
        }
        EXPECT_EQ(titles, (QStringList{"Reply", "Add Sticker", "Copy", "Translate", "Speak", "More..."}));
        const auto reply = std::dynamic_pointer_cast<ReactionPopupView::PopupIitemView>(rows[0]);
        const auto translate = std::dynamic_pointer_cast<ReactionPopupView::PopupIitemView>(rows[4]);
        const auto more = std::dynamic_pointer_cast<ReactionPopupView::PopupIitemView>(rows[6]);
        EXPECT_EQ(reply->rowHeight(), 42);
        EXPECT_EQ(translate->rowHeight(), 49);
        // Every row but the last draws its hair line.
        EXPECT_EQ(reply->subviews().size(), 3u);
        EXPECT_EQ(more->subviews().size(), 2u);
        menu->setFrame({0, 0, 390, 844});
        menu->layoutIfNeeded();
        EXPECT_EQ(menu->stackParentView->bounds().size, ui::Size(240, 42 + 44 + 4 + 44 + 49 + 44 + 44));
        EXPECT_EQ(translate->iconView->frame(), ui::Rect(240 - 26 - 12.5, (49 - 25) / 2.0, 25, 25));
    }
}

// A play while the opening frames still run stops them and starts 0.01 s later, unless a reset came.
TEST_F(ReactionPopupViewTest, APlayOverTheOpeningFramesStartsAfreshAMomentLaterUnlessResetInBetween) {
    for (const bool resetBetween : {false, true}) {
        SCOPED_TRACE(resetBetween ? "reset in between" : "no reset");
        popup->animationImageView->setImage({});
        popup->animationImageView->setAnimationImages(ReactionFrames::menuBeginFrames(false));
        popup->animationImageView->setAnimationDuration(10);
        popup->animationImageView->startAnimating();
        int done = 0;
        popup->playReaction(reaction("haha"), [&done] { ++done; });
        EXPECT_FALSE(popup->animationImageView->isAnimating());
        EXPECT_TRUE(popup->animationImageView->animationImages().empty());
        EXPECT_TRUE(popup->isBusy());
        if (resetBetween) popup->hideNow();
        clock.advance(0.01);
        EXPECT_EQ(popup->animationImageView->isAnimating(), !resetBetween);
        if (!resetBetween) {
            EXPECT_EQ(lastOf(popup->animationImageView->animationImages()), lastOf(*ReactionFrames::menuFrames("haha", false)));
            EXPECT_EQ(lastOf(popup->animationTailView->animationImages()), lastOf(ReactionFrames::menuTailEndFrames(false)));
            EXPECT_DOUBLE_EQ(popup->animationImageView->animationDuration(), 3.0 / 60);
        }
        clock.advance(0.05);
        EXPECT_EQ(done, resetBetween ? 0 : 1);
        EXPECT_EQ(popup->animationImageView->image().pixels(), resetBetween ? QImage() : lastOf(*ReactionFrames::menuFrames("haha", false)));
        clock.advance(1);
        EXPECT_EQ(done, resetBetween ? 0 : 1);
        popup->hideNow();
    }
}

TEST_F(ReactionPopupViewTest, WithoutAMessageOrWithAnUnknownTypeTheHeartPlays) {
    const QImage heart = lastOf(*ReactionFrames::menuFrames("heart", false));
    ASSERT_NE(heart, lastOf(*ReactionFrames::menuFrames("haha", false)));
    for (const auto& message : {std::shared_ptr<MessageRecord>(), reaction("wink")}) {
        popup->playReaction(message, {});
        EXPECT_EQ(lastOf(popup->animationImageView->animationImages()), heart);
        clock.advance(1);
    }
}

// A reset while the menu closes: the close's late steps leave the popup and its completion alone.
TEST_F(ReactionPopupViewTest, AResetDuringTheCloseLeavesItsCompletionUnrun) {
    for (const bool resetBetween : {false, true}) {
        SCOPED_TRACE(resetBetween ? "reset in between" : "no reset");
        // Open, as a show leaves it.
        popup->setHidden(false);
        popup->setAlpha(1);
        popup->backgroundBlurView->setAlpha(1);
        popup->stackParentView->setAlpha(1);
        popup->playReaction(nullptr, {});
        clock.advance(1);
        ASSERT_TRUE(popup->isClosing());
        int closed = 0;
        popup->close([&closed] { ++closed; });
        clock.advance(0.1);
        if (resetBetween) {
            popup->hideNow();
            // As the next opening would.
            popup->setAlpha(1);
        }
        clock.advance(1);
        EXPECT_EQ(closed, resetBetween ? 0 : 1);
        EXPECT_EQ(popup->alpha(), resetBetween ? 1 : 0);
        EXPECT_FALSE(popup->isClosing());
        EXPECT_FALSE(popup->stackParentView->superview());
        popup->addSubview(popup->stackParentView);
    }
}

}  // namespace
}  // namespace velkaro
