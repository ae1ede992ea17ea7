/*
 * Builds the views of a mail message once and places them by hand on each layout pass. loadInLook
 * keeps the look and lends the screen look while the view loads; viewDidLoad makes the views and
 * has them arranged for the phone or the iPad. Each layout pass then measures labels and pictures
 * and stacks them from the top down, taking the separators in the order they were made. Scrolling
 * the phone's page moves the bar's title in as the message's own title leaves. Label colours and
 * the back item are applied by separate calls, which need the view to be loaded first.
 */
#include "Velkaro/scenes/media/mail/email_main_view_controller.h"

#include "Velkaro/scenes/media/mail/email26_title_view.h"
#include "Velkaro/scenes/media/mail/mail_bar_items.h"
#include "Velkaro/uikit/gradient_view.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr double sideInset = 20;
constexpr double pageSpacing = 16;
constexpr double headerHeight = 64;
constexpr double summaryHeight = 36;
constexpr double gradientHeight = 8;
constexpr double labelToPicture = 4;
// Height of the badge, its least width, and twice its corner radius.
constexpr double backBadgeSide = 20;
// Room either side of a badge's text when it is wider than the round badge.
constexpr double backBadgePadding = 12;

const QString toText = QStringLiteral("To:");

std::shared_ptr<ui::Label> makeLabel(const ui::Font& font) {
    auto label = ui::make<ui::Label>();
    label->setFont(font);
    return label;
}

// The picture's height at a width, keeping its proportions; none without a picture.
double pictureHeight(const ui::ImageView& view, double width) {
    const ui::Size size = view.image().size();
    // The size tests also keep the division below from a zero width. A 300 by 200 picture at width
    // 150 gives 150 × 200 / 300 = 100.
    if (view.image().isNull() || view.isHidden() || size.width <= 0 || size.height <= 0) return 0;
    return width * size.height / size.width;
}

}  // namespace

// look_ is replaced even when the view is already loaded, while built_ keeps the look the view was
// drawn in. A second call therefore rebuilds nothing and reaches only code that still reads look_,
// such as the title inset in installBackButton.
void EmailMainViewController::loadInLook(const EmailLook& look, const ScreenLook& screenLook) {
    look_ = look;
    if (isViewLoaded()) return;
    // The pointer borrows the caller's object just for the load, during which viewDidLoad runs. It
    // is cleared right after, so shown() must not be called from layout, scrolling or any later
    // method.
    loading_ = &screenLook;
    loadViewIfNeeded();
    loading_ = nullptr;
}

void EmailMainViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    // Fixes the look for as long as the view lives, as layout reads built_ and not look_. A view
    // loaded without loadInLook falls back to the defaults, which are the classic layout.
    built_ = look_.value_or(EmailLook{});
    scrollView = ui::make<ui::ScrollView>();
    headerView = ui::make<ui::View>();
    titleLabel = makeLabel(ui::Font::systemFont(24, built_->titleWeight));
    userIconImageView = ui::make<CircleImageView>();
    senderLabel = makeLabel(ui::Font::systemFont(16, ui::FontWeight::Semibold));
    dateLabel = makeLabel(ui::Font::systemFont(14));
    receiverLabel = makeLabel(ui::Font::systemFont(14));
    toLabel = makeLabel(ui::Font::systemFont(14));
    toLabel->setText(toText);
    contentScrollView = ui::make<ui::ScrollView>();
    contentView = ui::make<ui::View>();
    contentLabel = makeLabel(ui::Font::systemFont(17));
    contentImageView = ui::make<ui::ImageView>();
    contentImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    attachImageView = ui::make<ui::ImageView>();
    centerTitleLabel = ui::make<ui::Label>();
    bottomToolBar = ui::make<ui::Toolbar>();
    ipadReplyButton = ui::make<ui::ImageView>();
    // shown() dereferences loading_ without a test, so pictures can be fetched only when the load
    // came through loadInLook.
    if (loading_) {
        attachImageView->setImage(shown().picture(QStringLiteral("icon_email_attachment")));
        ipadReplyButton->setImage(shown().picture(QStringLiteral("ipados26_mail_reply_blue")));
    }
    view()->addSubview(scrollView);
    // Without a screen look the labels and image views exist, so their text and pictures can be
    // set, but they are not arranged. No separator is made either, which is how
    // viewDidLayoutSubviews knows to leave the page alone.
    if (!loading_) return;
    if (built_->layout == EmailLayout::pad26) {
        layoutForIPad();
        return;
    }
    setupNavigationItems();
    buildPhoneLayout();
}

