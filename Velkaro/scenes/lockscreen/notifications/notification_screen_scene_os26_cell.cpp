/*
 * Builds a glass or blur card that slides left over two action buttons, with up to two cards
 * stacked below it and an optional backdrop that mirrors given views behind each card. A swipe
 * moves the card through one pair of constraints, from which the actions' alpha and the final open
 * or closed place are derived. The group count swaps the constraint that ties the stack to the
 * row's bottom, so the measured height takes in the stacked cards. While the backdrop is shown,
 * each layout pass fits it to the cards again. A second, simpler row shows one image at its own
 * proportions.
 */
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_os26_cell.h"

#include "platform/foundation/lifetime.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/effects/portal_view.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_engine.h"
#include "platform/ui/values/font.h"

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

using Cell = NotificationScreenSceneOS26Cell;

constexpr double cardTop = 4, cardBottom = 8, rightHostWidth = 210, actionWidth = 100, actionGap = 10;
constexpr double groupStep = 10, groupHeight = 60, swipeDuration = 0.25;
// The texts start 11 + 5 + 8 pt past the icon's side (its left inset, the second icon's overhang and the gap)
// and end 8 + 16 pt before the card's right edge, past the attachment.
constexpr double iconLeading = 11, textLeading = iconLeading + 5 + 8, textTrailing = 8 + 16;

template <class V>
ui::LayoutAnchors edges(const std::shared_ptr<V>& view) {
    return ui::anchors(std::static_pointer_cast<ui::View>(view));
}

// The view joins the tree here, before the caller activates constraints that need a common
// ancestor. What comes back is the reference passed in, so it must not be kept from a temporary
// pointer.
template <class V>
const std::shared_ptr<V>& placed(const std::shared_ptr<V>& view, const std::shared_ptr<ui::View>& in) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    in->addSubview(view);
    return view;
}

// A card stacked behind a group's card shows only where it hangs below the card in front (its bottom lies
// a step below that card's): glass shows what lies beneath it, and through the front card the stacked
// card's glass would show as a band. The mask tucks under the front card's rounded corners.
class StackedCardGlass : public ui::VisualEffectView {
public:
    // How far the mask reaches up behind the card in front, so that no gap opens beside that
    // card's rounded bottom corners.
    static constexpr double tuck = 5;

    void layoutSubviews() override {
        ui::VisualEffectView::layoutSubviews();
        // The mask is made once and later only moved, as this runs in every layout pass.
        if (!maskView()) {
            auto shown = ui::make<ui::View>();
            shown->setBackgroundColor(ui::Color::black());
            setMaskView(shown);
        }
        const ui::Rect own = bounds();
        // For the 60 pt card this is 10 + 5 = 15, so the mask covers 45 to 60. The minimum keeps
        // it inside a card that is lower than 15 or has no height yet.
        const double below = std::min(own.height(), groupStep + tuck);
        maskView()->setFrame({own.x(), own.maxY() - below, own.width(), below});
    }
};

void pin(const std::shared_ptr<ui::View>& view, const std::shared_ptr<ui::View>& to) {
    const auto a = edges(view), b = edges(to);
    ui::LayoutConstraint::activate({a.left.constraintEqualTo(b.left), a.right.constraintEqualTo(b.right), a.top.constraintEqualTo(b.top),
                                    a.bottom.constraintEqualTo(b.bottom)});
}

}  // namespace

