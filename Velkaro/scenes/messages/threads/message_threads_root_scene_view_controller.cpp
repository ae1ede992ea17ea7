/*
 * Fills the conversation list from a step and keeps it in place under the navigation bar.
 * setupList stores the look and the rows, then dresses the bar, the search field and the button
 * group, and cellForRow later dresses cells from those stored copies. Rows carry a running id,
 * which a cell's delete action hands back to deleteRow. The button group is a subview of the
 * navigation bar itself, so it goes on and off as the screen appears and disappears.
 */
#include "Velkaro/scenes/messages/threads/message_threads_root_scene_view_controller.h"

#include "Velkaro/model/language.h"
#include "Velkaro/scenes/messages/threads/message_threads_scene_table_view_cell.h"
#include "Velkaro/uikit/image_helpers.h"
#include "Velkaro/uikit/image_recoloring.h"
#include "Velkaro/uikit/table_row_taps.h"
#include "Velkaro/uikit/text_image.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/bars/search_bar.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/text_field.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

#include <algorithm>

namespace velkaro {

namespace {

const QString popupPicture = QStringLiteral("message_threads_popup_os27");
const QString filterSymbol = QStringLiteral("line.3.horizontal.decrease");
const QString searchPicture = QStringLiteral("messageThreads_search");
const QString disclosurePicture = QStringLiteral("messageThread_disclosure");
const QString systemChevron = QStringLiteral("chevron.right");
constexpr double separatorLeftInset = 82;
constexpr double groupSpacing = 20;
constexpr double groupRightInset = 16, groupTop = 8;
constexpr double microphoneExtraWidth = 7.0 / 3;
const ui::Color barTint(0, 0.5, 1, 1);
const ui::Color deleteRed(1, 0.23, 0.19, 1);
const ui::Color darkSeparator(50 / 255.0, 50 / 255.0, 53 / 255.0);

}  // namespace

// Builds the views once and gives them no look yet; colours, pictures and rows come with
// setupList. The button group is made here but joins no bar until placeButtonGroup runs.
void MessageThreadsRootSceneViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    tableView = ui::make<ui::TableView>();
    view()->addSubview(tableView);
    pinEdgesToSuperview(tableView);
    tableView->registerCell(MessageThreadsSceneTableViewCell::reuseIdentifier,
                            [](const QString&) { return ui::make<MessageThreadsSceneTableViewCell>(); });
    // shared_from_this gives the base controller type, so it is cast to this class first and from
    // there to the two table interfaces. The controller must already be owned by a shared_ptr.
    const auto self = std::static_pointer_cast<MessageThreadsRootSceneViewController>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
    tableView->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
    selectRowsOnTap(tableView);
    search = std::make_shared<ui::SearchController>();
    ui::navigationItem(*this)->setSearchController(search);

    btnEdit = ui::make<ui::Button>(ui::Rect{}, ui::ButtonType::Custom);
    btnSearch = ui::make<ui::Button>(ui::Rect{}, ui::ButtonType::Custom);
    barButtonView1 = ui::make<ui::StackView>();
    barButtonView1->setAxis(ui::LayoutAxis::Horizontal);
    barButtonView1->setDistribution(ui::StackViewDistribution::EqualSpacing);
    barButtonView1->setAlignment(ui::StackViewAlignment::Center);
    barButtonView1->setSpacing(groupSpacing);
    barButtonView1->addArrangedSubview(btnEdit);
    barButtonView1->addArrangedSubview(btnSearch);
}

// Copies the data without the ids, so a caller sees the rows as they stand after deletions.
std::vector<MessageThreadsData> MessageThreadsRootSceneViewController::dataList() const {
    std::vector<MessageThreadsData> shown;
    shown.reserve(rows_.size());
    for (const auto& row : rows_) shown.push_back(row.data);
    return shown;
}