// Makes a line and records it, leaving the caller to add it to a parent. The layout methods find
// lines by their position in separators_, so the order of these calls must match the order in
// which the lines are placed.
std::shared_ptr<ui::View> EmailMainViewController::separator(const ui::Color& color) {
    auto line = ui::make<ui::View>();
    line->setBackgroundColor(shown().color(color));
    separators_.push_back(line);
    return line;
}

// Arranges the views for either phone layout. The classic one gets its own bottom toolbar and a
// gradient at the top; phone26 hands its items to the navigation controller's toolbar and gets a
// summary bar. layoutPhonePage later tells them apart partly by whether gradient_ or summaryBar_
// is set.
void EmailMainViewController::buildPhoneLayout() {
    const bool newest = built_->layout == EmailLayout::phone26;
    if (newest) {
        ui::ToolbarItems items;
        for (const char* name : {"trash", "folder", "arrowshape.turn.up.left"}) items.push_back(symbolItem(name));
        items.push_back(ui::BarButtonItem::flexibleSpace());
        items.push_back(symbolItem(QStringLiteral("square.and.pencil")));
        ui::setToolbarItems(*this, std::move(items));
    } else {
        view()->addSubview(bottomToolBar);
        std::vector<std::shared_ptr<ui::BarButtonItem>> items;
        for (const char* name : {"icon_email_bottom_trash", "icon_email_bottom_folder", "icon_email_bottom_reply", "icon_email_bottom_compose"}) {
            // A space goes before each item but the first, so four icons make seven items and the
            // outer icons have no flexible space beside them.
            if (!items.empty()) items.push_back(ui::BarButtonItem::flexibleSpace());
            items.push_back(ui::BarButtonItem::withImage(shown().picture(QString::fromLatin1(name))));
        }
        bottomToolBar->setItems(items);
    }
    scrollView->setAlwaysBounceVertical(true);
    // shared_from_this needs the controller to be owned by a shared_ptr already; otherwise it
    // throws while the view loads.
    scrollView->setDelegate(std::dynamic_pointer_cast<ui::ScrollViewDelegate>(shared_from_this()));

    if (!newest) {
        const auto gradient = ui::make<GradientView>();
        gradient->calibration = shown().kit().calibration;
        gradient_ = gradient;
        scrollView->addSubview(gradient_);
    } else {
        summaryBar_ = ui::make<ui::View>();
        summaryLeft_ = ui::make<ui::ImageView>(shown().picture(QStringLiteral("icon_email_1message_os26")));
        summaryRight_ = ui::make<ui::ImageView>(shown().picture(built_->summarizeIcon));
        summaryBar_->addSubview(summaryLeft_);
        summaryBar_->addSubview(summaryRight_);
        scrollView->addSubview(summaryBar_);
        // Made before the header's line, so it is separators_[0] here and the header's line is
        // separators_[1].
        scrollView->addSubview(separator(built_->separatorColor));
    }
    scrollView->addSubview(headerView);
    scrollView->addSubview(separator(newest ? built_->separatorColor : ui::Color::white(2 / 3.0)));
    for (const auto& part : {std::static_pointer_cast<ui::View>(userIconImageView), std::static_pointer_cast<ui::View>(senderLabel),
                             std::static_pointer_cast<ui::View>(toLabel), std::static_pointer_cast<ui::View>(receiverLabel),
                             std::static_pointer_cast<ui::View>(dateLabel), std::static_pointer_cast<ui::View>(attachImageView)}) {
        headerView->addSubview(part);
    }
    scrollView->addSubview(titleLabel);
    contentScrollView->setShowsHorizontalScrollIndicator(false);
    contentScrollView->setShowsVerticalScrollIndicator(false);
    contentScrollView->setMaximumZoomScale(maximumBodyZoom);
    contentScrollView->setDelegate(std::dynamic_pointer_cast<ui::ScrollViewDelegate>(shared_from_this()));
    // Text and picture share contentView, the view returned by viewForZooming, so a pinch scales
    // both together.
    contentView->addSubview(contentLabel);
    contentView->addSubview(contentImageView);
    contentScrollView->addSubview(contentView);
    scrollView->addSubview(contentScrollView);
    centerTitleLabel->setFont(ui::Font::boldSystemFont(built_->centerTitleFontSize));
    centerTitleLabel->setTextAlignment(ui::TextAlignment::Center);
    // Stays hidden until updateCenterTitle finds the message's title scrolled off the page.
    centerTitleLabel->setHidden(true);
}

