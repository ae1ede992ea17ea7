/*
 * Builds the library's main screen: a row of title, labels and buttons above a tab controller that
 * holds the scene list. Buttons act on the list found through the selected tab, or present dialogs
 * on the topmost parent. Each appearance starts a chain of permission checks, camera, then
 * microphone, then photo library, whose steps hop through the main queue and stop at the first
 * denial. Callbacks that outlive a call hold the screen, the list and the importer weakly, so a
 * late one finds nothing and does nothing.
 */
#include "Velkaro/library/root_view_controller.h"

#include "Velkaro/library/document_picker_view_controller.h"
#include "Velkaro/library/library_assets.h"
#include "Velkaro/library/main_tab_bar_controller.h"
#include "Velkaro/library/permission_alert_texts.h"
#include "Velkaro/library/root_screen.h"
#include "Velkaro/library/scene_folder_selection_view_controller.h"
#include "Velkaro/library/scene_importer.h"
#include "Velkaro/engine/library_portrait_hold.h"
#include "platform/devices/device_services.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/bars/tab_bar_item.h"
#include "platform/ui/controllers/alert_controller.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/values/device.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace velkaro {

const QString RootViewController::addMessage = QStringLiteral("Please select what to add.");
const QString RootViewController::addFolderTitle = QStringLiteral("Add Folder");
const QString RootViewController::addFileTitle = QStringLiteral("Add File");
const QString RootViewController::libraryTabTitle = QStringLiteral("Scenes");
const QString RootViewController::versionPrefix = QStringLiteral("Version ");
const QString RootViewController::titleText = QStringLiteral("Scenes");
const QString RootViewController::updateText = QStringLiteral("Check for updates");
const QString RootViewController::installPagePath = QStringLiteral("/install");
const QString RootViewController::settingsIdentifier = QStringLiteral("Settings");

namespace {

const ui::Color screenBackground = ui::Color(0.08, 0.08, 0.1);
const QString librarySymbol = QStringLiteral("star.fill");

// Weak, so remembering the root doesn't prolong its life; libraryRootViewController gives null
// after it is destroyed.
std::weak_ptr<RootViewController>& lastLoaded() {
    static std::weak_ptr<RootViewController> root;
    return root;
}

}  // namespace

RootViewController::RootViewController(SceneFileCoordinator& coordinator, std::weak_ptr<SceneImporter> importer,
                                       std::shared_ptr<ui::FileDialog> dialog)
    : coordinator_(coordinator), importer_(std::move(importer)), dialog_(std::move(dialog)) {}

std::shared_ptr<RootViewController> RootViewController::libraryRootViewController() { return lastLoaded().lock(); }

// Null before loadView has made the tabs, or when the selected tab isn't the scene list. The
// callers take null as a reason to do nothing.
std::shared_ptr<SceneFolderSelectionViewController> RootViewController::libraryList() const {
    return tabs_ ? std::dynamic_pointer_cast<SceneFolderSelectionViewController>(tabs_->selectedViewController()) : nullptr;
}

// Makes a white icon button in the button row that calls the given member function when tapped.
// buttonRow_ must exist before the first call.
std::shared_ptr<ui::Button> RootViewController::makeButton(const ui::Image& image, void (RootViewController::*action)()) {
    auto button = ui::make<ui::Button>(ui::ButtonType::System);
    button->setImage(image, ui::ControlStateNormal);
    button->setTintColor(ui::Color::whiteColor());
    // The button belongs to this controller's view tree, so a strong capture would form a cycle
    // and neither would be freed.
    std::weak_ptr<RootViewController> weak = std::static_pointer_cast<RootViewController>(shared_from_this());
    button->addAction(
        [weak, action](ui::Control&) {
            if (auto self = weak.lock()) ((*self).*action)();
        },
        ui::ControlEventTouchUpInside);
    buttonRow_->addSubview(button);
    return button;
}

