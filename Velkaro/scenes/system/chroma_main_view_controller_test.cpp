#include "Velkaro/scenes/system/chroma_main_view_controller.h"

#include "Velkaro/chrome/chroma_keys.h"
#include "Velkaro/chrome/chrome_overlay_makers.h"
#include "Velkaro/engine/chrome_overlays.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/system/chroma_main_view.h"
#include "Velkaro/scenes/system/instructions_scene_view_controller.h"
#include "platform/foundation/preferences.h"

#include <QTemporaryDir>

#include <iostream>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// The chroma-key screen over a playing scene, with preferences of the test's own.
class ChromaMainTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        InstructionsSceneViewController::registerScreen();
        ChromaMainViewController::registerScreen();
    }
    void SetUp() override {
        foundation::Preferences::setStandard(std::make_shared<foundation::Preferences>(folder.filePath("prefs.ini")));
        ChromaPanelSlot::setMaker(makeChromaPanelOverScene);
    }
    void TearDown() override {
        ChromaPanelSlot::setMaker(nullptr);
        foundation::Preferences::setStandard(nullptr);
    }

    // Shift, C and H held together, as the performer plays the chord.
    void playChord() {
        for (const int key : {Qt::Key_Shift, Qt::Key_C, Qt::Key_H}) keys->handleKey({.key = key, .pressed = true});
        for (const int key : {Qt::Key_Shift, Qt::Key_C, Qt::Key_H}) keys->handleKey({.key = key, .pressed = false});
        stage.pump(1);
    }
    std::shared_ptr<ChromaMainViewController> chromaScreen() {
        const auto panel = stage.scene().root->chromaMainView();
        return panel ? std::dynamic_pointer_cast<ChromaMainViewController>(panel->presentedViewController()) : nullptr;
    }
    // Fingers at points of the screen's top corners, dx in from the side.
    ui::Point topLeft(double dx = 20) const { return {dx, 20}; }
    ui::Point topRight(double dx = 20) const { return {stage.window()->bounds().size.width - dx, 20}; }

    QTemporaryDir folder;
    ScreenStage stage{{makeCue("Instructions", "a"), makeCue("Instructions", "b")}};
    std::shared_ptr<ui::EventDispatcher> keys = ui::EventDispatcher::create(stage.window());
};

// The chord opens the panel with the chroma-key screen over it; a finger in each top corner, or Escape,
// closes the screen and brings the panel down, and the chord opens it again afterwards.
TEST_F(ChromaMainTest, TheChordOpensTheChromaScreenAndItsCloseBringsThePanelDown) {
    stage.start();
    const std::function<void()> closers[] = {
        [this] { stage.fingers().tap(std::vector{topLeft(), topRight()}); },
        [this] { keys->handleKey({.key = Qt::Key_Escape, .pressed = true}); },
    };
    for (const auto& close : closers) {
        playChord();
        const auto screen = chromaScreen();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(screen->chromaView);
        EXPECT_EQ(screen->chromaView->window(), stage.window());
        // Two fingers in the same corner do nothing.
        stage.fingers().tap(std::vector{topLeft(20), topLeft(70)});
        stage.pump(1);
        ASSERT_TRUE(chromaScreen());
        close();
        stage.pump(1);
        EXPECT_FALSE(stage.scene().root->chromaMainView());
        EXPECT_FALSE(screen->chromaView->window());
        EXPECT_EQ(stage.current(), "a");
    }
    // The scene's keys work again.
    stage.next();
    EXPECT_EQ(stage.current(), "b");
}

// The chroma screen the chord opens, written as a picture: the grey key with its dimmed marks, as it was on
// the screen.
TEST_F(ChromaMainTest, TheChromaScreenTheChordOpensIsWrittenToAPicture) {
    stage.start();
    playChord();
    const auto screen = chromaScreen();
    ASSERT_TRUE(screen);
    const QString path = folder.filePath("chroma.png");
    const QImage shown = stage.render();
    ASSERT_TRUE(shown.save(path));
    std::cout << "chroma screen: " << path.toStdString() << '\n';
    const QImage written(path);
    ASSERT_EQ(written.size(), shown.size());
    const double scale = written.width() / stage.window()->bounds().size.width;
    const ui::Size bounds = stage.window()->bounds().size;
    EXPECT_NEAR(written.pixelColor(int(bounds.width / 2 * scale), int(bounds.height / 4 * scale)).green(), 191, 1);
    EXPECT_NEAR(written.pixelColor(int(60 * scale), int(60 * scale)).green(), 134, 2);
    EXPECT_NEAR(written.pixelColor(int(bounds.width / 2 * scale), int(bounds.height / 2 * scale)).green(), 134, 2) << "the centre mark";
}

// With the defaults the key colour is a light grey and the marks 60-point black squares 30 points in, at
// 30 % opacity; one finger in the top-left square hides them and shows them again, elsewhere it does nothing.
TEST_F(ChromaMainTest, TheDefaultsGiveAGreyKeyWithSeeThroughMarksThatTheTopLeftCornerHides) {
    stage.start();
    playChord();
    const auto screen = chromaScreen();
    ASSERT_TRUE(screen);
    const auto& view = screen->chromaView;
    view->layoutIfNeeded();
    const ui::Size bounds = view->bounds().size;
    const ui::Rect corners[] = {{{30, 30}, {60, 60}},
                                {{bounds.width - 90, 30}, {60, 60}},
                                {{30, bounds.height - 90}, {60, 60}},
                                {{bounds.width - 90, bounds.height - 90}, {60, 60}}};
    for (int corner = 0; corner < 4; ++corner) EXPECT_EQ(view->marks.cornerTracks()[corner]->frame(), corners[corner]);
    const auto pixel = [&](ui::Point at) {
        const QImage frame = stage.render();
        const double scale = frame.width() / stage.window()->bounds().size.width;
        return frame.pixelColor(int(at.x * scale), int(at.y * scale));
    };
    const ui::Point background{bounds.width / 2, bounds.height / 4}, inMark{60, 60};
    EXPECT_NEAR(pixel(background).red(), 191, 1);
    EXPECT_NEAR(pixel(background).blue(), 191, 1);
    EXPECT_NEAR(pixel(inMark).green(), 134, 2) << "0.75 under black at 0.3";

    const struct {
        ui::Point at;
        bool hidden;
    } taps[] = {{{150, 20}, false}, {{20, 20}, true}, {{bounds.width / 2, bounds.height / 2}, true}, {{90, 90}, false}};
    for (const auto& tap : taps) {
        stage.tap(tap.at);
        stage.pump(0.5);
        for (const auto& mark : view->marks.allTracks()) EXPECT_EQ(mark->isHidden(), tap.hidden);
        EXPECT_NEAR(pixel(inMark).green(), tap.hidden ? 191 : 134, 2);
    }
    keys->handleKey({.key = Qt::Key_Escape, .pressed = true});
    stage.pump(1);
    EXPECT_FALSE(stage.scene().root->chromaMainView());
}

}  // namespace
}  // namespace velkaro
