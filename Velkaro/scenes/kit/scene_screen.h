#pragma once

#include "Velkaro/cues/cue.h"
#include "Velkaro/cues/cue_settings.h"
#include "Velkaro/engine/look_source.h"
#include "Velkaro/engine/scene_player_view_controller.h"
#include "Velkaro/engine/screen_host.h"
#include "Velkaro/scenes/kit/kept_screen_pictures.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/kit/screen_metrics.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace velkaro {

namespace scene_screen_detail {

template <class Look>
struct MetricsOf {
    using type = ScreenMetrics;
};
template <class Look>
    requires requires { typename Look::Metrics; }
struct MetricsOf<Look> {
    using type = typename Look::Metrics;
};

}  // namespace scene_screen_detail

// The geometry a look is built for: the look's own Metrics when it declares one, else ScreenMetrics.
template <class Look>
using MetricsOf = typename scene_screen_detail::MetricsOf<Look>::type;

// A look file's one entry point: everything that differs by look, device or setting, built without
// touching a view.
template <class Look, class Settings>
concept LookRows = std::default_initializable<Look> && requires(Appearance look, const MetricsOf<Look>& metrics,
                                                                  const Settings& settings, const ui::Device& device) {
    { MetricsOf<Look>::forDevice(device) } -> std::same_as<MetricsOf<Look>>;
    { Look::forLook(look, metrics, settings) } -> std::same_as<Look>;
};

// What one step of a screen plays with. It lives for the call of play; what a handler needs later it
// reads through settings(), look() and run_.
template <class Settings, class Look, class CueType = Cue>
struct SceneStep {
    const Settings& settings;
    const Look& look;
    // Pictures by name, colours, language and dark mode of the scene's look.
    const ScreenLook& screenLook;
    ScreenHost& host;
    const MetricsOf<Look>& metrics;
    // Ends with the step; work of this cue binds to it.
    foundation::LifetimeToken lifetime;
    // The step's cue as its own type (a data cue with its rows, a cue with what its preparation made);
    // none when the cue is of another type.
    const CueType* cue = nullptr;
};

// A step that keeps no state of its own.
struct NoRun {};

// The one shape of a scene screen: build once in viewDidLoad, then for every cue its settings are read
// from the cue type's table once, its look is built for the scene's look, device and settings, the
// step's Run state starts afresh, and play shows the step. Base is a family's common screen, set up
// before the settings are read; a Base with a share of every step of its own (clearing what the step
// before left, reading its own settings) offers a protected startBaseStep(const SettingsByName&), run
// before the engine's common set-up. The device's metrics are known from construction on; the views built
// in viewDidLoad take their look from buildLook(), as no step's settings or look exist yet. CueType is
// the cue class whose own members (rows, prepared media) the step hands over. The engine's set-up ends
// with the step, unless the screen holds its end (endSetUpWhenReady) until the step is ready.
template <class Settings, class Look, class Run = NoRun, class Base = ScenePlayerViewController, class CueType = Cue>
    requires LookRows<Look, Settings> && std::default_initializable<Run> &&
             std::derived_from<Base, ScenePlayerViewController> && std::derived_from<CueType, Cue>
class SceneScreen : public Base {
public:
    using Metrics = MetricsOf<Look>;
    using Step = SceneStep<Settings, Look, CueType>;

    // The engine's set-up of a step: the screen's own values first, then the step, then its end, which
    // the screen may hold until the step is ready.
    void setupSceneWithCompletion(const SettingsByName& values, const std::shared_ptr<Cue>& setupCue,
                                  std::function<void()> completion) final {
        setupScene(valuesForStep(values), setupCue);
        endSetUpWhenReady(std::move(completion));
    }

    void setupScene(const SettingsByName& values, const std::shared_ptr<Cue>& setupCue) final {
        askForLetGoPictures();
        if constexpr (requires { this->startBaseStep(values); }) this->startBaseStep(values);
        Base::setupScene(values, setupCue);
        values_ = values;
        settings_ = table_->read(values);
        const ScreenLook screenLook = this->screenLook();
        metrics_ = currentMetrics<Metrics>();
        look_ = Look::forLook(screenLook.look(), metrics_, settings_);
        hasStep_ = true;
        run_ = Run{};
        const std::shared_ptr<ScreenHost> host = this->host();
        const auto typed = std::dynamic_pointer_cast<CueType>(setupCue);
        play(Step{.settings = settings_, .look = look_, .screenLook = screenLook, .host = *host, .metrics = metrics_,
                  .lifetime = this->stepLifetime(), .cue = typed.get()});
    }

