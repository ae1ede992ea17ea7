#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/kit/scene_screen_on.h"

#include "Velkaro/cues/color_cues.h"
#include "Velkaro/cues/tiktok_cue.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace velkaro::testing {
namespace {

const QString key = QStringLiteral("SolidColor");

struct ProbeSettings {
    SettingRead title;
};

const SettingsTable<ProbeSettings>& probeTable() {
    static const SettingsTable<ProbeSettings> table{{&ProbeSettings::title, {"Title", settingKind<TextSetting>(), "untitled"}}};
    return table;
}

struct ProbeLook {
    QString finish;
    QString title;
    double width = 0;

    static ProbeLook forLook(Appearance look, const ScreenMetrics& metrics, const ProbeSettings& settings) {
        return {.finish = byLook<QString>(look, {{Appearance::os9, "flat"}, {Appearance::os26, "glass"}}),
                .title = settings.title.text().toUpper(),
                .width = metrics.screenSize.width};
    }
};

struct ProbeRun {
    int taps = 0;
};

// Shows its look, its title and the taps of the step; each step notes its title five seconds in.
class ProbeScreen : public SceneScreen<ProbeSettings, ProbeLook, ProbeRun> {
public:
    ProbeScreen() : SceneScreen(probeTable()) {}

    void viewDidLoad() override {
        SceneScreen::viewDidLoad();
        builtLook = buildLook();
        builtWidth = metrics().screenSize.width;
        label = ui::make<ui::Label>();
        view()->addSubview(label);
        view()->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
            foundation::guard(weakSelf<ProbeScreen>(), [](ProbeScreen& screen, ui::GestureRecognizer& recognizer) {
                if (recognizer.state() != ui::GestureRecognizerState::Recognized) return;
                ++screen.run_.taps;
                screen.show();
            })));
    }

    // What a handler reads of the step.
    QString lookTitle() const { return look().title; }
    QString settingTitle() const { return settings().title.text(); }

    std::shared_ptr<ui::Label> label;
    ProbeLook builtLook;
    double builtWidth = 0;
    ProbeLook playedLook;
    int plays = 0;
    QStringList lateSteps;

protected:
    void play(const Step& step) override {
        ++plays;
        playedLook = step.look;
        EXPECT_EQ(step.lifetime.hasEnded(), false);
        show();
        after<ProbeScreen>(5, [title = step.settings.title.text()](ProbeScreen& screen) { screen.lateSteps << title; });
    }

private:
    void show() { label->setText(QStringLiteral("%1 %2 %3").arg(look().finish, settings().title.text()).arg(run_.taps)); }
};

std::shared_ptr<Cue> probeCue(const QString& label, const QString& title) {
    return makeCue(key, label, title.isEmpty() ? QStringList{} : QStringList{setting("Title", text(title))});
}

TEST(SceneScreenStepTest, EveryStepPlaysItsOwnSettingsLookAndFreshState) {
    const ScopedScreenMaker maker(key, [](Appearance) { return ui::make<ProbeScreen>(); });
    for (const auto& [look, finish] : {std::pair{Appearance::os16, "flat"}, std::pair{Appearance::os27, "glass"}}) {
        SCOPED_TRACE(finish);
        ScreenStage stage({probeCue("A", "first"), probeCue("B", ""), makeCue("Instructions", "other"), probeCue("C", "third")}, look);
        stage.start();
        const auto screen = stage.shown<ProbeScreen>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->label->text(), QStringLiteral("%1 first 0").arg(finish));
        EXPECT_EQ(screen->playedLook.title, "FIRST");
        EXPECT_EQ(screen->playedLook.width, ui::Device::current().screenSize().width);
        stage.tap(*screen->view());
        stage.tap(*screen->view());
        EXPECT_EQ(screen->label->text(), QStringLiteral("%1 first 2").arg(finish));

        // A missing setting reads the table's fallback, and the taps start again.
        stage.next();
        ASSERT_EQ(stage.shown<ProbeScreen>(), screen);
        EXPECT_EQ(screen->label->text(), QStringLiteral("%1 untitled 0").arg(finish));
        stage.tap(*screen->view());

        // Back after another screen: the same object, set up afresh; the work of the ended steps never runs.
        stage.next();
        stage.next();
        ASSERT_EQ(stage.current(), "C");
        ASSERT_EQ(stage.shown<ProbeScreen>(), screen);
        EXPECT_EQ(screen->label->text(), QStringLiteral("%1 third 0").arg(finish));
        EXPECT_EQ(screen->plays, 3);
        stage.pump(10);
        EXPECT_EQ(screen->lateSteps, QStringList{"third"});
    }
}