// Makes the views first, then the tree, then the constraints, and applies the look at the end. The
// order of adding within a parent sets what lies in front: the backdrop behind the glass, the
// actions behind the card.
void Cell::setUp() {
    ui::TableViewCell::setUp();
    setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    setBackgroundColor(ui::Color::clear());
    contentView()->setBackgroundColor(ui::Color::clear());
    // Neither the cell nor its content view clips, so a card slid past the row's left edge is not
    // cut off there.
    setClipsToBounds(false);
    contentView()->setClipsToBounds(false);
    setSeparatorHidden(true);

    iconImageView = ui::make<ui::ImageView>();
    subIconView = ui::make<ui::ImageView>();
    attachmentImageView = ui::make<ui::ImageView>();
    timeLabel = ui::make<ui::Label>();
    titleLabel = ui::make<ui::Label>();
    contentLabel = ui::make<ui::Label>();
    extraTitleLabel = ui::make<ui::Label>();
    groupCountLabel = ui::make<ui::Label>();
    groupCountContainer = ui::make<ui::View>();
    rightHost = ui::make<ui::View>();
    titleBGView = ui::make<ui::View>();
    backdropView = ui::make<ui::View>();
    labelStack = ui::make<ui::StackView>();
    button2 = ui::make<ui::Button>(ui::ButtonType::System);
    button3 = ui::make<ui::Button>(ui::ButtonType::System);
    glassContainerVEV = ui::make<ui::VisualEffectView>();
    visualEffectView = makeCardGlass();
    actionGlass2 = makeCardGlass();
    actionGlass3 = makeCardGlass();

    extraTitleLabel->setFont(ui::Font::boldSystemFont(14));
    extraTitleLabel->setTextColor(ui::Color::whiteColor());
    extraTitleLabel->setAlpha(0.7);

    const auto& content = contentView();
    placed(backdropView, content);
    backdropView->setUserInteractionEnabled(false);
    backdropView->setHidden(true);
    pin(backdropView, content);
    placed(glassContainerVEV, content);
    pin(glassContainerVEV, content);

    const auto& outer = glassContainerVEV->contentView();
    const auto around = edges(glassContainerVEV);
    placed(visualEffectView, outer);
    const auto card = edges(visualEffectView);
    // These are kept as members because they change later: the leading and trailing ones move the
    // card in a swipe, and the bottom one is turned off while cards are stacked below.
    cardLeadingConstraint = card.left.constraintEqualTo(around.left, look_.rest);
    cardTrailingConstraint = card.right.constraintEqualTo(around.right, -look_.rest);
    cardBottomConstraint = card.bottom.constraintEqualTo(around.bottom, -cardBottom);
    ui::LayoutConstraint::activate({cardLeadingConstraint, cardTrailingConstraint, cardBottomConstraint, card.top.constraintEqualTo(around.top, cardTop)});

    rightHost->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Below the card, so that at rest the card covers the place of the actions and uncovers it as
    // it slides away.
    outer->insertSubviewBelow(rightHost, visualEffectView);
    rightHost->setBackgroundColor(ui::Color::clear());
    rightHost->setAlpha(0);
    const auto host = edges(rightHost);
    // The host takes its height from the card but its right edge from the container. The actions
    // therefore stand still while the card moves sideways, and keep the card's height when it
    // grows.
    ui::LayoutConstraint::activate({host.top.constraintEqualTo(card.top), host.bottom.constraintEqualTo(card.bottom),
                                    host.right.constraintEqualTo(around.right, -8), host.width.constraintEqualToConstant(rightHostWidth)});
    for (const auto& glass : {actionGlass2, actionGlass3}) {
        glass->setTranslatesAutoresizingMaskIntoConstraints(false);
        outer->insertSubviewBelow(glass, visualEffectView);
        glass->setAlpha(0);
        const auto g = edges(glass);
        ui::LayoutConstraint::activate({g.top.constraintEqualTo(host.top), g.bottom.constraintEqualTo(host.bottom), g.width.constraintEqualToConstant(actionWidth)});
    }
    const auto options = edges(actionGlass2), clear = edges(actionGlass3);
    // The two widths and the gap must add up to the host's width, 100 + 10 + 100 = 210. All of
    // these constraints are required, so a change to one number alone would leave them in
    // conflict.
    ui::LayoutConstraint::activate({options.left.constraintEqualTo(host.left), clear.right.constraintEqualTo(host.right),
                                    options.right.constraintEqualTo(clear.left, -actionGap)});
    for (const auto& [button, glass] : {std::pair{button2, actionGlass2}, std::pair{button3, actionGlass3}}) {
        placed(button, glass->contentView());
        pin(button, std::static_pointer_cast<ui::View>(glass));
        button->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
        button->setBackgroundColor(ui::Color::clear());
        // The buttons only draw their titles. Taps are settled in tapAt by the bounds and alpha of
        // the glass, so a target added to a button would not be reached by touch.
        button->setUserInteractionEnabled(false);
    }

    const auto& face = visualEffectView->contentView();
    // Added first, so it lies behind the other parts. It is clear, yet its 30 pt height still
    // counts: the attachment hangs 6 pt below it, 36 pt under the card's top.
    placed(titleBGView, face);
    titleBGView->setBackgroundColor(ui::Color::clear());
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{
             iconImageView, subIconView, timeLabel, attachmentImageView, labelStack, groupCountContainer}) {
        placed(part, face);
    }
    const auto title = edges(titleBGView), icon = edges(iconImageView), sub = edges(subIconView), time = edges(timeLabel);
    const auto attachment = edges(attachmentImageView), stack = edges(labelStack), badge = edges(groupCountContainer);
    iconWidthConstraint = icon.width.constraintEqualToConstant(look_.iconSide);
    iconHeightConstraint = icon.height.constraintEqualToConstant(look_.iconSide);
    // Only the height is set; the width is tied to it, so the attachment stays square.
    // sizeThatFits reads this same constant to find the width left for the texts.
    attachmentHeight = attachment.height.constraintEqualToConstant(10);
    // The texts hang from the second icon's right edge, so that view keeps their place even when
    // it has no image. With an icon side of 38 they start 11 + 38 + 5 + 8 = 62 pt from the card's
    // left edge. A change to these insets must be made in textLeading and textTrailing too, or
    // rows are measured at the wrong width.
    ui::LayoutConstraint::activate({
        title.left.constraintEqualTo(card.left), title.right.constraintEqualTo(card.right), title.top.constraintEqualTo(card.top),
        title.height.constraintEqualToConstant(30),
        icon.left.constraintEqualTo(card.left, iconLeading), icon.centerY.constraintEqualTo(card.centerY), iconWidthConstraint, iconHeightConstraint,
        sub.width.constraintEqualToConstant(20), sub.height.constraintEqualToConstant(20), sub.centerY.constraintEqualTo(icon.bottom, -5),
        sub.centerX.constraintEqualTo(icon.right, -5),
        time.right.constraintEqualTo(card.right, -17), time.top.constraintEqualTo(card.top, 14),
        attachment.width.constraintEqualTo(attachment.height), attachmentHeight, attachment.right.constraintEqualTo(card.right, -16),
        attachment.top.constraintEqualTo(title.bottom, 6),
        stack.left.constraintEqualTo(sub.right, 8), stack.right.constraintLessThanOrEqualTo(attachment.left, -8),
        stack.centerY.constraintEqualTo(card.centerY, -2), stack.top.constraintGreaterThanOrEqualTo(card.top, 12),
        stack.bottom.constraintLessThanOrEqualTo(card.bottom, -12),
        badge.width.constraintEqualToConstant(20), badge.height.constraintEqualToConstant(20), badge.centerX.constraintEqualTo(icon.right, -5),
        badge.centerY.constraintEqualTo(icon.top, 5)});
    // A row laid out before it is sized (at the estimated height) may be too short for its attachment; the
    // attachment then overhangs the card for that pass instead of the layout giving up its size.
    auto attachmentInCard = attachment.bottom.constraintLessThanOrEqualTo(card.bottom, -12);
    attachmentInCard->setPriority(ui::layout_priority::required - 1);
    attachmentInCard->setActive(true);
    // The texts take the width up to the attachment; the inequality alone would let them wrap early.
    auto stretch = stack.right.constraintEqualTo(attachment.left, -8);
    stretch->setPriority(500);
    stretch->setActive(true);
    labelStack->setAxis(ui::LayoutAxis::Vertical);
    labelStack->setSpacing(0);
    labelStack->setAlignment(ui::StackViewAlignment::Fill);
    labelStack->setDistribution(ui::StackViewDistribution::Fill);
    // The order of adding is the order from top to bottom: extra title, title, message.
    for (const auto& label : {extraTitleLabel, titleLabel, contentLabel}) labelStack->addArrangedSubview(label);
    iconImageView->setContentMode(ui::ContentMode::ScaleToFill);
    subIconView->setContentMode(ui::ContentMode::ScaleAspectFit);
    attachmentImageView->setContentMode(ui::ContentMode::ScaleAspectFit);

    placed(groupCountLabel, groupCountContainer);
    pin(groupCountLabel, groupCountContainer);
    groupCountContainer->setBackgroundColor(ui::Color::clear());
    groupCountContainer->layer()->setCornerRadius(10);
    // The container casts the shadow and stays unclipped, while the label inside clips itself to
    // the round shape.
    groupCountContainer->layer()->setShadowColor(ui::Color::black());
    groupCountContainer->layer()->setShadowOpacity(0.25);
    groupCountContainer->layer()->setShadowRadius(3);
    groupCountContainer->layer()->setShadowOffset({0, 1});
    groupCountLabel->setTextAlignment(ui::TextAlignment::Center);
    groupCountLabel->setFont(ui::Font::systemFont(14, ui::FontWeight::Semibold));
    groupCountLabel->layer()->setCornerRadius(10);
    groupCountLabel->setClipsToBounds(true);
    groupCountLabel->setTextColor(ui::Color::white(0.27));
    groupCountLabel->setBackgroundColor(ui::Color::whiteColor());
    groupCountContainer->setHidden(true);
    groupCountLabel->setHidden(true);

    titleLabel->setFont(ui::Font::boldSystemFont(14));
    contentLabel->setFont(ui::Font::systemFont(16));
    // Zero means no limit on lines, which makes the row's height depend on the width the message
    // gets.
    contentLabel->setNumberOfLines(0);
    timeLabel->setFont(ui::Font::systemFont(12, ui::FontWeight::Light));
    // Comes at the end because it writes to the card's and icon's constraints and to the labels,
    // which must exist by now.
    applyLook(look_);
}

