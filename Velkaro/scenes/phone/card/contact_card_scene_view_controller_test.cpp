/*
 * Drives the contact card through a staged scene: each test plays one or more cues, finds the card
 * on screen and checks its state, its pixels or the cue that is current after a tap. The section
 * numbers used for taps and cells rest on the layout of a cue without settings, where every data
 * section is shown. That layout puts the picture at 0, the contact's data at 1 to 4, the notes at
 * 5 and the actions at 6 to 8, so a change to the default data or to the numbering moves the
 * targets.
 */
#include "Velkaro/scenes/phone/card/contact_card_scene_view_controller.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/phone/card/contact_card_test_support.h"
#include "platform/ui/bars/tab_bar_button.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = ContactCardSceneViewController;

class ContactCardTest : public ::testing::Test {
protected:
    // Runs once before the suite's first test, so the screen is registered by the time a stage
    // starts.
    static void SetUpTestSuite() { Screen::registerScreen(); }

    // Callers assert the result before using it, because ASSERT_TRUE leaves the test on null.
    static std::shared_ptr<ContactCardMainViewController> cardOf(ScreenStage& stage) { return shownCard<ContactCardMainViewController, Screen>(stage); }
};

TEST_F(ContactCardTest, ACueWithoutSettingsShowsTheCardsOwnDataAndTheContactsTab) {
    ScreenStage stage({makeCue("ContactCard", "a")}, Appearance::os16);
    stage.start();
    const auto card = cardOf(stage);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->headerNameLabel->text(), "name");
    EXPECT_EQ(card->tableView->numberOfSections(), 9);
    // The last data section is 4, so the actions start at 4 + 2 = 6, and that first action section
    // holds three rows.
    EXPECT_EQ(card->tableView->numberOfRowsInSection(6), 3);
    EXPECT_EQ(card->mapAddress, "");
    const auto tabs = stage.shown<Screen>()->fakeTabBarController;
    EXPECT_EQ(tabs->selectedIndex(), static_cast<int>(PhoneTab::contacts));
    stage.tap(static_cast<const ui::View&>(*tabs->tabBar()->buttons()[0]));
    EXPECT_EQ(tabs->selectedIndex(), static_cast<int>(PhoneTab::contacts));
}

TEST_F(ContactCardTest, ASecondCardStandsAsTheFirstDidAfterItselfAndAfterAnotherScreen) {
    expectTheSecondCardToStandAsTheFirstDid<ContactCardMainViewController, Screen>(Appearance::os18);
}

TEST_F(ContactCardTest, ALaterCueKeepsWhatItLeavesOutButRebuildsTheAddress) {
    ScreenStage stage({makeCue("ContactCard", "a",
                               {setting("Contact Name", text("Anna Maria")), setting("Street Address Line 1", text("1 Main St"))}),
                       makeCue("ContactCard", "b", {setting("Street Address Line 2", text("Springfield")), setting("Phone Number", text(""))})},
                      Appearance::os18);
    stage.start();
    const auto card = cardOf(stage);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->headerNameLabel->text(), "Anna Maria");
    EXPECT_FALSE(card->headerImageView->image().isNull());
    EXPECT_EQ(card->mapAddress, "1 Main St");
    stage.next();
    // Both cues must use the same card object; with a new one, the kept name would say nothing
    // about what a later cue preserves.
    ASSERT_EQ(cardOf(stage), card);
    EXPECT_EQ(card->headerNameLabel->text(), "Anna Maria");
    EXPECT_EQ(card->mapAddress, "\nSpringfield");
    // Without a phone number: the picture row and the three action sections.
    EXPECT_EQ(card->tableView->numberOfSections(), 4);
    // The second cue doesn't mention the email, yet its button goes off along with the phone
    // number.
    EXPECT_FALSE(card->emailButton->isEnabled);
    EXPECT_DOUBLE_EQ(card->emailButton->imageView->alpha(), 0.25);
}