void EmailMainViewController::setupNavigationItems() {
    const auto item = ui::navigationItem(*this);
    const bool newest = built_->layout == EmailLayout::phone26;
    std::vector<std::shared_ptr<ui::BarButtonItem>> right;
    for (const char* name : {"chevron.down", "chevron.up"}) {
        right.push_back(newest ? ui::BarButtonItem::withImage(ui::Symbol::image(QString::fromLatin1(name)))
                               : squareImageItem(ui::Symbol::image(QString::fromLatin1(name), {.pointSize = 24}), 24));
    }
    item->setRightBarButtonItems(right);
    // In phone26 the title view is also given the label through titleView. The classic holder is a
    // plain view, so layoutPhonePage centres the label in it by hand.
    if (newest) {
        auto title = ui::make<Email26TitleView>(ui::Rect{0, 0, 2000, 44});
        title->titleView = centerTitleLabel;
        title->addSubview(centerTitleLabel);
        item->setTitleView(title);
    } else {
        auto title = ui::make<ui::View>(ui::Rect{0, 0, 1000, 44});
        title->addSubview(centerTitleLabel);
        item->setTitleView(title);
    }
}

// Replaces the fonts set in viewDidLoad, so the title is bold at 26 whatever titleWeight says,
// then builds the top bar and the message column. The body goes straight into the column and not
// into contentScrollView, so it does not zoom in this layout.
void EmailMainViewController::layoutForIPad() {
    senderLabel->setFont(ui::Font::systemFont(17, ui::FontWeight::Semibold));
    toLabel->setFont(ui::Font::systemFont(15));
    receiverLabel->setFont(toLabel->font());
    dateLabel->setFont(ui::Font::systemFont(15));
    titleLabel->setFont(ui::Font::boldSystemFont(26));
    contentLabel->setFont(ui::Font::systemFont(17));

    auto search = ui::make<ui::VisualEffectView>(
        built_->padSearchBlur ? ui::BlurEffect::withStyle(ui::BlurEffectStyle::SystemThinMaterialLight) : nullptr,
        ui::Rect{0, 0, 240, 44});
    if (built_->padSearchBlur) {
        search->layer()->setCornerRadius(20);
        search->setClipsToBounds(true);
    }
    const auto searchIcon = templateIconView(shown(), QStringLiteral("ipados26_mail_search_icon"), 19);
    const auto dictation = templateIconView(shown(), QStringLiteral("ipados26_mail_dictation_icon"), 21);
    auto searchText = makeLabel(ui::Font::systemFont(17));
    searchText->setText(QStringLiteral("Search"));
    searchText->setTextColor(ui::Color::white(0.24, 0.6));
    // The text must have its size before the frames below are worked out, as they read its width
    // and height.
    searchText->sizeToFit();
    const auto content = search->contentView();
    // Half of the field's height of 44. Each part is centred by taking off half its own height,
    // and the dictation icon ends at 240 - 14 = 226.
    const double middle = 22;
    searchIcon->setFrame({16, middle - searchIcon->frame().size.height / 2, searchIcon->frame().size.width, searchIcon->frame().size.height});
    searchText->setFrame({searchIcon->frame().maxX() + 7, middle - searchText->frame().size.height / 2, searchText->frame().size.width,
                          searchText->frame().size.height});
    dictation->setFrame({240 - 14 - dictation->frame().size.width, middle - dictation->frame().size.height / 2,
                         dictation->frame().size.width, dictation->frame().size.height});
    for (const auto& part : {std::static_pointer_cast<ui::View>(searchIcon), std::static_pointer_cast<ui::View>(searchText), std::static_pointer_cast<ui::View>(dictation)}) content->addSubview(part);

    auto toolbar = ui::make<ui::Toolbar>();
    toolbar->setBarTintColor(ui::Color::clear());
    toolbar->setTranslucent(true);
    const ui::Color ink = ui::Color::black();
    std::vector<std::shared_ptr<ui::BarButtonItem>> items{
        scaledTemplateItem(shown(), QStringLiteral("ipados26_mail_fullscreen_arrows"), ink), ui::BarButtonItem::fixedSpace(6),
        scaledTemplateItem(shown(), QStringLiteral("ipados26_mail_compose_icon"), ink), ui::BarButtonItem::fixedSpace(6),
        boldSymbolItem(QStringLiteral("chevron.down")), boldSymbolItem(QStringLiteral("chevron.up")), ui::BarButtonItem::flexibleSpace()};
    for (const char* name : {"ipados26_mail_reply_icon", "ipados26_mail_replyall_icon", "ipados26_mail_forward_icon",
                             "ipados26_mail_archive_icon", "ipados26_mail_folder_icon"}) {
        items.push_back(scaledTemplateItem(shown(), QString::fromLatin1(name), ink));
    }
    // Together with the flexible space after the arrows, this one sets the reply group apart from
    // the icons on its left and the search field on its right.
    items.push_back(ui::BarButtonItem::flexibleSpace());
    items.push_back(ui::BarButtonItem::withCustomView(search));
    toolbar->setItems(items);
    padToolbar_ = toolbar;
    view()->addSubview(toolbar);

    scrollView->setAlwaysBounceVertical(true);
    scrollView->setShowsVerticalScrollIndicator(false);
    column_ = ui::make<ui::View>();
    scrollView->addSubview(column_);
    headerView->addSubview(userIconImageView);
    for (const auto& part : {std::static_pointer_cast<ui::View>(senderLabel), std::static_pointer_cast<ui::View>(toLabel),
                             std::static_pointer_cast<ui::View>(receiverLabel), std::static_pointer_cast<ui::View>(dateLabel),
                             std::static_pointer_cast<ui::View>(attachImageView)}) {
        headerView->addSubview(part);
    }
    column_->addSubview(headerView);
    // The only separator of this layout, which is why layoutPadPage takes separators_.front().
    column_->addSubview(separator(ui::Color::white(0.82)));
    for (const auto& label : {titleLabel, contentLabel}) {
        // Zero lets the labels wrap to as many lines as they need; layoutPadPage then moves
        // everything below down by the measured height.
        label->setNumberOfLines(0);
        label->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
        column_->addSubview(label);
    }
    column_->addSubview(contentImageView);
    ipadReplyButton->setContentMode(ui::ContentMode::ScaleAspectFit);
    column_->addSubview(ipadReplyButton);
}

void EmailMainViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    // Separators are made only while a layout is being arranged. With none, padToolbar_ and
    // column_ are still null and layoutPadPage would dereference them.
    if (!built_ || separators_.empty()) return;
    if (built_->layout == EmailLayout::pad26) {
        layoutPadPage();
    } else {
        layoutPhonePage();
    }
}

// Measures a label and caps its width at the room given: a label that wants 250 in a room of 200
// gets 200. Negative room counts as 0, while the height is returned as measured.
ui::Size EmailMainViewController::fitted(const ui::Label& label, double width) const {
    const ui::Size size = label.sizeThatFits({std::max(0.0, width), 0});
    return {std::min(std::max(0.0, width), size.width), size.height};
}

void EmailMainViewController::layoutHeaderRow(double width, double height, double iconLeft, double stackSpacing, double textGap) {
    const double side = built_->layout == EmailLayout::pad26 ? 50 : built_->userIconSide;
    const double middle = height / 2;
    userIconImageView->setFrame({iconLeft, middle - side / 2, side, side});
    const double textLeft = iconLeft + side + textGap;
    // The iPad's column already has its margins, so the row runs to its edge; the phone's row
    // spans the screen and needs the inset here.
    const double right = built_->layout == EmailLayout::pad26 ? width : width - sideInset;
    const ui::Size date = fitted(*dateLabel, width / 2);
    // The date is measured first and sender and recipient get what is left. On a phone 390 wide,
    // with the icon at 20, textLeft is 20 + 36 + 8 = 64 and right is 370, so a date 60 wide leaves
    // 370 - 60 - 8 - 64 = 238.
    const double textRoom = right - date.width - 8 - textLeft;
    const ui::Size sender = fitted(*senderLabel, textRoom);
    const ui::Size to = fitted(*toLabel, textRoom);
    const double toRowHeight = std::max(to.height, fitted(*receiverLabel, textRoom).height);
    // Centres the two text rows as one block. With a sender 20 high, a spacing of 4 and a second
    // row of 18, the block is 42 high and starts at 32 - 21 = 11 in a header of 64.
    const double stackTop = middle - (sender.height + stackSpacing + toRowHeight) / 2;
    senderLabel->setFrame({textLeft, stackTop, sender.width, sender.height});
    const double toTop = stackTop + sender.height + stackSpacing;
    const double toSpacing = built_->layout == EmailLayout::pad26 ? 3 : 2;
    toLabel->setFrame({textLeft, toTop, to.width, toRowHeight});
    // Measured a second time because "To:" has now taken part of the room; the first measure
    // served only the row's height.
    const ui::Size receiver = fitted(*receiverLabel, textRoom - to.width - toSpacing);
    receiverLabel->setFrame({textLeft + to.width + toSpacing, toTop, receiver.width, toRowHeight});
    dateLabel->setFrame({right - date.width, senderLabel->frame().midY() - date.height / 2, date.width, date.height});
    const ui::Size mark = attachImageView->image().size();
    // On the iPad the mark hangs below the date; on the phone it is centred on the recipient's
    // row. Both frames must therefore be set before this line.
    const double markTop = built_->layout == EmailLayout::pad26 ? dateLabel->frame().maxY() + 6 : receiverLabel->frame().midY() - mark.height / 2;
    attachImageView->setFrame({right - mark.width, markTop, mark.width, mark.height});
}