// Styles the new glass from the current look_, so a stacked card built later matches the ones
// applyLook has restyled.
template <class Glass>
std::shared_ptr<Glass> Cell::makeCardGlass() const {
    auto glass = ui::make<Glass>();
    styleGlass(*glass, cardRadius);
    return glass;
}

// Both branches set the effect, the corners and the clipping, because the same view may change
// from one kind to the other when a new look arrives.
void Cell::styleGlass(ui::VisualEffectView& view, double radius) const {
    view.setBackgroundColor(ui::Color::clear());
    if (look_.glass) {
        view.setEffect(ui::GlassEffect::withStyle(ui::GlassEffectStyle::Regular));
        view.setCornerConfiguration(ui::CornerConfiguration::capsuleShape(radius));
        view.setClipsToBounds(false);
    } else {
        view.setEffect(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light));
        // An empty configuration takes back the capsule of a former glass look, so that the
        // layer's radius below shapes the corners.
        view.setCornerConfiguration({});
        view.layer()->setCornerRadius(radius);
        view.setClipsToBounds(true);
    }
}

// Restyles the standing views in place instead of rebuilding them. look_ is stored first, since
// styleGlass and placeCard read it.
void Cell::applyLook(const NotificationOS26CardLook& look) {
    look_ = look;
    styleGlass(*visualEffectView, cardRadius);
    styleGlass(*actionGlass2, cardRadius / 2);
    styleGlass(*actionGlass3, cardRadius / 2);
    // The cast is unchecked. It holds because updateGroupStack fills the list with
    // StackedCardGlass, which is a VisualEffectView; another kind of view must not be put in.
    for (const auto& stacked : groupViews) styleGlass(static_cast<ui::VisualEffectView&>(*stacked), cardRadius);
    placeCard(look_.rest);
    iconWidthConstraint->setConstant(look_.iconSide);
    iconHeightConstraint->setConstant(look_.iconSide);
    titleLabel->setTextColor(look_.textColor);
    contentLabel->setTextColor(look_.textColor);
    timeLabel->setTextColor(look_.timeColor);
}

