/*
 * Lists the opening scene's groups whose type matches the cue setting at `index`, with a tick on
 * the one the reference names. Loading the page filters the groups into filteredGroupSettings, and
 * the table then reads its rows from that vector, so a row number is also an index into it.
 * Tapping a row writes the group's name into the reference, while the detail button sends the
 * group through a segue to the page for its settings. selectedIndexPath links drawing and tapping:
 * it tells a tap which earlier tick to redraw.
 */
#include "Velkaro/settingeditors/group_setting_list_view_controller.h"

#include "Velkaro/cues/cue.h"
#include "Velkaro/model/group_setting.h"
#include "Velkaro/model/scene.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/model/value_settings.h"
#include "Velkaro/settingeditors/scene_navigation_bar.h"
#include "Velkaro/settingeditors/setting_list_view_controller.h"
#include "Velkaro/settingeditors/table_page.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/images/symbol.h"

namespace velkaro {

const QString GroupSettingListViewController::cellIdentifier = QStringLiteral("GroupSettingCell");
const QString GroupSettingListViewController::segueStoryboard = QStringLiteral("GroupSettingList");
const QString GroupSettingListViewController::groupSettingSegue = QStringLiteral("GroupSetting");
// Used both as the asset name and as the platform symbol name in GroupRowCell::setMarked, so a new
// value has to work in both lookups.
const QString GroupSettingListViewController::checkmarkImage = QStringLiteral("checkmark");
const QString GroupSettingListViewController::blankImage = QStringLiteral("checkmark_blank");

namespace {

// A group's row: the check mark picture before its name, the detail button at the end.
class GroupRowCell : public ui::TableViewCell {
public:
    static constexpr double markSize = 22;
    using ui::TableViewCell::TableViewCell;
    std::shared_ptr<ui::ImageView> mark;
    std::shared_ptr<ui::Label> nameLabel;
    std::shared_ptr<ui::Button> detailButton;
    // Set for each row by cellForRow; it may be empty, so the button's action checks it before
    // calling.
    std::function<void()> didTapDetail;

    void setMarked(bool marked) {
        const QString& name = marked ? GroupSettingListViewController::checkmarkImage : GroupSettingListViewController::blankImage;
        auto picture = ui::AssetCatalog::shared().image(name);
        // Without an asset of that name the platform's check mark stands in; the blank one is empty.
        if (picture.isNull() && marked) picture = ui::Symbol::image(name);
        // Assigned for unticked rows too, even when the picture is null, because a reused cell may
        // still show the tick of its former row.
        mark->setImage(picture);
    }

    void layoutSubviews() override {
        ui::TableViewCell::layoutSubviews();
        const auto b = contentView()->bounds();
        mark->setFrame({16, (b.height() - markSize) / 2, markSize, markSize});
        // The label fills the space between mark and button. In a content view 320 wide it starts
        // at 16 + 22 + 12 = 50 and is 320 - 94 = 226 wide, so it ends at 276, where the button
        // begins. The max keeps the width from going negative in a very narrow cell.
        nameLabel->setFrame({16 + markSize + 12, 0, std::max(0.0, b.width() - 16 - markSize - 12 - 44), b.height()});
        detailButton->setFrame({b.maxX() - 44, 0, 44, b.height()});
    }