// The step holds only references, while cells are dressed long after this call, so the look and
// the screen look are copied into members. The view has to be loaded first, because tableView is
// null until viewDidLoad has run.
void MessageThreadsRootSceneViewController::setupList(const MessageThreadsListStep& step) {
    loadViewIfNeeded();
    screenLook_ = step.screenLook;
    look_ = step.look;
    const ScreenLook& screen = step.screenLook;
    const Language& language = screen.language();
    ui::navigationItem(*this)->setTitle(language.messages());
    // A size the settings leave out keeps the field's present value: the default at first, or the
    // one an earlier set-up gave.
    if (step.settings.nameFontSize) nameFontSize = step.settings.nameFontSize.number();
    if (step.settings.messageFontSize) messageFontSize = step.settings.messageFontSize.number();

    // Every row shows the same chevron: drawn once for the look, not for each row scrolled in.
    disclosure_ = disclosureFor(screen);
    rows_.clear();
    // Ids go on counting across fillings. Three rows get 0, 1 and 2, and the next three get 3, 4
    // and 5, so a delayed delete of row 1 finds nothing after a refill.
    for (const auto& data : step.rows) rows_.push_back({data, nextRowId_++});
    tableView->setRowHeight(ui::TableView::automaticDimension);
    tableView->setEstimatedRowHeight(76);
    // The reload comes after the rows, the fonts and the chevron are stored, since fillCell reads
    // all of them.
    tableView->reloadData();

    if (const auto navigation = navigationController()) {
        const auto bar = navigation->navigationBar();
        bar->setTintColor(screen.color(barTint));
        // A dark look's bar is black under its white title: the older looks' own dark styling covers the
        // tint, and the newest looks' glass shows the black list.
        bar->setBarTintColor(screen.isDark() ? screen.color(ui::Color::black()) : screen.color(ui::Color::whiteColor(), 1 / 0.83));
    }
    tableView->setBackgroundColor(screen.color(screen.isDark() ? ui::Color::black() : ui::Color::whiteColor()));

    applyBarItems(step);
    applySearch(step);
    tableView->setSeparatorInset({0, separatorLeftInset, 0, step.look.separatorRightInset});
    tableView->setTableHeaderView(ui::make<ui::View>());
    // The items are made once; a repeated set-up finds them in place and keeps them.
    if (step.look.showsToolbar && ui::toolbarItems(*this).empty()) {
        ui::setToolbarItems(*this, {ui::navigationItem(*this)->searchBarPlacementBarButtonItem(), ui::BarButtonItem::flexibleSpace(),
                                    ui::BarButtonItem::withSystemItem(ui::BarButtonSystemItem::Compose)});
    }
    // Needs look_ as stored above, since it decides there whether the group belongs on the bar.
    placeButtonGroup();

    // Layout runs first so that the offset and the bar's frame read below are current. With bars
    // ending 150 points down, rest is -150: a list at -200 is pulled further down and stays, one
    // at -100 is moved to -150.
    tableView->layoutIfNeeded();
    // A list pulled down further than its resting place stays so; any other comes up to rest.
    restsUnderBars_ = tableView->contentOffset().y >= restingOffset();
    if (restsUnderBars_) tableView->setContentOffset({0, restingOffset()});
}

// Gives the content offset at which the first row starts right below the bars. Without a
// navigation controller the table's own inset stands in for them.
double MessageThreadsRootSceneViewController::restingOffset() const {
    const auto navigation = navigationController();
    if (!navigation) return -tableView->adjustedContentInset().top;
    // Where the bars end on screen, whatever the safe area beneath them says.
    const auto& bar = navigation->navigationBar();
    // The converted rectangle is in content coordinates and so moves with scrolling; taking the
    // offset off again leaves the distance on screen. At offset -100 a bar ending 150 points down
    // has maxY 50, and 50 + 100 gives 150, so the result is -150 at any scroll position.
    const ui::Rect barInTable = bar->convertRect(bar->bounds(), tableView.get());
    return -(barInTable.maxY() - tableView->contentOffset().y);
}

void MessageThreadsRootSceneViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    // The bars reach their height once the screen is in its window and the search field has found
    // its bar, after the set-up: a resting list follows them until the performer drags it.
    if (restsUnderBars_ && screenLook_ && tableView->contentOffset().y != restingOffset()) {
        // Reached only when the offset differs from rest, so a settled list does not scroll again
        // on every layout pass.
        tableView->setContentOffset({0, restingOffset()});
    }
}

