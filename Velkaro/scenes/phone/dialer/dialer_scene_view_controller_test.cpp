/*
 * Drives the dialer screen through a ScreenStage: a test builds cues, starts the stage, fetches
 * the shown screen, then taps and pumps time before reading its labels, keys and buttons. Typing
 * tests touch an empty point of the page, and the screen takes the next token of the cue's number
 * from its sequence, whichever spot was hit. A cue labelled "after" is queued where a test has to
 * see the step end, since stage.current() then changes from "a". The rest checks pictures, colours
 * and sizes under chosen looks, dark mode and device profiles.
 */
#include "Velkaro/scenes/phone/dialer/dialer_scene_view_controller.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/ui/bars/tab_bar_button.h"
#include "platform/ui/bars/tab_bar_item.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;
using Screen = DialerSceneViewController;

class DialerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Screen::registerScreen(); }

    // The extra settings arrive by value, so the number can be appended to them without touching
    // the caller's list.
    static std::shared_ptr<Cue> dialer(const QString& label, const QString& number, QStringList more = {}) {
        more << setting("Number to Dial", text(number));
        return makeCue("Dialer", label, more);
    }
    // A point on the page away from every control.
    static ui::Point page(Screen& screen) { return {screen.view()->bounds().midX(), screen.numberLabel->frame().maxY() + 4}; }
};

// The number has eleven digits, and its punctuation travels with the digit behind it, so eleven
// touches type it all. The second touch, for example, turns "+1" into "+1 (5".
TEST_F(DialerTest, EachTouchTypesTheNextKeyAndTheTouchAfterTheLastEndsTheStep) {
    ScreenStage stage({dialer("a", "+1 (555) 123-4567"), makeCue("Instructions", "after")}, Appearance::os15);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->numberLabel->text(), "");
    const ui::Point at = page(*screen);
    for (const char* expected : {"+1", "+1 (5", "+1 (55", "+1 (555", "+1 (555) 1", "+1 (555) 12", "+1 (555) 123", "+1 (555) 123-4",
                                 "+1 (555) 123-45", "+1 (555) 123-456", "+1 (555) 123-4567"}) {
        // Read before the finger goes down, because the touch moves the sequence on to the
        // following token.
        const QString next = screen->sequence().next();
        const int finger = stage.fingers().down(at);
        stage.pump(0.05);
        // Only a bare digit lights its key; a prefixed token lights none.
        for (const auto& key : screen->buttons) {
            // The size check matters because toInt() accepts a sign: "+1" would otherwise count as
            // key 1. A token such as " (5" fails to parse and gives 0, which would match a key
            // tagged 0.
            const bool lit = next.size() == 1 && key->tag() == next.toInt();
            EXPECT_EQ(key->isHighlighted(), lit) << expected << " key " << key->tag();
            EXPECT_EQ(key->normalImageView2()->alpha(), lit ? 1 : 0);
        }
        stage.fingers().up(finger, at);
        // The wait after the finger lifts gives the key time to go dark again before the
        // highlights are checked.
        stage.pump(0.3);
        EXPECT_EQ(screen->numberLabel->text(), expected);
        for (const auto& key : screen->buttons) EXPECT_FALSE(key->isHighlighted());
        EXPECT_EQ(stage.current(), "a");
    }
    // The twelfth touch finds no token left, so it ends the step instead of typing.
    stage.tap(at);
    stage.pump(1);
    EXPECT_EQ(stage.current(), "after");
}