TEST_F(ContactCardTest, LiveRowsAndButtonsEndTheStepAndTheOthersDoNot) {
    struct Tap {
        const char* name;
        std::function<std::shared_ptr<ui::View>(ContactCardMainViewController&)> target;
        bool ends;
    };
    const auto row = [](int section, int index = 0) {
        // The copy capture is needed, since the returned function runs after section and index
        // have gone out of scope.
        return [=](ContactCardMainViewController& card) -> std::shared_ptr<ui::View> { return cardCellAt(card, section, index); };
    };
    const Tap taps[] = {
        {"phone row", row(1), true},
        {"Send Message", row(6, 0), true},
        {"Share Contact", row(6, 1), false},
        {"Block Caller", row(8), false},
        {"picture row", row(0), false},
        {"message button", [](ContactCardMainViewController& card) { return card.emailButton->superview()->subviews()[0]; }, true},
        {"pay button", [](ContactCardMainViewController& card) { return card.emailButton->superview()->subviews()[4]; }, false},
    };
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.name);
        // A fresh stage for each tap keeps one that ended its step from affecting the next; the
        // second cue gives an ended step somewhere to go.
        ScreenStage stage({makeCue("ContactCard", "a"), makeCue("Instructions", "after")}, Appearance::os15);
        stage.start();
        const auto card = cardOf(stage);
        ASSERT_TRUE(card);
        const auto target = tap.target(*card);
        ASSERT_TRUE(target);
        stage.tap(*target);
        // Lets the stage run on before the check, so that a row which wrongly ends the step has a
        // chance to show it.
        stage.pump(1);
        EXPECT_EQ(stage.current(), tap.ends ? "after" : "a");
    }
}

// Between the panels the card shows the grouped background of the mode; the panels stay white.
TEST_F(ContactCardTest, TheGroupedBackgroundFollowsTheDarkMode) {
    struct Case {
        Appearance look;
        bool dark;
        QRgb background;
    };
    const Case cases[] = {{Appearance::os15, false, qRgb(242, 242, 247)}, {Appearance::os15, true, qRgb(0, 0, 0)},
                          {Appearance::os18, false, qRgb(242, 242, 247)}, {Appearance::os18, true, qRgb(0, 0, 0)}};
    for (const Case& c : cases) {
        // The last digit of the trace number is the mode: 1 for dark, 0 for light.
        SCOPED_TRACE(appearanceRawValue(c.look) * 10 + c.dark);
        ScreenStage stage({makeCue("ContactCard", "a")}, c.look);
        stage.scene().player->setDarkMode(c.dark);
        stage.start();
        const auto card = cardOf(stage);
        ASSERT_TRUE(card);
        const QImage picture = stage.render();
        // Pixels per point: a view 400 points wide rendered 1200 pixels wide gives 3, and the
        // point positions below are multiplied by it.
        const double scale = picture.width() / card->view()->bounds().size.width;
        const auto phoneRow = cardCellAt(*card, 1, 0);
        ASSERT_TRUE(phoneRow);
        const ui::Rect row = phoneRow->convertRect(phoneRow->bounds(), nullptr);
        const int y = int(row.midY() * scale);
        // Four points from the left edge lies beside the panel, level with the middle of the phone
        // row, so the background shows there.
        EXPECT_EQ(picture.pixel(int(4 * scale), y), c.background);
        EXPECT_EQ(picture.pixel(int(row.midX() * scale), int((row.origin.y + 2) * scale)), qRgb(255, 255, 255));
    }
}

TEST_F(ContactCardTest, PullingTheCardDownStretchesTheHeader) {
    ScreenStage stage({makeCue("ContactCard", "a")}, Appearance::os15);
    stage.start();
    const auto card = cardOf(stage);
    ASSERT_TRUE(card);
    // At -350 the visible top is 350 above the content's origin, more than the header's 250, so
    // the header starts there and grows to reach down to 0.
    card->tableView->setContentOffset({0, -350});
    EXPECT_DOUBLE_EQ(card->headerView->frame().origin.y, -350);
    EXPECT_DOUBLE_EQ(card->headerView->frame().size.height, 350);
    // A pull of 100 is less than the header's own height, so it returns to its resting frame from
    // -250 to 0.
    card->tableView->setContentOffset({0, -100});
    EXPECT_DOUBLE_EQ(card->headerView->frame().origin.y, -250);
    EXPECT_DOUBLE_EQ(card->headerView->frame().size.height, 250);
    EXPECT_FALSE(card->overlayHeaderView->isHidden());
    // Pulling down again has to hide the compact header that the previous offset brought up.
    card->tableView->setContentOffset({0, -300});
    EXPECT_TRUE(card->overlayHeaderView->isHidden());
}

}  // namespace
}  // namespace velkaro