// Stacks the page with a running y, each block starting where the one before it ended, so a longer
// title pushes the body down. It runs again on every layout pass and must give the same result for
// the same content.
void EmailMainViewController::layoutPhonePage() {
    const ui::Rect bounds = view()->bounds();
    const double width = bounds.size.width;
    double pageBottom = bounds.size.height;
    if (built_->layout == EmailLayout::classic) {
        const double barHeight = ui::Toolbar::barHeight;
        // The page ends where the classic toolbar begins. In a view 844 high with a bottom inset
        // of 34, that is 810 less the bar's height.
        const double top = bounds.size.height - view()->safeAreaInsets().bottom - barHeight;
        bottomToolBar->setFrame({0, top, width, barHeight});
        pageBottom = top;
    }
    scrollView->setFrame({0, 0, width, pageBottom});
    // The top inset is set by hand on the next line; an automatic adjustment as well would count
    // the safe area twice.
    scrollView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
    scrollView->setContentInset({view()->safeAreaInsets().top, 0, 0, 0});

    double y = 0;
    const double line = built_->separatorThickness;
    if (gradient_) {
        gradient_->setFrame({0, y, width, gradientHeight});
        y += gradientHeight + pageSpacing;
    }
    // Walks separators_ in the order of creation: the summary's line if there is one, then the
    // header's.
    std::size_t next = 0;
    if (summaryBar_) {
        summaryBar_->setFrame({0, y, width, summaryHeight});
        const ui::Size left = summaryLeft_->image().size(), right = summaryRight_->image().size();
        summaryLeft_->setFrame({sideInset, (summaryHeight - left.height) / 2, left.width, left.height});
        summaryRight_->setFrame({width - sideInset - right.width, (summaryHeight - right.height) / 2, right.width, right.height});
        y += summaryHeight;
        separators_[next++]->setFrame({sideInset, y, width - 2 * sideInset, line});
        y += line;
    }
    headerView->setFrame({0, y, width, headerHeight});
    layoutHeaderRow(width, headerHeight, sideInset, 4, 8);
    y += headerHeight;
    // Under a summary bar the header's line stops short on both sides; otherwise it runs to the
    // right edge. At width 390 it is 350 or 370 long.
    const double separatorRight = summaryBar_ ? sideInset : 0;
    separators_[next]->setFrame({sideInset, y, width - sideInset - separatorRight, line});
    y += line + pageSpacing;

    const ui::Size title = fitted(*titleLabel, width - sideInset);
    titleLabel->setFrame({sideInset, y, width - sideInset, title.height});
    y += title.height + pageSpacing;

    const ui::Size body = fitted(*contentLabel, width - 2 * sideInset);
    contentLabel->setFrame({sideInset, 0, width - 2 * sideInset, body.height});
    const ui::Size picture = contentImageView->image().size();
    // A picture is shrunk to the page but never enlarged. At width 390, one of 1200 by 800 becomes
    // 390 by 260, while one 200 wide stays 200.
    const double pictureWidth = contentImageView->image().isNull() ? 0 : std::min(width, picture.width);
    const double pictureTall = pictureHeight(*contentImageView, pictureWidth);
    contentImageView->setFrame({0, body.height + labelToPicture, pictureWidth, pictureTall});
    contentHeight_ = body.height + labelToPicture + pictureTall;
    const double zoom = contentScrollView->zoomScale();
    // A zoomed contentView keeps the frame the zoom gave it, since an unscaled one would undo the
    // pinch. The content size below is scaled instead: at zoom 2 a width of 390 becomes 780.
    if (zoom == 1) contentView->setFrame({0, 0, width, contentHeight_});
    contentScrollView->setFrame({0, y, width, contentHeight_});
    contentScrollView->setContentSize({width * zoom, contentHeight_ * zoom});
    scrollView->setContentSize({width, y + contentHeight_});
    // Insets and heights can change between passes, so an untouched page is put back to its top
    // each time. After the first drag the reader's place is kept.
    if (restsAtTop_) scrollView->setContentOffset(scrollView->minimumContentOffset());
    if (const auto holder = centerTitleLabel->superview(); holder && built_->layout == EmailLayout::classic) {
        centerTitleLabel->sizeToFit();
        const ui::Size size = centerTitleLabel->frame().size;
        const ui::Rect frame = holder->bounds();
        centerTitleLabel->setFrame({frame.midX() - size.width / 2, frame.midY() - size.height / 2, size.width, size.height});
    }
    // The title's frame or the inset may have changed without any scrolling, so the bar's title
    // has to be worked out again here.
    updateCenterTitle();
}