void Cell::setButtonTitles(const QString& options, const QString& clear) {
    button2->setTitle(options, ui::ControlStateNormal);
    button3->setTitle(clear, ui::ControlStateNormal);
}

// Moves the card without changing its width. With a rest of 8, the constants are 8 and -8 at rest
// and -92 and -108 after a slide of 100: both edges have moved by 100 and the card is still 16 pt
// narrower than the row.
void Cell::placeCard(double leading) {
    cardLeadingConstraint->setConstant(leading);
    cardTrailingConstraint->setConstant(leading - 2 * look_.rest);
    // The shown backdrop follows the card at the next pass.
    setNeedsLayout();
}

void Cell::setGroupCount(long long count) {
    groupCount_ = count;
    updateGroupStack();
}

// Rebuilds the stacked cards on each call and moves the tie to the row's bottom. Either the card
// itself or the deepest stacked card is held 8 pt above that edge. Both at once would contradict
// each other, as the stacked card has to end lower.
void Cell::updateGroupStack() {
    for (const auto& stacked : groupViews) stacked->removeFromSuperview();
    groupViews.clear();
    // The old tie belongs to a card that has just been removed, so it is turned off before a new
    // one is made.
    if (deepestGroupBottomConstraint) deepestGroupBottomConstraint->setActive(false);
    deepestGroupBottomConstraint = nullptr;
    groupCountLabel->setHidden(true);
    groupCountContainer->setHidden(true);
    // Zero and negative counts alike give the plain card back its own bottom constraint.
    if (groupCount_ < 1) {
        cardBottomConstraint->setActive(true);
        setNeedsLayout();
        return;
    }
    // The badge counts the front card too, and is not limited as the stack is: a count of 3 reads
    // 4 over two stacked cards.
    groupCountLabel->setText(QString::number(groupCount_ + 1));
    groupCountLabel->setHidden(false);
    groupCountContainer->setHidden(false);
    cardBottomConstraint->setActive(false);
    const auto& outer = glassContainerVEV->contentView();
    const auto around = edges(glassContainerVEV);
    std::shared_ptr<ui::View> above = visualEffectView;
    for (const double inset : {look_.frontGroupInset, look_.rearGroupInset}) {
        // Ends the loop once enough cards stand: a count of 1 stops before the rear inset, and 2
        // or more use both.
        if (std::ssize(groupViews) == std::min<long long>(groupCount_, 2)) break;
        const auto stacked = makeCardGlass<StackedCardGlass>();
        stacked->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Each card goes beneath the one before it, and its bottom is tied 10 pt below that one's,
        // so depth and offset grow together.
        outer->insertSubviewBelow(stacked, above);
        const auto s = edges(stacked), over = edges(above);
        ui::LayoutConstraint::activate({s.left.constraintEqualTo(around.left, inset), s.right.constraintEqualTo(around.right, -inset),
                                        s.bottom.constraintEqualTo(over.bottom, groupStep), s.height.constraintEqualToConstant(groupHeight)});
        groupViews.push_back(stacked);
        above = stacked;
    }
    // With two stacked cards the deepest ends 8 pt above the row's bottom and the front card 8 + 2
    // * 10 = 28 pt above it.
    deepestGroupBottomConstraint = edges(above).bottom.constraintEqualTo(around.bottom, -cardBottom);
    deepestGroupBottomConstraint->setActive(true);
    // The shown backdrop follows the new shapes at the next pass.
    setNeedsLayout();
}