// Both sides of the bar are set in every case, to an item or to null, so nothing of an earlier
// look stays behind when the list is set up again.
void MessageThreadsRootSceneViewController::applyBarItems(const MessageThreadsListStep& step) {
    const ScreenLook& screen = step.screenLook;
    const auto item = ui::navigationItem(*this);
    switch (step.look.rightItem) {
    // The classic group is no bar item: placeButtonGroup lays it on the bar, and the item's place
    // is emptied for it.
    case ThreadsRightItem::buttonGroup: item->setRightBarButtonItem(nullptr); break;
    case ThreadsRightItem::compose: item->setRightBarButtonItem(ui::BarButtonItem::withSystemItem(ui::BarButtonSystemItem::Compose)); break;
    case ThreadsRightItem::popupPicture: item->setRightBarButtonItem(ui::BarButtonItem::withImage(screen.picture(popupPicture))); break;
    case ThreadsRightItem::filterSymbol: item->setRightBarButtonItem(ui::BarButtonItem::withImage(ui::Symbol::image(filterSymbol))); break;
    }
    if (step.look.editItemWidth) {
        // The black only gives the letters their shape: as a template the image takes the bar's
        // tint. If no text image can be made, an empty one keeps the item and its width.
        const auto text = makeTextImage(ui::Font::systemFont(18, ui::FontWeight::Medium), ui::Color::black(), screen.language().edit());
        auto edit = ui::BarButtonItem::withImage(text ? text->withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate) : ui::Image());
        edit->setWidth(*step.look.editItemWidth);
        item->setLeftBarButtonItem(std::move(edit));
    } else {
        item->setLeftBarButtonItem(nullptr);
    }
    btnEdit->setHidden(!step.look.groupShowsFirst);
    // The first picture's name is read only when the button shows, so a look without an edit
    // button need not name one.
    if (step.look.groupShowsFirst) btnEdit->setImage(screen.picture(step.look.groupFirstPicture), ui::ControlStateNormal);
    btnSearch->setImage(screen.picture(step.look.groupSecondPicture), ui::ControlStateNormal);
}

void MessageThreadsRootSceneViewController::applySearch(const MessageThreadsListStep& step) {
    const ScreenLook& screen = step.screenLook;
    // This local is the search bar and hides the member of the same name, which is the search
    // controller.
    const auto& search = this->search->searchBar();
    search->setBackgroundColor(ui::Color::clear());
    search->setPlaceholder(screen.language().search());
    search->setBarTintColor(screen.color(ui::Color(0.8, 0.8, 0.8, 0.8)));
    const auto field = search->searchTextField();
    // The icon is swapped inside the field's existing left view, and only if that is an image
    // view; any other left view is kept.
    if (const auto glass = std::dynamic_pointer_cast<ui::ImageView>(field->leftView()))
        glass->setImage(step.look.systemSearchIcon ? ui::Symbol::image(ui::SearchBar::searchSymbolName) : screen.picture(searchPicture));
    // Looks with our own magnifying glass also get our own rounded field, and clipping keeps its
    // background inside the corners. With the system's icon the field keeps the background it has.
    if (!step.look.systemSearchIcon) {
        field->setBackgroundColor(screen.color(ui::Color::white(0.98)));
        field->layer()->setCornerRadius(10);
        field->setClipsToBounds(true);
    }

    const bool dark = screen.isDark();
    std::shared_ptr<ui::View> microphone;
    switch (step.look.microphone) {
    case ThreadsMicrophone::none: break;
    case ThreadsMicrophone::picture: microphone = ui::make<ui::ImageView>(screen.picture(step.look.microphoneName)); break;
    case ThreadsMicrophone::symbol: {
        auto symbol = ui::make<ui::ImageView>(ui::Symbol::image(step.look.microphoneName, {17, ui::FontWeight::Medium}));
        // The symbol has no colour of its own here: white on a dark screen, middle grey on a light
        // one.
        symbol->setTintColor(dark ? ui::Color::whiteColor() : ui::Color::white(0.5));
        microphone = symbol;
        break;
    }
    case ThreadsMicrophone::templatePicture: {
        auto picture = ui::make<ui::ImageView>(screen.picture(step.look.microphoneName).withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate));
        picture->setTintColor(dark ? ui::Color::whiteColor() : ui::Color::black());
        const ui::Size size = picture->image().size();
        picture->setFrame({0, 0, size.width, size.height});
        // The picture sits at the left of a wider plain view, so the extra width becomes a gap
        // after it: a picture 15 points wide gets a view of about 17.3.
        microphone = ui::make<ui::View>(ui::Rect{0, 0, size.width + microphoneExtraWidth, size.height});
        microphone->addSubview(picture);
        break;
    }
    }
    if (!microphone) return;
    // Only a bare image view is sized here to its picture. The template picture is wrapped in a
    // plain view, so this cast gives null and its wider frame stays.
    if (const auto picture = std::dynamic_pointer_cast<ui::ImageView>(microphone)) {
        const ui::Size size = picture->image().size();
        picture->setFrame({0, 0, size.width, size.height});
        picture->setContentMode(ui::ContentMode::Center);
    }
    field->setRightView(microphone);
    field->setRightViewMode(ui::TextFieldViewMode::Always);
}

