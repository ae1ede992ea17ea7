/*
 * Asks the style factories of the recent calls, favourites and contacts lists for a look, and for
 * a mode or font sizes where they take them, then compares the returned fields with tables of
 * expected values. No view is built and the tests share no state, so they can run in any order.
 * The tables hold the looks around which a value changes, not the whole range, so a new threshold
 * needs a row on both sides of it. Expected columns that merely switch on at one look are computed
 * with lookAtLeast instead of being listed.
 */
#include "Velkaro/scenes/phone/lists/phone_list_style.h"

#include "Velkaro/cues/cue_test_support.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;

// Looks and modes are paired here because dark mode changes more than colours. The os27 look
// expects filterToggle in light mode but tabBarTitle in dark mode, and from os18 on the dark rows
// expect the pictures ending in _dark whatever the look.
TEST(PhoneListStyleTest, RecentCallsFollowTheLookAndMode) {
    const struct {
        Appearance look;
        bool dark;
        // Row heights step from 60 to 64 at os18 and to 72 at os26. They are compared exactly,
        // which works because whole numbers like these have an exact double value.
        double height;
        RecentsTitleControl title;
        QString outgoing, facetime;
        // An empty optional means that the style must name no incoming picture at all. An empty
        // string in the style would not compare equal to it.
        std::optional<QString> incoming;
        // Also decides the expected cell name below, so the search field and the DefaultOS18 cell
        // have to arrive at the same look.
        bool search;
    } cases[] = {
        {os9, false, 60, RecentsTitleControl::segments, "recents_outgoing", "recents_facetime", std::nullopt, false},
        {os15, false, 60, RecentsTitleControl::segments, "recents_outgoing", "recents_facetime", std::nullopt, false},
        {os17, false, 60, RecentsTitleControl::segments, "recents_outgoing", "recents_facetime", std::nullopt, false},
        {os18, false, 64, RecentsTitleControl::segments, "recents_outgoing_os18", "recents_facetime_os18", std::nullopt, true},
        {os18, true, 64, RecentsTitleControl::segments, "recents_outgoing_dark", "recents_facetime_dark", std::nullopt, true},
        {os26, false, 72, RecentsTitleControl::tabBarTitle, "recents_outgoing_os26", "recents_facetime_os26", "recents_incoming_os26", true},
        // Dark mode leaves the incoming picture as it was.
        {os26, true, 72, RecentsTitleControl::tabBarTitle, "recents_outgoing_dark", "recents_facetime_dark", std::nullopt, true},
        {os27, false, 72, RecentsTitleControl::filterToggle, "recents_outgoing_os26", "recents_facetime_os26", "recents_incoming_os26", true},
        {os27, true, 72, RecentsTitleControl::tabBarTitle, "recents_outgoing_dark", "recents_facetime_dark", std::nullopt, true},
        {mouse, false, 72, RecentsTitleControl::filterToggle, "recents_outgoing_os26", "recents_facetime_os26", "recents_incoming_os26", true},
        {quillon1, true, 72, RecentsTitleControl::tabBarTitle, "recents_outgoing_dark", "recents_facetime_dark", std::nullopt, true},
    };
    for (const auto& c : cases) {
        // Multiplying by ten leaves room for the mode, so the light and dark cases of one look
        // give two different numbers in a failure message.
        SCOPED_TRACE(appearanceRawValue(c.look) * 10 + c.dark);
        const auto style = RecentsListStyle::forLook(c.look, c.dark);
        EXPECT_EQ(style.rowHeight, c.height);
        EXPECT_EQ(style.title, c.title);
        EXPECT_EQ(style.outgoingImage, c.outgoing);
        EXPECT_EQ(style.facetimeImage, c.facetime);
        // Compares two optionals, so both presence and text must match. For os26 this expects a
        // picture in light mode and none in dark mode.
        EXPECT_EQ(style.incomingImage, c.incoming);
        EXPECT_EQ(style.search, c.search);
        EXPECT_EQ(style.cellName, c.search ? "DefaultOS18" : "Default");
        // The Edit button is expected on the left from os17 on in both modes. This table has no
        // dark row before os17, where the mode could matter too.
        EXPECT_EQ(style.editOnLeft, lookAtLeast(c.look, os17));
        EXPECT_EQ(style.directionOnly, lookAtLeast(c.look, os26));
    }
}

