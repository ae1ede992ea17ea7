#pragma once

#include "Velkaro/cues/cue.h"
#include "Velkaro/cues/cue_player.h"
#include "Velkaro/cues/screen_settings.h"

#include <QImage>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace velkaro {

class CuePreparationQueue;
class ScenePlayerRootViewController;

// The one engine object: a running scene's cues and position, the imitated look, language and status
// values, the colour calibration and the root screen.
class ScenePlayer : public CuePlayer, public std::enable_shared_from_this<ScenePlayer> {
public:

    // The process's player, made on first use.
    static const std::shared_ptr<ScenePlayer>& sharedPlayer();
    // A player of its own (tests, benchmarks); the program uses the shared one.
    ScenePlayer() = default;
    ~ScenePlayer() override;

    // How long preparation waits for one screen to be presented or captured.
    static constexpr double presentationWaitLimit = 10;

    CueStage* stage() override;
    const std::shared_ptr<ScenePlayerRootViewController>& rootViewController() const { return root_; }

    // Runs off the main thread; hops to the main queue for every piece of interface work.
    void prepare(const CueList& cues);
    // As prepare, but only as far as the first cue that shows a screen; the rest waits for prepareRestBehind.
    void prepareFirstScreen(const CueList& cues);
    // On the main thread once the first screen shows: the other cues in order behind it.
    void prepareRestBehind();
    // True (on the main thread) from when preparation presents a screen to picture until it is up: the
    // screen comes up on the clock, so a headless preparation moves its clock on only meanwhile.
    bool isPresentingForScreenshot() const { return presentingForScreenshot_; }
    void playNextCue(bool advance) override;
    void cueDidComplete(bool advance);
    void goToCue(const std::shared_ptr<Cue>& target) override;
    void goBack();
    void endScene();
    std::shared_ptr<ScenePlayerRootViewController> rootViewControllerWithEndAction(std::function<void()> action);
    void setScreenOffAction(bool enabled, std::function<void()> action) override;

    // Assignments with their side effects on the root screen.
    void setAppearance(Appearance look) override;
    void setTime(const QString& time) override;
    void setWifiLevel(int level) override;
    void setDarkMode(bool dark) override;
    void setIgnoreTaps(bool ignore) override;
    void setCalibrateColor(const ui::Color& color) override;

    // The time text without its day-half suffix.
    QString shortTime() const;

    // Pictures asked for by name are counted as unresolved when the app has none.
    QImage namedPicture(const QString& name) const override;
    // The image with every pixel multiplied by the colour, as premultiplied ARGB32; a null image for a null one.
    static QImage colorMatrixImage(const QImage& image, const ui::Color& color);

    // The settings every screen applies the same way (status bar, home bar, proximity, island), as the
    // screen read them once: those of the map it got (which may hold a call's group) and the cue's own,
    // with the cue's "StatusBar" choice as it parsed it.
    void applyCommonSettings(const ScreenSettings& values, const ScreenSettings& own, std::optional<StatusBarChoice> statusBar,
                             const std::shared_ptr<Cue>& cue, bool ignoreStatusBar);

    std::function<void()> didEndAction;
    // Told of every cue the player runs (the tooling lists them).
    std::function<void(const std::shared_ptr<Cue>&)> onCueRun;
    // When set, a step reaching a cue not prepared yet does not return before that cue is prepared and
    // run: this turns the main thread until prepared() holds. A headless run sets it, so the clock never
    // moves while a cue waits for its preparation.
    std::function<void(const std::function<bool()>& prepared)> holdUntilPrepared;

private:
    // One flag per cue of the scene.
    using CueSelection = std::vector<bool>;
    void makeRootViewController();
    void loadRootView(const CueSelection& selected);
    void loadRootAndPreload(const CueSelection& selected);
    CueSelection firstCues(std::size_t count) const;
    CueList selectedCues(const CueSelection& selected) const;
    // The cues whose pictures of a next screen are taken before the first screen shows, with what they need.
    static CueSelection nextScreenCaptures(const CueList& cues);
    // Starts opening the videos of the selected cues, so that each cue's preparation waits only for its own.
    static void openVideosAhead(const CueList& cues, const CueSelection& selected);
    // Themes and colour corrections: their preparation sets what every screen shows.
    static bool changesWholePlayer(const Cue& cue);
    void applyLeadingCues(const CueSelection& selected);
    // Everything before the cues' own set-up, with the screenshot pass over the selected cues.
    void beginPreparation(const CueList& cues, const CueSelection& screenshots);
    static bool capturesNextScreen(const Cue& cue);
    void preparePass(const QString& messagePrefix, bool screenshotPass, const CueSelection& selected);
    void preloadPresentations(const CueList& cues);
    void finishPreparation();
    std::shared_ptr<CuePreparationQueue> makeQueueBehind(std::size_t firstUnprepared);
    void runCurrentCue(bool animated);
    void captureScreenshots(const CueSelection& selected);
    // Presents the cue's cached screen off-screen and waits for it, at most presentationWaitLimit seconds of
    // the shared clock.
    bool presentAndWait(const std::shared_ptr<Cue>& cue, bool hideStatusBar);
    QImage takeScreenshot(const std::shared_ptr<Cue>& cue, bool forOwnScreen);

    std::shared_ptr<ScenePlayerRootViewController> root_;
    // The cues still prepared behind the scene on show.
    std::shared_ptr<CuePreparationQueue> behind_;
    bool cancelsBehindAtQuit_ = false;
    bool presentingForScreenshot_ = false;
    // Counts the runs of cues; a completion belongs to one run.
    std::uint64_t runNumber_ = 0;
};

}  // namespace velkaro