// Starts by taking the group off, so setupList and viewWillAppear can both call it without piling
// up constraints. For a look with another right item, or without a navigation controller, it ends
// there and the group stays off.
void MessageThreadsRootSceneViewController::placeButtonGroup() {
    removePlacementConstraints(*barButtonView1);
    barButtonView1->removeFromSuperview();
    const auto navigation = navigationController();
    if (!navigation || look_.rightItem != ThreadsRightItem::buttonGroup) return;
    const auto bar = navigation->navigationBar();
    bar->addSubview(barButtonView1);
    // Otherwise the constraints derived from the group's frame would clash with the two set below.
    barButtonView1->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto own = ui::anchors(barButtonView1), outer = ui::anchors(bar);
    // A negative constant moves the edge inwards: on a bar 390 points wide the group ends at 374.
    activate(own.right.constraintEqualTo(outer.right, -groupRightInset));
    activate(own.top.constraintEqualTo(outer.top, groupTop));
}

void MessageThreadsRootSceneViewController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    tableView->setScrollIndicatorInsets(tableView->contentInset());
    // Before the first set-up look_ still holds its defaults, whose right item is the button
    // group, so without this check buttons with no pictures would land on the bar.
    if (screenLook_) placeButtonGroup();
}

// The navigation bar is shared with the other screens of its controller, so a group left on it
// would show over the next one. viewWillAppear puts it back.
void MessageThreadsRootSceneViewController::viewWillDisappear(bool animated) {
    ui::ViewController::viewWillDisappear(animated);
    removePlacementConstraints(*barButtonView1);
    barButtonView1->removeFromSuperview();
}

std::shared_ptr<ui::TableViewCell> MessageThreadsRootSceneViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(MessageThreadsSceneTableViewCell::reuseIdentifier, indexPath);
    const auto row = std::dynamic_pointer_cast<MessageThreadsSceneTableViewCell>(cell);
    // An index outside the rows gives back the cell undressed instead of reading past the end of
    // the vector.
    if (!row || indexPath.row() < 0 || indexPath.row() >= static_cast<int>(rows_.size())) return cell;
    fillCell(*row, rows_[static_cast<std::size_t>(indexPath.row())]);
    return cell;
}

// Picks one of three chevrons: the system symbol tinted, the picture in its own colours, or the
// picture tinted.
ui::Image MessageThreadsRootSceneViewController::disclosureFor(const ScreenLook& screen) {
    const auto style = MessageThreadsRowStyle::forLook(screen.look(), screen.isDark());
    if (style.systemChevron) {
        const auto chevron = ui::Symbol::image(systemChevron, {17, ui::FontWeight::Semibold});
        // The tint is read without a check, so a style that sets systemChevron must set
        // chevronTint too.
        return tintedImage(scaledDownToFit(chevron, 13, 14), ui::Color::white(*style.chevronTint));
    }
    if (!style.chevronTint) return screen.picture(disclosurePicture);
    // Tinted as drawn, then calibrated as a whole.
    return screen.picture(tintedImage(screen.rawPicture(disclosurePicture), ui::Color::white(*style.chevronTint)));
}

