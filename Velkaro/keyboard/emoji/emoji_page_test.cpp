/*
 * Checks the emoji page from its constant tables up to touches on a laid-out view. The list and
 * style tests call plain functions, while the page tests build a KeyboardEmojiView through a
 * fixture that fixes the traits and supplies a recording host. That host makes recording key
 * faces, so a test presses an emoji and then reads what the visible cells' faces were told. The
 * last test runs the stored frequently used list against a preferences file in a temporary folder.
 */
#include "Velkaro/keyboard/emoji/emoji_lists.h"
#include "Velkaro/keyboard/emoji/emoji_page_style.h"
#include "Velkaro/keyboard/emoji/frequently_used_emoji.h"
#include "Velkaro/keyboard/emoji/keyboard_emoji_cell.h"
#include "Velkaro/keyboard/emoji/keyboard_emoji_key.h"
#include "Velkaro/keyboard/emoji/keyboard_emoji_view.h"

#include "platform/foundation/clock.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/touch_injector.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Builds the expected strings from code points, so selectors that cannot be seen in a literal are
// spelled out.
QString scalars(std::initializer_list<char32_t> codes) {
    QString text;
    for (const char32_t code : codes) text += QString::fromUcs4(&code, 1);
    return text;
}

TEST(EmojiListsTest, SmileysHoldEveryFrequentlyUsedEmojiAndTwoScalarEntriesStayWhole) {
    const QStringList& smileys = smileysAndPeopleEmoji();
    const QStringList& frequent = defaultFrequentlyUsedEmoji();
    ASSERT_EQ(smileys.size(), 70);
    ASSERT_EQ(frequent.size(), 30);
    EXPECT_EQ(smileys.front(), scalars({0x1F600}));
    EXPECT_EQ(smileys.back(), scalars({0x1F4A9}));
    // Places 13 and 43 are the table's two entries with a selector; each must stay one list item
    // and not split into two.
    EXPECT_EQ(smileys.at(13), scalars({0x263A, 0xFE0F}));
    EXPECT_EQ(smileys.at(43), scalars({0x2639, 0xFE0F}));
    // Item 7 of the frequent list is place 56 of the smileys table and the last item is place 42,
    // so these two lines catch a shift in the table's order.
    EXPECT_EQ(frequent.at(7), scalars({0x1F622}));
    EXPECT_EQ(frequent.back(), scalars({0x1F641}));
    for (const QString& emoji : frequent) EXPECT_TRUE(smileys.contains(emoji)) << emoji.toStdString();
    // A set drops duplicates, so 70 members prove that no emoji is listed twice.
    EXPECT_EQ(QSet<QString>(smileys.begin(), smileys.end()).size(), 70);
}

TEST(EmojiPageStyleTest, LookByAppearanceAndDevice) {
    struct Case {
        Appearance look;
        bool isIPad;
        EmojiPageLook expected;
    };
    // The cases sit on both sides of each boundary: os18 is the classic side of os26, and os27
    // differs between tablet and phone. The quillon1 case shows that this appearance ranks at
    // least as high as os27.
    for (const Case& c : {Case{Appearance::os18, false, EmojiPageLook::classic}, Case{Appearance::os9, true, EmojiPageLook::classic},
                          Case{Appearance::os26, false, EmojiPageLook::os26Style}, Case{Appearance::os27, true, EmojiPageLook::os26Style},
                          Case{Appearance::os27, false, EmojiPageLook::os27PhoneStyle},
                          Case{Appearance::quillon1, false, EmojiPageLook::os27PhoneStyle}})
        EXPECT_EQ(emojiPageLook(c.look, c.isIPad), c.expected) << appearanceRawValue(c.look) << " pad " << c.isIPad;
}

