#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"

#include "Velkaro/engine/player_assets.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/kit/typing_keyboard_configuration.h"
#include "Velkaro/scenes/messages/conversation/messages_conversation_test_fixture.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/uikit/adjustable_blur_view.h"
#include "platform/ui/bars/search_bar.h"
#include "platform/ui/controls/text_field.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/values/device.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

class MessagesKeyboardAreaTest : public MessagesConversationTest {};

// The mouse look shows its keyboard picture in the keys' place, capitals while shift is on, and the keyboard
// takes the picture's height at the screen's width; another look after it shows the keys at their own height.
TEST_F(MessagesKeyboardAreaTest, TheMouseLookShowsItsKeyboardPictureAtThePicturesHeight) {
    ScreenStage stage({messagesConversationCue(folder, "A", "Me\tHello\n"), messagesConversationCue(folder, "B", "Me\tHi\n")}, Appearance::mouse);
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen && screen->keyboardPicture());
    const auto& picture = *screen->keyboardPicture()->imageView();
    auto& keyboard = *screen->keyboardViewController;
    ASSERT_TRUE(screen->isKeyboardShown());
    EXPECT_FALSE(picture.isHidden());
    EXPECT_TRUE(keyboard.view()->isHidden());
    const ui::Size drawn = PlayerAssets::asset(MessagesKeyboardPicture::pictureName).size();
    ASSERT_GT(drawn.width, 0);
    const double width = screen->view()->bounds().size.width;
    ASSERT_TRUE(keyboard.customHeight);
    EXPECT_NEAR(*keyboard.customHeight, drawn.height / drawn.width * width, 1e-6);
    EXPECT_EQ(picture.frame(), keyboard.view()->frame());
    EXPECT_NEAR(picture.frame().maxY(), screen->view()->bounds().maxY(), 1e-6);
    const auto shownKey = [&picture] { return picture.image().pixels().cacheKey(); };
    screen->keyboardViewController->setShiftState(ShiftState::enabled);
    screen->keyboardViewController->updateKeyCaps(true);
    EXPECT_EQ(picture.image().size(), PlayerAssets::asset(MessagesKeyboardPicture::capitalsPictureName).size());
    const auto capitals = shownKey();
    screen->keyboardViewController->setShiftState(ShiftState::disabled);
    screen->keyboardViewController->updateKeyCaps(false);
    EXPECT_NE(shownKey(), capitals) << "lower case again";

    stage.scene().player->setAppearance(Appearance::os18);
    stage.next();
    const auto next = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(next && next->keyboardPicture());
    EXPECT_TRUE(next->keyboardPicture()->imageView()->isHidden());
    EXPECT_FALSE(next->keyboardViewController->customHeight);
    EXPECT_FALSE(next->keyboardViewController->view()->isHidden());
}

// With nothing to send the send button shows the look's idle picture: the look's microphone, the os26
// symbol in its grey, the os27 phone's voice-message glyph moved into its place.
TEST_F(MessagesKeyboardAreaTest, AnEmptyInputShowsTheLooksIdleSendPicture) {
    struct Case {
        Appearance look;
        bool dark;
        const char* picture;  // none: the "microphone" symbol
        std::optional<ui::Color> tint;
        double offset;
    };
    const ui::Color symbolGrey{0.71, 0.72, 0.74, 1};
    const Case cases[] = {{Appearance::os15, false, "messages_input_mic", {}, 0},
                          {Appearance::os16, false, "messages_input_mic_os16", {}, 0},
                          {Appearance::os18, false, "messages_input_mic_os17", {}, 0},
                          {Appearance::os26, false, nullptr, symbolGrey, 0},
                          {Appearance::os26, true, nullptr, ui::Color::white(0.278), 0},
                          {Appearance::os27, false, "messages_input_audio_os27", {}, 4.33},
                          {Appearance::os27, true, "messages_input_audio_os27", ui::Color::whiteColor(), 4.33}};
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look) * 10 + c.dark);
        ScreenStage stage({messagesConversationCue(folder, "A", "Me\tHello\n")}, c.look);
        stage.scene().player->setDarkMode(c.dark);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        const auto& send = *screen->inputView->sendButton();
        ASSERT_FALSE(send.isEnabled());
        ui::Image expected = c.picture ? PlayerAssets::asset(QString::fromLatin1(c.picture)) : ui::Symbol::image(QStringLiteral("microphone"));
        ASSERT_FALSE(expected.isNull());
        if (c.tint) expected = expected.withTintColor(*c.tint);
        EXPECT_EQ(send.image(ui::ControlStateDisabled).pixels(), expected.pixels());
        EXPECT_DOUBLE_EQ(send.disabledImageOffsetX, c.offset);
    }
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