void Cell::setBackdropSources(const std::vector<std::shared_ptr<ui::View>>& sources) {
    if (sources == backdropSources_) return;
    backdropSources_ = sources;
    // The mirrors are tied to their sources when a shape is built, so new sources need new shapes.
    // The same views in the same order return early and keep the old ones.
    for (const auto& shape : backdropShapes_) shape->removeFromSuperview();
    backdropShapes_.clear();
    if (showsBackdrop_) refreshBackdrop();
}

void Cell::setShowsBackdrop(bool shows) {
    // Shown already, it follows the cards' shapes in each pass that lays them out: asked again in every
    // frame of a scroll, a refresh would lay the window out once more for each card.
    if (shows == showsBackdrop_) return;
    showsBackdrop_ = shows;
    backdropView->setHidden(!shows);
    if (shows) refreshBackdrop();
}

// Gives each card a clipped shape behind it, filled with mirrors of the sources. Shape i belongs
// to target i, the front card first and the stacked cards after it.
void Cell::refreshBackdrop() {
    // The frames read below must be current, so both levels are laid out first: the container in
    // the content view, then the cards within the container.
    contentView()->layoutIfNeeded();
    glassContainerVEV->contentView()->layoutIfNeeded();
    std::vector<std::shared_ptr<ui::View>> targets{visualEffectView};
    targets.insert(targets.end(), groupViews.begin(), groupViews.end());
    // Shapes are added when needed and never removed here; spare ones are hidden. After a group of
    // two goes back to none, three shapes exist and only the first is shown.
    while (backdropShapes_.size() < targets.size()) {
        auto shape = ui::make<ui::View>();
        shape->setClipsToBounds(true);
        shape->setUserInteractionEnabled(false);
        for (const auto& source : backdropSources_) {
            auto mirror = ui::make<ui::PortalView>();
            mirror->setSourceView(source);
            mirror->setUserInteractionEnabled(false);
            shape->addSubview(mirror);
        }
        backdropView->addSubview(shape);
        backdropShapes_.push_back(shape);
    }
    for (std::size_t i = 0; i < backdropShapes_.size(); ++i) {
        const auto& shape = backdropShapes_[i];
        shape->setHidden(i >= targets.size());
        if (i >= targets.size()) continue;
        // The frame can be used as it is, because the backdrop and the glass container are both
        // pinned to the content view and so share their coordinates.
        const ui::Rect frame = targets[i]->frame();
        shape->setFrame(frame);
        // At most half the height, so a 60 pt card gets no more than 30; the curve is copied from
        // the card so that the two outlines agree.
        shape->layer()->setCornerRadius(std::min(frame.height() * 0.5, cardRadius));
        shape->layer()->setCornerCurve(targets[i]->layer()->cornerCurve());
        for (const auto& mirror : shape->subviews()) mirror->setFrame(shape->bounds());
    }
}