TEST(EmojiPageStyleTest, BottomBarPicturesPerLookAndMode) {
    struct Case {
        EmojiPageLook look;
        bool dark;
        int count;
        QString last, deletePicture;
        double spacing;
    };
    // The two os27 rows differ most: light has twelve pictures and the wide 16.5 spacing, while
    // dark falls back to the eleven os26 pictures and the spacing of 10.
    for (const Case& c : {
             Case{EmojiPageLook::classic, false, 9, "Emoji_Category8", "Emoji_Delete", 10},
             Case{EmojiPageLook::classic, true, 9, "Emoji_Category8", "keyboard_emoji_delete_dark", 10},
             Case{EmojiPageLook::os26Style, false, 11, "Emoji_Category10_os26", "Emoji_Delete_os26", 10},
             Case{EmojiPageLook::os26Style, true, 11, "Emoji_Category10_os26_dark", "keyboard_emoji_delete_dark", 10},
             Case{EmojiPageLook::os27PhoneStyle, false, 12, "Emoji_Category11_os27", "Emoji_Delete_os27", 16.5},
             Case{EmojiPageLook::os27PhoneStyle, true, 11, "Emoji_Category10_os26_dark", "keyboard_emoji_delete_dark", 10},
         }) {
        const QStringList names = emojiCategoryPictureNames(c.look, c.dark);
        ASSERT_EQ(names.size(), c.count);
        // Derives the first name from the last by putting 0 in place of the highest index: with 11
        // pictures, "Emoji_Category10_os26" becomes "Emoji_Category0_os26".
        EXPECT_EQ(names.front(), QString(c.last).replace(QString::number(c.count - 1), "0"));
        EXPECT_EQ(names.back(), c.last);
        EXPECT_EQ(emojiDeletePictureName(c.look, c.dark), c.deletePicture);
        EXPECT_EQ(emojiDeleteKeySpacing(c.look, c.dark), c.spacing);
    }
}

TEST(EmojiPageStyleTest, KeySizeFromTheGridHeight) {
    const auto& classic = emojiPageMetrics(EmojiPageLook::classic);
    const auto& os26 = emojiPageMetrics(EmojiPageLook::os26Style);
    const auto& os27 = emojiPageMetrics(EmojiPageLook::os27PhoneStyle);
    EXPECT_EQ(emojiKeySize(classic, 200), ui::Size(30, 30));  // (200 − 4·2 − 32) / 5 − 2
    EXPECT_EQ(emojiKeySize(os26, 200), ui::Size(35.5, 35.5));  // (200 − 3·6 − 32) / 4 − 2
    // A fixed size ignores the height, so 200 points still give 35.
    EXPECT_EQ(emojiKeySize(os27, 200), ui::Size(35, 35));
    // Without the clamp the side would be −10 here.
    EXPECT_EQ(emojiKeySize(classic, 0), ui::Size(0, 0));
    EXPECT_EQ(classic.contentInset.left, -22);
    EXPECT_EQ(os27.startOffset, ui::Point(-17, -68));
}

// A key view that remembers what was asked of it.
class RecordingFace : public EmojiKeyFace {
public:
    // Hands out the same view on each call, as a face owns one view for its whole life.
    std::shared_ptr<ui::View> view() const override { return view_; }
    QString text() const override { return text_; }
    void setText(const QString& emoji) override { text_ = emoji; }
    // Keeps one number out of the metrics; a font size other than 0 shows that the style was
    // applied, and its value shows from which record.
    void applyEmojiStyle(const EmojiPageMetrics& metrics) override { styledFontSize = metrics.popupFontSize; }
    void setPopupColor(const ui::Color& color) override { popupColor = color; }
    void setPressedShadow(double opacity, double) override { shadowOpacity = opacity; }
    void showPopup() override { popupShown = true; }
    void hidePopup() override { popupShown = false; }

    // The zeros, the empty colour and the false flag describe a key that nobody has touched, so a
    // test can tell a call from no call.
    double styledFontSize = 0, shadowOpacity = 0;
    std::optional<ui::Color> popupColor;
    bool popupShown = false;

private:
    std::shared_ptr<ui::View> view_ = ui::make<ui::View>();
    QString text_;
};