// Places the toolbar, then the page below it, then the centred column. Frames inside the column
// count from the column's own corner, so only column_ has to know the page's width.
void EmailMainViewController::layoutPadPage() {
    const ui::Rect bounds = view()->bounds();
    const double width = bounds.size.width;
    const double toolbarTop = built_->padToolbarTop;
    padToolbar_->setFrame({0, toolbarTop, width, ui::Toolbar::barHeight});
    const double pageTop = toolbarTop + ui::Toolbar::barHeight;
    const double pageHeight = std::max(0.0, bounds.size.height - view()->safeAreaInsets().bottom - pageTop);
    scrollView->setFrame({0, pageTop, width, pageHeight});

    const double column = EmailLook::padColumnWidth(width);
    headerView->setFrame({0, 6, column, 66});
    layoutHeaderRow(column, 66, 0, 3, 12);
    // The header ends at 6 + 66 = 72, which puts the line at 78.
    double y = headerView->frame().maxY() + 6;
    separators_.front()->setFrame({0, y, column, built_->separatorThickness});
    y += built_->separatorThickness + 22;
    const ui::Size title = fitted(*titleLabel, column);
    titleLabel->setFrame({0, y, column, title.height});
    y += title.height + 20;
    const ui::Size body = fitted(*contentLabel, column);
    contentLabel->setFrame({0, y, column, body.height});
    y += body.height;
    const double picture = pictureHeight(*contentImageView, column);
    // The gap of 10 is added only with a picture, so a message of text alone ends at its last
    // line.
    if (picture > 0) {
        y += 10;
        contentImageView->setFrame({0, y, column, picture});
        y += picture;
    }
    contentHeight_ = y;
    // Keeps the reply button at the foot of the page for a short message and 24 points below the
    // content for a long one. With a page of 900, y = 400 gives a column of 892 and the button at
    // 847; y = 1000 gives 1069 and the button at 1024.
    const double columnHeight = std::max(pageHeight - 8, y + 24 + 23 + 22);
    ipadReplyButton->setFrame({column - 26, columnHeight - 22 - 23, 26, 23});
    column_->setFrame({(width - column) / 2, 8, column, columnHeight});
    // The 8 points above the column were taken off its least height, so a short message fills the
    // page exactly and does not overflow it.
    scrollView->setContentSize({width, 8 + columnHeight});
    if (restsAtTop_) scrollView->setContentOffset(scrollView->minimumContentOffset());
}

