/*
 * Lays out real cards for several looks and checks where their views end up and what they hold.
 * HeldCard supplies the surroundings a card needs: a player and a holder of fixed width. Both
 * tests loop over looks from either side of the change of layout, and the scoped trace names the
 * look that failed.
 */
#include "Velkaro/chrome/notification_card_view.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;

// A card on its own, as a lock screen would hold it: 360 points wide, its height its own.
struct HeldCard {
    // The look is set on the player before the card is made, so the player and the style agree.
    // Filling comes last because the card gets its width from being pinned to the holder.
    HeldCard(Appearance look, const NotificationCardContent& content) {
        player->setAppearance(look);
        card = ui::make<NotificationCardView>(ChromePlayer{player}, NotificationCardStyle::forLook(look, false));
        holder->addSubview(card);
        pinLeftRightTopToSuperview(card);
        fill(content);
    }
    void fill(const NotificationCardContent& content) {
        card->fill(content);
        // The card's width depends on constraints to the holder, so the holder is laid out too
        // before frames are compared.
        holder->layoutIfNeeded();
    }
    // Declared first and so destroyed last: the player outlives the card.
    std::shared_ptr<ScenePlayer> player = std::make_shared<ScenePlayer>();
    std::shared_ptr<ui::View> holder = ui::make<ui::View>(ui::Rect{{0, 0}, {360, 400}});
    std::shared_ptr<NotificationCardView> card;
};

TEST(NotificationCardViewTest, EachLayoutShowsTheContentWhereItsLookPutsIt) {
    NotificationCardContent content;
    content.sender = QStringLiteral("Anna");
    content.message = QStringLiteral("See you at eight");
    content.when = QStringLiteral("now");
    content.messageSize = 18;
    // One look for each combination: os9 has the title row with its white band, os14 the title row
    // without it, os16 the icon beside the text, and os27 adds the plate to that.
    for (const Appearance look : {os9, os14, os16, os27}) {
        SCOPED_TRACE(appearanceRawValue(look));
        HeldCard held(look, content);
        const auto& card = held.card;
        EXPECT_EQ(card->senderLabel->text(), "Anna");
        EXPECT_EQ(card->contentLabel->text(), "See you at eight");
        EXPECT_EQ(card->contentLabel->font().pointSize(), 18);
        EXPECT_EQ(card->titleLabel->text(), "PHONE");
        EXPECT_EQ(card->whiteArea->isHidden(), look != os9);
        EXPECT_EQ(card->plateView != nullptr, look == os27);
        const bool beside = lookAtLeast(look, os15);
        // The title row holds the app name; beside the icon the text sits in the content area.
        EXPECT_EQ(card->titleAreaView->superview() == card, !beside);
        EXPECT_EQ(card->timeAreaView->superview() == card, beside);
        EXPECT_TRUE(card->contentLabel->isDescendant(*card->contentAreaView));
        EXPECT_GT(card->bounds().height(), card->contentLabel->frame().height());
    }
}

TEST(NotificationCardViewTest, AnAttachmentGetsItsBoxAndNoneFoldsItAway) {
    NotificationCardContent content;
    content.attachment = QImage(20, 10, QImage::Format_ARGB32);
    content.attachment.fill(Qt::red);
    for (const Appearance look : {os14, os18}) {
        SCOPED_TRACE(appearanceRawValue(look));
        HeldCard held(look, content);
        const auto& card = held.card;
        // The picture is 20 by 10, yet the width is 33: the box has a fixed size and does not
        // follow the picture's proportions.
        EXPECT_EQ(card->attachmentView->frame().width(), 33);
        EXPECT_FALSE(card->attachmentView->image().isNull());
        // Default content has a null attachment, so refilling the same card must undo the earlier
        // one, both box and image.
        held.fill({});
        EXPECT_EQ(card->attachmentView->frame().width(), 0);
        EXPECT_TRUE(card->attachmentView->image().isNull());
    }
}

}  // namespace
}  // namespace velkaro