// Two keys are typed and both deleted, which takes the label from "55" through "5" to a single
// space. That differs from the empty text a fresh screen starts with, so a check for an empty
// label would not hold here.
TEST_F(DialerTest, DeletingEveryKeyHidesTheControlsAndShowsOneSpace) {
    // Up to os17 the add-number label shows with the delete key; from os18 on the add-contact picture.
    for (const Appearance look : {Appearance::os17, Appearance::os18}) {
        const bool contact = look == Appearance::os18;
        SCOPED_TRACE(contact ? "os18" : "os17");
        ScreenStage stage({dialer("a", "5551234")}, look);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->deleteButton2->alpha(), 0);
        stage.tap(page(*screen));
        stage.tap(page(*screen));
        stage.pump(0.3);
        EXPECT_EQ(screen->numberLabel->text(), "55");
        EXPECT_EQ(screen->deleteButton2->alpha(), 1);
        EXPECT_EQ(screen->addContactButton->alpha(), contact ? 1 : 0);
        EXPECT_EQ(screen->addNumberLabel->alpha(), contact ? 0 : 1);
        stage.tap(*screen->deleteButton2);
        // Read without pumping first: the label has to change with the tap itself, while the
        // alphas below are given 0.3 seconds to settle.
        EXPECT_EQ(screen->numberLabel->text(), "5");
        stage.tap(*screen->deleteButton2);
        stage.pump(0.3);
        EXPECT_EQ(screen->numberLabel->text(), " ");
        EXPECT_EQ(screen->deleteButton2->alpha(), 0);
        EXPECT_EQ(screen->addContactButton->alpha(), 0);
        EXPECT_EQ(screen->addNumberLabel->alpha(), 0);
        // The key taken back is typed again next.
        stage.tap(page(*screen));
        EXPECT_EQ(screen->numberLabel->text(), "5");
        EXPECT_EQ(stage.current(), "a");
    }
}

// The call key is tapped while none of the seven digits has been typed, so ending the step can't
// depend on a finished number. The tap on the first tab comes before it and must leave both the
// selection and the current cue alone.
TEST_F(DialerTest, TheCallKeyEndsTheStepAtAnyTimeAndTheTabBarNeverChanges) {
    ScreenStage stage({dialer("a", "5551234"), makeCue("Instructions", "after")}, Appearance::os16);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const auto keypad = screen->tabBar->selectedItem();
    // Pins the selection to the fourth item, so that the tap on the first button below really aims
    // at a different tab.
    ASSERT_EQ(keypad, screen->tabBar->items()[3]);
    stage.tap(static_cast<const ui::View&>(*screen->tabBar->buttons()[0]));
    EXPECT_EQ(screen->tabBar->selectedItem(), keypad);
    EXPECT_EQ(stage.current(), "a");
    stage.tap(*screen->callButton);
    stage.pump(1);
    EXPECT_EQ(stage.current(), "after");
}

// The bar lies on the page in either mode: its top edge shows the page, no line.
TEST_F(DialerTest, TheTabBarLiesOnThePageWithoutAnEdgeLine) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        ScreenStage stage({dialer("a", "5")}, Appearance::os17);
        // Set before start(), so the screen is already dark when it first appears.
        stage.scene().player->setDarkMode(dark);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        const QImage picture = stage.render();
        // Pixels per point of the rendered picture; view coordinates are multiplied by it before a
        // pixel is read.
        const double scale = picture.width() / stage.window()->bounds().width();
        // Converting to nullptr gives window coordinates, which match the rendered picture of the
        // window.
        const ui::Rect bar = screen->tabBar->convertRect(screen->tabBar->bounds(), nullptr);
        // Samples the bar's topmost row, 4 points in from the left. The match is exact, so even a
        // faint grey line there fails the test.
        EXPECT_EQ(picture.pixel(int(4 * scale), int(bar.origin.y * scale)), dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
}

// With no number the sequence is empty from the start, so the first touch is already the one after
// the last key.
TEST_F(DialerTest, WithoutANumberTheFirstTouchEndsTheStep) {
    ScreenStage stage({makeCue("Dialer", "a"), makeCue("Instructions", "after")}, Appearance::os15);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    stage.tap(page(*screen));
    stage.pump(1);
    EXPECT_EQ(stage.current(), "after");
}

TEST_F(DialerTest, FontSizeAndBoldFontSetTheNumberAndMissingOnesFallBack) {
    ScreenStage stage({dialer("a", "1", {setting("Font Size", number(30)), setting("Bold Font", toggle(true))}), dialer("b", "2")},
                      Appearance::os15);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    EXPECT_DOUBLE_EQ(screen->numberLabel->font().pointSize(), 30);
    EXPECT_EQ(screen->numberLabel->font().weight(), ui::FontWeight::Bold);
    stage.next();
    // The second cue must reuse the same screen object. The size of 40 and the regular weight
    // therefore show that the first cue's 30 and bold were reset, not merely that a new screen has
    // defaults.
    ASSERT_EQ(stage.shown<Screen>(), screen);
    EXPECT_DOUBLE_EQ(screen->numberLabel->font().pointSize(), 40);
    EXPECT_EQ(screen->numberLabel->font().weight(), ui::FontWeight::Regular);
}

