/*
 * Shows the inbox: a table of messages under a navigation bar with a search field, dressed for one
 * look. useLook stores the look and the colours and pictures drawn from it, and should come before
 * loadInLook, because viewDidLoad copies the look into built_ and builds the view's structure from
 * that copy. After that, layout passes place the search field and the insets, and the table asks
 * for its cells, which read style_, built_ and dataList. Scroll events go to the refresh control
 * and the navigation bar, and a tap on a selectable message calls didEndAction.
 */
#include "Velkaro/scenes/media/mail/email_list_scene_main_view_controller.h"

#include "Velkaro/scenes/media/mail/email_list_table_view_cell.h"
#include "Velkaro/uikit/image_helpers.h"
#include "Velkaro/uikit/table_row_taps.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/bars/bar_button_item.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/bars/search_bar.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/stack_view.h"

namespace velkaro {

using List = EmailListSceneMainViewController;

namespace {

const ui::Color editBlue(0, 0.478, 1);
const ui::Color backBlue(0.01, 0.47, 1.0);
const ui::Color selectedGrey(0.82, 0.82, 0.84);
constexpr double subtitleHeight = 20;

}  // namespace

// A call after the view has loaded changes the colours and pictures of cells configured from then
// on, and what the two install methods use. Row height, separators and toolbars stay as they were
// built.
void List::useLook(const EmailListLook& look, const ScreenLook& screenLook) {
    look_ = look;
    const ui::Image microphone =
        ui::Symbol::image(look.searchMicrophone, {.weight = look.searchEveryLayout ? ui::FontWeight::Medium : ui::FontWeight::Regular});
    style_ = RowStyle{screenLook.color(look.rowGrey), screenLook.color(selectedGrey),
                      screenLook.picture(QStringLiteral("icon_email_attachment")), screenLook.picture(microphone)};
}

// loading_ points at the caller's object, so it is set just for the load, during which viewDidLoad
// runs, and cleared straight after. A view that is already loaded is left as it is.
void List::loadInLook(const ScreenLook& screenLook) {
    if (isViewLoaded()) return;
    loading_ = &screenLook;
    loadViewIfNeeded();
    loading_ = nullptr;
}

void List::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    // Without a prior useLook the default, older look is built.
    built_ = look_.value_or(EmailListLook{});
    view()->addSubview(tableView);
    pinEdgesToSuperview(tableView);
    refreshControl->attach(tableView);
    // shared_from_this needs the controller to be owned by a shared_ptr already, so the view must
    // not be loaded from the constructor.
    refreshControl->addTarget(std::static_pointer_cast<List>(shared_from_this()), &List::refresh, ui::ControlEventValueChanged,
                              QStringLiteral("refresh:"));
    tableView->registerCell(EmailListTableViewCell::reuseIdentifier, [](const QString&) {
        return std::dynamic_pointer_cast<ui::TableViewCell>(ui::StoryboardRegistry::shared().loadNib(EmailListTableViewCell::nibName));
    });
    const auto self = std::static_pointer_cast<List>(shared_from_this());
    tableView->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
    tableView->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
    tableView->setRowHeight(built_->rowHeight);
    selectRowsOnTap(tableView);
    // A view loaded by other means than loadInLook has no screen look to draw from and stops here
    // with a plain working table. A later loadInLook does not add the rest, as it returns for a
    // loaded view.
    if (!loading_) return;