// "iOS App Bar" on: the row of apps sits on the keyboard's top with the bar on it, its picture by look; off it
// takes no room and the bar rests on the keyboard.
TEST_F(MessagesKeyboardAreaTest, TheAppStripSitsBetweenTheBarAndTheKeyboardWhenShown) {
    struct Case {
        Appearance look;
        QString shown;
        QString picture;
    };
    const Case cases[] = {{Appearance::os18, "Visible", MessagesInputLook::appStripPictureName(Appearance::os18, {})},
                          {Appearance::os15, "Visible", "icon_app_keyboard2"},
                          {Appearance::os18, "Hidden", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString() + " " + c.picture.toStdString());
        ScreenStage stage({messagesConversationCue(folder, "A", "Me\tHello\n", {setting("iOS App Bar", choice(c.shown))})}, c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen && screen->isKeyboardShown());
        const auto& strip = *screen->appStrip().view();
        const ui::Rect keys = screen->keyboardViewController->view()->frame();
        if (c.picture.isEmpty()) {
            EXPECT_TRUE(strip.isHidden());
            EXPECT_NEAR(screen->keyboardController()->barFrame().maxY(), keys.minY(), 1e-6);
            continue;
        }
        EXPECT_FALSE(strip.isHidden());
        EXPECT_NEAR(strip.frame().size.height, MessagesAppStrip::height, 1e-6);
        EXPECT_NEAR(strip.frame().maxY(), keys.minY(), 1e-6);
        EXPECT_NEAR(screen->keyboardController()->barFrame().maxY(), strip.frame().minY(), 1e-6);
        const ui::Image drawn = PlayerAssets::asset(c.picture);
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(screen->appStrip().imageView()->image().pixels().cacheKey(), drawn.pixels().cacheKey());
    }
}

// While the performer drags the keyboard down the list keeps its bottom inset; once the drag ends (and the
// keyboard slid out) the list takes the bar's new place.
TEST_F(MessagesKeyboardAreaTest, AKeyboardDragLeavesTheListsInsetAloneUntilItEnds) {
    ScreenStage stage({messagesConversationCue(folder, "A", "Me\tHello\n")}, Appearance::os18);
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen && screen->isKeyboardShown());
    const auto& list = *screen->messagesViewController->collectionView();
    const double resting = list.contentInset().bottom;
    const ui::Rect area = screen->view()->bounds();
    const ui::Point from{area.midX(), area.height() * 0.3};
    auto& fingers = stage.fingers();
    const int finger = fingers.down(from);
    for (int step = 1; step <= 10; ++step) {
        fingers.move(finger, {from.x, from.y + step * 12});
        stage.pump(0.016);
    }
    const auto& controller = *screen->keyboardController();
    ASSERT_TRUE(controller.isDragging());
    EXPECT_GT(controller.keyboardBottomSpace(), 50);
    EXPECT_EQ(list.contentInset().bottom, resting);
    fingers.up(finger, {from.x, from.y + 120});
    stage.pump(1);
    EXPECT_FALSE(controller.isDragging());
    EXPECT_FALSE(screen->isKeyboardShown());
    EXPECT_LT(list.contentInset().bottom, resting - 100);
}