// The builder gives "A1" two digits and the other labels three, so the count of remaining keys
// tells whether the screen took the number of its own cue or kept another one's.
TEST_F(DialerTest, EveryArrivalStartsEmptyWithItsOwnNumberAndKeepsTheControlsThePreviousCueLeft) {
    forEachArrival(
        [](const QString& label) { return dialer(label, label == "A1" ? "12" : "345"); },
        [](ScreenStage& stage, Arrival arrival) {
            const auto screen = stage.shown<Screen>();
            ASSERT_TRUE(screen);
            EXPECT_EQ(screen->numberLabel->text(), "");
            EXPECT_TRUE(screen->sequence().entered().isEmpty());
            EXPECT_EQ(screen->sequence().rest().size(), stage.current() == "A1" ? 2 : 3);
            // Only a first arrival finds the delete key hidden. Later ones inherit it visible from
            // the cue before, although the typed text is cleared.
            EXPECT_EQ(screen->deleteButton2->alpha(), arrival == Arrival::first ? 0 : 1);
            stage.tap(page(*screen));
            stage.pump(0.3);
            EXPECT_EQ(screen->deleteButton2->alpha(), 1);
        });
}

TEST_F(DialerTest, DarkModeTakesTheDarkPicturesAndABlackPage) {
    ScreenStage stage({dialer("a", "5")}, Appearance::os15);
    stage.scene().player->setDarkMode(true);
    stage.start();
    const auto screen = stage.shown<Screen>();
    ASSERT_TRUE(screen);
    const ui::Color page = screen->view()->backgroundColor().value_or(ui::Color::clear());
    // The three channels are summed, so the limit allows an average of just under 0.1 each: nearly
    // black, not strictly black.
    EXPECT_LT(page.red() + page.green() + page.blue(), 0.3);
    for (const auto& key : screen->buttons) {
        ASSERT_FALSE(key->normalImageView()->image().isNull()) << key->tag();
        // The pressed picture is lighter than the normal one in dark mode.
        const QImage normal = key->normalImageView()->image().pixels(), pressed = key->normalImageView2()->image().pixels();
        // Compares the grey value at one point, an eighth of the way down the middle column; in a
        // picture 80 pixels high that is row 10.
        const auto nearTop = [](const QImage& image) { return qGray(image.pixel(image.width() / 2, image.height() / 8)); };
        EXPECT_GT(nearTop(pressed), nearTop(normal)) << key->tag();
    }
    // The keys' rims are their dark discs: no white ring round them.
    const QImage picture = stage.render();
    const double scale = picture.width() / stage.window()->bounds().width();
    for (const auto& key : screen->buttons) {
        const ui::Rect disc = key->convertRect(key->bounds(), nullptr);
        // Half a point inside the disc's left edge at mid-height, where a ring would show.
        // Lightness runs from 0 to 255, and white would give 255.
        const QColor rim = picture.pixelColor(int((disc.origin.x + 0.5) * scale), int(disc.midY() * scale));
        EXPECT_LT(rim.lightness(), 100) << key->tag() << ' ' << rim.name().toStdString();
    }
}

TEST_F(DialerTest, AScreen480PointsHighHasANarrowerCallKey) {
    // 640 by 960 pixels at scale 2 make the screen 320 by 480 points.
    const ui::DeviceProfile small{.modelIdentifier = "small", .nativeSize = {640, 960}, .scale = 2, .safeAreaInsets = {20, 0, 0, 0}};
    for (const auto& [profile, width] : {std::pair{small, 64.0}, std::pair{*ui::Device::preset("iPhone12,8"), 0.0}}) {
        // Has to exist before the stage so that the screen is built for this profile; it ends with
        // each pass of the loop.
        const ui::ScopedDevice device(profile);
        ScreenStage stage({dialer("a", "5")}, Appearance::os9);
        stage.start();
        const auto screen = stage.shown<Screen>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->dialerCallButtonWidth, width) << profile.modelIdentifier.toStdString();
        // A width of 0 means there is no fixed width to compare, so the frame is checked only for
        // the small device.
        if (width > 0) { EXPECT_DOUBLE_EQ(screen->callButton->frame().size.width, width); }
    }
}

}  // namespace
}  // namespace velkaro
