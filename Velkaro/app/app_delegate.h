#pragma once

#include "Velkaro/library/scene_importer.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/values/font.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

namespace foundation {
class Preferences;
}

namespace ui {
class ViewController;
}

namespace velkaro {

class RemoteFileReceiver;
class SceneFileCoordinator;

// The player's application shell: its launch (preferences, library folders, the launch file, the preset
// scenes), the frequently used emoji and the way in of every scene file.
class AppDelegate : public std::enable_shared_from_this<AppDelegate> {
public:
    static const QString enableUpdateAlertKey;       // "EnableUpdateAlert"
    static const QString enableKeyboardReceiverKey;  // "EnableKeyboardReceiver"
    static const QString frequentlyUsedEmojiKey;     // "FrequentlyUsedEmoji"
    static const QString copiedPresetKey;            // "CopiedPreset2"
    // On: a scene file handed over with the launch replaces a same-named scene without asking and opens.
    static const QString openOnLaunchKey;            // "OpenSceneFileOnLaunch"
    static const QString presetFolderName;           // "PresetScenes"
    static const QString fontAlertMessage;
    static const QStringList builtInFrequentlyUsedEmoji;  // the 30 the list starts with
    static const QStringList defaultEmojiTable;           // the 70 that fill it up
    static constexpr qsizetype frequentlyUsedEmojiCount = 30;
    static constexpr double fontAlertDelay = 1.0;
    static constexpr double resetSleepInterval = 20.0;
    static constexpr double brightnessSettleDelay = 0.1;

    struct LaunchOptions {
        std::optional<QUrl> url;
    };

    // resourceDirectory holds the preset scenes; empty when the program has none.
    AppDelegate(SceneFileCoordinator& coordinator, foundation::Preferences& preferences, QString documentsDirectory,
                QString resourceDirectory);

    // The launch; true.
    bool startUp(const LaunchOptions& options);

    // The window's root screen, set by whoever builds the window; alerts and the name clash question go there.
    std::shared_ptr<ui::ViewController> rootViewController() const { return rootScreen_->lock(); }
    void setRootViewController(const std::shared_ptr<ui::ViewController>& root) { *rootScreen_ = root; }
    const std::shared_ptr<SceneImporter>& importer() const { return importer_; }
    void importSceneFile(const QString& source, bool replace, SceneImporter::Completion completion = {},
                         SceneImporter::Ended ended = {});
    bool handleSceneURL(const QUrl& url);

    QString documentsDirectory;
    QString scenesDirectory;
    // The local-network scene receiver, started at launch unless the player runs as an inline host.
    std::shared_ptr<RemoteFileReceiver> fileReceiver;

    QStringList frequentlyUsedEmoji() const { return frequentlyUsedEmoji_; }
    // Also stored under "FrequentlyUsedEmoji".
    void setFrequentlyUsedEmoji(const QStringList& emoji);
    void addFrequentlyUsedEmoji(const QString& emoji);

    // The face family + " " + weight name, else family without spaces + "-" + weight name.
    static std::optional<ui::Font> fontForFamilyWeight(const QString& family, double size, ui::FontWeight weight);
    // The required faces that no installed font provides.
    static QStringList missingFontFaces();

    // True while a scene (the screen-off cue, the sleep screen) has taken over the screen brightness.
    bool changedBrightness = false;
    // The system's brightness, given back when the app leaves the front.
    double globalBrightness = 0;
    // The brightness the app wants while it is in front.
    double applicationBrightness = 0;

    // The app came to the front or left it; repeated news of the same state changes nothing.
    void setActive(bool active);
    // Starts the keep-awake timer and restores the app's brightness.
    void didBecomeActive();
    // Gives the system its brightness back and lets the screen sleep again.
    void willResignActive();
    // The keep-awake timer's action: the idle timer is switched off and on again, so the screen never sleeps.
    void resetSleep();
    bool isKeepingAwake() const { return resetSleepTimer_ && resetSleepTimer_->isValid(); }

    // The delegate that launched last.
    static std::shared_ptr<AppDelegate> appDelegate();

private:
    void copyPresetScenes();
    void scheduleFontAlert();

    SceneFileCoordinator& coordinator_;
    foundation::Preferences& preferences_;
    QString resourceDirectory_;
    // Shared with the importer, which asks on that screen.
    std::shared_ptr<std::weak_ptr<ui::ViewController>> rootScreen_ = std::make_shared<std::weak_ptr<ui::ViewController>>();
    std::shared_ptr<SceneImporter> importer_;
    QStringList frequentlyUsedEmoji_ = builtInFrequentlyUsedEmoji;
    bool active_ = false;
    foundation::TimerPtr resetSleepTimer_;
    // Ends the keep-awake timer and the brightness settle step with the delegate.
    foundation::Lifetime lifetime_;
};

}  // namespace velkaro
