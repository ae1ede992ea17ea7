#include "Velkaro/scenes/phone/lists/phone_list_style.h"

#include "Velkaro/cues/cue_test_support.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using enum Appearance;

TEST(PhoneListStyleTest, RecentCallsFollowTheLookAndMode) {
    const struct {
        Appearance look;
        bool dark;
        double height;
        RecentsTitleControl title;
        QString outgoing, facetime;
        std::optional<QString> incoming;
        bool search;
    } cases[] = {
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look) * 10 + c.dark);
        const auto style = RecentsListStyle::forLook(c.look, c.dark);
        EXPECT_EQ(style.rowHeight, c.height);
        EXPECT_EQ(style.title, c.title);
        EXPECT_EQ(style.outgoingImage, c.outgoing);
        EXPECT_EQ(style.facetimeImage, c.facetime);
        EXPECT_EQ(style.incomingImage, c.incoming);
        EXPECT_EQ(style.search, c.search);
        EXPECT_EQ(style.cellName, c.search ? "DefaultOS18" : "Default");
        EXPECT_EQ(style.editOnLeft, c.look != os15);
        EXPECT_EQ(style.directionOnly, lookAtLeast(c.look, os26));
    }
}

TEST(PhoneListStyleTest, TheDictationMicrophoneFollowsTheLookInEitherMode) {
    const struct {
        Appearance look;
        QString icon;
        bool picture;
        double shift;
    } cases[] = {{os15, "mic.fill", false, 0}, {os18, "mic.fill", false, 0}, {os26, "microphone", false, 0},
                 {os27, "recents_dictation_os27", true, -2.3333333333333335}, {mouse, "recents_dictation_os27", true, -2.3333333333333335}};
    for (const auto& c : cases) {
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(appearanceRawValue(c.look) * 10 + dark);
            const auto style = RecentsListStyle::forLook(c.look, dark);
            EXPECT_EQ(style.dictationIcon, c.icon);
            EXPECT_EQ(style.dictationIsPicture, c.picture);
            EXPECT_EQ(style.dictationShift, c.shift);
        }
    }
}

TEST(PhoneListStyleTest, FavouritesAndContactsRowHeights) {
    const std::pair<Appearance, double> favourites[] = {{os15, 60}, {os17, 60}, {os18, 64}, {os26, 64}, {os27, 76}, {mouse, 76}};
    for (const auto& [look, height] : favourites) EXPECT_EQ(FavoritesListStyle::forLook(look, false).rowHeight, height);
    EXPECT_TRUE(FavoritesListStyle::forLook(os15, true).editOnLeft);
    EXPECT_FALSE(FavoritesListStyle::forLook(os15, false).editOnLeft);

    const struct {
        Appearance look;
        double title, subtitle, row, header;
    } contacts[] = {{os15, 17, 15, 44, 32}, {os18, 20, 15, 47, 32}, {os26, 17, 15, 64, 48}, {os27, 17, 15, 77, 109.0 / 3}, {os27, 17, 13, 75, 109.0 / 3}};
    for (const auto& c : contacts) {
        const auto style = ContactsListStyle::forLook(c.look, c.title, c.subtitle, 18);
        EXPECT_EQ(style.rowHeight, c.row);
        EXPECT_DOUBLE_EQ(style.sectionHeaderHeight, c.header);
    }
    EXPECT_EQ(ContactsListStyle::forLook(os27, 17, 15, 18).headerFontSize, 17);
    EXPECT_TRUE(ContactsListStyle::forLook(os27, 17, 15, 18).headerFontSemibold);
    EXPECT_EQ(ContactsListStyle::forLook(os26, 17, 15, 18).headerFontSize, 18);
}

}  // namespace
}  // namespace velkaro
