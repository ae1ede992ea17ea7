#include "Velkaro/scenes/phone/lists/recents_scene_recents_view_controller.h"

#include "Velkaro/engine/scene_player.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/phone/lists/recents_scene_cell.h"
#include "Velkaro/uikit/gradient_view.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/images/asset_catalog.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

const ui::Color secondaryTextColor(141 / 255.0, 140 / 255.0, 145 / 255.0);
constexpr double segmentWidth = 90;
constexpr double segmentHeight = 32;

}  // namespace

void RecentsSceneRecentsViewController::viewDidLoad() {
    RecentsRootSceneViewController::viewDidLoad();
    for (const bool photo : {false, true}) {
        const QString name = photo ? QStringLiteral("DefaultOS18") : QStringLiteral("Default");
        tableView->registerCell(name, [photo](const QString& identifier) {
            return std::static_pointer_cast<ui::TableViewCell>(ui::make<RecentsSceneRecentsCell>(identifier, photo));
        });
    }
    setTitle(player()->language->recents());
    tableView->setTableHeaderView(ui::make<ui::View>());
}

std::shared_ptr<ui::View> RecentsSceneRecentsViewController::makeTitleControl(RecentsTitleControl kind) const {
    const auto owner = player();
    const bool blank = kind == RecentsTitleControl::segments && owner->isTextLess;
    const QString all = blank ? QString(12, u' ') : owner->language->all();
    const QString missed = blank ? QString(12, u' ') : owner->language->missed();
    const bool dark = owner->isDarkMode();
    auto control = ui::make<ui::View>();
    control->setFrame({0, 0, 2 * segmentWidth, segmentHeight});
    auto plate = ui::make<ui::View>();
    plate->setFrame(control->bounds());
    plate->layer()->setCornerRadius(kind == RecentsTitleControl::segments ? 8 : segmentHeight / 2);
    plate->setBackgroundColor(calibrated(dark ? ui::Color::white(0.0) : ui::Color::white(0.93)));
    control->addSubview(plate);
    // The first segment stays selected: nothing filters.
    auto pill = ui::make<ui::View>();
    pill->setFrame({2, 2, segmentWidth - 4, segmentHeight - 4});
    pill->layer()->setCornerRadius(kind == RecentsTitleControl::segments ? 7 : (segmentHeight - 4) / 2);
    pill->setBackgroundColor(calibrated(dark ? ui::Color::white(0.35) : ui::Color::whiteColor()));
    control->addSubview(pill);
    int index = 0;
    for (const QString& text : {all, missed}) {
        auto label = ui::make<ui::Label>();
        label->setText(text);
        label->setFont(ui::Font::systemFont(14, ui::FontWeight::Semibold));
        label->setTextAlignment(ui::TextAlignment::Center);
        label->setTextColor(dark ? calibrated(ui::Color::whiteColor()) : ui::Color::black());
        label->setFrame({index * segmentWidth, 0, segmentWidth, segmentHeight});
        control->addSubview(label);
        ++index;
    }
    return control;
}

void RecentsSceneRecentsViewController::applyLook(const SettingsByName&, const std::shared_ptr<Cue>&) {
    const ScreenLook screenLook = look();
    style_ = RecentsListStyle::forLook(screenLook.look(), screenLook.isDark());
    defaultCellName = style_.cellName;
    if (style_.topFade && !topFade) {
        // White under the bar, fading out downwards.
        auto fade = ui::make<GradientView2>();
        fade->setTopColor(ui::Color::whiteColor());
        fade->setBottomColor(ui::Color::clear());
        fade->setUserInteractionEnabled(false);
        topFade = fade;
        view()->addSubview(topFade);
    } else if (!style_.topFade && topFade) {
        topFade->removeFromSuperview();
        topFade.reset();
    }
    titleControl = makeTitleControl(style_.title);
    const auto item = ui::navigationItem(*this);
    item->setTitleView(titleControl);
    if (style_.editOnLeft) {
        item->setLeftBarButtonItem(editButton());
        item->setRightBarButtonItem(style_.filterButton ? ui::BarButtonItem::withImage(ui::Symbol::image(QStringLiteral("line.3.horizontal.decrease")))
                                                        : nullptr);
    } else {
        item->setLeftBarButtonItem(nullptr);
        item->setRightBarButtonItem(editButton());
    }
    const auto picture = [&](const QString& name) { return screenLook.namedPicture(name); };
    outgoingImage = picture(style_.outgoingImage);
    facetimeImage = picture(style_.facetimeImage);
    if (style_.incomingImage) incomingImage = picture(*style_.incomingImage);
    const bool dark = screenLook.isDark();
    const ui::Color separator = dark ? ui::Color(50 / 255.0, 50 / 255.0, 53 / 255.0)
                                : style_.directionOnly ? ui::Color(231 / 255.0, 231 / 255.0, 231 / 255.0)
                                                       : ui::Color::white(0.8);
    separatorColor = (calibrated(separator));
    view()->setNeedsLayout();
}

void RecentsSceneRecentsViewController::viewDidLayoutSubviews() {
    RecentsRootSceneViewController::viewDidLayoutSubviews();
    if (!topFade) return;
    const auto navigation = navigationController();
    const double bottom = navigation ? navigation->navigationBar()->frame().origin.y : 0;
    topFade->setFrame({0, 0, view()->bounds().size.width, bottom});
    view()->bringSubviewToFront(topFade);
}

std::shared_ptr<ui::TableViewCell> RecentsSceneRecentsViewController::cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) {
    auto cell = RecentsRootSceneViewController::cellForRow(table, indexPath);
    const auto row = std::dynamic_pointer_cast<RecentsSceneRecentsCell>(cell);
    if (!row || indexPath.row() < 0 || indexPath.row() >= static_cast<int>(dataList_.size())) return cell;
    const auto& record = dataList_[static_cast<std::size_t>(indexPath.row())];
    const bool dark = player()->isDarkMode();
    row->nameLabel->setText(record.name);
    row->subLabel->setText(record.source);
    row->nameLabel->setTextColor(record.isMissed ? calibrated(ui::Color(1, 59 / 255.0, 48 / 255.0))
                                 : dark         ? calibrated(ui::Color::whiteColor())
                                                : ui::Color::black());
    row->userIconView->setImage(record.photo.value_or(ui::Image()));
    const bool late = lookAtLeast(player()->appearance(), velkaro::Appearance::os27);
    row->userIconWidth = late ? 44.88 : 44;
    row->infoButtonTrailing = late ? 20 : 14;
    row->dateSpacing = late ? 8.33 : 12;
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
    if (style_.infoImage) row->infoButton->setImage(look().namedPicture(*style_.infoImage), ui::ControlStateNormal);
    row->setNeedsLayout();
    return cell;
}

}  // namespace velkaro