// Dresses a new or recycled cell for one row. It reads screenLook_ unchecked, which holds because
// setupList stores the look before it adds any row.
void MessageThreadsRootSceneViewController::fillCell(MessageThreadsSceneTableViewCell& cell, const Row& row) const {
    const ScreenLook& screen = *screenLook_;
    const bool dark = screen.isDark();
    const auto style = MessageThreadsRowStyle::forLook(screen.look(), dark);
    // A look that gives no spacing leaves the cell's own values in force; the same goes for the
    // picture size below.
    if (look_.topSpace) cell.topSpace = *look_.topSpace;
    if (look_.rightSpace) cell.rightSpace = *look_.rightSpace;
    cell.unreadView->setBackgroundColor(screen.color(ui::Color::systemBlue()));
    cell.unreadView->setHidden(!row.data.isUnread);
    // A row without a picture sets an empty image, so a recycled cell does not show the last
    // conversation's.
    cell.iconView->setImage(row.data.image.value_or(ui::Image()));
    cell.nameField->setText(row.data.name);
    cell.messageField->setText(row.data.message);
    cell.dateField->setText(row.data.date);
    cell.nameField->setFont(ui::Font::systemFont(nameFontSize, ui::FontWeight::Semibold));
    cell.messageField->setFont(ui::Font::systemFont(messageFontSize));
    cell.nameField->setTextColor(dark ? screen.color(ui::Color::whiteColor()) : ui::Color::black());
    cell.messageField->setTextColor(screen.color(style.secondaryText));
    cell.dateField->setTextColor(screen.color(style.secondaryText));
    if (style.pictureSize) cell.iconSize = *style.pictureSize;
    cell.setBackgroundColor(screen.color(dark ? ui::Color::black() : ui::Color::whiteColor()));
    auto selected = ui::make<ui::View>();
    selected->setBackgroundColor(screen.color(ui::Color::white(style.selectedWhite)));
    cell.setSelectedBackgroundView(std::move(selected));
    cell.disclosureImageView->setImage(disclosure_);
    if (dark) cell.setSeparatorColor(screen.color(darkSeparator));
    cell.deleteButton->setBackgroundColor(screen.color(deleteRed));
    cell.deleteButton->setTitleColor(screen.color(ui::Color::whiteColor()), ui::ControlStateNormal);
    // The cell belongs to the table and the table to this controller, so a strong pointer in the
    // action would close a cycle and keep the list alive. The casts get a non-const pointer out of
    // this const method.
    const std::weak_ptr<MessageThreadsRootSceneViewController> weak =
        std::static_pointer_cast<MessageThreadsRootSceneViewController>(std::const_pointer_cast<ui::ViewController>(shared_from_this()));
    const auto lifetime = this->lifetime();
    // The action keeps the id and not the index: once a row above is deleted, this cell's old
    // index would name its neighbour.
    cell.deleteAction = [weak, lifetime, id = row.id] {
        // After the button's own handling has returned, as the swipe action's handler does.
        foundation::DispatchQueue::main().asyncAfter(0, foundation::guard(weak, [id](MessageThreadsRootSceneViewController& list) {
            list.deleteRow(id);
        }), lifetime);
    };
    // The spacing and size set above are plain fields that trigger no layout themselves.
    cell.setNeedsLayout();
}

// Looks the row up anew by its id. With ids 3, 4 and 5, deleting 4 removes index 1; row 5 then
// moves up to index 1 and is still found by its id.
void MessageThreadsRootSceneViewController::deleteRow(std::uint64_t rowId) {
    const auto found = std::ranges::find(rows_, rowId, &Row::id);
    if (found == rows_.end()) return;
    const int index = static_cast<int>(found - rows_.begin());
    // The row leaves rows_ before the table is told, because the table's row count comes from
    // rows_ and has to match the deletion. The index is taken beforehand, as erasing invalidates
    // the iterator.
    rows_.erase(found);
    tableView->deleteRows({{0, index}}, ui::TableViewRowAnimation::Automatic);
}

std::optional<ui::IndexPath> MessageThreadsRootSceneViewController::willSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    const auto cell = std::dynamic_pointer_cast<MessageThreadsSceneTableViewCell>(table.cellForRow(indexPath));
    if (!cell || !cell->showsDelete()) return indexPath;
    cell->setShowsDelete(false);
    // Returning no path refuses the selection, so didSelectRow and its callback do not run for a
    // tap that merely closes "Delete".
    return std::nullopt;
}

void MessageThreadsRootSceneViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    // Taking the selection off at once, animated, turns the selected background into a short
    // flash; the callback comes after it and may be unset.
    table.deselectRow(indexPath, true);
    if (didEndCallback) didEndCallback();
}

void MessageThreadsRootSceneViewController::scrollViewDidScroll(ui::ScrollView&) { barButtonView1->setAlpha(1); }

}  // namespace velkaro
