/*
 * Checks the os27 contact card on two levels. The field tests call the card's static functions
 * directly, without a stage, to pin the row order and the fade's locations. The stage tests play
 * ContactCard cues through a ScreenStage, fetch the live controller from it and read its views
 * after taps, scrolls and cue changes. They need the contact-card screen registered, which the
 * fixture does once before its first test.
 */
#include "Velkaro/scenes/phone/card26/contact_card27_main_view_controller.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/phone/card/contact_card_test_support.h"
#include "Velkaro/scenes/phone/card26/contact_card26_scene_view_controller.h"
#include "Velkaro/uikit/kit_assets.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Card = ContactCard27MainViewController;
using Kind = Card::Field::Kind;

// Drops the action texts, so that one vector comparison checks both the order and the number of
// panels.
std::vector<Kind> kindsOf(const std::vector<Card::Field>& fields) {
    std::vector<Kind> kinds;
    for (const auto& field : fields) kinds.push_back(field.kind);
    return kinds;
}

TEST(ContactCard27FieldsTest, DataPanelsComeBeforeNotesAndTheFiveActionPanels) {
    struct Case {
        const char* name;
        QString phone;
        bool faceTime;
        QString email, mapHeader, mapAddress;
        std::vector<Kind> data;
    };
    // A FaceTime panel needs both the flag and a phone number, an address panel either its label
    // or its lines. A single space counts as an e-mail: only an empty text leaves the panel out.
    const Case cases[] = {
        {"no data", "", true, "", "", "", {}},
        {"a phone number", "555", true, "", "", "", {Kind::phone, Kind::faceTime}},
        {"FaceTime off", "555", false, "a@b", "", "", {Kind::phone, Kind::email}},
        {"FaceTime without a phone", "", true, "a@b", "", "", {Kind::email}},
        {"an address label alone", "", true, "", "home", "", {Kind::address}},
        {"address lines alone", "", true, "", "", "1 Main St", {Kind::address}},
        {"a space as e-mail", "555", true, " ", "work", "", {Kind::phone, Kind::faceTime, Kind::email, Kind::address}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Kind> expected = c.data;
        expected.push_back(Kind::notes);
        expected.insert(expected.end(), 5, Kind::actions);
        const auto fields = Card::fieldsFor(c.phone, c.faceTime, c.email, c.mapHeader, c.mapAddress, EnglishLanguage());
        EXPECT_EQ(kindsOf(fields), expected);
        // Notes sit at index data.size(), so the first action panel is one further: with phone and
        // FaceTime present, notes are at 2 and this panel at 3.
        EXPECT_EQ(fields[c.data.size() + 1].actions, (QStringList{"Share Contact", "Add to Favorites"}));
        EXPECT_EQ(fields.back().actions, QStringList{"Block Contact"});
    }
}

TEST(ContactCard27FieldsTest, FadeStopsAboveTheListAreClampedIntoIt) {
    // Under a 0-point safe area the first stops would lie above the list.
    const std::vector<double> shallow = Card::fadeLocations(0, 1000);
    ASSERT_EQ(shallow.size(), 10u);
    EXPECT_DOUBLE_EQ(shallow[0], 0);
    EXPECT_DOUBLE_EQ(shallow[1], 0);
    // The third stop lies 90 points below the band's top, which is 68 above the safe area: (0 - 68
    // + 90) / 1000 = 0.022.
    EXPECT_DOUBLE_EQ(shallow[2], 0.022);
    EXPECT_DOUBLE_EQ(shallow.back(), 1);
    const std::vector<double> deep = Card::fadeLocations(68, 200);
    EXPECT_DOUBLE_EQ(deep[0], 0);
    // Here the band starts at the list's top edge, so the same stop gives 90 / 200 = 0.45.
    EXPECT_DOUBLE_EQ(deep[2], 0.45);
    // A list shorter than the fade keeps every location at most 1.
    for (double location : Card::fadeLocations(59, 50)) {
        EXPECT_GE(location, 0);
        // Without the upper limit the third stop would be at (59 - 68 + 90) / 50 = 1.62.
        EXPECT_LE(location, 1);
    }
}

class ContactCard27Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ContactCard26SceneViewController::registerScreen(); }

    static std::shared_ptr<Card> cardOf(ScreenStage& stage) { return shownCard<Card, ContactCard26SceneViewController>(stage); }
};