TEST(SceneScreenStepTest, ViewsAreBuiltForTheDeviceInTheScenesLookWithNoSettingGiven) {
    const ScopedScreenMaker maker(key, [](Appearance) { return ui::make<ProbeScreen>(); });
    for (const char* model : {"iPhone12,8", "iPhone16,1"}) {
        SCOPED_TRACE(model);
        const ui::ScopedDevice device(*ui::Device::preset(model));
        ScreenStage stage({probeCue("A", "first")}, Appearance::os26);
        stage.start();
        const auto screen = stage.shown<ProbeScreen>();
        ASSERT_TRUE(screen);
        const double width = ui::Device::preset(model)->screenSize().width;
        EXPECT_EQ(screen->builtWidth, width);
        EXPECT_EQ(screen->builtLook.width, width);
        EXPECT_EQ(screen->builtLook.finish, "glass");
        // The table's fallback, not the cue's title.
        EXPECT_EQ(screen->builtLook.title, "UNTITLED");
        EXPECT_EQ(screen->playedLook.title, "FIRST");
    }
}

TEST(SceneScreenStepDeathTest, ADebugBuildStopsAReadOfTheStepBeforeTheFirstStep) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto screen = ui::make<ProbeScreen>();
    EXPECT_DEBUG_DEATH(screen->lookTitle(), "SceneScreen::look.*before the first step");
    EXPECT_DEBUG_DEATH(screen->settingTitle(), "SceneScreen::settings.*before the first step");
}

// A family's common screen: its share of each step counts and titles the label from the step's own
// settings, then the engine's common set-up marks it, before the step on top of it plays.
class ProbeFamilyBase : public ScenePlayerViewController {
public:
    void viewDidLoad() override {
        ScenePlayerViewController::viewDidLoad();
        label = ui::make<ui::Label>();
        view()->addSubview(label);
    }
    void setupScene(const SettingsByName& settings, const std::shared_ptr<Cue>& setupCue) override {
        ScenePlayerViewController::setupScene(settings, setupCue);
        label->setText(label->text() + QStringLiteral(" base"));
    }

    std::shared_ptr<ui::Label> label;

protected:
    void startBaseStep(const SettingsByName& settings) {
        label->setText(QStringLiteral("%1 %2").arg(++starts).arg(probeTable().read(settings).title.text()));
    }

private:
    int starts = 0;
};

class ProbeFamilyScreen : public SceneScreen<ProbeSettings, ProbeLook, NoRun, ProbeFamilyBase> {
public:
    ProbeFamilyScreen() : SceneScreen(probeTable()) {}

protected:
    void play(const Step& step) override { label->setText(label->text() + u' ' + step.look.title); }
};

TEST(SceneScreenStepTest, AFamilysShareOfEachStepRunsOnceBeforeTheCommonSetUp) {
    const ScopedScreenMaker maker(key, [](Appearance) { return ui::make<ProbeFamilyScreen>(); });
    ScreenStage stage({probeCue("A", "first"), probeCue("B", "")});
    stage.start();
    const auto screen = stage.shown<ProbeFamilyScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->label->text(), "1 first base FIRST");
    // Once a step, from that step's own settings: nothing of the step before stays.
    stage.next();
    ASSERT_EQ(stage.shown<ProbeFamilyScreen>(), screen);
    EXPECT_EQ(screen->label->text(), "2 untitled base UNTITLED");
}

// Records the cue each step is handed as CueType.
template <class CueType>
class ProbeTypedScreen : public SceneScreen<ProbeSettings, ProbeLook, NoRun, ScenePlayerViewController, CueType> {
public:
    ProbeTypedScreen() : SceneScreen<ProbeSettings, ProbeLook, NoRun, ScenePlayerViewController, CueType>(probeTable()) {}

    std::vector<const Cue*> handed;

protected:
    void play(const typename ProbeTypedScreen::Step& step) override { handed.push_back(step.cue); }
};

// Each step hands over its own cue as the screen's cue class, and none when the cue is of another class.
TEST(SceneScreenStepTest, TheStepCarriesItsCueAsTheScreensCueClass) {
    {
        const ScopedScreenMaker maker(key, [](Appearance) { return ui::make<ProbeTypedScreen<SolidColorCue>>(); });
        ScreenStage stage({probeCue("A", "first"), probeCue("B", "second")});
        stage.start();
        const auto screen = stage.shown<ProbeTypedScreen<SolidColorCue>>();
        ASSERT_TRUE(screen);
        const Cue* first = stage.scene().player->currentCue.get();
        stage.next();
        const Cue* second = stage.scene().player->currentCue.get();
        ASSERT_NE(first, second);
        EXPECT_EQ(screen->handed, (std::vector<const Cue*>{first, second}));
    }
    const ScopedScreenMaker maker(key, [](Appearance) { return ui::make<ProbeTypedScreen<TiktokCue>>(); });
    ScreenStage stage({probeCue("A", "first")});
    stage.start();
    const auto screen = stage.shown<ProbeTypedScreen<TiktokCue>>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->handed, std::vector<const Cue*>{nullptr});
}

struct ProbeOwnSettings {
    SettingRead subtitle;
};