// Takes the screen look as an argument because shown() is no longer usable once loading has ended.
// The labels must exist, so the view has to be loaded first.
void EmailMainViewController::applyLabelColours(const ScreenLook& shown) {
    const ui::Color grey = shown.color(ui::Color::white(0.5));
    dateLabel->setTextColor(grey);
    receiverLabel->setTextColor(grey);
}

// Makes a new left item from backButtonTitle on each call, so it has to be called again after the
// title changes. Before the view is built it does nothing.
void EmailMainViewController::installBackButton(const ScreenLook& shown) {
    if (!built_) return;
    const auto item = ui::navigationItem(*this);
    if (built_->badgeBackButton) {
        auto badge = ui::make<ui::Label>();
        badge->setText(backButtonTitle);
        badge->setFont(ui::Font::systemFont(14));
        // A round badge for a count; a longer title widens it to a capsule rather than cut it to "I…".
        const double badgeWidth = std::max(backBadgeSide, badge->intrinsicContentSize().width + backBadgePadding);
        // The badge starts after the chevron's 16 points and a gap of 2. Text 40 wide gives a
        // badge of 52 and a container of 8 + 16 + 2 + 52 + 8 = 86.
        badge->setFrame({18, 2, badgeWidth, backBadgeSide});
        auto container = ui::make<ui::View>(ui::Rect{0, 0, 8 + 16 + 2 + badgeWidth + 8, 24});
        auto holder = ui::make<ui::View>(ui::Rect{8, 0, 16 + 2 + badgeWidth, 24});
        // On a glass capsule the holder stays clear, where white would stand out as a box, and keeps
        // to the middle of the capsule the bar makes of its container.
        holder->setBackgroundColor(built_->glassBar ? ui::Color::clear() : ui::Color::whiteColor());
        if (built_->glassBar)
            holder->setAutoresizingMask(ui::AutoresizingFlexibleLeftMargin | ui::AutoresizingFlexibleRightMargin |
                                        ui::AutoresizingFlexibleTopMargin | ui::AutoresizingFlexibleBottomMargin);
        auto chevron = ui::make<ui::ImageView>(ui::Symbol::image(QStringLiteral("chevron.left"), {.weight = ui::FontWeight::Medium}));
        chevron->setTintColor(ui::Color::black());
        chevron->setContentMode(ui::ContentMode::ScaleAspectFit);
        chevron->setFrame({0, 0, 16, 24});
        badge->setBackgroundColor(ui::Color::black());
        badge->setTextColor(ui::Color::whiteColor());
        badge->setTextAlignment(ui::TextAlignment::Center);
        // Half the height rounds the ends at any width, giving a circle at 20 and a capsule
        // beyond.
        badge->layer()->setCornerRadius(backBadgeSide / 2);
        badge->setClipsToBounds(true);
        badge->setHidden(backButtonTitle.isEmpty());
        holder->addSubview(chevron);
        holder->addSubview(badge);
        container->addSubview(holder);
        item->setLeftBarButtonItem(ui::BarButtonItem::withCustomView(container));
        return;
    }
    auto button = ui::make<ui::Button>(ui::ButtonType::Custom);
    button->setImage(shown.picture(QStringLiteral("messages_navigation_back_os17")), ui::ControlStateNormal);
    button->setTitle(backButtonTitle, ui::ControlStateNormal);
    button->setTitleColor(shown.color(ui::Color(0.01, 0.47, 1.0)), ui::ControlStateNormal);
    button->titleLabel()->setFont(ui::Font::systemFont(18));
    // Reads look_ and not built_, so a look passed after the view was built still decides the
    // inset.
    if (built_->layout == EmailLayout::classic && look_ && look_->backTitleInset) button->setTitleEdgeInsets({0, -8, 0, -6});
    button->sizeToFit();
    // The container is 8 narrower than the button, which starts at -8 and so sticks out on the
    // left. A button 80 wide gives a container of 72; the least width of 20 gives a button of 28.
    const double width = std::max(20.0, button->frame().size.width - 8);
    auto container = ui::make<ui::View>(ui::Rect{0, 0, width, 44});
    button->setFrame({-8, 0, width + 8, 44});
    container->addSubview(button);
    item->setLeftBarButtonItem(ui::BarButtonItem::withCustomView(container));
}

