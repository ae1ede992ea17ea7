/*
 * Runs the screen that lists a scene's cues, lets the user move, delete, tag or pick them, and
 * starts playback. The Scene holds the cues and their selected marks, the table holds only rows,
 * and listedCues ties a row number to a cue. Two modes that exclude each other, the table's
 * editing and isSelectingCue, decide what taps and buttons do, and leaving either saves the scene.
 * The start button, the return key, the remote and a notification all lead to startScene.
 */
#include "Velkaro/scenescreen/scene_view_controller.h"

#include "Velkaro/cues/cue.h"
#include "Velkaro/engine/remote_key.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/library/text_field_alert_controller.h"
#include "Velkaro/model/scene.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/remote/remote_control_server.h"
#include "Velkaro/scenescreen/cue_list_table_view_cell.h"
#include "Velkaro/scenescreen/preparation_progress.h"
#include "Velkaro/settingeditors/scene_navigation_bar.h"
#include "Velkaro/settingeditors/scene_saving.h"
#include "Velkaro/settingeditors/setting_list_view_controller.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/foundation/weak_pointer.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/controllers/alert_controller.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/text_field.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/key_command.h"
#include "platform/ui/views/window.h"

#include <QFileInfo>

#include <algorithm>

namespace velkaro {

const QString SceneViewController::SCENE_NAME_IDENTIFIER = QStringLiteral("CueListTableViewCell");
const QString SceneViewController::cueSegue = QStringLiteral("Cue");
const QString SceneViewController::playSceneFileNotification = QStringLiteral("PlaySceneFile");

const QString SceneViewController::Texts::close = QStringLiteral("Close");
const QString SceneViewController::Texts::edit = QStringLiteral("Edit");
const QString SceneViewController::Texts::cancel = QStringLiteral("Cancel");
const QString SceneViewController::Texts::skipCues = QStringLiteral("Skip Cues");
const QString SceneViewController::Texts::startScene = QStringLiteral("Start Scene");
const QString SceneViewController::Texts::ok = QStringLiteral("OK");
const QString SceneViewController::Texts::error = QStringLiteral("Error");
const QString SceneViewController::Texts::editTag = QStringLiteral("Edit Tag");
const QString SceneViewController::Texts::preparing = QStringLiteral("Preparing...");
const QString SceneViewController::Texts::expiredMessage =
    QStringLiteral("This scene file must be re-exported with a current version of Orbisk to run.");
const QString SceneViewController::Texts::fontsMessage =
    QStringLiteral("Custom Font File isn't available right now. Please reinstall or restart app if font is important.");
const QString SceneViewController::Texts::cueActionsMessage = QStringLiteral("Please select action for ");
const QString SceneViewController::Texts::themeTitle = QStringLiteral("Theme Compatibility Alert");
const QString SceneViewController::Texts::themeMessage = QStringLiteral(
    "This scene\u2019s OS theme differs from the installed device version. Visual elements may display differently than "
    "intended.\n");
const QString SceneViewController::Texts::proceedAnyway = QStringLiteral("Proceed Anyway");

namespace {

constexpr double newSystem = 26;
const ui::Color newSystemBackground{0.12, 0.25, 0.3, 1};
const ui::Color yellow{1, 1, 0, 1};
const ui::Color startColor{0, 122 / 255.0, 1, 1};
constexpr double buttonInset = 10;

bool isNewSystem() { return ui::Device::current().isSystemVersionAtLeast(int(newSystem)); }

// The scene's description: the "Description" text of its last "SceneData" group.
std::optional<QString> sceneDescription(const Scene& scene) {
    // The search runs from the back and stops at the first match. If that group has no
    // "Description", or one that is not a text, there is no description, even when an earlier
    // group has one.
    for (auto group = scene.groupSettings.rbegin(); group != scene.groupSettings.rend(); ++group) {
        if ((*group)->groupTypeID != QStringLiteral("SceneData")) continue;
        for (const auto& setting : (*group)->settings) {
            if (setting->settingName != QStringLiteral("Description")) continue;
            if (const auto text = std::dynamic_pointer_cast<TextSetting>(setting->settingType)) return text->text;
            return std::nullopt;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Gives null without a scene, for a row outside the list and for a record that is not a Cue, so
// callers have one test to make.
std::shared_ptr<Cue> listedCue(const Scene* scene, int row) {
    if (!scene) return nullptr;
    const auto cues = scene->listedCues();
    if (row < 0 || row >= int(cues.size())) return nullptr;
    return std::dynamic_pointer_cast<Cue>(cues[row]);
}

}  // namespace

SceneViewController::SceneViewController() : player(ScenePlayer::sharedPlayer()) {}

SceneViewController::~SceneViewController() {
    // viewDidDisappear normally removes the observer; this covers a screen destroyed while one is
    // still registered.
    if (noteObject_) foundation::NotificationCenter::defaultCenter().removeObserver(noteObject_);
}

std::shared_ptr<SceneViewController> SceneViewController::self() {
    // This needs a shared_ptr that already owns the screen, so it cannot be used in the
    // constructor or destructor.
    return std::static_pointer_cast<SceneViewController>(shared_from_this());
}

void SceneViewController::later(std::function<void(SceneViewController&)> work) {
    std::weak_ptr<SceneViewController> weak = self();
    // A delay of 0 still goes through the main queue: the work runs after the current handler has
    // returned, and not at all if the screen is gone by then.
    foundation::DispatchQueue::main().asyncAfter(0, foundation::guard(weak, [work = std::move(work)](SceneViewController& screen) { work(screen); }),
                                                 lifetime());
}

// Only makes the views and puts them together. Their handlers follow in viewDidLoad and their
// frames in viewDidLayoutSubviews.
void SceneViewController::loadView() {
    ui::ViewController::loadView();
    cueListTableView_ = ui::make<ui::TableView>(view()->bounds(), ui::TableViewStyle::Plain);
    bottomBar_ = ui::make<ui::View>();
    startSceneButton_ = ui::make<ui::Button>();
    startWithCueButton_ = ui::make<ui::Button>();
    startSceneButton_->setTitle(Texts::startScene, ui::ControlStateNormal);
    startWithCueButton_->setTitle(Texts::skipCues, ui::ControlStateNormal);
    for (const auto& button : {startSceneButton_, startWithCueButton_}) {
        button->titleLabel()->setFont(ui::Font::systemFont(20, ui::FontWeight::Semibold));
        button->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
        bottomBar_->addSubview(button);
    }
    startSceneButton_->setBackgroundColor(startColor);
    startWithCueButton_->setBackgroundColor(ui::Color::white(1, 0.18));
    view()->addSubview(cueListTableView_);
    view()->addSubview(bottomBar_);
}

void SceneViewController::viewDidLoad() {
    setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
    closeButton_ = ui::BarButtonItem::withTitle(Texts::close);
    editButton_ = ui::BarButtonItem::withTitle(Texts::edit);
    const ui::Color tint = isNewSystem() ? ui::Color::whiteColor() : yellow;
    closeButton_->setTintColor(tint);
    editButton_->setTintColor(tint);
    // The screen owns the buttons and the buttons hold these actions, so a strong pointer in them
    // would keep the screen alive through its own parts.
    std::weak_ptr<SceneViewController> weak = self();
    closeButton_->setAction(foundation::guard(weak, [](SceneViewController& screen, ui::BarButtonItem&) { screen.closeViewController(); }));
    editButton_->setAction(foundation::guard(weak, [](SceneViewController& screen, ui::BarButtonItem&) { screen.toggleEditing(); }));
    ui::navigationItem(*this)->setLeftBarButtonItems({closeButton_, editButton_});

    startSceneButton_->addAction(lifetime(), foundation::guard(weak, [](SceneViewController& screen, ui::Control&) { screen.startScene(); }),
                                 ui::ControlEventTouchUpInside);
    startWithCueButton_->addAction(lifetime(),
                                   foundation::guard(weak, [](SceneViewController& screen, ui::Control&) { screen.toggleCueSkipping(); }),
                                   ui::ControlEventTouchUpInside);

    const bool tablet = ui::Device::current().idiom() == ui::UserInterfaceIdiom::Pad;
    // An older phone gets 44 plus 20 of space below, which makes the same 64 as the new system has
    // without extra space; an older tablet gets 120. The safe area is added at layout.
    bottomBarHeight_ = isNewSystem() ? 64 : tablet ? 120 : 44;
    bottomSpace_ = !isNewSystem() && !tablet ? 20 : 0;

    cueListTableView_->setBackgroundColor(ui::Color::clear());
    // cellForRow asks for this identifier and casts the cell to this class; with another class
    // here the rows would stay unfilled.
    cueListTableView_->registerCell(SCENE_NAME_IDENTIFIER, [](const QString& identifier) -> std::shared_ptr<ui::TableViewCell> {
        return ui::make<CueListTableViewCell>(ui::TableViewCellStyle::Default, identifier);
    });
    cueListTableView_->setDataSource(self());
    cueListTableView_->setTableDelegate(self());
    view()->setBackgroundColor(ui::Color::black());
}

void SceneViewController::viewDidLayoutSubviews() {
    const auto b = view()->bounds();
    const auto safe = view()->safeAreaInsets();
    // With 64 for the bar, a view 844 high and safe insets of 47 above and 34 below, the bar is 98
    // high and starts at 746, which leaves the table 699.
    const double barHeight = bottomBarHeight_ + bottomSpace_ + safe.bottom;
    bottomBar_->setFrame({0, b.height() - barHeight, b.width(), barHeight});
    cueListTableView_->setFrame({0, safe.top, b.width(), std::max(0.0, b.height() - barHeight - safe.top)});
    // Two rounded buttons side by side, the start button first.
    const double height = bottomBarHeight_ - 2 * buttonInset;
    // Three insets are taken off: left, between and right. In a view 390 wide without side insets
    // each button is 180 wide, at 10 and 200. A bar of 64 makes them 44 high with a corner radius
    // of 22.
    const double width = (b.width() - 3 * buttonInset - safe.left - safe.right) / 2;
    startSceneButton_->setFrame({safe.left + buttonInset, buttonInset, width, height});
    startWithCueButton_->setFrame({safe.left + 2 * buttonInset + width, buttonInset, width, height});
    for (const auto& button : {startSceneButton_, startWithCueButton_}) button->layer()->setCornerRadius(height / 2);
}

void SceneViewController::showTitles() {
    const auto bar = SceneNavigationBar::of(*this);
    // Both the scene bar and a scene are needed; without either the titles stay as they are.
    if (!bar || !scene) return;
    const QString name = QFileInfo(scene->path()).fileName();
    const auto description = sceneDescription(*scene);
    if (isNewSystem()) {
        // The newest look titles the bar in its middle: the name over the description.
        constexpr double titleWidth = 220, titleHeight = 44, nameHeight = 17;
        auto title = ui::make<ui::View>(ui::Rect{0, 0, titleWidth, titleHeight});
        auto nameLabel = ui::make<ui::Label>(ui::Rect{0, 0, titleWidth, nameHeight});
        nameLabel->setNumberOfLines(2);
        nameLabel->setFont(ui::Font::systemFont(14, ui::FontWeight::Semibold));
        nameLabel->setTextColor(ui::Color::whiteColor());
        nameLabel->setTextAlignment(ui::TextAlignment::Center);
        nameLabel->setText(name);
        // Up to ten lines, but only those the bar has room for: more would run over the list below.
        const ui::Font descriptionFont = ui::Font::systemFont(12);
        // The room is 44 - 17 = 27 points, so a line height of 14 gives 27 / 14, cut to 1 line,
        // and one of 9 gives 3. The lower bound keeps one line even when the font is taller than
        // the room.
        const int descriptionLines =
            std::clamp(static_cast<int>((titleHeight - nameHeight) / descriptionFont.lineHeight()), 1, 10);
        auto descriptionLabel = ui::make<ui::Label>(
            ui::Rect{0, nameHeight, titleWidth, descriptionLines * descriptionFont.lineHeight()});
        descriptionLabel->setNumberOfLines(descriptionLines);
        descriptionLabel->setFont(descriptionFont);
        descriptionLabel->setTextColor(ui::Color::white(0.7));
        descriptionLabel->setTextAlignment(ui::TextAlignment::Center);
        if (description) descriptionLabel->setText(*description);
        title->addSubview(nameLabel);
        title->addSubview(descriptionLabel);
        ui::navigationItem(*this)->setTitleView(title);
        // The bar's own labels are emptied, or the name would stand there as well as in the title
        // view.
        SceneNavigationBar::crossDissolve(bar->titleLabel(), QString());
        SceneNavigationBar::crossDissolve(bar->subtitleLabel(), QString());
    } else {
        SceneNavigationBar::crossDissolve(bar->titleLabel(), name);
        if (description) SceneNavigationBar::crossDissolve(bar->subtitleLabel(), *description);
    }
    bar->setNeedsLayout();
}

void SceneViewController::viewWillAppear(bool animated) {
    showTitles();
    // Rows are read again at each appearance, because a cue may have been changed on the screen
    // opened from here.
    cueListTableView_->reloadData();
    if (isNewSystem()) {
        bottomBar_->setBackgroundColor(newSystemBackground);
        bottomBar_->setTintColor(newSystemBackground);
        view()->setBackgroundColor(newSystemBackground);
    } else {
        bottomBar_->setBackgroundColor(ui::Color::black());
    }
    std::weak_ptr<SceneViewController> weak = self();
    // Set at each appearance and not once at loading, so the remote's keys come back here after
    // another screen has set a callback of its own.
    RemoteControlServer::shared()->setCallback(
        foundation::guard(weak, [](SceneViewController& screen, const RemoteKey& key) { screen.handleRemoteKey(key); }), lifetime());
}

void SceneViewController::viewDidAppear(bool animated) {
    std::weak_ptr<SceneViewController> weak = self();
    // The observer exists only between appearing and disappearing, so a screen covered by another
    // does not answer a request to play.
    noteObject_ = foundation::NotificationCenter::defaultCenter().addObserver(
        playSceneFileNotification, lifetime(),
        foundation::guard(weak, [](SceneViewController& screen, const foundation::Notification&) { screen.startScene(); }));
}

void SceneViewController::viewDidDisappear(bool animated) {
    if (noteObject_) foundation::NotificationCenter::defaultCenter().removeObserver(noteObject_);
    noteObject_ = {};
}

// This covers each way out of the screen, also when a cue's settings or the player is pushed on
// top.
void SceneViewController::viewWillDisappear(bool animated) { saveScene(); }

void SceneViewController::saveScene() {
    if (scene) SceneSaving::save(*scene, *this);
}

// Dismisses the whole navigation stack and leaves the saving to viewWillDisappear, whereas close
// saves by itself first.
void SceneViewController::closeViewController() {
    if (const auto navigation = navigationController()) navigation->dismiss(true);
}

void SceneViewController::close() {
    saveScene();
    dismiss(true);
}

// The cue list.

int SceneViewController::numberOfRowsInSection(ui::TableView&, int) { return scene ? int(scene->listedCues().size()) : 0; }

std::shared_ptr<ui::TableViewCell> SceneViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(SCENE_NAME_IDENTIFIER, indexPath);
    const auto row = std::dynamic_pointer_cast<CueListTableViewCell>(cell);
    const auto cue = listedCue(scene.get(), indexPath.row());
    // A cell of another class, or a row without a cue, goes back to the table unfilled.
    if (!row || !cue) return cell;
    row->cueNameLabel()->setText(cue->listTitle());
    // The mode is set at each filling, since a reused cell may have last been shown in the other
    // mode.
    row->setShowsSelectionMark(isSelectingCue);
    std::weak_ptr<SceneViewController> weak = self();
    // The closure stays in the cell and may outlast the cue, so it holds it weakly; for a cue that
    // is gone the long press does nothing.
    std::weak_ptr<Cue> weakCue = cue;
    row->didLongTap = foundation::guard(weak, [weakCue](SceneViewController& screen) {
        foundation::ifLive(weakCue, [&](Cue& held) { screen.showCueActions(held.shared_from_this()); });
    });
    return row;
}

void SceneViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    if (isSelectingCue) {
        // The pick is stored in the cue and not only in the table, so it can be restored when the
        // mode is entered again.
        if (const auto cue = listedCue(scene.get(), indexPath.row())) cue->selected = true;
        return;
    }
    table.deselectRow(indexPath, true);
    // The cell travels as the sender, and prepareForSegue works back from it to the row and the
    // cue.
    if (scene) Segues::perform(*this, *this, Segues::storyboard, cueSegue, table.cellForRow(indexPath));
}

void SceneViewController::didDeselectRow(ui::TableView&, const ui::IndexPath& indexPath) {
    // Outside the skip mode a deselected row says nothing about the cue's mark, so the mark is
    // left alone.
    if (!isSelectingCue) return;
    if (const auto cue = listedCue(scene.get(), indexPath.row())) cue->selected = false;
}

void SceneViewController::moveRowAt(ui::TableView&, const ui::IndexPath& from, const ui::IndexPath& to) {
    if (scene) scene->moveCue(from.row(), to.row());
}

void SceneViewController::commitEditingStyle(ui::TableView& table, ui::TableViewCellEditingStyle style, const ui::IndexPath& indexPath) {
    if (style != ui::TableViewCellEditingStyle::Delete || !scene) return;
    // The scene goes first: when rows are deleted, the table expects numberOfRowsInSection to give
    // the reduced count already.
    scene->removeCue(indexPath.row());
    table.deleteRows({indexPath}, ui::TableViewRowAnimation::Automatic);
}

void SceneViewController::prepareForSegue(const QString&, const std::shared_ptr<ui::ViewController>& destination, const std::any& sender) {
    // any_cast matches the exact type only, so the sender must hold a shared_ptr to the base cell
    // class; one to CueListTableViewCell would give null here.
    const auto* cell = std::any_cast<std::shared_ptr<ui::TableViewCell>>(&sender);
    const auto cueList = std::dynamic_pointer_cast<CueViewController>(destination);
    if (!cell || !*cell || !cueList) return;
    const auto indexPath = cueListTableView_->indexPathForCell(**cell);
    cueList->cue = indexPath ? listedCue(scene.get(), indexPath->row()) : nullptr;
}

// Modes.

void SceneViewController::refreshSelectionMarks() {
    // Only visible cells need this; the others get their mark in cellForRow when they scroll in.
    for (const auto& cell : cueListTableView_->visibleCells()) {
        if (const auto row = std::dynamic_pointer_cast<CueListTableViewCell>(cell)) row->setShowsSelectionMark(isSelectingCue);
    }
}

void SceneViewController::toggleEditing() {
    // The edit button reads "Cancel" in the skip mode, so this one handler has two jobs: it ends
    // the skip mode if that is on, and otherwise switches the table's editing on or off.
    const bool wasSkipping = isSelectingCue;
    if (wasSkipping) {
        editButton_->setTitle(Texts::edit);
        startWithCueButton_->setTitle(Texts::skipCues, ui::ControlStateNormal);
        startWithCueButton_->setHidden(false);
        // Cleared before the rows are deselected below, so that didDeselectRow would leave the
        // cues' marks as the user set them.
        isSelectingCue = false;
        cueListTableView_->setAllowsMultipleSelection(false);
        for (const auto& path : cueListTableView_->indexPathsForSelectedRows()) cueListTableView_->deselectRow(path, false);
        refreshSelectionMarks();
    }
    // Leaving either mode writes the scene: moves, deletions and skip marks reach its folder here.
    if (wasSkipping || cueListTableView_->isEditing()) saveScene();
    // The skip mode is a multiple selection outside the table's editing; ending it leaves the table as it is.
    if (!wasSkipping) cueListTableView_->setEditing(!cueListTableView_->isEditing(), true);
}

void SceneViewController::toggleCueSkipping() {
    if (isSelectingCue) {
        // Leaving goes through toggleEditing, which resets the buttons and saves. Callers that
        // want the mode off must therefore test isSelectingCue first, or this would switch it on.
        toggleEditing();
        return;
    }
    startWithCueButton_->setTitle(Texts::cancel, ui::ControlStateNormal);
    editButton_->setTitle(Texts::cancel);
    isSelectingCue = true;
    // Editing and skipping exclude each other. Moves and deletions made so far are saved before
    // the table leaves its editing.
    if (cueListTableView_->isEditing()) {
        saveScene();
        cueListTableView_->setEditing(false, true);
    }
    // This must come before the rows are selected below; in a single selection each selected row
    // would replace the one before.
    cueListTableView_->setAllowsMultipleSelection(true);
    refreshSelectionMarks();
    if (!scene) return;
    const auto cues = scene->listedCues();
    for (int row = 0; row < int(cues.size()); ++row) {
        const auto path = ui::IndexPath::forRow(row, 0);
        // The table's selection is rebuilt from the cues' marks, so earlier picks come back and
        // rows without a mark are cleared.
        if (cues[row]->selected) cueListTableView_->selectRow(path, false);
        else cueListTableView_->deselectRow(path, false);
    }
}

// Cue actions.

void SceneViewController::presentAlert(const QString& title, const QString& message, std::function<void()> onOK) {
    auto alert = ui::make<ui::AlertController>(title, message, ui::AlertController::Style::Alert);
    alert->addAction(ui::AlertAction::create(Texts::ok, ui::AlertAction::Style::Default, [onOK = std::move(onOK)](ui::AlertAction&) {
        // Without a continuation, OK only closes the alert.
        if (onOK) onOK();
    }));
    present(alert, true);
}

void SceneViewController::showCueActions(const std::shared_ptr<Cue>& cue) {
    auto alert = ui::make<ui::AlertController>(QString(), Texts::cueActionsMessage + cue->displayName(), ui::AlertController::Style::Alert);
    std::weak_ptr<Cue> weakCue = cue;
    std::weak_ptr<SceneViewController> weak = self();
    alert->addAction(ui::AlertAction::create(Texts::editTag, ui::AlertAction::Style::Default,
                                             foundation::guard(weak, [weakCue](SceneViewController& screen, ui::AlertAction&) {
                                                 // The alert is still on its way out while its action
                                                 // runs, and a second one cannot be presented over it
                                                 // reliably, so the tag editor waits for a later turn
                                                 // of the main queue.
                                                 screen.later([weakCue](SceneViewController& self) {
                                                     foundation::ifLive(weakCue, [&](Cue& held) { self.showTagEditor(held.shared_from_this()); });
                                                 });
                                             })));
    alert->addAction(ui::AlertAction::create(Texts::cancel, ui::AlertAction::Style::Cancel));
    later([alert](SceneViewController& screen) { screen.present(alert, true); });
}

void SceneViewController::showTagEditor(const std::shared_ptr<Cue>& cue) {
    auto alert = ui::make<TextFieldAlertController>(QString(), Texts::cueActionsMessage + cue->listTitle());
    alert->addTextField(cue->labelTag);
    std::weak_ptr<Cue> weakCue = cue;
    std::weak_ptr<SceneViewController> weak = self();
    // The alert owns the action, so a strong pointer to the alert inside it would keep both alive
    // for good.
    std::weak_ptr<TextFieldAlertController> weakAlert = alert;
    alert->addAction(ui::AlertAction::create(Texts::ok, ui::AlertAction::Style::Default, [weak, weakCue, weakAlert](ui::AlertAction&) {
        QString typed;
        foundation::ifLive(weakAlert, [&](TextFieldAlertController& editor) { typed = editor.firstText(); });
        // The tag is written even if the screen has gone by now; only the reload below needs the
        // screen. An empty field empties the tag.
        foundation::ifLive(weakCue, [&](Cue& held) { held.labelTag = typed; });
        foundation::ifLive(weak, [](SceneViewController& screen) {
            screen.later([](SceneViewController& self) { self.cueListTableView_->reloadData(); });
        });
    }));
    alert->addAction(ui::AlertAction::create(Texts::cancel, ui::AlertAction::Style::Cancel));
    present(alert, true);
}

// Keys.

const std::vector<SceneViewController::Command>& SceneViewController::keyCommandList() const {
    // Keyboard and remote share this list. It is static and serves all instances, so an action
    // takes the screen as its argument instead of capturing one.
    static const std::vector<Command> commands{{QStringLiteral("\r"), ui::KeyModifierNone, [](SceneViewController& screen) { screen.startSceneIfFront(); }}};
    return commands;
}

std::vector<std::shared_ptr<ui::KeyCommand>> SceneViewController::keyCommands() const {
    std::vector<std::shared_ptr<ui::KeyCommand>> keys;
    std::weak_ptr<const SceneViewController> weak = std::static_pointer_cast<const SceneViewController>(shared_from_this());
    for (const auto& command : keyCommandList()) {
        keys.push_back(std::make_shared<ui::KeyCommand>(
            command.input, command.flags, foundation::guard(weak, [action = command.action](const SceneViewController& screen, const ui::KeyCommand&) {
                // The method is const and can only hand on a const screen, while the actions
                // change it, hence the cast.
                action(const_cast<SceneViewController&>(screen));
            })));
    }
    return keys;
}

void SceneViewController::startSceneIfFront() {
    const auto navigation = navigationController();
    // isViewLoaded is asked first because view() would otherwise load the view just to find that
    // it has no window.
    if (!isViewLoaded() || !view()->window() || !navigation) return;
    // With the player or a cue's settings on top, or an alert open, the key does nothing here, so
    // it cannot start the scene a second time from behind.
    if (navigation->topViewController().get() != this || presentedViewController()) return;
    // In the skip mode the key only leaves the mode; it takes another press to start the scene.
    if (isSelectingCue) toggleCueSkipping();
    else startScene();
}

void SceneViewController::handleRemoteKey(const RemoteKey& remote) {
    std::weak_ptr<SceneViewController> weak = self();
    if (remote.isSceneMenu) {
        // The scene menu key needs no entry in the command list. It is queued on the main thread,
        // as are the listed commands, because the start works with views and alerts.
        foundation::DispatchQueue::main().async(foundation::guard(weak, [](SceneViewController& screen) { screen.startSceneIfFront(); }));
        return;
    }
    for (const auto& command : keyCommandList()) {
        // Input and modifiers must both match exactly, so return with a modifier held starts
        // nothing. The first match ends the search, and a key without a match is ignored.
        if (command.input != remote.input || command.flags != remote.flags) continue;
        foundation::DispatchQueue::main().async(foundation::guard(weak, [action = command.action](SceneViewController& screen) { action(screen); }));
        return;
    }
}

}  // namespace velkaro