// On the emoji page the app strip shows "Search Emoji" in place of its picture before os26; from os26 the page
// lies clear on the look's sheet and the strip keeps no search bar. Back on the letters the strip is as before.
TEST_F(MessagesKeyboardAreaTest, TheEmojiPageSwapsTheAppStripsPictureForASearchBarBeforeOs26) {
    for (const Appearance look : {Appearance::os18, Appearance::os26}) {
        SCOPED_TRACE(appearanceRawValue(look));
        ScreenStage stage({messagesConversationCue(folder, "A", "Me\tHello\n", {setting("iOS App Bar", choice("Visible"))})}, look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen && screen->isKeyboardShown());
        auto& keyboard = *screen->keyboardViewController;
        const auto& strip = screen->appStrip();
        keyboard.emojiMode = true;
        keyboard.applyEmojiMode();
        stage.pump(0.1);
        const auto& search = screen->keyboardController()->searchView();
        if (look == Appearance::os26) {
            EXPECT_FALSE(search);
            EXPECT_TRUE(keyboard.view()->backgroundColor().value_or(ui::Color::black()).isClear());
        } else {
            ASSERT_TRUE(search);
            EXPECT_EQ(search->superview(), strip.view());
            EXPECT_EQ(search->frame(), strip.view()->bounds());
            EXPECT_EQ(search->placeholder(), "Search Emoji");
            EXPECT_EQ(search->backgroundColor().value_or(ui::Color::clear()).toQt().rgb(), QColor(237, 237, 237).rgb());
            EXPECT_FALSE(search->isUserInteractionEnabled());
            // "Search Emoji" stands 4 points right of where a plain bar puts its placeholder.
            auto plain = ui::make<ui::SearchBar>(search->frame());
            plain->layoutIfNeeded();
            search->layoutIfNeeded();
            EXPECT_EQ(search->searchTextField()->placeholderLabel()->frame().minX(),
                      plain->searchTextField()->placeholderLabel()->frame().minX() + 4);
        }
        EXPECT_TRUE(strip.imageView()->isHidden());
        keyboard.emojiMode = false;
        keyboard.applyEmojiMode();
        stage.pump(0.1);
        EXPECT_FALSE(screen->keyboardController()->searchView());
        EXPECT_FALSE(strip.imageView()->isHidden());
    }
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

ui::Rect inScreen(MessagesSceneViewController& screen, const ui::View& view) {
    return view.superview() ? view.superview()->convertRect(view.frame(), screen.view().get()) : view.frame();
}

// The keyboard slides out below the screen's edge and back, the bar riding on its top; shown, the bar rests on
// it, hidden, on the safe area's bottom.
TEST_F(MessagesKeyboardAreaTest, TheKeyboardSlidesOutAndInWithTheBarOnIt) {
    ScreenStage stage({messagesConversationCue(folder, "A", "Me\tHello\n")}, Appearance::os18);
    stage.start();
    const auto screen = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(screen && screen->isKeyboardShown());
    const ui::Rect bounds = screen->view()->bounds();
    const auto& keyboard = *screen->keyboardViewController->view();
    EXPECT_NEAR(inScreen(*screen, keyboard).maxY(), bounds.maxY(), 1e-6);
    EXPECT_NEAR(screen->keyboardController()->barFrame().maxY(), inScreen(*screen, keyboard).minY(), 1e-6);

    screen->hideKeyboard(true);
    stage.pump(MessageskeyboardController::slideDuration + 0.1);
    EXPECT_FALSE(screen->isKeyboardShown());
    EXPECT_NEAR(inScreen(*screen, keyboard).minY(), bounds.maxY(), 1e-6) << "wholly below the edge";
    EXPECT_NEAR(screen->keyboardController()->barFrame().maxY(), bounds.maxY() - screen->view()->safeAreaInsets().bottom, 1e-6);
    EXPECT_NEAR(screen->messagesViewController->bottomInset, bounds.maxY() - screen->keyboardController()->barFrame().minY(), 1e-6)
        << "the list keeps above the bar";

    screen->showKeyboard(true);
    stage.pump(MessageskeyboardController::slideDuration + 0.1);
    EXPECT_NEAR(inScreen(*screen, keyboard).maxY(), bounds.maxY(), 1e-6);
    EXPECT_NEAR(screen->keyboardController()->barFrame().maxY(), inScreen(*screen, keyboard).minY(), 1e-6);
}

// The bar stands in a row of a column resting on the app strip (on the keyboard without one), the row's
// background reaching four points past the bar's top and bottom; the sub icon takes the look's box and gap;
// the recorder's panel stands in the row's place at its own height, reaching up from the row's bottom.
TEST_F(MessagesKeyboardAreaTest, TheBarStandsInARowWhoseBackgroundReachesFourPointsPastIt) {
    struct Case {
        Appearance look;
        ui::Size icon;
        double gap;  // 0: the icon lies in the field
    };
    const Case cases[] = {{Appearance::os15, {84, 26}, 8}, {Appearance::os18, {33, 33}, 8}, {Appearance::os26, {40, 40}, 12},
                          {Appearance::os27, {40, 40}, 12}, {Appearance::mouse, {28, 28}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        ScreenStage stage({messagesConversationCue(folder, "A", "Me\tHello\n")}, c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen && screen->keyboardController() && screen->isKeyboardShown());
        const auto& keyboard = *screen->keyboardController();
        const ui::Rect column = inScreen(*screen, *keyboard.textFieldStackView());
        const ui::Rect row = inScreen(*screen, *keyboard.textFieldView());
        const ui::Rect ground = inScreen(*screen, *keyboard.textFieldBackgroundView());
        const ui::Rect bar = inScreen(*screen, *screen->inputView);
        EXPECT_EQ(row, column) << "the row is the column's only shown view";
        EXPECT_EQ(ground, row);
        EXPECT_EQ(ground.minY(), bar.minY() - 4);
        EXPECT_EQ(ground.maxY(), bar.maxY() + 4);
        EXPECT_EQ(ground.height(), 52);
        EXPECT_EQ(keyboard.barFrame(), ground) << "the frame the list is told";
        EXPECT_NEAR(screen->messagesViewController->bottomInset, screen->view()->bounds().maxY() - ground.minY(), 1e-6);
        const auto& strip = *keyboard.appStrip().view();
        const ui::Rect below = keyboard.showAppBar() ? inScreen(*screen, strip) : inScreen(*screen, *screen->keyboardViewController->view());
        EXPECT_NEAR(column.maxY(), below.minY(), 1e-6);
        const ui::Rect icon = inScreen(*screen, *screen->inputView->attachButton());
        const ui::Rect field = inScreen(*screen, *screen->inputView->fieldView());
        EXPECT_EQ(icon.size, c.icon);
        if (c.gap > 0) { EXPECT_NEAR(field.minX() - icon.maxX(), c.gap, 1e-6); }
        else { EXPECT_EQ(field.intersected(icon), icon); }

        const auto panel = ui::make<ui::View>();
        screen->keyboardController()->showAudioRecorder(panel, 74);
        EXPECT_TRUE(screen->inputView->isHidden());
        EXPECT_EQ(inScreen(*screen, *keyboard.textFieldView()), row) << "the row keeps its place";
        const ui::Rect recorder = inScreen(*screen, *panel);
        EXPECT_EQ(recorder.height(), 74);
        EXPECT_NEAR(recorder.maxY(), row.maxY(), 1e-6) << "resting where the row rests, over no key";
        EXPECT_EQ(recorder.width(), row.width());
        EXPECT_NEAR(screen->messagesViewController->bottomInset, screen->view()->bounds().maxY() - recorder.minY(), 1e-6)
            << "the list clear of the whole panel";
        screen->keyboardController()->hideAudioRecorder();
        EXPECT_FALSE(screen->inputView->isHidden());
        EXPECT_FALSE(panel->superview());
    }
}

// Up to os16 the sub icons fold away behind the chevron and the field takes their room; from os17, and in custom
// mode, nothing folds.
TEST_F(MessagesKeyboardAreaTest, TheSubIconsFoldAwayBehindTheChevronOnlyUpToOs16) {
    struct Case {
        Appearance look;
        bool custom;
        bool folds;
    };
    for (const Case c : {Case{Appearance::os15, false, true}, Case{Appearance::os16, false, true}, Case{Appearance::os17, false, false},
                         Case{Appearance::os15, true, false}}) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        ScreenStage stage({messagesConversationCue(folder, "A", "Me\tHello\n")}, c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen && screen->keyboardController());
        auto& controller = *screen->keyboardController();
        controller.isCustomMode = c.custom;
        const ui::Rect field = inScreen(*screen, *screen->inputView->fieldView());
        controller.collapseSubIcons(false);
        stage.pump(0.1);
        const ui::Rect folded = inScreen(*screen, *screen->inputView->fieldView());
        EXPECT_EQ(screen->inputView->attachButton()->isHidden(), c.folds);
        EXPECT_EQ(controller.expandButton()->isHidden(), !c.folds);
        EXPECT_NEAR(folded.minX(), field.minX() - (c.folds ? MessagesInputLook::collapsedSubIconShift : 0), 1e-6);
        EXPECT_NEAR(folded.maxX(), field.maxX(), 1e-6);
        if (!c.folds) continue;
        EXPECT_NEAR(inScreen(*screen, *controller.expandButton()).maxX(), inScreen(*screen, *screen->inputView->attachButton()).maxX(), 1e-6)
            << "the chevron ends where the folded icon does";
        controller.expandSubIcons();
        stage.pump(MessageskeyboardController::slideDuration + 0.1);
        EXPECT_NEAR(inScreen(*screen, *screen->inputView->fieldView()).minX(), field.minX(), 1e-6);
        EXPECT_FALSE(screen->inputView->attachButton()->isHidden());
        EXPECT_TRUE(controller.expandButton()->isHidden());
    }
}

// The sub icon moves in with the keyboard from os26: on os27 both sides of the bar (20 in, 28 out) and on the plain
// conversation without app strip its field rests 28 above the screen's edge while the keyboard is out; on os26
// the sub icon alone (12 in, 20 out) with the field 20 from the right side.
TEST_F(MessagesKeyboardAreaTest, TheNewestBarsMoveTheirSidesWithTheKeyboard) {
    struct Case {
        Appearance look;
        double iconShown, iconHidden, rightShown, rightHidden;
        bool rests;
    };
    const Case cases[] = {{Appearance::os27, 20, 28, 20, 28, true}, {Appearance::os26, 12, 20, 20, 20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look));
        ScreenStage stage({messagesConversationCue(folder, "A", "Me\tHello\n")}, c.look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen && screen->isKeyboardShown());
        const ui::Rect bounds = screen->view()->bounds();
        const auto icon = [&] { return inScreen(*screen, *screen->inputView->attachButton()); };
        const auto field = [&] { return inScreen(*screen, *screen->inputView->fieldView()); };
        EXPECT_NEAR(icon().minX(), c.iconShown, 1e-6);
        EXPECT_NEAR(field().maxX(), bounds.maxX() - c.rightShown, 1e-6);
        screen->hideKeyboard(false);
        stage.pump(0.1);
        EXPECT_NEAR(icon().minX(), c.iconHidden, 1e-6);
        EXPECT_NEAR(field().maxX(), bounds.maxX() - c.rightHidden, 1e-6);
        if (c.rests) {
            EXPECT_NEAR(field().maxY(), bounds.maxY() - MessagesInputLook::restingFieldBottom, 1e-6);
        }
    }
}

