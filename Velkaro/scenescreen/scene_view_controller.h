#pragma once

#include "Velkaro/cues/cue_player.h"
#include "Velkaro/engine/remote_key.h"
#include "Velkaro/scenescreen/progress_stack.h"
#include "Velkaro/settingeditors/segue.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/scrolling/table_view.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {
class BarButtonItem;
class Button;
class KeyCommand;
class ProgressHUD;
}  // namespace ui

namespace velkaro {

class Cue;
class PreparationProgress;
class Scene;
class ScenePlayer;

// The screen of one scene file: its name and description in the navigation bar, its cues in a list, a
// start button and a skip button. Starting refuses a scene that must be re-exported, warns about missing
// fonts, asks for the permissions the cues need, prepares the scene under a progress overlay, warns when
// the scene's look and the device's system differ in generation, then plays the first cue with the player's
// root screen pushed over this one; the scene's end brings this screen back.
class SceneViewController : public ui::ViewController,
                            public ui::TableViewDataSource,
                            public ui::TableViewDelegate,
                            public SegueSource {
public:
    static const QString SCENE_NAME_IDENTIFIER;  // "CueListTableViewCell"
    static const QString cueSegue;               // "Cue"
    static const QString playSceneFileNotification;  // "PlaySceneFile"

    struct Texts {
        static const QString close, edit, cancel, skipCues, startScene, ok, error, editTag, preparing;
        static const QString expiredMessage, fontsMessage, cueActionsMessage;
        static const QString themeTitle, themeMessage, proceedAnyway;
    };
    static constexpr double labelTransitionDuration = 0.2;
    static constexpr double returnDelay = 0.5;
    static constexpr double progressRunLoopTime = 0.1;

    // A key binding of the screen.
    struct Command {
        QString input;
        unsigned flags = 0;
        std::function<void(SceneViewController&)> action;
    };

    using Continuation = std::function<void()>;
    // Whether the app's custom fonts can all be made; the shell may answer for itself.
    using FontCheck = std::function<bool()>;

    SceneViewController();
    ~SceneViewController() override;

    std::shared_ptr<Scene> scene;
    // The player that plays the scene; the process's shared one unless a test gives its own.
    std::shared_ptr<ScenePlayer> player;
    FontCheck customFontsAvailable;
    bool isSelectingCue = false;
    bool isPreparingScene = false;
    ProgressStack stack;

    const std::shared_ptr<ui::BarButtonItem>& closeButton() const { return closeButton_; }
    const std::shared_ptr<ui::BarButtonItem>& editButton() const { return editButton_; }
    const std::shared_ptr<ui::View>& bottomBar() const { return bottomBar_; }
    double bottomBarHeight() const { return bottomBarHeight_; }
    double bottomSpace() const { return bottomSpace_; }
    const std::shared_ptr<ui::Button>& startSceneButton() const { return startSceneButton_; }
    const std::shared_ptr<ui::Button>& startWithCueButton() const { return startWithCueButton_; }
    const std::shared_ptr<ui::TableView>& cueListTableView() const { return cueListTableView_; }
    // The overlay while a scene is prepared; none otherwise.
    std::shared_ptr<ui::ProgressHUD> progressHUD() const { return hud_.lock(); }

    // Buttons and keys.
    void startScene();
    void closeViewController();
    void close();
    void toggleEditing();
    void toggleCueSkipping();
    void showCueActions(const std::shared_ptr<Cue>& cue);
    void showTagEditor(const std::shared_ptr<Cue>& cue);
    const std::vector<Command>& keyCommandList() const;
    std::vector<std::shared_ptr<ui::KeyCommand>> keyCommands() const override;
    void startSceneIfFront();
    // The remote receiver's keys and its scene-menu command; may be called on any thread.
    void handleRemoteKey(const RemoteKey& key);

    // The start sequence's steps, each handed the cues to play and the step that follows.
    void checkCameraAccess(const CueList& cues, Continuation next);
    void checkMicrophoneAccess(const CueList& cues, Continuation next);
    void checkPhotoLibraryAccess(const CueList& cues, Continuation next);
    void beginPreparation(const CueList& cues);
    // The "Preparing..." overlay with a fresh progress stack and its three observers, until the prepared
    // scene starts or the start is cancelled.
    void showPreparationProgress();
    void checkThemeCompatibility();
    void startPreparedScene();
    void cancelPreparation();
    void returnFromPlayer();
    // The cues a start plays: the ticked rows in the skip mode, else all.
    CueList cuesToPlay() const;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    bool canEditRow(ui::TableView&, const ui::IndexPath&) override { return !isSelectingCue; }
    bool canMoveRow(ui::TableView&, const ui::IndexPath&) override { return !isSelectingCue; }
    void didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    void didDeselectRow(ui::TableView& table, const ui::IndexPath& indexPath) override;
    void moveRowAt(ui::TableView&, const ui::IndexPath& from, const ui::IndexPath& to) override;
    void commitEditingStyle(ui::TableView& table, ui::TableViewCellEditingStyle style, const ui::IndexPath& indexPath) override;
    void prepareForSegue(const QString& identifier, const std::shared_ptr<ui::ViewController>& destination,
                         const std::any& sender) override;

private:
    std::shared_ptr<SceneViewController> self();
    // Runs work on the main queue later, while this screen lives.
    void later(std::function<void(SceneViewController&)> work);
    void presentAlert(const QString& title, const QString& message, std::function<void()> onOK = {});
    void saveScene();
    void showTitles();
    void refreshSelectionMarks();

    std::shared_ptr<ui::BarButtonItem> closeButton_;
    std::shared_ptr<ui::BarButtonItem> editButton_;
    std::shared_ptr<ui::View> bottomBar_;
    double bottomBarHeight_ = 44;
    double bottomSpace_ = 0;
    std::shared_ptr<ui::Button> startSceneButton_;
    std::shared_ptr<ui::Button> startWithCueButton_;
    std::shared_ptr<ui::TableView> cueListTableView_;
    foundation::ObserverToken noteObject_;
    std::weak_ptr<ui::ProgressHUD> hud_;
    std::shared_ptr<PreparationProgress> progress_;
};

}  // namespace velkaro