void EmailMainViewController::scrollViewDidScroll(ui::ScrollView& scrolled) {
    // contentScrollView has the same delegate, and moving the zoomed body must not touch the bar's
    // title.
    if (&scrolled == scrollView.get()) updateCenterTitle();
}

void EmailMainViewController::scrollViewWillBeginDragging(ui::ScrollView& scrolled) {
    // Only a drag of the page itself ends the resting state; a drag inside the body leaves it as
    // it was.
    if (&scrolled == scrollView.get()) restsAtTop_ = false;
}

void EmailMainViewController::updateCenterTitle() {
    // With the title's bottom at 200 and a top inset of 100, the resting offset of -100 gives b =
    // 200 and the bar's title is hidden. An offset of 132 gives b = -32, so it shows at half
    // alpha, 4 points low.
    const double b = titleLabel->frame().maxY() - scrollView->contentOffset().y - scrollView->adjustedContentInset().top;
    const CenterTitlePlacement placement = CenterTitlePlacement::forTitleBottom(b);
    centerTitleLabel->setHidden(placement.hidden);
    // Alpha and transform can keep old values while hidden, as both are set again whenever the
    // label is shown.
    if (placement.hidden) return;
    centerTitleLabel->setAlpha(placement.alpha);
    centerTitleLabel->setTransform3D(ui::Transform3D::translation(0, placement.drop));
}

}  // namespace velkaro