const SettingsTable<ProbeOwnSettings>& probeOwnTable() {
    static const SettingsTable<ProbeOwnSettings> table{{&ProbeOwnSettings::subtitle, {"Subtitle", settingKind<TextSetting>(), "none"}}};
    return table;
}

// Built on the family screen: plays its step, then adds its own setting and the classes its cue is of.
class ProbeBuiltOnScreen : public SceneScreenOn<ProbeFamilyScreen, ProbeOwnSettings, SolidColorCue, TiktokCue> {
public:
    ProbeBuiltOnScreen() : SceneScreenOn(probeOwnTable()) {}

protected:
    void play(const Step& step) override {
        ProbeFamilyScreen::play(step.base);
        QString text = label->text() + u' ' + step.settings.subtitle.text();
        if (step.cue<SolidColorCue>()) text += QStringLiteral(" solid");
        if (step.cue<TiktokCue>()) text += QStringLiteral(" tiktok");
        label->setText(text);
    }
};

TEST(SceneScreenStepTest, AScreenBuiltOnAnotherPlaysItsStepAndReadsItsOwnSettingsAndCueClasses) {
    const ScopedScreenMaker maker(key, [](Appearance) { return ui::make<ProbeBuiltOnScreen>(); });
    const auto cue = [](const QString& label, const QStringList& settings) { return makeCue(key, label, settings); };
    ScreenStage stage({cue("A", {setting("Title", text("first")), setting("Subtitle", text("over"))}), cue("B", {setting("Title", text("second"))})});
    stage.start();
    const auto screen = stage.shown<ProbeBuiltOnScreen>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->label->text(), "1 first base FIRST over solid");
    // Its own setting is read afresh: the table's fallback where the cue leaves it out.
    stage.next();
    ASSERT_EQ(stage.shown<ProbeBuiltOnScreen>(), screen);
    EXPECT_EQ(screen->label->text(), "2 second base SECOND none solid");
}

// Holds each step's end until released, as a page that waits for its load; its step turns off the status
// bar's animation, as a cut does, and where asked holds the cue's title back from the step.
class ProbeHoldingScreen : public SceneScreen<ProbeSettings, ProbeLook> {
public:
    ProbeHoldingScreen() : SceneScreen(probeTable()) {}

    void viewDidLoad() override {
        SceneScreen::viewDidLoad();
        label = ui::make<ui::Label>();
        view()->addSubview(label);
    }

    void release() { endSetUp(std::exchange(held, nullptr)); }

    std::shared_ptr<ui::Label> label;
    std::function<void()> held;
    bool holdsTitleBack = false;

protected:
    void play(const Step& step) override {
        label->setText(step.settings.title.text());
        step.host.changeStatusBar([](StatusBarState& bar) { bar.disableAnimation = true; });
    }
    void endSetUpWhenReady(std::function<void()> completion) override { held = std::move(completion); }
    SettingsByName valuesForStep(const SettingsByName& given) override {
        if (!holdsTitleBack) return given;
        SettingsByName values = given;
        values.erase(QStringLiteral("Title"));
        return values;
    }
};

bool isOnScreen(const ui::ViewController& screen) { return screen.viewIfLoaded() && screen.viewIfLoaded()->window(); }

TEST(SceneScreenStepTest, AScreenHoldingItsSetUpComesUpOnlyWhenItEndsIt) {
    const auto holding = ui::make<ProbeHoldingScreen>();
    const ScopedScreenMaker maker(key, [holding](Appearance) { return holding; });
    ScreenStage stage({makeCue("Instructions", "other"), probeCue("A", "first")});
    stage.start();
    const auto before = stage.shown();
    ASSERT_TRUE(before);

    stage.next();
    ASSERT_TRUE(holding->held);
    EXPECT_EQ(holding->label->text(), "first");
    // Played, but the screen before stays until the held end runs, and the bar keeps the step's stillness.
    EXPECT_EQ(stage.shown(), before);
    EXPECT_FALSE(isOnScreen(*holding));
    EXPECT_TRUE(holding->host()->statusBarState().disableAnimation);

    holding->release();
    stage.pump(1);
    EXPECT_EQ(stage.shown<ProbeHoldingScreen>(), holding);
    EXPECT_TRUE(isOnScreen(*holding));
    EXPECT_FALSE(holding->host()->statusBarState().disableAnimation);
}

TEST(SceneScreenStepTest, TheValuesAScreenGivesItsStepAreTheOnesItsStepReads) {
    const auto holding = ui::make<ProbeHoldingScreen>();
    holding->holdsTitleBack = true;
    const ScopedScreenMaker maker(key, [holding](Appearance) { return holding; });
    ScreenStage stage({probeCue("A", "first")});
    stage.start();
    // The table's fallback, as the cue's own title never reached the step.
    EXPECT_EQ(holding->label->text(), "untitled");
}

}  // namespace
}  // namespace velkaro::testing
