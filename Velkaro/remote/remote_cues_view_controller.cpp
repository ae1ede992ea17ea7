/*
 * Shows the receivers a KeyboardSender knows as table rows and opens the two remotes from pictures
 * below the table. Rows are never stored here: the table callbacks read sender->clients() afresh,
 * so the sender stays the one source of names and enabled states. A row tap flips the state in the
 * sender and redraws that row, while a change of clients comes back through
 * didClientChangeCallback and reloads the section. A presented remote hands its texts to the same
 * sender. Both sender and makeCentralManager are used in viewDidLoad, so a replacement must be set
 * before the view loads.
 */
#include "Velkaro/remote/remote_cues_view_controller.h"

#include "Velkaro/engine/player_assets.h"
#include "Velkaro/remote/remote_view_controller.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"

namespace velkaro {

const QString RemoteCuesTableViewCell::reuseIdentifier = QStringLiteral("Main");
const QString RemoteCuesTableViewCell::enabledImageName = QStringLiteral("icon_remote_cues_green");
const QString RemoteCuesTableViewCell::disabledImageName = QStringLiteral("icon_remote_cues_red");

namespace {

constexpr double iconSize = 28;
constexpr double inset = 16;
constexpr double pictureHeight = 120;

}  // namespace

RemoteCuesTableViewCell::RemoteCuesTableViewCell(const QString& identifier)
    : TableViewCell(ui::TableViewCellStyle::Default, identifier) {}

// show and layoutSubviews use icon and label without a null check, so this has to run before
// either of them.
void RemoteCuesTableViewCell::setUp() {
    TableViewCell::setUp();
    icon = ui::make<ui::ImageView>();
    contentView()->addSubview(icon);
    label = ui::make<ui::Label>();
    contentView()->addSubview(label);
}

// Sets text, image and flag together, so a reused cell keeps nothing of the row it showed before.
void RemoteCuesTableViewCell::show(const QString& name, bool enabled) {
    isEnabled = enabled;
    label->setText(name);
    icon->setImage(ui::Image(PlayerAssets::image(enabled ? enabledImageName : disabledImageName)));
}

void RemoteCuesTableViewCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const ui::Rect bounds = contentView()->bounds();
    icon->setFrame({inset, (bounds.height() - iconSize) / 2, iconSize, iconSize});
    // The label starts after the left inset, the icon and half an inset: 16 * 1.5 + 28 = 52. In a
    // content view 440 wide it gets 440 - 52 - 16 = 372; in a very narrow one the width stops at 0
    // instead of going negative.
    const double x = inset * 1.5 + iconSize;
    label->setFrame({x, 0, std::max(0.0, bounds.width() - x - inset), bounds.height()});
}

void RemoteCuesViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    sender->setCentralManager(makeCentralManager());
    // The sender may be the shared one and outlive this controller, so the callback holds it
    // weakly. The reload goes through the main queue, and tableView is checked because the
    // callback is installed before the table exists.
    sender->didClientChangeCallback = [weak = std::weak_ptr<ViewController>(shared_from_this())] {
        foundation::DispatchQueue::main().async([weak] {
            const auto self = std::static_pointer_cast<RemoteCuesViewController>(weak.lock());
            if (self && self->tableView) self->tableView->reloadSections({0}, ui::TableViewRowAnimation::Automatic);
        });
    };
    const auto& root = view();
    root->setBackgroundColor(ui::Color::whiteColor());
    tableView = ui::make<ui::TableView>(root->bounds());
    const auto self = std::static_pointer_cast<RemoteCuesViewController>(shared_from_this());
    tableView->setDataSource(self);
    tableView->setTableDelegate(self);
    tableView->registerCell(RemoteCuesTableViewCell::reuseIdentifier,
                            [](const QString& identifier) { return ui::make<RemoteCuesTableViewCell>(identifier); });
    root->addSubview(tableView);
    // The two pictures have no artwork of their own yet: plain tiles.
    keyboardView = ui::make<ui::ImageView>();
    keyboardView->setBackgroundColor(ui::Color::white(0.25));
    keypadView = ui::make<ui::ImageView>();
    keypadView->setBackgroundColor(ui::Color::white(0.4));
    addPictureTap(keyboardView, KeyboardRemoteViewController::storyboardIdentifier);
    addPictureTap(keypadView, KeypadRemoteViewController::storyboardIdentifier);
}

void RemoteCuesViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    // With 440 x 956 the table takes the upper 836 and the pictures start at y 836, each 220 wide.
    // Below a height of 120 the table shrinks to 0.
    const ui::Rect bounds = view()->bounds();
    const double half = bounds.width() / 2;
    tableView->setFrame({0, 0, bounds.width(), std::max(0.0, bounds.height() - pictureHeight)});
    keyboardView->setFrame({0, bounds.height() - pictureHeight, half, pictureHeight});
    keypadView->setFrame({half, bounds.height() - pictureHeight, half, pictureHeight});
}

void RemoteCuesViewController::addPictureTap(const std::shared_ptr<ui::ImageView>& picture, const QString& identifier) {
    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    // The identifier is copied into the action, which runs long after this call. Reacting to Ended
    // alone keeps the other recognizer states from presenting a remote.
    tap->addAction(lifetime(), [weak = std::weak_ptr<ViewController>(shared_from_this()), identifier](ui::GestureRecognizer& recognizer) {
        const auto self = std::static_pointer_cast<RemoteCuesViewController>(weak.lock());
        if (self && recognizer.state() == ui::GestureRecognizerState::Ended) self->presentRemote(identifier);
    });
    picture->addGestureRecognizer(tap);
    picture->setUserInteractionEnabled(true);
    view()->addSubview(picture);
}

void RemoteCuesViewController::presentRemote(const QString& identifier) {
    std::shared_ptr<RemoteViewController> remote;
    if (identifier == KeyboardRemoteViewController::storyboardIdentifier) remote = ui::make<KeyboardRemoteViewController>();
    else if (identifier == KeypadRemoteViewController::storyboardIdentifier) remote = ui::make<KeypadRemoteViewController>();
    // An identifier that names neither remote presents nothing.
    if (!remote) return;
    // The remote holds the sender weakly, so an open remote does not keep it alive; texts typed
    // after the sender has gone are dropped.
    remote->send = [weak = std::weak_ptr<KeyboardSender>(sender)](const QString& text) {
        if (const auto alive = weak.lock()) alive->send(text, false);
    };
    remote->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
    present(remote, true);
}

int RemoteCuesViewController::numberOfRowsInSection(ui::TableView&, int) { return int(sender->clients().size()); }

std::shared_ptr<ui::TableViewCell> RemoteCuesViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(RemoteCuesTableViewCell::reuseIdentifier, indexPath);
    const auto clients = sender->clients();
    const auto row = std::dynamic_pointer_cast<RemoteCuesTableViewCell>(cell);
    // The client list can shrink before the queued reload reaches the table, so a row past its end
    // returns the cell without filling it.
    if (row && indexPath.row() >= 0 && std::size_t(indexPath.row()) < clients.size()) {
        const auto& client = clients[std::size_t(indexPath.row())];
        row->show(client->name, client->isEnabled);
    }
    return cell;
}

void RemoteCuesViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    // A local copy of the list, so the reference to the client stays valid while setEnabled runs.
    const auto clients = sender->clients();
    if (indexPath.row() < 0 || std::size_t(indexPath.row()) >= clients.size()) return;
    const auto& client = clients[std::size_t(indexPath.row())];
    sender->setEnabled(client, !client->isEnabled);
    table.reloadRows({indexPath}, ui::TableViewRowAnimation::Automatic);
}

}  // namespace velkaro