    const auto search = searchController->searchBar();
    search->setSearchBarStyle(ui::SearchBarStyle::Minimal);
    search->setPlaceholder(QStringLiteral("Search"));
    tableView->setSeparatorInset({0, built_->separatorLeftInset, 0, built_->separatorRightInset});
    if (built_->classicToolbar) {
        tableView->setBackgroundColor(shown().color(ui::Color::whiteColor()));
        view()->addSubview(bottomToolBar);
        pinLeftRightBottomToSuperview(bottomToolBar);
        // The list runs on under the bar, blurred as the phone's own toolbar blurs it.
        bottomToolBar->setBackgroundEffect(ui::BlurEffectStyle::SystemChromeMaterial);
        auto updated = ui::make<ui::Label>();
        updated->setText(EmailListLook::updatedText);
        updated->setFont(ui::Font::systemFont(12, ui::FontWeight::Light));
        updated->sizeToFit();
        auto picture = [&](const QString& name) {
            // AlwaysOriginal keeps the picture's own colours; otherwise the bar would tint it.
            return ui::BarButtonItem::withImage(shown().picture(name).withRenderingMode(ui::ImageRenderingMode::AlwaysOriginal));
        };
        // The flexible spaces share the free room, which puts the text between the two pictures.
        bottomToolBar->setItems({picture(QStringLiteral("email_bottom_left")), ui::BarButtonItem::flexibleSpace(),
                                 ui::BarButtonItem::withCustomView(updated), ui::BarButtonItem::flexibleSpace(),
                                 picture(QStringLiteral("email_bottom_right"))});
        if (const auto navigation = navigationController()) {
            navigation->navigationBar()->setBarTintColor(shown().color(ui::Color::whiteColor()));
        }
    }
    // forLook does not set this together with classicToolbar, so one load builds at most one of
    // the two arrangements.
    if (built_->subtitle) {
        const auto item = ui::navigationItem(*this);
        item->setSubtitle(EmailListLook::updatedText);
        auto subtitle = ui::make<ui::Label>(ui::Rect{0, 0, 200, subtitleHeight});
        subtitle->setText(EmailListLook::updatedText);
        subtitle->setFont(ui::Font::systemFont(14));
        subtitle->setTextColor(ui::Color::white(0.56));
        auto holder = ui::make<ui::View>(ui::Rect{0, 0, 20, 20});
        holder->addSubview(subtitle);
        item->setLargeSubtitleView(holder);
        bottomToolBar->setHidden(true);
        ui::setToolbarItems(*this, {ui::BarButtonItem::withImage(ui::Symbol::image(QStringLiteral("line.3.horizontal.decrease"))),
                                    ui::BarButtonItem::flexibleSpace(), item->searchBarPlacementBarButtonItem(),
                                    ui::BarButtonItem::flexibleSpace(),
                                    ui::BarButtonItem::withSystemItem(ui::BarButtonSystemItem::Compose)});
        header_ = ui::make<ui::View>();
        headerLine_ = ui::make<ui::View>();
        headerLine_->setBackgroundColor(ui::Color::white(0.9));
        header_->addSubview(headerLine_);
        // The header gets its size before the table takes it over.
        layoutHeader();
        tableView->setTableHeaderView(header_);
    }
}

// The line starts 16 points from the left and ends 20 from the right: at a width of 402 it is 366
// long and ends at 382.
void List::layoutHeader() {
    const double width = view()->bounds().size.width;
    headerLine_->setFrame({16, 0, width - 36, 1});
    header_->setFrame({0, 0, width, 1});
}

// The order counts: placing the search field can make the bar taller, so the safe area is read
// after it, and the top offset is taken after the new insets are set.
void List::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    if (style_ && built_) placeSearch();
    tableView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    tableView->setContentInset({view()->safeAreaInsets().top, 0, view()->safeAreaInsets().bottom, 0});
    // While the list rests at its top, each pass puts it back there, so a change of the bar's
    // height does not leave it partly scrolled.
    if (restsAtTop_) tableView->setContentOffset(tableView->minimumContentOffset());
    // When the width has changed, the header is resized and handed to the table again; an
    // unchanged width skips both.
    if (header_ && header_->frame().size.width != view()->bounds().size.width) {
        layoutHeader();
        tableView->setTableHeaderView(header_);
    }
}

void List::placeSearch() {
    const auto item = ui::navigationItem(*this);
    // Looks that do not set the field at every layout stop here once it is in place. The others go
    // on, so a microphone from a later useLook reaches the field at the next pass.
    if (!built_->searchEveryLayout && item->searchController()) return;
    // Has to be read before the controller is set, or it would be false each time. It limits the
    // container layout below to the first arrival; as this runs inside a layout pass, asking for
    // another one every time could go on without end.
    const bool arrives = item->searchController() != searchController;
    item->setSearchController(searchController);
    const auto search = searchController->searchBar();
    search->setBookmarkImage(style_->microphone);
    search->setShowsBookmarkButton(true);
    item->setHidesSearchBarWhenScrolling(true);
    // A field arriving under the titles makes the bar taller: the list's insets follow at once.
    if (const auto navigation = navigationController(); navigation && arrives) navigation->layoutContainer();
}

