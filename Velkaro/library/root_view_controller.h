#pragma once

#include "platform/ui/controllers/view_controller.h"

#include <memory>

namespace ui {
class Button;
class FileDialog;
class Image;
class Label;
}  // namespace ui

namespace velkaro {

class MainTabBarController;
class SceneFileCoordinator;
class SceneFolderSelectionViewController;
class SceneImporter;

// The player's home screen: the scene library list in a tab bar, with the search, add, settings and help
// buttons above it and the app's version below them.
class RootViewController : public ui::ViewController {
public:
    static const QString addMessage;        // "Please select what to add."
    static const QString addFolderTitle;    // "Add Folder"
    static const QString addFileTitle;      // "Add File"
    static const QString libraryTabTitle;   // the library's tab
    static const QString versionPrefix;     // before the app's version
    static const QString titleText;         // the screen's large title
    static const QString updateText;        // the update link's text
    static const QString installPagePath;   // "/install"
    // The preference form in its own navigation stack, from the storyboard "Interface".
    static const QString settingsIdentifier;  // "Settings"
    static constexpr double buttonRowHeight = 64;
    static constexpr double titleHeight = 44;
    static constexpr double titleInset = 16;
    static constexpr double buttonSize = 44;
    static constexpr double trailingInset = 8;
    static constexpr double helpDimming = 0.8;

    // The picker runs through dialog; a picked file is imported by importer.
    RootViewController(SceneFileCoordinator& coordinator, std::weak_ptr<SceneImporter> importer,
                       std::shared_ptr<ui::FileDialog> dialog);

    // Restricts the screen to portrait while the colour calibration is shown.
    bool portraitOnly = false;
    // The update link opens the install page only when on; nothing in the player turns it on.
    bool enableUpdate = false;
    // The host of the install page.
    QString installPageHost;

    // The library list when it is the selected tab.
    std::shared_ptr<SceneFolderSelectionViewController> libraryList() const;
    const std::shared_ptr<MainTabBarController>& tabBarController() const { return tabs_; }
    const std::shared_ptr<ui::ViewController>& helpViewController() const { return help_; }
    const std::shared_ptr<ui::Label>& versionLabel() const { return versionLabel_; }
    const std::shared_ptr<ui::Button>& searchButton() const { return searchButton_; }
    const std::shared_ptr<ui::Button>& addButton() const { return addButton_; }
    const std::shared_ptr<ui::Button>& helpButton() const { return helpButton_; }
    const std::shared_ptr<ui::Button>& settingsButton() const { return settingsButton_; }

    void searchButtonPressed();
    void addButtonPressed();
    void presentDocumentPicker();
    void helpButtonPressed();
    // Presents the preference form; nothing when the storyboard has none.
    void settingsButtonPressed();
    void openUpdatePage();
    // Camera, then microphone, then the photo library: a refusal or a denied permission ends the check
    // with its alert; an undetermined one is asked for and the check goes on only when it is granted.
    void checkPermissions();

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;
    unsigned supportedInterfaceOrientations() const override;
    ui::StatusBarStyle preferredStatusBarStyle() const override { return ui::StatusBarStyle::LightContent; }

    // The root screen whose view loaded last.
    static std::shared_ptr<RootViewController> libraryRootViewController();

private:
    void checkMicrophone();
    void checkPhotoLibrary();
    void alertPermission(const QString& message);
    std::shared_ptr<ui::Button> makeButton(const ui::Image& image, void (RootViewController::*action)());

    SceneFileCoordinator& coordinator_;
    std::weak_ptr<SceneImporter> importer_;
    std::shared_ptr<ui::FileDialog> dialog_;
    std::shared_ptr<MainTabBarController> tabs_;
    std::shared_ptr<ui::ViewController> help_;
    std::shared_ptr<ui::View> buttonRow_;
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Label> versionLabel_;
    std::shared_ptr<ui::Label> updateLabel_;
    std::shared_ptr<ui::Button> searchButton_;
    std::shared_ptr<ui::Button> addButton_;
    std::shared_ptr<ui::Button> helpButton_;
    std::shared_ptr<ui::Button> settingsButton_;
};

}  // namespace velkaro