// Makes a new face for each request and counts how often a press was announced.
class RecordingHost : public EmojiPageHost {
public:
    std::shared_ptr<EmojiKeyFace> makeEmojiKeyFace() override { return std::make_shared<RecordingFace>(); }
    void willPressEmoji() override { ++pressesPrepared; }
    int pressesPrepared = 0;
};

class EmojiPageTest : public ::testing::Test {
protected:
    // The traits provider is shared by all pages, so the real one is put back; otherwise a test's
    // fixed traits would leak into the tests that follow.
    void TearDown() override { KeyboardEmojiView::traitsProvider() = KeyboardEmojiView::currentTraits; }

    // Makes a page of 390 by 260 points in the given look. The provider must be replaced before
    // the view is made, and the host and mode must be set before the first layout. The lambda
    // copies the traits, so it stays valid after this function returns.
    std::shared_ptr<KeyboardEmojiView> page(EmojiPageTraits traits, bool international = false) {
        KeyboardEmojiView::traitsProvider() = [traits] { return traits; };
        auto made = ui::make<KeyboardEmojiView>(ui::Rect(0, 0, 390, 260));
        made->keyboardViewController = host;
        made->useInternationalMode = international;
        made->layoutIfNeeded();
        // The grid gets a layout pass of its own, so its visible cells exist when a test asks for
        // them.
        made->scrollView->layoutIfNeeded();
        return made;
    }