// Works from look_, not built_, so a call after a new useLook replaces the buttons. Without a look
// the bar is left alone.
void List::installRightButtons(const ScreenLook& shown) {
    if (!look_) return;
    const auto item = ui::navigationItem(*this);
    switch (look_->rightButtons) {
    case EmailListLook::RightButtons::symbols:
        item->setRightBarButtonItems({ui::BarButtonItem::withImage(ui::Symbol::image(QStringLiteral("ellipsis"))),
                                      ui::BarButtonItem::withTitle(QStringLiteral("Select"))});
        break;
    case EmailListLook::RightButtons::pictures: {
        auto stack = ui::make<ui::StackView>();
        stack->setAxis(ui::LayoutAxis::Horizontal);
        stack->setSpacing(8);
        stack->setAlignment(ui::StackViewAlignment::Center);
        stack->setDistribution(ui::StackViewDistribution::EqualSpacing);
        double width = 0, height = 0;
        for (const char* name : {"button_email_list_select", "button_email_list_more"}) {
            auto button = ui::make<ui::Button>(ui::ButtonType::Custom);
            button->setImage(shown.picture(QString::fromLatin1(name)).withRenderingMode(ui::ImageRenderingMode::AlwaysOriginal),
                             ui::ControlStateNormal);
            button->sizeToFit();
            width += button->frame().size.width;
            height = std::max(height, button->frame().size.height);
            stack->addArrangedSubview(button);
        }
        // The added 8 is the one gap between the two buttons: widths of 30 and 34 give 72. The
        // height is that of the taller button.
        stack->setFrame({0, 0, width + 8, height});
        item->setRightBarButtonItem(ui::BarButtonItem::withCustomView(stack));
        break;
    }
    case EmailListLook::RightButtons::edit: {
        auto edit = ui::BarButtonItem::withTitle(QStringLiteral("Edit"));
        edit->setTintColor(shown.color(editBlue));
        item->setRightBarButtonItem(edit);
        break;
    }
    }
}

// Can be called again, for instance after backButtonTitle has changed. The chevron is simply set
// anew, while the picture button is dressed and wrapped once and afterwards gets a new title and
// size.
void List::installBackButton(const ScreenLook& shown) {
    if (!look_) return;
    const auto item = ui::navigationItem(*this);
    if (look_->chevronBack) {
        item->setLeftBarButtonItem(ui::BarButtonItem::withImage(ui::Symbol::image(QStringLiteral("chevron.left"))));
        return;
    }
    leftButton->setTitle(backButtonTitle, ui::ControlStateNormal);
    // A superview means the button already sits in its container, so picture, colour, font and
    // insets from the first call stay.
    if (leftButton->superview()) {
        leftButton->sizeToFit();
        return;
    }
    leftButton->setImage(paddedWithInsets(shown.picture(look_->backPicture), {0, 0, 0, look_->backPictureRightPadding}),
                         ui::ControlStateNormal);
    leftButton->setTitleColor(shown.color(backBlue), ui::ControlStateNormal);
    leftButton->titleLabel()->setFont(ui::Font::systemFont(18));
    if (look_->backTitleInsets) leftButton->setTitleEdgeInsets(*look_->backTitleInsets);
    leftButton->sizeToFit();
    auto container = ui::make<ui::View>(ui::Rect{0, 0, 120, 44});
    container->addSubview(leftButton);
    // The constant is negative and moves the button right while its right edge stays at 120: -8
    // gives x 8 and width 112, -6 gives x 6 and width 114. This frame replaces the fitted one.
    leftButton->setFrame({-look_->backLeftConstant, 0, 120 + look_->backLeftConstant, 44});
    item->setLeftBarButtonItem(ui::BarButtonItem::withCustomView(container));
}

// Nothing is loaded anew; the pull springs back at once.
void List::refresh(ui::Control&) { refreshControl->endRefreshing(); }

int List::numberOfRowsInSection(ui::TableView&, int) { return emailListRowCount(useLoop, dataList.size()); }

std::optional<double> List::heightForRow(ui::TableView&, const ui::IndexPath&) {
    // Before the view has loaded there is no built_, and the default height of 100 answers.
    return built_ ? built_->rowHeight : EmailListLook{}.rowHeight;
}