// The sheet under the keys: none before os26; on the os27 phone the plain plate (its picture is not drawn) in
// the panel's colour; elsewhere from os26 glass on a running system of 26, the frosted pair of blurs on 27 and
// an effect view without effect below 26. Each sheet lies first in the keyboard's view, over it whole, and
// in a dark look shows among the keys as under them.
TEST_F(MessagesKeyboardAreaTest, TheKeysLieOnTheLooksSheet) {
    enum class Sheet { none, plain, glass, frosted, plate };
    struct Case {
        Appearance look;
        bool dark;
        int system;
        Sheet sheet;
        QColor plate;
    };
    const Case cases[] = {
        {Appearance::os18, false, 26, Sheet::none, {}},           {Appearance::os26, false, 25, Sheet::plain, {}},
        {Appearance::os26, false, 26, Sheet::glass, {}},          {Appearance::os26, true, 27, Sheet::frosted, {}},
        {Appearance::os27, false, 26, Sheet::plate, QColor(226, 228, 231)}, {Appearance::os27, true, 27, Sheet::plate, QColor(8, 8, 8)},
    };
    const QVersionNumber before = ui::Device::current().systemVersion();
    for (const auto& c : cases) {
        SCOPED_TRACE(appearanceRawValue(c.look) * 1000 + c.system * 10 + c.dark);
        ui::Device::current().setSystemVersion(QVersionNumber(c.system, 0));
        ScreenStage stage({messagesConversationCue(folder, "A", "Me\tHello\n")}, c.look);
        stage.scene().player->setDarkMode(c.dark);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen);
        const auto& sheet = screen->keyboardController()->keyboardPanel();
        ASSERT_EQ(sheet != nullptr, c.sheet != Sheet::none);
        if (!sheet) continue;
        const auto& keys = screen->keyboardController()->keyboardViewController->view();
        ASSERT_FALSE(keys->subviews().empty());
        EXPECT_EQ(keys->subviews().front(), sheet);
        EXPECT_EQ(sheet->frame(), keys->bounds());
        const auto effect = std::dynamic_pointer_cast<ui::VisualEffectView>(sheet);
        switch (c.sheet) {
        case Sheet::plain:
            ASSERT_TRUE(effect);
            EXPECT_FALSE(effect->effect());
            break;
        case Sheet::glass:
            ASSERT_TRUE(effect);
            EXPECT_TRUE(std::dynamic_pointer_cast<ui::GlassEffect>(effect->effect()));
            EXPECT_EQ(sheet->layer()->cornerRadius(), 24);
            EXPECT_EQ(sheet->layer()->maskedCorners(), ui::MinXMinYCorner | ui::MaxXMinYCorner);
            break;
        case Sheet::frosted: {
            // The rounded pair of blurs, then the rim.
            ASSERT_EQ(sheet->subviews().size(), 2u);
            const auto& rounded = sheet->subviews().front();
            EXPECT_EQ(rounded->layer()->cornerRadius(), 24);
            ASSERT_EQ(rounded->subviews().size(), 2u);
            const auto frosted = std::dynamic_pointer_cast<VisualEffectView>(rounded->subviews()[0]);
            const auto saturated = std::dynamic_pointer_cast<VisualEffectView>(rounded->subviews()[1]);
            ASSERT_TRUE(frosted && saturated);
            EXPECT_DOUBLE_EQ(frosted->blurRadius(), 3.8);
            EXPECT_NEAR(frosted->colorTintAlpha(), 0.239, 1e-9);
            // The amounts the backdrops draw: the frosted layer unsaturated, the other one saturated.
            const auto amount = [](const VisualEffectView& view) {
                return filterWithType(view.backdropFilters(), ui::backdrop_filter::colorSaturate)->value(ui::backdrop_filter::inputAmount);
            };
            EXPECT_DOUBLE_EQ(amount(*frosted), 1);
            EXPECT_DOUBLE_EQ(amount(*saturated), 1.216);
            break;
        }
        case Sheet::plate:
            EXPECT_EQ(sheet->backgroundColor().value_or(ui::Color::clear()).toQt().rgb(), c.plate.rgb());
            EXPECT_EQ(sheet->layer()->cornerRadius(), 24);
            EXPECT_EQ(sheet->layer()->maskedCorners(), ui::MinXMinYCorner | ui::MaxXMinYCorner);
            break;
        case Sheet::none:
            break;
        }
        if (!c.dark) continue;
        // The keys stand on the sheet as the emoji and microphone row under them does: one ground.
        stage.window()->layoutIfNeeded();
        const ui::Rect board = keys->convertRect(keys->bounds(), stage.window().get());
        const auto& keyArea = screen->keyboardController()->keyboardViewController->forwardingView;
        const ui::Rect rows = keyArea->convertRect(keyArea->bounds(), stage.window().get());
        const QImage shown = stage.render();
        const double scale = shown.width() / stage.window()->bounds().width();
        const auto at = [&](double x, double y) { return shown.pixelColor(int(x * scale), int(y * scale)); };
        const QColor amongKeys = at(board.midX(), rows.minY() + 2), underKeys = at(board.minX() + board.width() * 0.3, board.maxY() - 3);
        EXPECT_LE(std::abs(amongKeys.red() - underKeys.red()) + std::abs(amongKeys.green() - underKeys.green()) +
                      std::abs(amongKeys.blue() - underKeys.blue()),
                  12)
            << amongKeys.name().toStdString() << " among the keys, " << underKeys.name().toStdString() << " under them";
    }
    ui::Device::current().setSystemVersion(before);
}

