/*
 * Builds a row whose platter slides aside over button tiles, with stacked cards and a count badge
 * for a group. A pan moves the platter and on release picks a state; applying that state sets the
 * slide constant and the tiles' alphas, inside an animation. The look is stored first, since the
 * colours, the cards and the badge are read from it. The cards are made from the group count and
 * the room they need is taken from the platter's bottom constraint. Each layout pass then cuts the
 * cards' masks from the platter's current frame.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_os11_cell.h"

#include "Velkaro/model/language.h"
#include "Velkaro/uikit/player_blur_style.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layers/shape_layer.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/values/font.h"

#include <algorithm>

namespace velkaro {

namespace {

using Cell = NotificationScreenSceneOS11Cell;

// Plain greys, set before calibration: the walk over the styled cell calibrates the button titles,
// so a calibrated value here would be calibrated twice.
const ui::Color buttonTint = ui::Color::white(1.0 / 3);
const ui::Color buttonLine = ui::Color::white(2.0 / 3);

std::shared_ptr<ui::VisualEffectView> makeTile() {
    const auto tile = ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light));
    tile->setTranslatesAutoresizingMaskIntoConstraints(false);
    tile->setClipsToBounds(true);
    tile->layer()->setCornerRadius(12);
    tile->setBackgroundColor(ui::Color::white(1, 0.7));
    return tile;
}

}  // namespace

// The base set-up comes first, because the constraints below are tied to its platter, labels and
// icon. The order of insertion matters as much as the constraints, since it decides what the
// platter covers.
void Cell::setUp() {
    NotificationScreenSceneCell::setUp();
    addSwipe();
    const auto& content = contentView();
    leftButtonView = makeTile();
    rightButtonView = makeTile();
    // Index 0 puts both tiles behind everything the content view already holds, so the resting
    // platter lies over them.
    content->insertSubview(leftButtonView, 0);
    content->insertSubview(rightButtonView, 0);
    const auto row = ui::anchors(content), left = ui::anchors(std::static_pointer_cast<ui::View>(leftButtonView)),
               right = ui::anchors(std::static_pointer_cast<ui::View>(rightButtonView));
    button = ui::make<ui::Button>();
    button2 = ui::make<ui::Button>();
    button3 = ui::make<ui::Button>();
    uv = ui::make<ui::View>();
    // Two unseen areas split the right tile at its line, and the buttons are tied to them. Both
    // take in the line: on the 200 pt tile it runs from 99.5 to 100.5, so the areas reach from 0
    // to 100.5 and from 99.5 to 200.
    const auto viewSpace = ui::make<ui::View>(), clearSpace = ui::make<ui::View>();
    for (const auto& part : {std::static_pointer_cast<ui::View>(button), uv, std::static_pointer_cast<ui::View>(button2),
                             std::static_pointer_cast<ui::View>(button3)}) {
        // The tiles hold indices 0 and 1, so index 2 puts each part right above them and still
        // beneath the views that were there before. A higher index could lift a button over the
        // platter.
        content->insertSubview(part, 2);
        part->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    for (const auto& space : {viewSpace, clearSpace}) {
        // These areas are added on top of the content view; if they took touches, the buttons
        // beneath them would get none.
        space->setUserInteractionEnabled(false);
        space->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(space);
    }
    const auto self = std::static_pointer_cast<Cell>(shared_from_this());
    button->addTarget(self, &Cell::didOpenPressed, ui::ControlEventTouchUpInside);
    button2->addTarget(self, &Cell::didViewPressed, ui::ControlEventTouchUpInside);
    button3->addTarget(self, &Cell::didClearPressed, ui::ControlEventTouchUpInside);
    const auto open = ui::anchors(std::static_pointer_cast<ui::View>(button)), line = ui::anchors(uv);
    const auto viewArea = ui::anchors(viewSpace), clearArea = ui::anchors(clearSpace);
    const auto view = ui::anchors(std::static_pointer_cast<ui::View>(button2)), clear = ui::anchors(std::static_pointer_cast<ui::View>(button3));
    // Breakable, so a row not yet sized does not fight its tiles.
    const auto leftBottom = left.bottom.constraintEqualTo(row.bottom, -8), rightBottom = right.bottom.constraintEqualTo(row.bottom, -8);
    // At a row height of 0 the tile's 4 pt above and 8 pt below would ask for a height of -12.
    // Just under the required priority, the bottom edge is the one that gives way.
    leftBottom->setPriority(999);
    rightBottom->setPriority(999);
    ui::LayoutConstraint::activate({
        left.left.constraintEqualTo(row.left, 8), left.top.constraintEqualTo(row.top, 4), leftBottom,
        left.width.constraintEqualToConstant(100),
        right.right.constraintEqualTo(row.right, -8), right.top.constraintEqualTo(row.top, 4), rightBottom,
        right.width.constraintEqualToConstant(200),
        open.centerX.constraintEqualTo(left.centerX), open.centerY.constraintEqualTo(left.centerY),
        line.width.constraintEqualToConstant(1), line.centerX.constraintEqualTo(right.centerX), line.top.constraintEqualTo(right.top),
        line.bottom.constraintEqualTo(right.bottom),
        viewArea.left.constraintEqualTo(right.left), viewArea.right.constraintEqualTo(line.right), viewArea.top.constraintEqualTo(right.top),
        viewArea.bottom.constraintEqualTo(right.bottom),
        clearArea.left.constraintEqualTo(line.left), clearArea.right.constraintEqualTo(right.right), clearArea.top.constraintEqualTo(right.top),
        clearArea.bottom.constraintEqualTo(right.bottom),
        view.left.constraintEqualTo(viewArea.left), view.right.constraintEqualTo(viewArea.right), view.top.constraintEqualTo(viewArea.top),
        view.bottom.constraintEqualTo(viewArea.bottom),
        clear.left.constraintEqualTo(clearArea.left), clear.right.constraintEqualTo(clearArea.right), clear.top.constraintEqualTo(clearArea.top),
        clear.bottom.constraintEqualTo(clearArea.bottom),
    });

    // The badge rides on the message label so it lies above the platter's parts.
    groupCountContainer = ui::make<ui::View>();
    groupCountLabel = ui::make<ui::Label>();
    groupCountContainer->setTranslatesAutoresizingMaskIntoConstraints(false);
    groupCountLabel->setTranslatesAutoresizingMaskIntoConstraints(false);
    contentLabel->addSubview(groupCountContainer);
    groupCountContainer->addSubview(groupCountLabel);
    const auto badge = ui::anchors(groupCountContainer), count = ui::anchors(std::static_pointer_cast<ui::View>(groupCountLabel));
    // The badge takes its place from the icon although its parent is the message label: its centre
    // lies 5 pt inside the icon's right edge and 5 pt under its top.
    const auto icon = ui::anchors(std::static_pointer_cast<ui::View>(iconImageView));
    ui::LayoutConstraint::activate({
        badge.centerX.constraintEqualTo(icon.right, -5), badge.centerY.constraintEqualTo(icon.top, 5),
        badge.width.constraintEqualToConstant(20), badge.height.constraintEqualToConstant(20),
        count.left.constraintEqualTo(badge.left), count.right.constraintEqualTo(badge.right), count.top.constraintEqualTo(badge.top),
        count.bottom.constraintEqualTo(badge.bottom),
    });
    groupCountContainer->layer()->setCornerRadius(10);
    groupCountContainer->setBackgroundColor(ui::Color::clear());
    // Shadow and clipping are split over two views. The label clips to its round corners, which
    // would cut off a shadow of its own, so the unclipped container carries it.
    groupCountContainer->layer()->setShadowOpacity(0.25);
    groupCountContainer->layer()->setShadowRadius(3);
    groupCountContainer->layer()->setShadowOffset({0, 1});
    groupCountLabel->setText(QStringLiteral("1"));
    groupCountLabel->setTextAlignment(ui::TextAlignment::Center);
    groupCountLabel->layer()->setCornerRadius(10);
    groupCountLabel->setClipsToBounds(true);
    groupCountLabel->setFont(ui::Font::systemFont(14, ui::FontWeight::Semibold));
    groupCountLabel->setHidden(true);
    groupCountContainer->setHidden(true);
    // This must stay at the end: it sets the alpha of every tile, button and line made above.
    resetState();
}

// Call it before updateGroupViews, as a card takes its radius and blur from look_, appearance_ and
// dark_ at the moment it is built. Within the method the three fields come before the styling,
// because applyStyleColours reads the badge's colours from look_.
void Cell::applyLook(const ScreenLook& shown) {
    look_ = NotificationClassicCellLook::forLook(shown.look());
    appearance_ = shown.look();
    dark_ = shown.isDark();
    applyStyle(shown);
    const Language& language = shown.language();
    platterView->layer()->setCornerRadius(look_.platterRadius);
    platterView->setCornerConfiguration(ui::CornerConfiguration::fixed(look_.platterRadius));
    button->setTitle(language.open(), ui::ControlStateNormal);
    button2->setTitle(language.view(), ui::ControlStateNormal);
    button3->setTitle(language.clear(), ui::ControlStateNormal);
    // The shadow's opacity stays at the 0.25 given in setUp; a look without a shadow gets a clear
    // colour instead.
    groupCountContainer->layer()->setShadowColor(look_.badgeShadow ? ui::Color::black() : ui::Color::clear());
    // A layer's border is no part of the walk.
    groupCountLabel->layer()->setBorderColor(look_.badgeBorder ? shown.color(look_.badgeText) : ui::Color::clear());
    groupCountLabel->layer()->setBorderWidth(look_.badgeBorder ? 0.5 : 0);
}

void Cell::applyStyleColours(const ScreenLook& shown) {
    NotificationScreenSceneCell::applyStyleColours(shown);
    for (const auto& each : {button, button2, button3}) each->setTitleColor(buttonTint, ui::ControlStateNormal);
    uv->setBackgroundColor(buttonLine);
    groupCountLabel->setTextColor(look_.badgeText);
    groupCountLabel->setBackgroundColor(look_.badgeBackground);
}

// Cards are matched by pointer, not by type, so the tiles, which are effect views too, still go to
// the base. Leaving out the base call is what ends the walk at a card.
void Cell::calibrateSubviews(ui::View& view, const ScreenLook& shown) {
    if (std::ranges::find(groupViews, view.shared_from_this()) != groupViews.end()) return;
    NotificationScreenSceneCell::calibrateSubviews(view, shown);
}

// Buttons and swipe.

void Cell::didOpenPressed(ui::Control&) {
    // The action may be unset, and calling an empty std::function throws.
    if (openAction) openAction();
}
void Cell::didViewPressed(ui::Control&) {
    if (viewAction) viewAction();
}
void Cell::didClearPressed(ui::Control&) {
    if (clearAction) clearAction();
}

// Moves the platter with the finger and settles the row on release. If way and speed disagree, or
// either is 0, the state stays as it was and the animation takes the platter back to it. With the
// right buttons shown, a release at translation 50 and velocity 300 gives normal, not leftButton;
// a second swipe is needed for that.
void Cell::handlePan(ui::GestureRecognizerState phase, double translation, double velocity) {
    switch (phase) {
    // The drag goes on from where the platter stands: from an open left tile at 110, a translation
    // of -30 places it at 80 instead of jumping to -30.
    case ui::GestureRecognizerState::Began: startOffset_ = leftSlideConstraint->constant(); break;
    case ui::GestureRecognizerState::Changed: slidePlatter(translation + startOffset_); break;
    case ui::GestureRecognizerState::Ended:
        // A swipe towards the shown buttons' side closes them; towards the other side opens that side's.
        if (translation > 0 && velocity > 0) state = state == State::rightButton ? State::normal : State::leftButton;
        else if (translation < 0 && velocity < 0) state = state == State::leftButton ? State::normal : State::rightButton;
        animateState();
        break;
    // The state has not changed during the drag, so this returns to the one shown before it.
    case ui::GestureRecognizerState::Cancelled: animateState(); break;
    default: break;
    }
}

void Cell::applyState() {
    switch (state) {
    case State::normal: resetState(); break;
    case State::leftButton:
        // The left tile ends 8 + 100 = 108 pt from the row's left edge, so a slide of 110 goes
        // just past it. On the other side the tile takes 8 + 200 = 208 pt and the slide is 210. A
        // new tile width needs a new offset.
        leftSlideConstraint->setConstant(leftButtonOffset);
        button->setAlpha(1);
        leftButtonView->setAlpha(1);
        rightButtonView->setAlpha(0);
        break;
    case State::rightButton:
        leftSlideConstraint->setConstant(rightButtonsOffset);
        leftButtonView->setAlpha(0);
        rightButtonView->setAlpha(1);
        for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{button2, button3, uv}) part->setAlpha(1);
        break;
    }
    // The layout has to happen inside the animation block. Left to a later pass, the new constant
    // would move the platter at once instead of sliding it.
    layoutIfNeeded();
}

void Cell::animateState() {
    const auto self = std::static_pointer_cast<Cell>(shared_from_this());
    ui::View::animate(stateDuration, [self] { self->applyState(); });
}

// Sets the closed row without laying it out, so on its own the platter moves at the next pass;
// through applyState the layout follows within the animation.
void Cell::resetState() {
    state = State::normal;
    leftSlideConstraint->setConstant(0);
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{leftButtonView, rightButtonView, button, button2, button3, uv}) {
        part->setAlpha(0);
    }
}

void Cell::prepareForReuse() {
    NotificationScreenSceneCell::prepareForReuse();
    leftSlideConstraint->setConstant(0);
}

// Stacked cards.

std::shared_ptr<ui::VisualEffectView> Cell::makeGroupCard(double inset, const ui::LayoutAnchor& above, double step, double height) {
    const auto card = ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light));
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The card goes into the row itself at index 0, behind the content view and so behind the
    // platter. The card made second lands behind the first.
    insertSubview(card, 0);
    const auto shape = ui::anchors(std::static_pointer_cast<ui::View>(card)), row = ui::anchors(std::static_pointer_cast<ui::View>(shared_from_this()));
    ui::LayoutConstraint::activate({shape.left.constraintEqualTo(row.left, inset), shape.right.constraintEqualTo(row.right, -inset),
                                    shape.bottom.constraintEqualTo(above, step), shape.height.constraintEqualToConstant(height)});
    card->layer()->setCornerRadius(look_.cardRadius);
    card->setCornerConfiguration(ui::CornerConfiguration::fixed(look_.cardRadius));
    card->setClipsToBounds(true);
    applyPlayerBlurStyle(*card, appearance_, dark_);
    // The list does three jobs: its size tells updateGroupViews what stands, its cards get masks
    // in each layout pass, and the calibration walk stops at them.
    groupViews.push_back(card);
    return card;
}

// Rebuilds the stack from nothing and then reserves room for it under the platter. Cards and badge
// are first cleared and hidden, so a count of 0 needs no branch of its own and gives the platter
// its full height back.
void Cell::updateGroupViews() {
    if (groupCount == (long long)groupViews.size()) return;
    for (const auto& card : groupViews) card->removeFromSuperview();
    groupViews.clear();
    groupCountLabel->setHidden(true);
    groupCountContainer->setHidden(true);
    // The distance by which the lowest card hangs below the platter: 0 without cards, 10 with one,
    // and 10 plus the step with two. With a step of 8 the platter ends rowGap + 18 above its usual
    // reference edge.
    double reserved = 0;
    if (groupCount >= 1) {
        const auto first = makeGroupCard(20, ui::anchors(std::static_pointer_cast<ui::View>(platterView)).bottom, 10, 60);
        // The badge may count more than the cards behind: with a badgeExtra of 1, a groupCount of
        // 3 reads 4.
        groupCountLabel->setText(QString::number(groupCount + look_.badgeExtra));
        groupCountLabel->setHidden(!look_.showsBadge);
        groupCountContainer->setHidden(!look_.showsBadge);
        reserved = 10;
        if (groupCount >= 2) {
            const double step = look_.secondCardStep;
            // The step is in both the offset and the height, so it cancels out at the top: the
            // second card begins 50 pt above the first one's bottom edge whatever the step is, 10
            // pt under the first one's top.
            makeGroupCard(30, ui::anchors(std::static_pointer_cast<ui::View>(first)).bottom, step, 50 + step);
            reserved = step + 10;
        }
    }
    platterBottomConstraint->setConstant(-rowGap - reserved);
    setNeedsLayout();
}

void Cell::layoutSubviews() {
    NotificationScreenSceneCell::layoutSubviews();
    platterView->layer()->setCornerRadius(look_.platterRadius);
    platterView->setClipsToBounds(true);
    // The platter lies in the content view, laid out after the row: its frame is brought up to date before the
    // cards are cut around it.
    contentView()->layoutIfNeeded();
    updateGroupMasks();
}

// Masks are made afresh in each pass, since both the card and the platter may have moved or
// changed size, as during a slide.
void Cell::updateGroupMasks() {
    for (const auto& card : groupViews) {
        const ui::Rect bounds = card->bounds();
        // The platter's rectangle in the card's own coordinates, limited to the card. For the 60
        // pt first card, which hangs 10 pt below a tall platter, the cut takes the upper 50 and
        // leaves a band of 10.
        const ui::Rect cut = bounds.intersected(platterView->convertRect(platterView->bounds(), card.get()));
        if (bounds.isEmpty() || cut.isEmpty()) {
            // Without a size or an overlap there is nothing to cut, and a mask left from an
            // earlier pass would hide part of the card.
            card->setMaskView(nullptr);
            continue;
        }
        const auto mask = ui::make<ui::View>();
        mask->setFrame(bounds);
        mask->setUserInteractionEnabled(false);
        const auto shape = ui::make<ui::ShapeLayer>();
        shape->setFrame(bounds);
        QPainterPath path;
        path.addRect(bounds.toQt());
        // With the even-odd rule a point inside both rectangles is left unfilled, so this second
        // one becomes a hole. It works because the cut lies within the bounds; a part outside them
        // would be filled instead.
        path.addRect(cut.toQt());
        shape->setPath(path);
        shape->setFillRule(ui::FillRule::EvenOdd);
        shape->setFillColor(ui::Color::black());
        mask->layer()->addSublayer(shape);
        card->setMaskView(mask);
    }
}

}  // namespace velkaro
