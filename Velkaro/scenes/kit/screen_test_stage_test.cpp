/*
 * Tries out the stage helpers with a screen that records what reaches it. A scoped maker registers
 * that screen under one key, the stage plays cues of that key, and the tests read labels, down
 * keys and taps back from the shown object. The maker is declared ahead of the stage, so it is
 * registered before the scene is prepared and taken back only after the stage is gone.
 */
#include "Velkaro/scenes/kit/screen_test_stage.h"

#include "platform/ui/gestures/tap_gesture_recognizer.h"

#include <gtest/gtest.h>

namespace velkaro::testing {
namespace {

// A screen that counts its set-ups, the down keys it gets and the taps on its view.
class TallyScreen : public ScenePlayerViewController {
public:
    void viewDidLoad() override {
        ScenePlayerViewController::viewDidLoad();
        // The handler hangs on the screen's own view, so a strong capture could keep the screen
        // alive through itself.
        std::weak_ptr<ViewController> weak = weak_from_this();
        view()->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& recognizer) {
            const auto self = std::static_pointer_cast<TallyScreen>(weak.lock());
            if (self && recognizer.state() == ui::GestureRecognizerState::Recognized) ++self->taps;
        }));
    }
    void setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& cue) override {
        ScenePlayerViewController::setupScene(settings, cue);
        // A set-up without a cue adds an empty label, so the list is as long as the number of
        // set-ups.
        labels << (cue ? cue->labelTag : QString());
    }
    void handleDownKey() override { ++downKeys; }
    QStringList labels;
    int downKeys = 0;
    int taps = 0;
};

const QString key = QStringLiteral("SolidColor");

TEST(ScreenTestStageTest, AScopedMakerHoldsOnlyForItsScope) {
    {
        const ScopedScreenMaker maker(key, [](Appearance) { return ui::make<TallyScreen>(); });
        EXPECT_TRUE(std::dynamic_pointer_cast<TallyScreen>(SceneScreenRegistry::make(key, Appearance::os18)));
    }
    const auto after = SceneScreenRegistry::make(key, Appearance::os18);
    EXPECT_TRUE(after);
    EXPECT_FALSE(std::dynamic_pointer_cast<TallyScreen>(after));
}

TEST(ScreenTestStageTest, TapsKeysAndNextReachTheShownScreen) {
    const ScopedScreenMaker maker(key, [](Appearance) { return ui::make<TallyScreen>(); });
    ScreenStage stage({makeCue(key, "A"), makeCue(key, "B")});
    stage.start();
    const auto screen = stage.shown<TallyScreen>();
    ASSERT_TRUE(screen);
    stage.tap(*screen->view());
    stage.key(Qt::Key_Down);
    stage.key(Qt::Key_Down);
    EXPECT_EQ(screen->taps, 1);
    // Each key() call sends a press and a release; two calls make two down keys, so the release
    // adds none.
    EXPECT_EQ(screen->downKeys, 2);
    stage.next();
    EXPECT_EQ(stage.current(), "B");
    // Both labels sit in one object, since a second cue of the same key sets up the same screen
    // again.
    EXPECT_EQ(screen->labels, QStringList({"A", "B"}));
    const QImage picture = stage.render();
    // The screen size is in points and the picture in pixels: 390 points at scale 3 make 1170.
    EXPECT_EQ(picture.size(), (QSize(ui::Device::current().screenSize().width * ui::Device::current().scale(),
                                     ui::Device::current().screenSize().height * ui::Device::current().scale())));
}

TEST(ScreenTestStageTest, EveryArrivalIsCheckedOnTheScreenThatArrives) {
    const ScopedScreenMaker maker(key, [](Appearance) { return ui::make<TallyScreen>(); });
    std::vector<std::pair<Arrival, QString>> seen;
    std::shared_ptr<TallyScreen> firstScreen;
    forEachArrival([](const QString& label) { return makeCue(key, label); },
                   [&](ScreenStage& stage, Arrival arrival) {
                       const auto screen = stage.shown<TallyScreen>();
                       ASSERT_TRUE(screen);
                       if (!firstScreen) firstScreen = screen;
                       // The root keeps one screen per key for the scene: the same object every time.
                       EXPECT_EQ(screen, firstScreen);
                       // Labels pile up on the kept screen, so back() is the cue just set up: A3,
                       // after A1 and A2, on the last arrival.
                       seen.emplace_back(arrival, screen->labels.back());
                   });
    const std::vector<std::pair<Arrival, QString>> expected = {
        {Arrival::first, "A1"}, {Arrival::sameScreenAgain, "A2"}, {Arrival::backAfterAnother, "A3"}};
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace velkaro::testing