void Cell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    if (showsBackdrop_) refreshBackdrop();
}

// Kept so that a swipe on an open card goes on from its open place instead of from rest.
void Cell::swipeBegan() { panStart_ = cardLeadingConstraint->constant(); }

void Cell::swipeChanged(double translation) {
    const double rest = look_.rest;
    // The card stays between rest and rest - swipeTravel. If rest were 8 and swipeTravel 200, a
    // translation of -50 from rest would give -42 and a progress of 50 / 200 = 0.25, while a drag
    // to the right would stay at 8.
    const double offset = std::max(std::min(panStart_ + translation, rest), rest - swipeTravel);
    placeCard(offset);
    const double progress = std::clamp((rest - offset) / swipeTravel, 0.0, 1.0);
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{rightHost, actionGlass2, actionGlass3}) {
        part->setAlpha(progress);
    }
    // Closing sets the titles' alpha to 0. Here they are made opaque again, so the fading comes
    // from the glass around them alone.
    button2->setAlpha(1);
    button3->setAlpha(1);
    layoutIfNeeded();
}

void Cell::swipeEnded(double translation, double velocity) {
    // Opens on a throw to the left, however short, or when the card stands past half of its
    // travel, even if the finger was moving back. An open card dragged right closes once it has
    // come back to the middle or beyond.
    settleSwipe((translation < 0 && velocity < 0) || cardLeadingConstraint->constant() < look_.rest - swipeTravel / 2);
}

void Cell::settleSwipe(bool open) {
    const auto self = std::static_pointer_cast<Cell>(shared_from_this());
    ui::View::animate(
        swipeDuration, 0, ui::AnimationOptionCurveEaseOut, foundation::guard(self, [open](Cell& cell) {
            cell.placeCard(open ? cell.look_.rest - swipeTravel : cell.look_.rest);
            if (open) cell.rightHost->setAlpha(1);
            cell.button2->setAlpha(open ? 1 : 0);
            cell.button3->setAlpha(open ? 1 : 0);
            // Inside the block, so that the new constraint constants are animated and not applied
            // at a later pass.
            cell.layoutIfNeeded();
        }),
        foundation::guard(self, [open](Cell& cell, bool) {
            // The action glasses change only after the slide. On closing they keep their alpha
            // until the card is back, instead of vanishing in front of it while it still moves.
            cell.actionGlass2->setAlpha(open ? 1 : 0);
            cell.actionGlass3->setAlpha(open ? 1 : 0);
            cell.layoutIfNeeded();
        }));
}

// The point is in the cell's coordinates. True means that a revealed action lies there; with
// onlyAsk set nothing is run, so a caller can test a touch before acting on it.
bool Cell::tapAt(ui::Point point, bool onlyAsk) {
    for (const auto& [glass, action] : {std::pair{actionGlass2, &viewAction}, std::pair{actionGlass3, &clearAction}}) {
        // A button counts once the swipe has revealed it.
        if (glass->alpha() <= 0 || !glass->bounds().contains(convertPoint(point, glass.get()))) continue;
        // An unset action is passed over, but the tap still counts as taken.
        if (!onlyAsk && *action) (*action)();
        return true;
    }
    return false;
}