void RootViewController::loadView() {
    // The screen size is just a starting frame; the subviews get theirs in viewDidLayoutSubviews.
    auto root = makeControllerView(ui::Rect({}, ui::Device::current().screenSize()));
    root->setBackgroundColor(screenBackground);
    setView(root);
    buttonRow_ = ui::make<ui::View>();
    root->addSubview(buttonRow_);
    titleLabel_ = ui::make<ui::Label>();
    titleLabel_->setFont(ui::Font::systemFont(34, ui::FontWeight::Bold));
    titleLabel_->setTextColor(ui::Color::whiteColor());
    titleLabel_->setText(titleText);
    buttonRow_->addSubview(titleLabel_);
    versionLabel_ = ui::make<ui::Label>();
    versionLabel_->setFont(ui::Font::systemFont(12));
    versionLabel_->setTextColor(ui::Color::white(0.7));
    buttonRow_->addSubview(versionLabel_);
    updateLabel_ = ui::make<ui::Label>();
    updateLabel_->setFont(ui::Font::systemFont(12));
    updateLabel_->setTextColor(ui::Color::white(0.5));
    updateLabel_->setText(updateText);
    // enableUpdate is read here once, so a change after loading doesn't show or hide the label.
    updateLabel_->setHidden(!enableUpdate);
    buttonRow_->addSubview(updateLabel_);
    searchButton_ = makeButton(ui::Symbol::image(QStringLiteral("magnifyingglass")), &RootViewController::searchButtonPressed);
    addButton_ = makeButton(ui::Symbol::image(QStringLiteral("plus")), &RootViewController::addButtonPressed);
    settingsButton_ = makeButton(LibraryAssets::image(LibraryAssets::settingsName), &RootViewController::settingsButtonPressed);
    helpButton_ = makeButton(ui::Symbol::image(QStringLiteral("info.circle")), &RootViewController::helpButtonPressed);

    auto list = ui::make<SceneFolderSelectionViewController>(coordinator_);
    tabs_ = ui::make<MainTabBarController>();
    // The order follows the containment rules: adopt the child, add its view, then tell it the
    // move is complete.
    addChild(tabs_);
    root->addSubview(tabs_->view());
    tabs_->didMoveToParent(shared_from_this());
    // The single tab is selected at once, which is what lets libraryList find the list.
    tabs_->setViewControllers({list}, {std::make_shared<ui::TabBarItem>(libraryTabTitle, ui::Symbol::image(librarySymbol))});
    // A bare controller kept for the life of this screen; helpButtonPressed fills its view on
    // first use.
    help_ = ui::make<ui::ViewController>();
}

void RootViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    lastLoaded() = std::static_pointer_cast<RootViewController>(shared_from_this());
    // Screens below the library (the colour-calibration panel) hold it in portrait through the last
    // loaded root.
    LibraryPortraitHold::setHandler([](bool portraitOnly) {
        // Looks the root up when the handler runs instead of capturing one, so a root loaded later
        // takes over and a destroyed one is skipped.
        const auto root = libraryRootViewController();
        if (!root) return;
        root->portraitOnly = portraitOnly;
        // The flag has to be set before this request, because supportedInterfaceOrientations
        // answers from it.
        root->setNeedsUpdateOfSupportedInterfaceOrientations();
    });
    versionLabel_->setText(versionPrefix + QCoreApplication::applicationVersion());
    // The tap recognizer below works only if the label accepts touches.
    updateLabel_->setUserInteractionEnabled(true);
    std::weak_ptr<RootViewController> weak = std::static_pointer_cast<RootViewController>(shared_from_this());
    updateLabel_->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->openUpdatePage();
    }));
}

void RootViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    const auto root = view();
    const ui::Rect bounds = root->bounds();
    const ui::EdgeInsets safe = root->safeAreaInsets();
    buttonRow_->setFrame({safe.left, safe.top, bounds.width() - safe.left - safe.right, buttonRowHeight});
    // The buttons sit 8 points inside the safe area's trailing edge.
    double x = buttonRow_->bounds().width() - trailingInset;
    // Placed from the trailing edge inwards, so help ends up outermost and search nearest the
    // title. If the row were 400 wide and the buttons 40, x would start at 392 and go 352, 312,
    // 272, 232.
    for (const auto& button : {helpButton_, settingsButton_, addButton_, searchButton_}) {
        x -= buttonSize;
        button->setFrame({x, 0, buttonSize, titleHeight});
    }
    // x is now the left edge of the search button, so the title ends there. On a very narrow
    // screen the width stops at 0 instead of turning negative.
    const double textWidth = std::max(0.0, x - titleInset);
    titleLabel_->setFrame({titleInset, 0, textWidth, titleHeight});
    // The version and update labels share the strip under the title, half of the text width each.
    versionLabel_->setFrame({titleInset, titleHeight, textWidth / 2, buttonRowHeight - titleHeight});
    updateLabel_->setFrame({titleInset + textWidth / 2, titleHeight, textWidth / 2, buttonRowHeight - titleHeight});
    const double top = safe.top + buttonRowHeight;
    // Only the top inset is taken off: the tabs run to the side and bottom edges, beyond the safe
    // area.
    tabs_->view()->setFrame({0, top, bounds.width(), bounds.height() - top});
}

void RootViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    // Runs on every appearance, not just the first, so a permission that is still denied raises
    // its alert again.
    checkPermissions();
}

void RootViewController::alertPermission(const QString& message) {
    auto alert = ui::make<ui::AlertController>(PermissionAlertTexts::title, message, ui::AlertController::Style::Alert);
    // The button has no handler: the alert only informs, and closing it doesn't resume the checks.
    alert->addAction(ui::AlertAction::create(SceneImporter::okTitle, ui::AlertAction::Style::Default));
    rootScreenOf(shared_from_this())->present(alert, true);
}

namespace {

using devices::AuthorizationStatus;
using devices::Permission;

// The next step on the main queue, while the screen is there.
void onMain(const std::weak_ptr<RootViewController>& screen, void (RootViewController::*step)()) {
    foundation::DispatchQueue::main().async([screen, step] {
        if (auto shown = screen.lock()) ((*shown).*step)();
    });
}

// Asks for a permission; the next step follows only when it is granted.
void askThen(const std::weak_ptr<RootViewController>& screen, Permission permission, void (RootViewController::*step)()) {
    devices::DeviceServices::shared()->requestAccess(permission, [screen, step](bool granted) {
        // The answer may arrive on any thread, hence the hop to the main queue. A refusal ends the
        // chain without an alert; a later check that finds the status denied shows one.
        if (granted) onMain(screen, step);
    });
}

}  // namespace

// Looks for denials of camera and microphone before asking for anything. With the camera
// undetermined and the microphone denied, for example, the user sees the microphone alert and is
// not asked for the camera.
void RootViewController::checkPermissions() {
    const auto services = devices::DeviceServices::shared();
    const auto camera = services->authorizationStatus(Permission::Camera);
    std::weak_ptr<RootViewController> weak = std::static_pointer_cast<RootViewController>(shared_from_this());
    if (camera == AuthorizationStatus::Denied) {
        alertPermission(PermissionAlertTexts::cameraDenied);
    } else if (services->authorizationStatus(Permission::Microphone) == AuthorizationStatus::Denied) {
        alertPermission(PermissionAlertTexts::microphoneForCameraDenied);
    } else if (camera == AuthorizationStatus::NotDetermined) {
        askThen(weak, Permission::Camera, &RootViewController::checkMicrophone);
    } else {
        // Taken for any camera status other than denied or undetermined, so access need not have
        // been granted for the chain to go on.
        onMain(weak, &RootViewController::checkMicrophone);
    }
}

// Asks for the microphone if that is still open. It reads the status again, since time may have
// passed while the user answered the camera question.
void RootViewController::checkMicrophone() {
    const auto status = devices::DeviceServices::shared()->authorizationStatus(Permission::Microphone);
    std::weak_ptr<RootViewController> weak = std::static_pointer_cast<RootViewController>(shared_from_this());
    if (status == AuthorizationStatus::NotDetermined) {
        askThen(weak, Permission::Microphone, &RootViewController::checkPhotoLibrary);
    } else if (status == AuthorizationStatus::Denied) {
        // checkPermissions already stops on a denied microphone, so this is reached only if the
        // status changed in between.
        alertPermission(PermissionAlertTexts::microphoneDenied);
    } else {
        onMain(weak, &RootViewController::checkPhotoLibrary);
    }
}

void RootViewController::checkPhotoLibrary() {
    const auto services = devices::DeviceServices::shared();
    const auto status = services->authorizationStatus(Permission::PhotoLibrary);
    if (status == AuthorizationStatus::NotDetermined) {
        // The last step of the chain: nothing waits for the answer, so it is ignored.
        services->requestAccess(Permission::PhotoLibrary, [](bool) {});
    } else if (status == AuthorizationStatus::Denied) {
        alertPermission(PermissionAlertTexts::photoLibraryDenied);
    }
}

unsigned RootViewController::supportedInterfaceOrientations() const {
    return portraitOnly ? ui::InterfaceOrientationMaskPortrait : ui::InterfaceOrientationMaskAll;
}

void RootViewController::searchButtonPressed() {
    // A null list makes the tap do nothing.
    if (auto list = libraryList()) list->showSearch();
}