class MessagesKeyboardPanelTest : public MessagesKeyboardAreaTest {
protected:
    void SetUp() override {
        MessagesKeyboardAreaTest::SetUp();
        const QString assets = folder.filePath("assets");
        QDir().mkpath(assets);
        QImage picture(1200, 900, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(QDir(assets).filePath("p1.png"));
    }
};

// A picture's first press opens the panel: from os26 the keyboard moves down off it while the bar keeps its place,
// before os26 the panel covers the keys. The next press attaches the picture, which alone makes the message
// sendable.
TEST_F(MessagesKeyboardPanelTest, TheOpenPanelMovesTheOs26KeyboardDownAndAPictureAloneCanBeSent) {
    for (const Appearance look : {Appearance::os18, Appearance::os26}) {
        SCOPED_TRACE(appearanceRawValue(look));
        ScreenStage stage({messagesConversationCue(folder, "A", "Me\t<p1> Look\nAnna\tNice\n")}, look);
        stage.start();
        const auto screen = stage.shown<MessagesSceneViewController>();
        ASSERT_TRUE(screen && screen->isKeyboardShown());
        const auto& keyboard = *screen->keyboardViewController->view();
        const ui::Rect shown = inScreen(*screen, keyboard);
        const ui::Rect bar = inScreen(*screen, *screen->inputView);
        stage.key(Qt::Key_Down);
        stage.pump(1.5);
        ASSERT_TRUE(screen->attachmentSteps().isAttachmentVisible());
        EXPECT_NEAR(inScreen(*screen, *screen->inputView).maxY(), bar.maxY(), 1e-6) << "the bar keeps its place";
        // At rest under (or off) the open panel the keys are out of sight, their press bubbles too.
        EXPECT_TRUE(keyboard.isHidden());
        if (look == Appearance::os26) {
            EXPECT_NEAR(inScreen(*screen, keyboard).minY(), shown.maxY(), 1e-6) << "moved down by its height";
        } else {
            EXPECT_NEAR(inScreen(*screen, keyboard).minY(), shown.minY(), 1e-6);
        }
        EXPECT_FALSE(screen->inputView->sendButton()->isEnabled());
        stage.key(Qt::Key_Down);
        stage.pump(0.5);
        ASSERT_EQ(screen->attachmentSteps().attachmentImages().size(), 1u);
        EXPECT_TRUE(screen->inputView->text().isEmpty());
        EXPECT_TRUE(screen->inputView->sendButton()->isEnabled()) << "the picture alone";

        screen->attachmentSteps().hideAttachmentPanel(false);
        stage.pump(0.5);
        EXPECT_NEAR(inScreen(*screen, keyboard).minY(), shown.minY(), 1e-6);
    }
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

// "International Keyboard" gives the notched phone's keys the extra bottom-row key and the globe icon;
// a cue without it after one with it shows the plain keys again.
// The keys stay with the screen: a cue without the switch keeps the last cue's set, one with it off
// goes back to the plain keys.
TEST_F(MessagesKeyboardAreaTest, TheInternationalKeyboardSettingHoldsUntilACueSetsItAgain) {
    const ui::ScopedDevice device(*ui::Device::preset(QStringLiteral("iPhone16,1")));
    ScreenStage stage({messagesConversationCue(folder, "A", "Me\tHello\n", {setting("International Keyboard", toggle(true))}),
                       messagesConversationCue(folder, "B", "Me\tHi\n"),
                       messagesConversationCue(folder, "C", "Me\tHi\n", {setting("International Keyboard", toggle(false))})},
                      Appearance::os18);
    const auto bottomRowKeys = [](const MessagesSceneViewController& screen) {
        const auto& model = screen.keyboardViewController->keyboard;
        return model && !model->pages.empty() && !model->pages.front().rows.empty() ? model->pages.front().rows.back().size() : 0u;
    };
    const auto leftIcon = [](const MessagesSceneViewController& screen) { return screen.keyboardViewController->emojiXImageView->image().pixels(); };
    stage.start();
    const auto international = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(international);
    const auto internationalKeys = bottomRowKeys(*international);
    const auto globe = leftIcon(*international);
    stage.next();
    const auto kept = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(kept);
    EXPECT_EQ(bottomRowKeys(*kept), internationalKeys);
    EXPECT_EQ(leftIcon(*kept), globe);
    stage.next();
    const auto plain = stage.shown<MessagesSceneViewController>();
    ASSERT_TRUE(plain);
    EXPECT_EQ(bottomRowKeys(*plain) + 1, internationalKeys);
    EXPECT_NE(leftIcon(*plain), globe);
}

}  // namespace
}  // namespace velkaro