// Measures through the constraints, so the look, texts, attachment height and group count must be
// set before; stacked cards add to the height.
ui::Size Cell::sizeThatFits(ui::Size size) const {
    // The texts wrap at the width the row will give them, not at the width of their last layout.
    const double attachment = attachmentHeight->constant();
    // For a width of 375, a rest of 8, an icon side of 38 and an attachment of 10 this is 375 - 16
    // - 62 - 34 = 263.
    const double textWidth = size.width - 2 * look_.rest - (textLeading + look_.iconSide) - (textTrailing + attachment);
    // At least 1, since a narrow or zero width would make the result negative.
    for (const auto& label : {titleLabel, contentLabel, extraTitleLabel}) label->setPreferredMaxLayoutWidth(std::max(1.0, textWidth));
    // The width is binding, while the height of 0 is only a weak wish, so the row comes out as low
    // as its constraints allow.
    const ui::Size fitted = ui::systemLayoutSizeFitting(contentView(), {size.width, 0}, ui::layout_priority::required,
                                                        ui::layout_priority::fittingSizeLevel);
    return {size.width, std::ceil(fitted.height)};
}

// Undoes what a swipe, a group, the backdrop or a transform left on the row, so the next filling
// starts from a closed, single card.
void Cell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    for (const auto& view : {std::static_pointer_cast<ui::View>(glassContainerVEV), backdropView}) {
        view->setTransform(ui::AffineTransform::identity());
        view->setAlpha(1);
    }
    // Hides the backdrop but keeps its sources and shapes, which the next showing can use again.
    setShowsBackdrop(false);
    placeCard(look_.rest);
    for (const std::shared_ptr<ui::View>& part : std::initializer_list<std::shared_ptr<ui::View>>{rightHost, actionGlass2, actionGlass3}) {
        part->setAlpha(0);
    }
    // Also removes the stacked cards, hides the badge and ties the card to the row's bottom again.
    setGroupCount(0);
}

void CustomNotificationOS26Cell::setUp() {
    ui::TableViewCell::setUp();
    setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    setSeparatorHidden(true);
    setBackgroundColor(ui::Color::clear());
    contentView()->setBackgroundColor(ui::Color::clear());
    cardView = ui::make<ui::ImageView>();
    placed(cardView, contentView());
    const auto card = edges(cardView), content = edges(contentView());
    auto preferredTop = card.top.constraintEqualTo(content.top);
    // The top edge is a wish, the bottom edge a demand. In a row taller than the image needs, the
    // card keeps its proportions, sits at the bottom and leaves the spare room above.
    preferredTop->setPriority(ui::layout_priority::defaultHigh);
    ui::LayoutConstraint::activate({card.left.constraintEqualTo(content.left, 40.0 / 3), card.right.constraintEqualTo(content.right, -40.0 / 3),
                                    card.bottom.constraintEqualTo(content.bottom, -22.0 / 3), card.top.constraintGreaterThanOrEqualTo(content.top),
                                    preferredTop});
}

// Gives the row its height, so set the image before measuring. The old ratio is turned off first,
// because two required ratios would contradict each other.
void CustomNotificationOS26Cell::setCardImage(const std::optional<ui::Image>& image) {
    cardView->setImage(image.value_or(ui::Image{}));
    if (aspectConstraint) aspectConstraint->setActive(false);
    // An image of 300 by 100 gives 1/3. The divisor is at least 1, so an image without a width
    // does not divide by zero.
    const double ratio = image ? image->size().height / std::max(1.0, image->size().width) : 0;
    const auto card = edges(cardView);
    // Without an image, or with a ratio that is not finite, the card gets a height of 0.
    aspectConstraint = card.height.constraintEqualTo(card.width, std::isfinite(ratio) ? ratio : 0, 0);
    aspectConstraint->setActive(true);
}

// At a width of 375 the card is 375 - 80/3 = 348.3 wide; a ratio of 1/3 makes it 116.1 high, and
// with 7.3 below it the 123.4 is rounded up to 124.
ui::Size CustomNotificationOS26Cell::sizeThatFits(ui::Size size) const {
    const ui::Size fitted = ui::systemLayoutSizeFitting(contentView(), {size.width, 0}, ui::layout_priority::required,
                                                        ui::layout_priority::fittingSizeLevel);
    return {size.width, std::ceil(fitted.height)};
}

}  // namespace velkaro