// Offers a folder or a file to add, or cancel. Without a list no choice is shown.
void RootViewController::addButtonPressed() {
    const auto list = libraryList();
    if (!list) return;
    auto sheet = ui::make<ui::AlertController>(QString(), addMessage, ui::AlertController::Style::Alert);
    std::weak_ptr<SceneFolderSelectionViewController> weakList = list;
    std::weak_ptr<RootViewController> weak = std::static_pointer_cast<RootViewController>(shared_from_this());
    sheet->addAction(ui::AlertAction::create(addFolderTitle, ui::AlertAction::Style::Default, [weakList](ui::AlertAction&) {
        // addFolder waits for a later turn of the main queue, so the alert's action handler has
        // returned before it starts. The list is locked again then, as it may have gone meanwhile.
        foundation::DispatchQueue::main().async([weakList] {
            if (auto chosen = weakList.lock()) chosen->addFolder();
        });
    }));
    sheet->addAction(ui::AlertAction::create(addFileTitle, ui::AlertAction::Style::Default, [weak](ui::AlertAction&) {
        if (auto self = weak.lock()) self->presentDocumentPicker();
    }));
    sheet->addAction(ui::AlertAction::create(SceneImporter::cancelTitle, ui::AlertAction::Style::Cancel));
    rootScreenOf(shared_from_this())->present(sheet, true);
}

void RootViewController::presentDocumentPicker() {
    // Needs both the scene list on the selected tab and a file dialog; without either, choosing to
    // add a file has no effect.
    if (!libraryList() || !dialog_) return;
    // The picker is a local object, and its callbacks capture just this weak pointer, so they
    // depend on neither the picker nor this screen. An importer that is gone turns them into
    // no-ops.
    std::weak_ptr<SceneImporter> importer = importer_;
    DocumentPickerViewController picker(
        dialog_, [] {},
        [importer](const QString& file) {
            if (auto chosen = importer.lock()) chosen->importSceneFile(file, true, SceneImporter::postOpenNewSceneFile);
        },
        [importer](const QString& file) {
            if (auto chosen = importer.lock()) chosen->refuseFile(file);
        });
    picker.present();
}

// Shows the help picture over the dimmed screen until it is tapped. The same controller and view
// serve each showing, so the setup here must bear repeating.
void RootViewController::helpButtonPressed() {
    const auto& overlay = help_->view();
    overlay->setBackgroundColor(ui::Color::black().withAlpha(helpDimming));
    overlay->setUserInteractionEnabled(true);
    // A dismissed screen's actions end with it, so each showing gets its tap anew.
    for (const auto& recognizer : overlay->gestureRecognizers()) overlay->removeGestureRecognizer(recognizer);
    // The recognizer hangs on help_'s own view, so a strong pointer would make help_ keep itself
    // alive.
    std::weak_ptr<ui::ViewController> weakHelp = help_;
    overlay->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weakHelp](ui::GestureRecognizer&) {
        if (auto shown = weakHelp.lock()) shown->dismiss(true);
    }));
    // The view keeps its subviews between showings, so the picture is added once; further copies
    // would pile up.
    if (overlay->subviews().empty()) {
        auto picture = ui::make<ui::ImageView>(LibraryAssets::image(LibraryAssets::helpName));
        picture->setContentMode(ui::ContentMode::ScaleAspectFit);
        picture->setFrame(overlay->bounds());
        // Lets the picture follow later size changes of the overlay, since its frame is set only
        // here.
        picture->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
        overlay->addSubview(picture);
    }
    // Keeps the library visible behind the half-transparent overlay.
    help_->setModalPresentationStyle(ui::ModalPresentationStyle::OverFullScreen);
    help_->setModalTransitionStyle(ui::ModalTransitionStyle::CrossDissolve);
    rootScreenOf(shared_from_this())->present(help_, true);
}

void RootViewController::settingsButtonPressed() {
    const auto form = ui::StoryboardRegistry::shared().instantiate(SceneFolderSelectionViewController::storyboardName,
                                                                   settingsIdentifier);
    // With no form to show, the tap does nothing.
    if (form) rootScreenOf(shared_from_this())->present(form, true);
}

void RootViewController::openUpdatePage() {
    // Checked again at tap time, because the label's visibility was fixed when the view loaded. An
    // empty host means there is no page to open.
    if (!enableUpdate || installPageHost.isEmpty()) return;
    QUrl page;
    page.setScheme(QStringLiteral("https"));
    page.setHost(installPageHost);
    // The path constant begins with a slash because QUrl treats a URL with a host and a path
    // lacking one as invalid.
    page.setPath(installPagePath);
    QDesktopServices::openUrl(page);
}

}  // namespace velkaro