// The three values arrive at different looks: the filter button and the info picture at os26, the
// fade at os27, where the info picture also changes. os18 and os26 therefore have to stay in the
// table as the two sides of the first step.
TEST(PhoneListStyleTest, TheRecentCallsBarGainsItsFilterInfoAndFadeByLook) {
    const struct {
        Appearance look;
        bool filter, fade;
        std::optional<QString> info;
    } cases[] = {{os9, false, false, std::nullopt},
                 {os18, false, false, std::nullopt},
                 {os26, true, false, "button_recents_info_os26"},
                 {os27, true, true, "button_recents_info_os27"},
                 {quillon1, true, true, "button_recents_info_os27"}};
    for (const auto& c : cases) {
        // Each look runs in both modes against the same expected row, which pins these values as
        // independent of dark mode.
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(appearanceRawValue(c.look) * 10 + dark);
            const auto style = RecentsListStyle::forLook(c.look, dark);
            EXPECT_EQ(style.filterButton, c.filter);
            EXPECT_EQ(style.topFade, c.fade);
            EXPECT_EQ(style.infoImage, c.info);
        }
    }
}

// The icon name changes twice, at os26 and at os27, while the switch from symbol to picture and
// the shift come with the second change only. The os26 row keeps those two steps apart.
TEST(PhoneListStyleTest, TheDictationMicrophoneFollowsTheLookInEitherMode) {
    const struct {
        Appearance look;
        QString icon;
        // Tells how the icon name is to be read: true for a picture, false for a symbol name. A
        // new name without the matching flag would be looked up in the wrong place.
        bool picture;
        double shift;
    } cases[] = {{os9, "mic.fill", false, 0}, {os18, "mic.fill", false, 0}, {os26, "microphone", false, 0},
                 {os27, "recents_dictation_os27", true, -2.3333333333333335}, {quillon1, "recents_dictation_os27", true, -2.3333333333333335}};
    for (const auto& c : cases) {
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(appearanceRawValue(c.look) * 10 + dark);
            const auto style = RecentsListStyle::forLook(c.look, dark);
            EXPECT_EQ(style.dictation.icon, c.icon);
            EXPECT_EQ(style.dictation.isPicture, c.picture);
            // An exact comparison of doubles. The expected -2.3333333333333335 is the double
            // nearest to -7/3, so a style value rounded to -2.33 fails.
            EXPECT_EQ(style.dictationShift, c.shift);
        }
    }
}

// Favourites depend on look and mode, contacts on look and font sizes, so the two halves use
// separate tables. Favourites reach 64 at os18 and keep it at os26, where recent calls already
// expect 72.
TEST(PhoneListStyleTest, FavouritesAndContactsRowHeights) {
    const std::pair<Appearance, double> favourites[] = {{os9, 60}, {os17, 60}, {os18, 64}, {os26, 64}, {os27, 76}, {quillon1, 76}};
    for (const auto& [look, height] : favourites) {
        const auto style = FavoritesListStyle::forLook(look, false);
        EXPECT_EQ(style.rowHeight, height);
        EXPECT_EQ(style.cellName, lookAtLeast(look, os18) ? "DefaultOS18" : "Default");
        EXPECT_EQ(style.editOnLeft, lookAtLeast(look, os17));
    }
    // Before os17 the mode decides the side of the Edit button: os15 has it on the left in dark
    // mode and not in light mode. The loop above uses light mode only and would not notice this.
    EXPECT_TRUE(FavoritesListStyle::forLook(os15, true).editOnLeft);
    EXPECT_FALSE(FavoritesListStyle::forLook(os15, false).editOnLeft);

    const struct {
        Appearance look;
        // The first two are inputs and the last two are results. With os27, a title of 17 and a
        // subtitle of 15 give a row of 77, and lowering the subtitle to 13 gives 75, so the row
        // height follows the font sizes and not just the look.
        double title, subtitle, row, header;
        QString cell;
        double photo, myCard;
    } contacts[] = {{os9, 17, 15, 44, 32, "Default", 44, 72},         {os18, 20, 15, 47, 32, "Default", 44, 72},
                    {os26, 17, 15, 64, 48, "DefaultOS26", 44, 72},   {os27, 17, 15, 77, 109.0 / 3, "DefaultOS26", 45, 78},
                    {os27, 17, 13, 75, 109.0 / 3, "DefaultOS26", 45, 78}, {quillon1, 17, 15, 77, 109.0 / 3, "DefaultOS26", 45, 78}};
    for (const auto& c : contacts) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        const auto style = ContactsListStyle::forLook(c.look, c.title, c.subtitle, 18);
        EXPECT_EQ(style.rowHeight, c.row);
        // The tolerant comparison suits the expected 109.0 / 3, about 36.33, which has no exact
        // double value and may differ in its last bits when reached by another calculation.
        EXPECT_DOUBLE_EQ(style.sectionHeaderHeight, c.header);
        EXPECT_EQ(style.cellName, c.cell);
        EXPECT_EQ(style.showsPhoto, lookAtLeast(c.look, os26));
        EXPECT_EQ(style.photoSize, c.photo);
        EXPECT_EQ(style.myCardHeight, c.myCard);
    }
    // All four calls pass a header size of 18. os27 replaces it with 17 in semibold, while os26
    // hands the given size back.
    EXPECT_EQ(ContactsListStyle::forLook(os27, 17, 15, 18).headerFontSize, 17);
    EXPECT_TRUE(ContactsListStyle::forLook(os27, 17, 15, 18).headerFontSemibold);
    EXPECT_EQ(ContactsListStyle::forLook(os26, 17, 15, 18).headerFontSize, 18);
    EXPECT_FALSE(ContactsListStyle::forLook(os26, 17, 15, 18).headerOnBaseline);
}

