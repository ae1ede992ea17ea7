/*
 * Builds a notification row from sibling views and layout constraints, then restyles, slides and
 * measures it by changing constraint constants and swapping two constraint groups. setUp creates
 * the views and constraints that the styling, sliding and measuring code dereferences, so it has
 * to run first. applyStyle writes the look's raw colours and then converts them in a recursive
 * walk, once per look and mode. sizeThatFits reads what styling and filling left behind (the
 * active group, the icon width, the attachment height, the texts), so measure after both. Swipes
 * go from the pan recognizer through didPan to handlePan, which subclasses override.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_cell.h"

#include "Velkaro/engine/view_calibration.h"
#include "Velkaro/uikit/player_blur_style.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/values/font.h"

#include <cmath>

namespace velkaro {

using Cell = NotificationScreenSceneCell;

void Cell::setUp() {
    ui::TableViewCell::setUp();
    // Both backgrounds are clear so that what lies behind the row shows in the margins around the
    // platter, and behind the texts when a look hides the platter.
    setBackgroundColor(ui::Color::clear());
    contentView()->setBackgroundColor(ui::Color::clear());
    platterView = ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light));
    iconImageView = ui::make<ui::ImageView>();
    subIconView = ui::make<ui::ImageView>();
    attachmentImageView = ui::make<ui::ImageView>();
    timeLabel = ui::make<ui::Label>();
    titleLabel = ui::make<ui::Label>();
    extraTitleLabel = ui::make<ui::Label>();
    senderLabel = ui::make<ui::Label>();
    contentLabel = ui::make<ui::Label>();
    slideDescriptionLabel = ui::make<ui::Label>();
    contentView()->addSubview(platterView);
    platterView->setTranslatesAutoresizingMaskIntoConstraints(false);
    platterView->setClipsToBounds(true);
    // The parts lie over the platter rather than in its blur's content, so the constraints span siblings.
    const auto& inside = contentView();
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
             iconImageView, subIconView, attachmentImageView, timeLabel, titleLabel, extraTitleLabel, senderLabel, contentLabel,
             slideDescriptionLabel}) {
        // Added after the platter, so they draw above it. The sub icon follows the main icon in
        // the list and therefore lies on top where the two overlap.
        inside->addSubview(part);
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    // Zero lines means no limit, so long texts make the row taller instead of being cut. The time
    // is not in this list and is not set to wrap.
    for (const auto& label : {titleLabel, extraTitleLabel, senderLabel, contentLabel, slideDescriptionLabel}) {
        label->setNumberOfLines(0);
        label->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    }
    timeLabel->setTextAlignment(ui::TextAlignment::Right);
    iconImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    const auto row = ui::anchors(contentView()), platter = ui::anchors(std::static_pointer_cast<ui::View>(platterView));
    const auto& box = platter;
    const auto icon = ui::anchors(std::static_pointer_cast<ui::View>(iconImageView)), sub = ui::anchors(std::static_pointer_cast<ui::View>(subIconView));
    const auto attachment = ui::anchors(std::static_pointer_cast<ui::View>(attachmentImageView));
    const auto time = ui::anchors(std::static_pointer_cast<ui::View>(timeLabel)), title = ui::anchors(std::static_pointer_cast<ui::View>(titleLabel));
    const auto extra = ui::anchors(std::static_pointer_cast<ui::View>(extraTitleLabel)), message = ui::anchors(std::static_pointer_cast<ui::View>(contentLabel));
    const auto sender = ui::anchors(std::static_pointer_cast<ui::View>(senderLabel)), hint = ui::anchors(std::static_pointer_cast<ui::View>(slideDescriptionLabel));
    // The attachment starts collapsed, and its width follows its height, so setting this one
    // constant sizes a square. At 0 the message ends 12 + 8 = 20 from the platter's right edge; at
    // 40 it ends 60 from it.
    attachmentHeight = attachment.height.constraintEqualToConstant(0);
    attachmentWidth = attachment.width.constraintEqualTo(attachment.height);
    // Below required, so a row not yet sized does not fight the platter's content.
    const auto platterBottom = platter.bottom.constraintEqualTo(row.bottom, -rowGap);
    platterBottom->setPriority(999);
    platterBottomConstraint = platterBottom;
    leftSlideConstraint = platter.centerX.constraintEqualTo(row.centerX);
    bottomConstraint = message.bottom.constraintEqualTo(box.bottom, -padding);
    // An inequality, so a small attachment leaves the platter's height to the message, while a
    // tall one pushes the bottom edge down.
    bottomSpaceConstraint = attachment.bottom.constraintLessThanOrEqualTo(box.bottom, -padding);
    // Breakable, so a title pulled to the left when there is no icon wins.
    const auto titleBesideIcon = title.left.constraintEqualTo(icon.right, iconGap);
    titleBesideIcon->setPriority(999);
    iconWidth = icon.width.constraintEqualToConstant(iconSide);
    iconHeight = icon.height.constraintEqualToConstant(iconSide);
    besideIcon_ = {sender.left.constraintEqualTo(icon.right, iconGap), sender.top.constraintEqualTo(title.bottom),
                   message.left.constraintEqualTo(icon.right, iconGap), hint.left.constraintEqualTo(icon.right, iconGap)};
    // These pin the same edges as besideIcon_ to other anchors, so the two groups would conflict
    // if both were active. sizeThatFits looks at the first entry to learn which group is on, so
    // that entry must keep switching with its group.
    underHeader_ = {sender.left.constraintEqualTo(box.left, padding), sender.top.constraintEqualTo(icon.bottom, headerGap),
                    message.left.constraintEqualTo(box.left, padding), hint.left.constraintEqualTo(box.left, padding)};
    // Under the header the title stands level with the small icon, the time with the title.
    const auto titleBesideHeaderIcon = title.centerY.constraintEqualTo(icon.centerY);
    // Breakable because the title's top is also pinned to the extra title's bottom at required
    // priority. When the text heights rule out centring on the icon, this constraint gives way.
    titleBesideHeaderIcon->setPriority(ui::layout_priority::defaultHigh);
    underHeader_.push_back(titleBesideHeaderIcon);
    underHeader_.push_back(time.centerY.constraintEqualTo(title.centerY));
    const auto timeAtTop = time.top.constraintEqualTo(box.top, padding);
    besideIcon_.push_back(timeAtTop);
    // The row starts in the beside-icon layout, with underHeader_ inactive until setRowLayout
    // swaps them.
    ui::LayoutConstraint::activate(besideIcon_);
    // The platter's width is fixed by the row and its place by its centre, so changing the slide
    // constant moves it without resizing it. A row 375 wide gives a platter of 375 - 16 = 359 with
    // 8 on each side.
    ui::LayoutConstraint::activate({
        leftSlideConstraint, platter.width.constraintEqualTo(row.width, 1, -2 * sideMargin),
        platter.top.constraintEqualTo(row.top, rowGap), platterBottom,
        icon.left.constraintEqualTo(box.left, padding), icon.top.constraintEqualTo(box.top, padding),
        iconWidth, iconHeight,
        icon.bottom.constraintLessThanOrEqualTo(box.bottom, -padding),
        sub.right.constraintEqualTo(icon.right, 3), sub.bottom.constraintEqualTo(icon.bottom, 3),
        sub.width.constraintEqualToConstant(16), sub.height.constraintEqualToConstant(16),
        time.right.constraintEqualTo(box.right, -padding),
        extra.left.constraintEqualTo(icon.right, iconGap), extra.top.constraintEqualTo(box.top, padding),
        extra.right.constraintLessThanOrEqualTo(time.left, -6),
        titleBesideIcon, title.top.constraintEqualTo(extra.bottom),
        title.right.constraintLessThanOrEqualTo(time.left, -6),
        sender.right.constraintLessThanOrEqualTo(box.right, -padding),
        attachment.right.constraintEqualTo(box.right, -padding), attachment.top.constraintEqualTo(sender.bottom, 2),
        bottomSpaceConstraint, attachmentHeight, attachmentWidth,
        message.top.constraintEqualTo(sender.bottom, 1),
        message.right.constraintEqualTo(attachment.left, -8), bottomConstraint,
        hint.top.constraintEqualTo(message.bottom, 4),
        hint.right.constraintLessThanOrEqualTo(box.right, -padding),
    });
}

void Cell::addSwipe() {
    pan_ = std::make_shared<ui::PanGestureRecognizer>();
    // shared_from_this needs the cell to be owned by a shared_ptr already, so this cannot be
    // called from a constructor.
    const auto self = std::static_pointer_cast<Cell>(shared_from_this());
    pan_->setDelegate(std::static_pointer_cast<ui::GestureRecognizerDelegate>(self));
    pan_->addTarget(self, &Cell::didPan);
    addGestureRecognizer(pan_);
}

bool Cell::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
    if (!pan_ || &recognizer != pan_.get()) return false;
    const ui::Point moved = pan_->translation(superview().get());
    // Strictly greater, so an exact diagonal does not start a swipe: a move of (-6, 4) begins one,
    // (5, 5) does not.
    return std::abs(moved.x) > std::abs(moved.y);
}

void Cell::didPan(ui::GestureRecognizer& sender) { handlePan(sender.state(), pan_->translation(this).x, pan_->velocity(this).x); }

void Cell::slidePlatter(double offset) {
    // The offset is absolute from the row's centre: 30 followed by 40 leaves the platter at 40,
    // not 70, and 0 brings it back. The icon and texts are pinned to the platter, so they travel
    // with it.
    leftSlideConstraint->setConstant(offset);
    layoutIfNeeded();
}

void Cell::updateBottomConstraint() {
    const bool hintShown = !slideDescriptionLabel->isHidden() && !slideDescriptionLabel->text().isEmpty();
    // The hint hangs under the message with no bottom constraint of its own, so its room is made
    // here: the constant is -12 without a hint and -12 - 25 = -37 with one. Call this again after
    // changing the hint's text or hidden flag.
    bottomConstraint->setConstant(-padding - (hintShown ? hintSpace : 0));
}

void Cell::setTitleForceLeftConstraint(ui::LayoutConstraintPtr constraint) {
    // Passing null just drops the pull, and the title returns to its place beside the icon.
    if (titleForceLeft_) titleForceLeft_->setActive(false);
    titleForceLeft_ = std::move(constraint);
    if (titleForceLeft_) titleForceLeft_->setActive(true);
}

void Cell::applyStyle(const ScreenLook& shown) {
    const std::pair styling{shown.look(), shown.isDark()};
    // The walk reads the current colours and writes converted ones back, so a repeat without fresh
    // raw colours would convert them twice. It also means that a colour set later, under the same
    // look and mode, is not converted by another call.
    if (styledFor_ == styling) return;
    styledFor_ = styling;
    applyStyleColours(shown);
    calibrateSubviews(*this, shown);
    calibrated = true;
}

void Cell::setRowLayout(NotificationClassicCellLook::RowLayout layout) {
    const bool header = layout == NotificationClassicCellLook::RowLayout::underHeader;
    // The old group goes off before the new one comes on, so the two sets of pins on the same
    // edges never hold together.
    ui::LayoutConstraint::deactivate(header ? besideIcon_ : underHeader_);
    ui::LayoutConstraint::activate(header ? underHeader_ : besideIcon_);
}

void Cell::applyStyleColours(const ScreenLook& shown) {
    const Appearance look = shown.look();
    const bool dark = shown.isDark();
    const NotificationCardStyle style = NotificationCardStyle::forLook(look, dark);
    const NotificationClassicCellLook rows = NotificationClassicCellLook::forLook(look);
    setRowLayout(rows.rowLayout);
    iconWidth->setConstant(rows.iconSide);
    iconHeight->setConstant(rows.iconSide);
    // Hiding the platter does not take it out of the layout: the other parts stay pinned to its
    // edges.
    platterView->setHidden(!rows.platter);
    platterView->layer()->setCornerRadius(style.cornerRadius);
    platterView->setCornerConfiguration(ui::CornerConfiguration::fixed(style.cornerRadius));
    applyPlayerBlurStyle(*platterView, look, dark);
    platterView->contentView()->setBackgroundColor(style.veil);
    // Without a platter the text lies straight on what is behind the row, so it turns white even
    // in light mode.
    const bool onDark = dark || !rows.platter;
    const ui::Color text = onDark ? ui::Color::whiteColor() : ui::Color::black();
    for (const auto& label : {titleLabel, extraTitleLabel, senderLabel, contentLabel}) label->setTextColor(text);
    // The title-row looks' time is drawn for a banner's dark title band; over the light platter it reads dark.
    const bool lightTitleRow = !dark && style.layout == NotificationCardStyle::Layout::titleRow;
    // A missing platter decides first and gives a translucent white. Then a light title-row look
    // takes its own time colour, and the remaining cases, dark title rows among them, use the card
    // style's.
    const ui::Color secondary = !rows.platter ? ui::Color::white(1, 0.6) : lightTitleRow ? rows.lightTimeColor : style.timeColor;
    timeLabel->setTextColor(secondary);
    slideDescriptionLabel->setTextColor(rows.platter ? text : secondary);
    slideDescriptionLabel->setFont(ui::Font::systemFont(rows.hintFontSize));
    iconImageView->layer()->setCornerRadius(style.iconCornerRadius);
}

// Converts the children of the view, not the view itself, then descends into each child.
void Cell::calibrateSubviews(ui::View& view, const ScreenLook& shown) {
    // A marquee keeps the colours its owner gave it.
    if (dynamic_cast<const KeepsOwnCalibration*>(&view)) return;
    for (const auto& child : view.subviews()) {
        if (auto* label = dynamic_cast<ui::Label*>(child.get())) {
            label->setTextColor(shown.color(label->textColor()));
        } else if (auto* button = dynamic_cast<ui::Button*>(child.get())) {
            // The normal picture and title colour are kept from before their conversion, because
            // the loop over the other states compares against both the old and the new value.
            const ui::Image normal = button->image(ui::ControlStateNormal);
            if (!normal.isNull()) button->setImage(shown.picture(normal), ui::ControlStateNormal);
            const ui::Color title = button->titleColor(ui::ControlStateNormal);
            button->setTitleColor(shown.color(title), ui::ControlStateNormal);
            // A state with nothing of its own reports the normal value, which by now is converted.
            // If normal went from A to B, such a state reports B; checking against A alone would
            // convert B again and store it as the state's own.
            for (const unsigned state : {unsigned(ui::ControlStateSelected), unsigned(ui::ControlStateHighlighted)}) {
                // A state showing the normal picture or colour has none of its own.
                if (const ui::Image own = button->image(state); !own.isNull() && !(own == normal) && !(own == button->image(ui::ControlStateNormal))) {
                    button->setImage(shown.picture(own), state);
                }
                if (const ui::Color own = button->titleColor(state); own != title && own != button->titleColor(ui::ControlStateNormal)) {
                    button->setTitleColor(shown.color(own), state);
                }
            }
        }
        // Unset and fully transparent backgrounds are skipped, so the clear ones from setUp stay
        // clear whatever the conversion does.
        if (const auto background = child->backgroundColor(); background && background->alpha() != 0) {
            child->setBackgroundColor(shown.color(*background));
        }
        calibrateSubviews(*child, shown);
    }
}

ui::Size Cell::sizeThatFits(ui::Size size) const {
    // The texts wrap at the width the row will give them, not at the width of their last layout.
    const bool header = underHeader_.front()->isActive();
    // For a width of 375 with a 38 icon beside the texts this is 375 - 16 - 24 - 48 = 287; under
    // the header the icon takes no width and it is 335.
    const double textWidth = size.width - 2 * sideMargin - 2 * padding - (header ? 0 : iconWidth->constant() + iconGap);
    // The method is const but does change the labels' wrap widths. The lower bound of 1 keeps them
    // positive when the row is very narrow or has no width yet.
    titleLabel->setPreferredMaxLayoutWidth(std::max(1.0, textWidth - 50));
    extraTitleLabel->setPreferredMaxLayoutWidth(std::max(1.0, textWidth - 50));
    senderLabel->setPreferredMaxLayoutWidth(std::max(1.0, textWidth));
    slideDescriptionLabel->setPreferredMaxLayoutWidth(std::max(1.0, textWidth));
    // The attachment is square, so its height stands in for its width, and 8 is the gap beside it.
    // With 287 to share, a 40 attachment leaves the message 239.
    contentLabel->setPreferredMaxLayoutWidth(std::max(1.0, textWidth - attachmentHeight->constant() - 8));
    // The width is held as required while the height aims for 0 at the weakest level, so the
    // constraints settle on the smallest height that holds the content.
    const ui::Size fitted = ui::systemLayoutSizeFitting(contentView(), {size.width, 0}, ui::layout_priority::required,
                                                        ui::layout_priority::fittingSizeLevel);
    // Rounded up so that a fractional height does not cut the content: 71.2 becomes 72.
    return {size.width, std::ceil(fitted.height)};
}

}  // namespace velkaro