    // Both casts are unchecked. They hold because the page's grid shows KeyboardEmojiKey cells and
    // their faces come from RecordingHost.
    static std::shared_ptr<RecordingFace> face(const std::shared_ptr<ui::CollectionViewCell>& cell) {
        return std::static_pointer_cast<RecordingFace>(std::static_pointer_cast<KeyboardEmojiKey>(cell)->key());
    }

    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

TEST_F(EmojiPageTest, NewPageSectionsPerLook) {
    struct Case {
        EmojiPageLook look;
        int frequentKeys;
        QString firstTitle;
        ui::Size headerSize;
    };
    // An empty first title stands for a look without section titles; the smileys title is then
    // expected to be empty as well.
    for (const Case& c : {Case{EmojiPageLook::classic, 30, "FREQUENTLY USED", {20, 40}},
                          Case{EmojiPageLook::os26Style, 28, "", {0, 0}},
                          Case{EmojiPageLook::os27PhoneStyle, 28, "", {0, 0}}}) {
        auto emoji = page({c.look, false});
        ASSERT_EQ(emoji->scrollView->numberOfSections(), 2);
        EXPECT_EQ(emoji->scrollView->numberOfItemsInSection(0), c.frequentKeys);
        EXPECT_EQ(emoji->scrollView->numberOfItemsInSection(1), 70);
        EXPECT_EQ(emoji->sectionTitle(0), c.firstTitle);
        EXPECT_EQ(emoji->sectionTitle(1), c.firstTitle.isEmpty() ? "" : "SMILEYS & PEOPLE");
        auto layout = std::static_pointer_cast<ui::CollectionViewFlowLayout>(emoji->scrollView->collectionViewLayout());
        EXPECT_EQ(layout->headerReferenceSize(), c.headerSize);
        // The layout passes in page() must leave the grid at the look's start offset, which for
        // the os27 phone style is negative on both axes.
        EXPECT_EQ(emoji->scrollView->contentOffset(), emojiPageMetrics(c.look).startOffset);
    }
}

TEST_F(EmojiPageTest, ShortOrEmptyFrequentListShowsOnlyWhatItHolds) {
    auto emoji = page({EmojiPageLook::classic, false});
    // The stock list has 30 items, so 5 is a short list and 0 an empty one; the section must
    // shrink with it and not be padded to 30 keys.
    for (const int length : {5, 0}) {
        emoji->frequentlyUsed = defaultFrequentlyUsedEmoji().mid(0, length);
        emoji->scrollView->reloadData();
        emoji->scrollView->layoutIfNeeded();
        EXPECT_EQ(emoji->scrollView->numberOfItemsInSection(0), length);
        // Index `length` is one past the last item and must yield nothing.
        EXPECT_FALSE(emoji->emojiAt({0, length}));
        for (const auto& cell : emoji->scrollView->visibleCells()) EXPECT_FALSE(face(cell)->text().isEmpty());
    }
    // The extra title adds a section that has no emoji of its own. Section 2 therefore has a title
    // but no items, and section 7 has not even a title; both must count 0.
    emoji->emojiTitles.append("ANIMALS & NATURE");
    EXPECT_EQ(emoji->itemCount(2), 0);
    EXPECT_EQ(emoji->itemCount(7), 0);
}

TEST_F(EmojiPageTest, BottomBarOrderAndSpacing) {
    auto plain = page({EmojiPageLook::classic, false});
    // Nine categories and the delete key; without international mode there is no ABC key.
    ASSERT_EQ(plain->bottomView->arrangedSubviews().size(), 10u);
    EXPECT_EQ(plain->bottomView->arrangedSubviews().back(), plain->deleteButton);

    auto international = page({EmojiPageLook::os27PhoneStyle, true}, true);
    const auto& bar = international->bottomView->arrangedSubviews();
    ASSERT_EQ(bar.size(), 13u);  // ABC, 11 categories, delete
    EXPECT_EQ(bar.front(), international->normalKeyButton);
    EXPECT_EQ(bar.back(), international->deleteButton);
    // The spacing follows the last category button and so sits before the delete key. It is 10 and
    // not 16.5 because the page is dark.
    EXPECT_EQ(international->bottomView->customSpacing(international->categoryButtons.back()), 10);

    int taps = 0;
    // The action is set after the page was built, so the button has to look it up when tapped.
    international->normalKeyButtonAction = [&taps] { ++taps; };
    international->normalKeyButton->sendActions(ui::ControlEventTouchUpInside);
    // With no delete action set, the tap must neither crash nor reach the other button's action.
    international->deleteButton->sendActions(ui::ControlEventTouchUpInside);  // no delete action: nothing
    EXPECT_EQ(taps, 1);
}

TEST_F(EmojiPageTest, PressLightsOnlyAVisibleFrequentlyUsedKey) {
    auto emoji = page({EmojiPageLook::classic, false});
    // This emoji is also the first one in the smileys section, so the test would find a second lit
    // key if the press went by text alone across both sections.
    const QString first = defaultFrequentlyUsedEmoji().front();
    emoji->pressEmoji(first);
    EXPECT_EQ(host->pressesPrepared, 1);
    int lit = 0;
    for (const auto& cell : emoji->scrollView->visibleCells()) {
        const auto key = face(cell);
        // Checked on each visible cell, lit or not: style and pop-up colour are given when a cell
        // is filled, not when it is pressed.
        EXPECT_EQ(key->styledFontSize, 40);
        EXPECT_EQ(key->popupColor, emoji->popupColor);
        if (!key->popupShown) continue;
        ++lit;
        EXPECT_EQ(emoji->scrollView->indexPathForCell(*cell)->section, 0);
        EXPECT_EQ(key->shadowOpacity, 0.4);
        // The pressed cell is raised so that its pop-up draws over the neighbouring keys.
        EXPECT_EQ(cell->layer()->zPosition(), 1000);
    }
    EXPECT_EQ(lit, 1);
    emoji->releaseEmoji(first);
    for (const auto& cell : emoji->scrollView->visibleCells()) EXPECT_FALSE(face(cell)->popupShown);

    // Only in the smileys section, far along: nothing visible to press.
    emoji->pressEmoji(smileysAndPeopleEmoji().back());
    // The emoji is place 69 of the table, which is not among the frequently used places, so no key
    // in section 0 matches it.
    for (const auto& cell : emoji->scrollView->visibleCells()) EXPECT_FALSE(face(cell)->popupShown);
}

TEST_F(EmojiPageTest, TouchedKeyPopsUpUntilTheTouchEndsAndTheContentStays) {
    // Declared first, so that the virtual clock is in place before the page is made and outlives
    // the touch injector that uses it.
    foundation::ScopedVirtualClock clock;
    auto emoji = page({EmojiPageLook::os26Style, false});
    const auto cell = emoji->scrollView->cellForItem({0, 0});
    // Stops here if the first key is not on screen; the lines below dereference the cell.
    ASSERT_TRUE(cell);
    const QStringList before = emoji->frequentlyUsed;
    ui::TouchInjector finger(ui::EventDispatcher::create(emoji), clock.clock());
    // The injector sends its touches through the page, so the cell's centre is converted to the
    // page's coordinates.
    const ui::Point centre = cell->convertPoint({cell->bounds().midX(), cell->bounds().midY()}, emoji.get());
    const int id = finger.down(centre);
    EXPECT_TRUE(face(cell)->popupShown);
    finger.up(id, centre);
    EXPECT_FALSE(face(cell)->popupShown);
    // A second touch ends by being cancelled, which must hide the pop-up just as lifting the
    // finger does.
    const int again = finger.down(centre);
    finger.cancel(again, centre);
    EXPECT_FALSE(face(cell)->popupShown);
    // Touching a key leaves the page's own list in its old order, so the keys do not move under
    // the finger.
    EXPECT_EQ(emoji->frequentlyUsed, before);
}

TEST(FrequentlyUsedEmojiTest, AddKeepsThirtyMostRecentFirst) {
    testsupport::TempFolder folder;
    foundation::Preferences preferences(folder.filePath("preferences.ini"));
    // The return type is written out because a deduced one would be a copy of the preferences and
    // not a reference to them.
    const auto store = [&preferences]() -> foundation::Preferences& { return preferences; };
    const QStringList& defaults = defaultFrequentlyUsedEmoji();
    const QString rocket = scalars({0x1F680});
    {
        FrequentlyUsedEmoji emoji(store);
        EXPECT_EQ(emoji.list(), defaults);
        // This emoji is already listed, so it moves to the front and the size stays 30.
        emoji.add(defaults.at(5));
        EXPECT_EQ(emoji.list().front(), defaults.at(5));
        EXPECT_EQ(emoji.list().size(), 30);
        // The rocket is new and would make 31, so the last item drops out; that is still the last
        // default, as the earlier move only reordered the first six.
        emoji.add(rocket);
        EXPECT_EQ(emoji.list().front(), rocket);
        EXPECT_EQ(emoji.list().size(), 30);
        EXPECT_FALSE(emoji.list().contains(defaults.back()));
    }
    // A new object on the same store sees the rocket first, so add() must have written the list
    // and not just kept it in memory.
    EXPECT_EQ(FrequentlyUsedEmoji(store).list().front(), rocket);

    // A short stored list keeps the added emoji and is filled up from the smileys table.
    FrequentlyUsedEmoji shortList(store);
    shortList.setList({});
    // One emoji leaves 29 places to fill, and filling begins at the start of the smileys table,
    // which puts its first emoji at index 1.
    shortList.add(rocket);
    ASSERT_EQ(shortList.list().size(), 30);
    EXPECT_EQ(shortList.list().front(), rocket);
    EXPECT_EQ(shortList.list().at(1), smileysAndPeopleEmoji().front());

    // Anything but a list of texts is not a stored list.
    preferences.setValue(FrequentlyUsedEmoji::preferenceKey, 42);
    // The number replaces the list stored just before, so the defaults must come back, neither an
    // empty list nor the earlier one.
    EXPECT_EQ(FrequentlyUsedEmoji(store).list(), defaults);
}

}  // namespace
}  // namespace velkaro