std::shared_ptr<ui::TableViewCell> List::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(EmailListTableViewCell::reuseIdentifier, indexPath);
    const auto row = std::dynamic_pointer_cast<EmailListTableViewCell>(cell);
    // Without messages, a style or a loaded view, the cell goes back unfilled. The check for an
    // empty list also protects the modulo below.
    if (!row || dataList.empty() || !style_ || !built_) return cell;
    // Rows run through the messages over and over: with 3 messages, row 10 shows message 10 % 3 =
    // 1. Without looping the row is already below the size and stays unchanged.
    const EmailListMessage& message = dataList[static_cast<std::size_t>(indexPath.row()) % dataList.size()];
    if (built_->rowLeftSpace) row->leftSpace = *built_->rowLeftSpace;
    if (built_->rowTopSpace) row->topSpace = *built_->rowTopSpace;
    if (built_->rowDateFontSize) row->dateLabel->setFont(ui::Font::systemFont(*built_->rowDateFontSize));
    row->contentsLabel->setTextColor(style_->grey);
    row->dateLabel->setTextColor(style_->grey);
    row->titleLabel->setText(message.title);
    row->senderLabel->setText(message.sender);
    row->contentsLabel->setText(message.excerpt);
    row->dateLabel->setText(message.date);
    // Both marks are set for either value, because a reused cell still carries those of its
    // previous message.
    row->readView->setHidden(!message.read);
    row->attachmentView->setHidden(!message.attachment);
    row->attachmentView->setImage(style_->attachment);
    auto selected = ui::make<ui::View>();
    selected->setBackgroundColor(style_->selected);
    row->setSelectedBackgroundView(selected);
    // Runs once per cell, after the texts are in, and not again on reuse. The flag is set even
    // without a calibrateRow, so one assigned later does not reach cells already marked.
    if (!row->calibrated) {
        if (calibrateRow) calibrateRow(*row->contentView());
        row->calibrated = true;
    }
    // The spacings and texts set above take effect at the next layout, which a reused cell might
    // otherwise not get.
    row->setNeedsLayout();
    return cell;
}

// Clears both layers of the cell so that the table's own background shows behind the rows.
void List::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) {
    cell.setBackgroundColor(ui::Color::clear());
    cell.contentView()->setBackgroundColor(ui::Color::clear());
}

void List::didSelectRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    // Comes first so that the highlight fades for every tapped row, also for messages that are not
    // selectable.
    table.deselectRow(indexPath, true);
    if (dataList.empty()) return;
    const EmailListMessage& message = dataList[static_cast<std::size_t>(indexPath.row()) % dataList.size()];
    if (message.selectable && didEndAction) didEndAction();
}

void List::scrollViewDidScroll(ui::ScrollView& scrolled) {
    refreshControl->scrollViewDidScroll(scrolled);
    const auto navigation = navigationController();
    // While the list rests at its top, its offset is set by layout and not by a finger, so the bar
    // is not told of it. The refresh control above hears of every scroll.
    if (!navigation || restsAtTop_) return;
    const double before = navigation->navigationBar()->searchRowCollapse();
    navigation->navigationBar()->contentDidScroll(scrolled);
    // Most of the cost lies in the layout below, so it is skipped when this scroll left the search
    // row as it was.
    if (navigation->navigationBar()->searchRowCollapse() == before) return;
    // The list's insets follow the bar at once, so a release bounces to where the bar now ends.
    navigation->layoutContainer();
    view()->layoutIfNeeded();
}

void List::scrollViewDidEndDragging(ui::ScrollView& scrolled, bool willDecelerate) {
    // A list that is still coasting has not reached its final offset, so settling it here would
    // cut the movement short.
    if (!willDecelerate) settleSearchRow(scrolled);
}

// Asks the bar where the list should rest so that the search row does not stay half collapsed, and
// scrolls there animated. When the bar names no offset, the list stays where it is.
void List::settleSearchRow(ui::ScrollView& scrolled) {
    const auto navigation = navigationController();
    if (!navigation) return;
    if (const auto rest = navigation->navigationBar()->searchRowRestingOffset(scrolled.contentOffset()))
        scrolled.setContentOffset(*rest, true);
}

}  // namespace velkaro