TEST_F(ContactCard27Test, AnEmptyCardShowsSixPanelsAndDimsTheMailShortcut) {
    for (const Appearance look : {Appearance::os27, Appearance::mouse}) {
        ScreenStage stage({makeCue("ContactCard", "a", {setting("Generic User Icon", toggle(false))}), makeCue("Instructions", "after")}, look);
        stage.start();
        const auto card = cardOf(stage);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->tableView->numberOfRowsInSection(0), 6);
        EXPECT_FALSE(card->shortcutButtons.back()->isEnabled);
        EXPECT_DOUBLE_EQ(card->shortcutButtons.back()->glyphView->alpha(), 0.25);
        // With no e-mail the last shortcut is disabled, and tapped() then skips didTap, so the cue
        // stays.
        stage.tap(*card->shortcutButtons.back());
        stage.pump(1);
        EXPECT_EQ(stage.current(), "a");
        stage.tap(*card->shortcutButtons.front());
        stage.pump(1);
        EXPECT_EQ(stage.current(), "after");
    }
}

// The generic icon, and a name without Latin letters, show the look's unknown person.
TEST_F(ContactCard27Test, WithoutLettersTheCardShowsTheUnknownPerson) {
    const QImage unknown = KitAssets::image("icon_user_unknown_os26");
    // Two null images compare equal, so a missing picture would let the comparison below pass.
    ASSERT_FALSE(unknown.isNull());
    for (const QString& withoutLetters : {setting("Generic User Icon", toggle(true)), setting("Contact Name", text("123"))}) {
        SCOPED_TRACE(withoutLetters.toStdString());
        ScreenStage stage({makeCue("ContactCard", "a", {withoutLetters})}, Appearance::os27);
        stage.start();
        const auto card = cardOf(stage);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->avatarView->image().pixels(), unknown);
    }
}

TEST_F(ContactCard27Test, ScrollingPast96DimsAndANewCueUndimsAtOnce) {
    ScreenStage stage({makeCue("ContactCard", "a", {setting("Phone Number", text("555")), setting("Email Address", text("a@b"))}),
                       makeCue("ContactCard", "b", {setting("Contact Name", text("Anna"))})},
                      Appearance::os27);
    stage.start();
    const auto card = cardOf(stage);
    ASSERT_TRUE(card);
    // Phone, FaceTime and e-mail join the six panels of an empty card.
    EXPECT_EQ(card->tableView->numberOfRowsInSection(0), 9);
    // The distance scrolled is the offset plus the top inset, so 96 - top is exactly 96 points,
    // which doesn't dim yet.
    const double top = card->tableView->adjustedContentInset().top;
    card->tableView->setContentOffset({0, 96 - top});
    EXPECT_FALSE(card->isDimmed);
    card->tableView->setContentOffset({0, 97 - top});
    EXPECT_TRUE(card->isDimmed);
    stage.pump(0.6);
    EXPECT_DOUBLE_EQ(card->dimView->alpha(), 0.25);
    stage.next();
    // Both cues share one controller, so the dimming left by the first has to be reset when the
    // second is applied.
    ASSERT_EQ(cardOf(stage), card);
    EXPECT_FALSE(card->isDimmed);
    // The test pumps no time after next(), so a fade back over 0.5 seconds would fail here.
    EXPECT_DOUBLE_EQ(card->dimView->alpha(), 0);
    // Every text is rewritten: what the second cue leaves out is empty.
    EXPECT_EQ(card->phoneNumber, "");
    EXPECT_EQ(card->nameLabel->text(), "Anna");
    EXPECT_EQ(card->tableView->numberOfRowsInSection(0), 6);
}

}  // namespace
}  // namespace velkaro