    void prepareForReuse() override {
        ui::TableViewCell::prepareForReuse();
        // The old action holds the position of the row the cell showed before, so it is dropped
        // with that row.
        didTapDetail = nullptr;
    }

protected:
    void setUp() override {
        ui::TableViewCell::setUp();
        mark = ui::make<ui::ImageView>();
        mark->setContentMode(ui::ContentMode::ScaleAspectFit);
        contentView()->addSubview(mark);
        nameLabel = ui::make<ui::Label>();
        contentView()->addSubview(nameLabel);
        detailButton = ui::make<ui::Button>();
        detailButton->setImage(ui::Symbol::image(QStringLiteral("info.circle")), ui::ControlStateNormal);
        // The cell owns the button and the button owns its action, so a strong capture would form
        // a cycle and keep the cell alive. shared_from_this() needs an existing shared owner,
        // which is why this cannot move into a constructor.
        std::weak_ptr<GroupRowCell> weak = std::static_pointer_cast<GroupRowCell>(shared_from_this());
        detailButton->addAction([weak](ui::Control&) { if (auto self = weak.lock(); self && self->didTapDetail) self->didTapDetail(); },
                                ui::ControlEventTouchUpInside);
        contentView()->addSubview(detailButton);
    }
};

}  // namespace

std::shared_ptr<Setting> GroupSettingListViewController::editedSetting() const {
    // The size is cast to int so that the comparison stays signed. With three settings, indexes 0
    // to 2 pass, while -1 and 3 give null.
    if (!cue || index < 0 || index >= int(cue->settings.size())) return nullptr;
    return cue->settings[index];
}

std::shared_ptr<GroupReferenceSetting> GroupSettingListViewController::reference() const {
    const auto setting = editedSetting();
    // The cast gives null when the setting holds another kind of value. Otherwise the result
    // shares the setting's own object, so writing to its groupName edits the cue directly.
    return setting ? std::dynamic_pointer_cast<GroupReferenceSetting>(setting->settingType) : nullptr;
}

void GroupSettingListViewController::loadView() { tableView_ = TablePage::load(*this); }

void GroupSettingListViewController::viewDidLayoutSubviews() { TablePage::layout(*this, *tableView_); }

void GroupSettingListViewController::viewDidLoad() {
    tableView_->registerCell(cellIdentifier, [](const QString& identifier) -> std::shared_ptr<ui::TableViewCell> {
        return ui::make<GroupRowCell>(ui::TableViewCellStyle::Default, identifier);
    });
    TablePage::serve(*this, *tableView_);
    filteredGroupSettings.clear();
    const auto scene = SceneFileCoordinator::shared().openingScene;
    const auto named = reference();
    if (!scene || !named) return;
    // The list is filled once per load and keeps the scene's order. Without an opening scene or a
    // group reference it stays empty and the table has no rows.
    for (const auto& group : scene->groupSettings) {
        if (group->groupTypeID == named->groupTypeID) filteredGroupSettings.push_back(group);
    }
}

QString GroupSettingListViewController::subtitleText() const {
    const auto named = reference();
    if (!named) return {};
    // Depends on the list built in viewDidLoad. A matching group without a description, or with an
    // empty one, does not end the search; when no match supplies text, the reference's groupTypeID
    // is returned.
    for (const auto& group : filteredGroupSettings) {
        if (group->groupName != named->groupName) continue;
        if (const auto description = settingValue<TextSetting>(group->settings, QStringLiteral("Description"))) {
            if (!description->text.isEmpty()) return description->text;
        }
    }
    return named->groupTypeID;
}

void GroupSettingListViewController::viewWillAppear(bool animated) {
    const auto bar = SceneNavigationBar::of(*this);
    const auto setting = editedSetting();
    if (!bar || !setting) return;
    // A non-empty subName takes precedence over settingName as the title.
    SceneNavigationBar::crossDissolve(bar->titleLabel(), setting->subName.isEmpty() ? setting->settingName : setting->subName);
    SceneNavigationBar::crossDissolve(bar->subtitleLabel(), subtitleText());
}

std::shared_ptr<ui::TableViewCell> GroupSettingListViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    const auto row = std::static_pointer_cast<GroupRowCell>(table.dequeueReusableCell(cellIdentifier, indexPath));
    const auto& group = filteredGroupSettings.at(indexPath.row());
    row->nameLabel->setText(group->groupName);
    const auto named = reference();
    // The tick is decided by name, the only thing the reference stores about the chosen group
    // besides its type.
    const bool marked = named && named->groupName == group->groupName;
    row->setMarked(marked);
    // Recorded while the row is being drawn, so selectedIndexPath stays empty until a ticked row
    // has been served or a row has been tapped.
    if (marked) selectedIndexPath = indexPath;
    std::weak_ptr<GroupSettingListViewController> weak = std::static_pointer_cast<GroupSettingListViewController>(shared_from_this());
    const int position = indexPath.row();
    row->didTapDetail = [weak, position] { if (auto self = weak.lock()) self->openGroupSettings(position); };
    return row;
}

void GroupSettingListViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    if (indexPath.row() >= int(filteredGroupSettings.size())) return;
    const auto& group = filteredGroupSettings[indexPath.row()];
    // Has to come before the reload, because cellForRow reads the reference again to decide which
    // row gets the tick.
    if (const auto named = reference()) named->groupName = group->groupName;
    std::vector<ui::IndexPath> reloaded{indexPath};
    // With the tick on row 2 and a tap on row 5, rows 5 and 2 are reloaded. Tapping the ticked row
    // again reloads it alone, so no index path is listed twice.
    if (selectedIndexPath && *selectedIndexPath != indexPath) reloaded.push_back(*selectedIndexPath);
    table.reloadRows(reloaded, ui::TableViewRowAnimation::Automatic);
    table.deselectRow(indexPath, true);
    selectedIndexPath = indexPath;
}

void GroupSettingListViewController::openGroupSettings(int row) {
    if (row < 0 || row >= int(filteredGroupSettings.size())) return;
    // The group itself travels as the sender, and prepareForSegue takes it out again.
    Segues::perform(*this, *this, segueStoryboard, groupSettingSegue, filteredGroupSettings[row]);
}

void GroupSettingListViewController::prepareForSegue(const QString&, const std::shared_ptr<ui::ViewController>& destination,
                                                     const std::any& sender) {
    // The pointer form of any_cast gives null instead of throwing when the sender is something
    // else. The type must match exactly, so openGroupSettings has to pass a
    // std::shared_ptr<GroupSetting>.
    const auto* group = std::any_cast<std::shared_ptr<GroupSetting>>(&sender);
    if (const auto list = std::dynamic_pointer_cast<GroupSettingViewController>(destination); list && group) list->groupSetting = *group;
}

}  // namespace velkaro