// Checks the three list styles side by side for one look, in light mode, so a value shared between
// lists is held to one expected column.
TEST(PhoneListStyleTest, RowSpacingsSeparatorsAndMyCardFollowTheLook) {
    const ui::Color pale = ui::Color::white(0.8), grey(231 / 255.0, 231 / 255.0, 231 / 255.0);
    const struct {
        Appearance look;
        // True for os17 alone, with os16 and os18 both false. This is a property of a single look,
        // so a lookAtLeast test cannot express it.
        bool keepsRows;
        ui::Color separator;
        double photo, info, date;
        // The card is expected from os16 on, yet its font sizes are filled in for the earlier
        // looks too, because the style returns them whether or not the card shows.
        bool myCard;
        double myCardTitle, myCardSubtitle;
        bool oneWordWeighed, smallContactsTitle;
    } cases[] = {
        {os9, false, pale, 44, 14, 12, false, 18, 14, false, false},
        {os15, false, pale, 44, 14, 12, false, 18, 14, true, false},
        {os16, false, pale, 44, 14, 12, true, 18, 14, true, false},
        {os17, true, pale, 44, 14, 12, true, 18, 14, true, false},
        {os18, false, pale, 44, 14, 12, true, 18, 14, true, false},
        {os26, false, grey, 44, 14, 12, true, 18, 14, true, true},
        {os27, false, grey, 44.88, 20, 8.33, true, 16, 16, true, true},
        {quillon1, false, grey, 44.88, 20, 8.33, true, 16, 16, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        const auto recents = RecentsListStyle::forLook(c.look, false);
        EXPECT_EQ(recents.keepsRows, c.keepsRows);
        EXPECT_EQ(recents.lightSeparatorColor, c.separator);
        EXPECT_EQ(recents.photoWidth, c.photo);
        EXPECT_EQ(recents.infoButtonTrailing, c.info);
        EXPECT_EQ(recents.dateSpacing, c.date);
        const auto favourites = FavoritesListStyle::forLook(c.look, false);
        // Uses the same column as the recent calls, so a separator colour changed in one list
        // alone fails here.
        EXPECT_EQ(favourites.lightSeparatorColor, c.separator);
        EXPECT_EQ(favourites.faceTimeIcon.has_value(), lookAtLeast(c.look, os26));
        const auto contacts = ContactsListStyle::forLook(c.look, 17, 15, 18);
        EXPECT_EQ(contacts.showsMyCard, c.myCard);
        EXPECT_EQ(contacts.myCardTitleSize, c.myCardTitle);
        EXPECT_EQ(contacts.myCardSubtitleSize, c.myCardSubtitle);
        EXPECT_EQ(contacts.weighsOneWordNames, c.oneWordWeighed);
        // The two empty arguments leave the look as the sole input that differs between the cases.
        EXPECT_EQ(RecentsLook::forLook(c.look, {}, {}).contactsKeepSmallTitle, c.smallContactsTitle);
    }
}

}  // namespace
}  // namespace velkaro
