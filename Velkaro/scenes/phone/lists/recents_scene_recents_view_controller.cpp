/*
 * Builds the title control, the search field and the rows of the call list and restyles them for a
 * look. Loading the view makes the segments, the search bar and the cell registrations that
 * applyLook works with, so the view has to be loaded first. applyLook stores the style and the
 * direction pictures and cellForRow reads them afterwards, so rows already on screen take a new
 * look only when the table reloads. Layout then places the fade strip above the navigation bar.
 */
#include "Velkaro/scenes/phone/lists/recents_scene_recents_view_controller.h"

#include "Velkaro/model/language.h"
#include "Velkaro/scenes/phone/lists/phone_dictation.h"
#include "Velkaro/scenes/phone/lists/recents_scene_cell.h"
#include "Velkaro/uikit/text_image.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/bars/tab_bar.h"
#include "platform/ui/bars/tab_bar_item.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/effects/segmented_control_glass.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/text/text_measurement.h"

namespace velkaro {

namespace {

const ui::Color secondaryTextColor(141 / 255.0, 140 / 255.0, 145 / 255.0);
const ui::Color pillGrey(231 / 255.0, 231 / 255.0, 231 / 255.0);
// The radius is half the height, 39.99666666666666 / 2 = 19.99833333333333, which makes the pill's
// ends half circles.
constexpr double pillLeft = 4.666666666666667, pillRight = 4, pillHeight = 39.99666666666666, pillRadius = 19.99833333333333;
// Half of toggleHeight, 49.33 / 2. The picture's left and right ends keep their shape and only the
// part between them stretches with the texts.
constexpr double toggleCapInset = 24.665;

// Shared by the tab bar title and the toggle. The static is made at the first call and reused, so
// no font is made while the program starts.
ui::Font toggleLabelFont() {
    static const ui::Font font = ui::Font::systemFont(14, ui::FontWeight::Semibold);
    return font;
}

}  // namespace

void RecentsSceneRecentsViewController::viewDidLoad() {
    RecentsRootSceneViewController::viewDidLoad();
    const ScreenLook screenLook = look();
    const Language& language = screenLook.language();
    searchBar = ui::make<ui::SearchBar>();
    searchBar->setPlaceholder(language.search());
    // Twelve spaces take the place of each text, which leaves the segments there but blank. The
    // flag is read while the view loads, so it must be set before that.
    const QString all = textLess ? QString(12, u' ') : language.all();
    const QString missed = textLess ? QString(12, u' ') : language.missed();
    segmentedControl = ui::make<ui::SegmentedControl>(std::vector<ui::SegmentedControl::Item>{all, missed});
    segmentedControl->setFrame({0, 0, 2 * 90, ui::SegmentedControl::defaultHeight});
    for (const bool photo : {false, true}) {
        const QString name = photo ? QStringLiteral("DefaultOS18") : QStringLiteral("Default");
        // The flag is captured by value, so each registered name keeps its own after the loop
        // variable is gone: "DefaultOS18" makes cells with true, "Default" with false.
        tableView->registerCell(name, [photo](const QString& identifier) {
            return std::static_pointer_cast<ui::TableViewCell>(ui::make<RecentsSceneRecentsCell>(identifier, photo));
        });
    }
    setTitle(language.recents());
    // An empty header until applyLook puts the search bar there for a style with search.
    tableView->setTableHeaderView(ui::make<ui::View>());
}

std::shared_ptr<ui::View> RecentsSceneRecentsViewController::makeTabBarTitle() const {
    const ScreenLook screenLook = look();
    const Language& language = screenLook.language();
    auto container = ui::make<ui::View>();
    // The height is 20 + 64 = 84: the bar starts at tabTitleTop and the 20 points above it stay
    // empty.
    container->setFrame({0, 0, tabTitleWidth, tabTitleTop + tabTitleHeight});
    auto bar = ui::make<ui::TabBar>();
    std::vector<std::shared_ptr<ui::TabBarItem>> items;
    int tag = 0;
    // Drawn in their own colours, the texts take the look's label colour: black would vanish on the
    // dark bar.
    const ui::Color textColor = labelColor(look().isDark());
    for (const QString& text : {language.all(), language.missed()}) {
        // A text that gives no picture becomes an empty image, so its item still exists.
        // AlwaysOriginal keeps the colour the text was drawn in, where a template would take the
        // bar's tint.
        const ui::Image image = makeTextImage(toggleLabelFont(), textColor, text).value_or(ui::Image());
        items.push_back(std::make_shared<ui::TabBarItem>(QString(), image.withRenderingMode(ui::ImageRenderingMode::AlwaysOriginal), tag++));
    }
    bar->setItems(items);
    // A title, not a bar: each text at its own size, and no line above it.
    bar->setFitsItemImages(false);
    bar->setShowsHairline(false);
    bar->setBarTintColor(ui::Color::clear());
    bar->setSelectedItem(items.front());
    bar->setFrame({0, tabTitleTop, tabTitleWidth, tabTitleHeight});
    container->addSubview(bar);
    return container;
}

std::shared_ptr<ui::View> RecentsSceneRecentsViewController::makeFilterToggle() const {
    const ScreenLook screenLook = look();
    const Language& language = screenLook.language();
    const ui::Font font = toggleLabelFont();
    const QString texts[] = {language.all(), language.missed()};
    double widest = 0;
    for (const QString& text : texts) widest = std::max(widest, ui::boundingSize(ui::AttributedString(text, {.font = font}), {}).width);
    // Both halves take the wider text plus 16 points, but at least the minimum. A widest text of
    // 40 gives max(67.665, 56) = 67.665, one of 70 gives 86. The texts are measured in the font
    // the labels draw with.
    const double half = std::max(toggleMinimumHalfWidth, widest + 16);
    auto container = ui::make<ui::View>();
    container->setFrame({0, 0, 2 * half, toggleHeight});
    auto background = ui::make<ui::ImageView>();
    background->setImage(look().picture(QStringLiteral("recents_toggle_bg_os27")).resizable({0, toggleCapInset, 0, toggleCapInset}));
    background->setFrame(container->bounds());
    container->addSubview(background);
    // The pill stays under All: nothing filters.
    auto pill = ui::make<ui::View>();
    pill->setBackgroundColor(calibrated(pillGrey));
    pill->layer()->setCornerRadius(pillRadius);
    pill->layer()->setCornerCurve(ui::CornerCurve::Circular);
    // With a half of 67.665 the pill is 67.665 - 4.667 - 4 = 58.998 wide, and it starts (49.33 -
    // 39.997) / 2 = 4.667 from the top, the same gap as on its left.
    pill->setFrame({pillLeft, (toggleHeight - pillHeight) / 2, half - pillLeft - pillRight, pillHeight});
    container->addSubview(pill);
    for (int index = 0; index < 2; ++index) {
        auto label = ui::make<ui::Label>();
        label->setText(texts[index]);
        label->setFont(font);
        label->setTextColor(ui::Color::black());
        label->setTextAlignment(ui::TextAlignment::Center);
        const ui::Size size = label->sizeThatFits({2 * half, toggleHeight});
        // Each text is centred in its own half: with a half of 67.665 the centres lie at 33.8325
        // and 101.4975.
        const double centre = half + (index == 0 ? -0.5 : 0.5) * half;
        label->setFrame({centre - size.width / 2, (toggleHeight - size.height) / 2, size.width, size.height});
        container->addSubview(label);
    }
    return container;
}

void RecentsSceneRecentsViewController::colourSegments(bool dark, bool glass) {
    const ui::Color title = labelColor(dark);
    // Both states get the same title colour, so the selected segment stands out by its tint and
    // not by its text.
    segmentedControl->setTitleColor(title, ui::ControlStateNormal);
    segmentedControl->setTitleColor(title, ui::ControlStateSelected);
    if (dark) {
        // The screen outlives a light set-up; its glass belongs to that one.
        ui::setGlassEffect(*segmentedControl, std::nullopt);
        segmentedControl->setBackgroundColor(calibrated(ui::Color::white(0.0)));
        segmentedControl->setTintColor(calibrated(ui::Color::whiteColor()));
        segmentedControl->setSelectedSegmentTintColor(calibrated(ui::Color::white(0.35)));
    } else {
        // Glass of the platform's style 1, clear glass, where the running system draws it.
        if (glass) ui::setGlassEffect(*segmentedControl, ui::GlassEffectStyle::Clear);
        // The same control serves both modes, so the background colour set by the dark branch is
        // taken back here.
        segmentedControl->setBackgroundColor(std::nullopt);
        segmentedControl->setSelectedSegmentTintColor(calibrated(ui::Color::white(1.0)));
    }
}

// Can run again on a loaded view with another look, so each part either replaces what the last
// look left or keeps it on purpose. The style is stored first because the rest reads it.
void RecentsSceneRecentsViewController::applyLook(const PhoneListStep& step) {
    const ScreenLook& screenLook = step.screenLook;
    const bool dark = screenLook.isDark();
    style_ = RecentsListStyle::forLook(screenLook.look(), dark);
    // The newer systems fade rows scrolled under the bar; from os27 on the list's own top fade does.
    if (step.metrics.systemDrawsGlass) tableView->setTopEdgeEffectHidden(style_.topFade);
    // The tests on topFade keep at most one strip: applying a look of the same kind again adds no
    // second one and removes nothing.
    if (style_.topFade && !topFade) {
        topFade = ui::make<RecentsTopFadeView>();
        view()->addSubview(topFade);
    } else if (!style_.topFade && topFade) {
        topFade->removeFromSuperview();
        topFade.reset();
    }
    switch (style_.title) {
    case RecentsTitleControl::segments:
        // The segmented control lives on from viewDidLoad, so its selection is put back to All;
        // the other two titles are built anew.
        segmentedControl->setSelectedSegmentIndex(0);
        titleControl = segmentedControl;
        break;
    case RecentsTitleControl::tabBarTitle: titleControl = makeTabBarTitle(); break;
    case RecentsTitleControl::filterToggle: titleControl = makeFilterToggle(); break;
    }
    const auto item = ui::navigationItem(*this);
    item->setTitleView(titleControl);
    if (style_.editOnLeft) {
        item->setLeftBarButtonItem(editButton());
        // A style without the filter button clears the right item, which an earlier look may have
        // filled.
        item->setRightBarButtonItem(style_.filterButton ? ui::BarButtonItem::withImage(ui::Symbol::image(QStringLiteral("line.3.horizontal.decrease")))
                                                        : nullptr);
    } else {
        item->setLeftBarButtonItem(nullptr);
        item->setRightBarButtonItem(editButton());
    }
    // The os17 look keeps the cells, the separators and the table's top as they were.
    if (style_.search) {
        showDictation(*searchBar, screenLook, step.calibrates, style_.dictation, {style_.dictationShift, 0});
        defaultCellName = style_.cellName;
        tableView->setSeparatorInset({0, 72, 0, style_.separatorRightInset});
        tableView->setTableHeaderView(searchBar);
        searchBar->setFrame({0, 0, view()->bounds().size.width, ui::SearchBar::barHeight});
    } else if (!style_.keepsRows) {
        // Putting an empty view back as the header also takes away the search bar of an earlier
        // look.
        defaultCellName = style_.cellName;
        tableView->setSeparatorInset({0, 32, 0, 0});
        tableView->setTableHeaderView(ui::make<ui::View>());
    }
    const auto picture = [&](const QString& name) { return screenLook.picture(name); };
    outgoingImage = picture(style_.outgoingImage);
    facetimeImage = picture(style_.facetimeImage);
    if (style_.incomingImage) incomingImage = picture(*style_.incomingImage);
    separatorColor = calibrated(dark ? ui::Color(50 / 255.0, 50 / 255.0, 53 / 255.0) : style_.lightSeparatorColor);
    colourSegments(dark, step.metrics.systemDrawsGlass);
    // The next layout runs viewDidLayoutSubviews, which gives a newly added fade its frame.
    view()->setNeedsLayout();
}

void RecentsSceneRecentsViewController::viewDidLayoutSubviews() {
    RecentsRootSceneViewController::viewDidLayoutSubviews();
    if (!topFade) return;
    const auto navigation = navigationController();
    // The strip reaches from the view's top down to the bar's upper edge: a bar at y 59 makes it
    // 59 high. Without a navigation controller its height is 0.
    const double bottom = navigation ? navigation->navigationBar()->frame().origin.y : 0;
    topFade->setFrame({0, 0, view()->bounds().size.width, bottom});
    // Raised at each layout, so that views added after the strip do not cover it.
    view()->bringSubviewToFront(topFade);
}

std::shared_ptr<ui::TableViewCell> RecentsSceneRecentsViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    auto cell = RecentsRootSceneViewController::cellForRow(table, indexPath);
    const auto row = std::dynamic_pointer_cast<RecentsSceneRecentsCell>(cell);
    // A cell of another class, or a row past the records, goes back just as the base class made
    // it.
    if (!row || indexPath.row() < 0 || indexPath.row() >= static_cast<int>(dataList_.size())) return cell;
    const auto& record = dataList_[static_cast<std::size_t>(indexPath.row())];
    const bool dark = look().isDark();
    row->nameLabel->setText(record.name);
    row->subLabel->setText(record.source);
    // Missed is tested first, so the red holds in both modes. The colour is set for every record,
    // as a reused cell still has that of its former row.
    row->nameLabel->setTextColor(record.isMissed ? calibrated(ui::Color(1, 59 / 255.0, 48 / 255.0))
                                 : dark         ? calibrated(ui::Color::whiteColor())
                                                : ui::Color::black());
    row->userIconView->setImage(record.photo.value_or(ui::Image()));
    row->userIconWidth = style_.photoWidth;
    row->infoButtonTrailing = style_.infoButtonTrailing;
    row->dateSpacing = style_.dateSpacing;
    // With directionOnly a FaceTime call shows its direction like the others. Without it the
    // FaceTime picture comes before the outgoing one, and an incoming call gets an empty image,
    // which also clears what a reused cell showed.
    if (style_.directionOnly) {
        row->iconView->setImage(record.isOutgoing ? outgoingImage : incomingImage);
    } else {
        row->iconView->setImage(record.isFaceTime ? facetimeImage : record.isOutgoing ? outgoingImage : ui::Image());
    }
    row->dateLabel->setText(record.date);
    if (style_.directionOnly) {
        row->dateLabel->setTextColor(secondaryTextColor);
        row->subLabel->setTextColor(secondaryTextColor);
    }
    // A style without an info picture leaves the button's image alone.
    if (style_.infoImage) row->infoButton->setImage(look().picture(*style_.infoImage), ui::ControlStateNormal);
    row->setNeedsLayout();
    return cell;
}

}  // namespace velkaro