    // A screen off the stage is kept for its next step: it lets go of its named pictures of half the screen
    // or more, which that step asks for again (or its coming back on the stage, when no set-up comes first).
    void viewWillAppear(bool animated) override {
        Base::viewWillAppear(animated);
        askForLetGoPictures();
    }
    void viewDidDisappear(bool animated) override {
        Base::viewDidDisappear(animated);
        // Only a screen taken off the stage: one covered by what it presents still lies beneath it. Nothing
        // to ask for again once the scene's player is gone.
        if (this->view()->window() || !lookSourceOf(*this)) return;
        const ScreenMetrics screen = currentMetrics<ScreenMetrics>();
        const double fullScreenPixels = screen.screenSize.width * screen.screenSize.height * screen.scale * screen.scale;
        keptPictures_.letGo(*this->view(), this->screenLook(), qint64(fullScreenPixels / 2));
    }

protected:
    // The table the cue type reads its settings with (a static of the cue, living as long as the program),
    // then what the family's base is made with.
    template <class... BaseArguments>
    explicit SceneScreen(const SettingsTable<Settings>& table, BaseArguments&&... arguments)
        : Base(std::forward<BaseArguments>(arguments)...), table_(&table), metrics_(currentMetrics<Metrics>()) {}

    // Shows the step whose settings, look and fresh Run were just set.
    virtual void play(const Step& step) = 0;

    // Runs first in each set-up, before the family's share and the engine's, and gives the values the
    // step is set up with: a screen that holds a common setting back for later takes it out here.
    virtual SettingsByName valuesForStep(const SettingsByName& given) { return given; }

    // The end of the set-up, once the step has played: completion lets the engine go on (the screen
    // comes up, the next cue may follow). It ends at once here; a screen whose step is ready later (a
    // page still loading, a clock still settling) holds completion and ends the set-up then.
    virtual void endSetUpWhenReady(std::function<void()> completion) { endSetUp(completion); }

    // Lets the engine go on, then the status bar animates again.
    void endSetUp(const std::function<void()>& completion) {
        if (completion) completion();
        letStatusBarAnimate();
    }
    // The bar's changes animate again after a set-up that showed them at once.
    void letStatusBarAnimate() {
        this->host()->changeStatusBar([](StatusBarState& state) { state.disableAnimation = false; });
    }

    // The current step's values, for handlers that run after play. Before the first step they hold
    // nothing of a cue, so a debug build stops a read there.
    const Settings& settings() const {
        Q_ASSERT_X(hasStep_, "SceneScreen::settings", "read before the first step; views are built from buildLook()");
        return settings_;
    }
    const Look& look() const {
        Q_ASSERT_X(hasStep_, "SceneScreen::look", "read before the first step; views are built from buildLook()");
        return look_;
    }
    // False only before the first step: a layout pass then lays out the views as built and leaves what
    // depends on the step to the step's own layout.
    bool hasStep() const { return hasStep_; }
    // The device's, from construction on; each step reads them afresh.
    const Metrics& metrics() const { return metrics_; }
    // The look for the scene's look and the device with no setting given: what views built before any
    // step take their numbers from.
    Look buildLook() const { return Look::forLook(screenLook().look(), metrics_, table_->read(SettingsByName{})); }
    // The scene's look as it is now, also while the views are built.
    ScreenLook screenLook() const { return ScreenLook::of(*this); }
    // Another table read from the step's values, for a screen built on this one (SceneScreenOn).
    template <class Own>
    Own readStep(const SettingsTable<Own>& table) const {
        return table.read(values_);
    }

    Run run_;

private:
    void askForLetGoPictures() {
        if (!keptPictures_.isEmpty() && lookSourceOf(*this)) keptPictures_.askAgain(this->screenLook());
    }

    KeptScreenPictures keptPictures_;
    const SettingsTable<Settings>* table_;
    SettingsByName values_;
    Settings settings_;
    Look look_;
    Metrics metrics_;
    bool hasStep_ = false;
};

}  // namespace velkaro
