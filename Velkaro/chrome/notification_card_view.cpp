/*
 * Builds a notification card from one blurred panel and a set of labels and images that can be
 * arranged in two ways, then fills it with content. The constructor only creates the views; setUp
 * installs the shared panel and hands over to one of two layout methods, picked by the style, so a
 * card keeps one arrangement for life. Both methods leave the attachment's width and height
 * constraints in fields, through which fill later opens or folds the picture's box. Filling can be
 * repeated on the same card, because texts, pictures and box size are set anew on every call.
 */
#include "Velkaro/chrome/notification_card_view.h"

#include "Velkaro/chrome/chrome_assets.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/blur_effect.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_engine.h"
#include "platform/ui/values/device.h"

namespace velkaro {

namespace {

using LC = ui::LayoutConstraint;

// Returns the same constraint it was given, so a priority can be set in the middle of a braced
// list passed to activate.
ui::LayoutConstraintPtr at(ui::LayoutConstraintPtr constraint, float priority) {
    constraint->setPriority(priority);
    return constraint;
}

// The side of a square attachment picture, in points.
constexpr double attachmentSide = 33;

}  // namespace

// Only creates objects. Building the tree waits for setUp because it needs shared_from_this, which
// does not work until a shared pointer owns the card. plateView and both attachment constraints
// are still null after this.
NotificationCardView::NotificationCardView(ChromePlayer player, NotificationCardStyle style)
    : attachmentView(ui::make<ui::ImageView>()),
      iconImageView(ui::make<ui::ImageView>()),
      iconSubImageView(ui::make<ui::ImageView>()),
      timeLabel(ui::make<ui::Label>()),
      titleLabel(ui::make<ui::Label>()),
      senderLabel(ui::make<ui::Label>()),
      contentLabel(ui::make<ui::Label>()),
      blurEffectView(ui::make<ui::VisualEffectView>(ui::BlurEffect::withStyle(ui::BlurEffectStyle::Light))),
      titleAreaView(ui::make<ui::View>()),
      contentAreaView(ui::make<ui::View>()),
      timeAreaView(ui::make<ui::View>()),
      whiteArea(ui::make<ui::View>()),
      player_(std::move(player)),
      style_(style) {}

// Runs the steps common to both arrangements first. The layout methods anchor to blurEffectView
// and whiteArea, so these must already be in the tree when the constraints that mention them are
// activated.
void NotificationCardView::setUp() {
    ui::View::setUp();
    const auto self = shared_from_this();
    addSubview(blurEffectView);
    blurEffectView->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The panel is 8 points in from each side and flush with the top and bottom: in a card 360
    // wide it runs from x = 8 to x = 352.
    const auto own = ui::anchors(self), blur = ui::anchors(blurEffectView);
    LC::activate({blur.left.constraintEqualTo(own.left, 8), blur.right.constraintEqualTo(own.right, -8),
                  blur.top.constraintEqualTo(own.top), blur.bottom.constraintEqualTo(own.bottom)});
    const auto& content = blurEffectView->contentView();
    content->addSubview(whiteArea);
    // Lasts only until the first fill, which replaces this background with the style's veil.
    content->setBackgroundColor(ui::Color::white(1, 0.5));
    whiteArea->setBackgroundColor(ui::Color::white(1, 0.2));
    pinLeftRightTopToSuperview(whiteArea);
    // This 40 also fixes the height of the title row, since setupTitleRow ties titleAreaView's
    // height to this view. Changing it moves the sender and message too.
    LC::activate({ui::anchors(whiteArea).height.constraintEqualToConstant(40)});
    blurEffectView->setClipsToBounds(true);
    blurEffectView->layer()->setCornerRadius(style_.cornerRadius);
    blurEffectView->setCornerConfiguration(ui::CornerConfiguration::fixed(style_.cornerRadius));
    attachmentView->setContentMode(ui::ContentMode::ScaleAspectFit);
    attachmentView->setClipsToBounds(true);
    attachmentView->layer()->setCornerRadius(4);

    // The plate goes directly above the blurred panel, and the areas added by the layout methods
    // afterwards are drawn over it.
    if (style_.plate) setupPlate();
    if (style_.layout == NotificationCardStyle::Layout::titleRow) setupTitleRow();
    else setupIconBeside();
}

// Creates plateView only for a style that asks for it. If the picture cannot be loaded, the view
// and its constraints still exist without an image, so a non-null plateView tells what the style
// wants, not that a picture was found.
void NotificationCardView::setupPlate() {
    const ui::Image plate = ChromeAssets::image(QStringLiteral("notification_overlay_plate_os27"));
    plateView = ui::make<ui::ImageView>();
    // The margins keep the corners at their drawn size while the part between them is tiled, so
    // the plate can follow a card whose height depends on its text.
    if (!plate.isNull()) plateView->setImage(plate.resizable({24, 28, 34, 28}, ui::ImageResizingMode::Tile));
    insertSubviewAbove(plateView, blurEffectView);
    plateView->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto image = ui::anchors(plateView), blur = ui::anchors(blurEffectView);
    // The plate reaches past the panel by 4 points at each side, 1 above and 11 below: a panel of
    // 344 by 80 gets a plate of 352 by 92. The overhang at the top and bottom lies outside the
    // card's own bounds, so clipping the card would cut it off.
    LC::activate({image.left.constraintEqualTo(blur.left, -4), image.right.constraintEqualTo(blur.right, 4),
                  image.top.constraintEqualTo(blur.top, -1), image.bottom.constraintEqualTo(blur.bottom, 11)});
}

// Stacks a title area over a content area, with the attachment at the right of the content. The
// unbroken chain from top to bottom gives the card its height: with a sender and a message of 20
// points each it is 8 + 40 + 20 + 20 + 8 = 96.
void NotificationCardView::setupTitleRow() {
    const auto self = shared_from_this();
    // The cast gives the braced list a single element type, without which the loop's list could
    // not be deduced.
    for (const auto& view : {titleAreaView, contentAreaView, std::static_pointer_cast<ui::View>(attachmentView)}) {
        addSubview(view);
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    attachmentView->setBackgroundColor(ui::Color::clear());

    const auto own = ui::anchors(self), title = ui::anchors(titleAreaView), area = ui::anchors(contentAreaView),
               attachment = ui::anchors(attachmentView);
    // Both start at 0, so no room is held for a picture before the first fill. The empty view
    // still serves as the right-hand anchor of the content area.
    attachmentWidthConstraint = attachment.width.constraintEqualToConstant(0);
    attachmentHeightConstraint = attachment.height.constraintEqualToConstant(0);
    LC::activate({
        title.height.constraintEqualTo(ui::anchors(whiteArea).height), title.left.constraintEqualTo(own.left, 8),
        title.right.constraintEqualTo(own.right, -8), title.top.constraintEqualTo(own.top, 8),
        attachment.right.constraintEqualTo(own.right, -20), attachment.centerY.constraintEqualTo(area.centerY),
        attachmentWidthConstraint, attachmentHeightConstraint,
        area.left.constraintEqualTo(own.left, 8), area.right.constraintEqualTo(attachment.left, 4),
        area.bottom.constraintEqualTo(own.bottom), area.top.constraintEqualTo(title.bottom),
    });
    for (const auto& view : {std::static_pointer_cast<ui::View>(iconImageView), std::static_pointer_cast<ui::View>(timeLabel),
                             std::static_pointer_cast<ui::View>(titleLabel)}) {
        titleAreaView->addSubview(view);
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    for (const auto& label : {senderLabel, contentLabel}) {
        contentAreaView->addSubview(label);
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Zero means no limit on lines. Long text wraps between the label's fixed left and right
        // edges, and the extra height passes down the chain to the card.
        label->setNumberOfLines(0);
        label->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    }
    titleLabel->setNumberOfLines(0);
    const auto icon = ui::anchors(iconImageView), titleText = ui::anchors(titleLabel), time = ui::anchors(timeLabel),
               sender = ui::anchors(senderLabel), message = ui::anchors(contentLabel);
    // Icon, app name and time share one centre line. Measured from the card's edge, the icon
    // starts at 8 + 8 = 16 and the name at 16 + 28 + 10 = 54. The message hangs from the sender's
    // bottom edge and keeps 8 points free below it.
    LC::activate({
        icon.centerY.constraintEqualTo(title.centerY), icon.left.constraintEqualTo(title.left, 8),
        icon.width.constraintEqualToConstant(28), icon.height.constraintEqualToConstant(28),
        titleText.centerY.constraintEqualTo(title.centerY), titleText.left.constraintEqualTo(icon.right, 10),
        time.centerY.constraintEqualTo(title.centerY), time.right.constraintEqualTo(title.right, -8),
        sender.top.constraintEqualTo(area.top), sender.left.constraintEqualTo(area.left, 12),
        sender.right.constraintEqualTo(area.right),
        message.left.constraintEqualTo(area.left, 12), message.right.constraintEqualTo(area.right),
        message.top.constraintEqualTo(sender.bottom), message.bottom.constraintEqualTo(area.bottom, -8),
    });
}

// Puts the icon at the left, sender and message in a stack beside it, and a column with the time
// and attachment at the right. titleAreaView and titleLabel are never added here, so the app name
// set by fill is not shown in this arrangement.
void NotificationCardView::setupIconBeside() {
    const auto self = shared_from_this();
    addSubview(contentAreaView);
    contentAreaView->setTranslatesAutoresizingMaskIntoConstraints(false);
    iconImageView->setContentMode(ui::ContentMode::ScaleAspectFill);

    // The stack has no field of its own; after this method it is reachable only through
    // contentAreaView's subviews.
    const auto textStack = ui::make<ui::View>();
    contentAreaView->addSubview(iconImageView);
    textStack->addSubview(senderLabel);
    textStack->addSubview(contentLabel);
    contentAreaView->addSubview(textStack);
    timeAreaView->addSubview(timeLabel);
    timeAreaView->addSubview(attachmentView);
    addSubview(timeAreaView);
    for (const auto& view : {std::static_pointer_cast<ui::View>(iconImageView), textStack, timeAreaView,
                             std::static_pointer_cast<ui::View>(attachmentView)}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    const double inset = style_.textInset;
    const auto own = ui::anchors(self), area = ui::anchors(contentAreaView), timeArea = ui::anchors(timeAreaView),
               attachment = ui::anchors(attachmentView), blur = ui::anchors(blurEffectView);
    // The yellow shows behind a picture that does not fill its box.
    attachmentView->setBackgroundColor(ui::Color(1, 0.8, 0));
    // These 32s are only starting values: fill writes 33 or 0 through the same two fields.
    attachmentHeightConstraint = attachment.height.constraintEqualToConstant(32);
    attachmentWidthConstraint = attachment.width.constraintEqualToConstant(32);
    // Fixing the column's top and its centre also fixes its bottom, at the same 15 points from the
    // card's edge. In a card 80 high the column runs from 15 to 65.
    LC::activate({
        area.left.constraintEqualTo(own.left, 8), area.right.constraintEqualTo(timeArea.left, 4),
        area.top.constraintEqualTo(own.top, inset), area.bottom.constraintEqualTo(own.bottom, -inset),
        timeArea.top.constraintEqualTo(own.top, 15), timeArea.centerY.constraintEqualTo(own.centerY),
        timeArea.right.constraintEqualTo(own.right, -26),
    });
    pinLeftRightTopToSuperview(timeLabel);
    // The time column is as wide as its text; the message takes the rest.
    ui::setContentHuggingPriority(*timeLabel, 760, ui::LayoutAxis::Horizontal);
    // The time is never squeezed to make room; when width runs short, the message wraps instead.
    ui::setContentCompressionResistancePriority(*timeLabel, 1000, ui::LayoutAxis::Horizontal);
    // The time must end at least 4 points above the picture, so the column can force the card to
    // grow. A time 15 high over a picture of 33 needs 15 + 4 + 33 = 52, and with 15 above and
    // below the card is at least 82 high.
    LC::activate({
        ui::anchors(timeLabel).bottom.constraintLessThanOrEqualTo(attachment.top, -4),
        attachment.bottom.constraintEqualTo(timeArea.bottom), attachment.right.constraintEqualTo(timeArea.right),
        attachment.left.constraintGreaterThanOrEqualTo(timeArea.left), attachmentHeightConstraint, attachmentWidthConstraint,
    });
    // Added after the icon so that it is drawn over the icon's corner.
    contentAreaView->addSubview(iconSubImageView);
    iconSubImageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto icon = ui::anchors(iconImageView), stack = ui::anchors(textStack), badge = ui::anchors(iconSubImageView);
    // Icon and text share the panel's centre line. With short text, the icon's 14-point top margin
    // makes the panel 14 + 38 + 14 = 66 high; with taller text that margin, at priority 500, gives
    // way and the icon stays centred. The badge's centre is 6 points inside the icon's lower right
    // corner, so its 16-point box reaches 2 points past the icon.
    LC::activate({
        icon.centerY.constraintEqualTo(stack.centerY), icon.left.constraintEqualTo(area.left, 14),
        // Required, not preferred: the text stack's labels, not the icon, take the spare width.
        at(icon.top.constraintEqualTo(blur.top, 14), 500), icon.height.constraintEqualToConstant(38),
        icon.width.constraintEqualToConstant(38),
        badge.centerY.constraintEqualTo(icon.bottom, -6), badge.centerX.constraintEqualTo(icon.right, -6),
        badge.width.constraintEqualToConstant(16), badge.height.constraintEqualToConstant(16),
        stack.top.constraintGreaterThanOrEqualTo(area.top), stack.bottom.constraintLessThanOrEqualTo(area.bottom),
        stack.left.constraintEqualTo(icon.right, 10), stack.right.constraintEqualTo(area.right),
        stack.centerY.constraintEqualTo(blur.centerY),
    });
    iconImageView->layer()->setCornerRadius(style_.iconCornerRadius);
    // Needed for the rounded corners and because an aspect-fill picture that is not square is
    // drawn larger than its box.
    iconImageView->setClipsToBounds(true);
    pinLeftRightTopToSuperview(senderLabel);
    pinLeftRightBottomToSuperview(contentLabel);
    // Joins the two labels, one pinned to the stack's top and the other to its bottom, with 2
    // points between them. This gives the stack its height: 20 + 2 + 20 = 42 for two lines of 20.
    LC::activate({ui::anchors(senderLabel).bottom.constraintEqualTo(ui::anchors(contentLabel).top, -2)});
    for (const auto& label : {senderLabel, contentLabel}) {
        label->setNumberOfLines(0);
        label->setLineBreakMode(ui::LineBreakMode::ByWordWrapping);
    }
}

// Writes to the views of both arrangements without asking which one is in use. A view outside the
// tree, such as the badge in the title-row layout, takes its value and shows nothing.
void NotificationCardView::fill(const NotificationCardContent& content) {
    blurEffectView->contentView()->setBackgroundColor(style_.veil);
    applyPlayerBlurStyle(*blurEffectView, player_.look(), player_.isDarkMode());
    // Both conditions must hold; otherwise the fixed corners given in setUp stay.
    if (style_.glassCornerRadius && ui::Device::current().isSystemVersionAtLeast(26)) {
        blurEffectView->setCornerConfiguration(ui::CornerConfiguration::capsuleShape(*style_.glassCornerRadius));
    }
    iconImageView->setImage(content.icon);
    iconSubImageView->setImage(content.badge);

    // A null attachment clears the view, so a refilled card does not keep the picture of the
    // notification before it.
    attachmentView->setImage(content.attachment.isNull() ? ui::Image() : ui::Image(content.attachment));
    for (const auto& constraint : {attachmentWidthConstraint, attachmentHeightConstraint}) {
        // In the title-row layout of a card 360 wide, the text area ends at 360 - 20 - 33 + 4 =
        // 311 with a picture and at 344 without one.
        if (constraint) constraint->setConstant(content.attachment.isNull() ? 0 : attachmentSide);
    }
    whiteArea->setHidden(!style_.titleBand);

    contentLabel->setText(content.message);
    contentLabel->setFont(ui::Font::systemFont(content.messageSize));
    timeLabel->setText(content.when);
    timeLabel->setTextAlignment(ui::TextAlignment::Right);
    timeLabel->setFont(ui::Font::systemFont(content.whenSize, ui::FontWeight::Light));
    titleLabel->setText(content.appName);
    titleLabel->setFont(ui::Font::systemFont(content.appNameSize, ui::FontWeight::Light));
    senderLabel->setText(content.sender);
    senderLabel->setFont(ui::Font::systemFont(content.senderSize, ui::FontWeight::Semibold));
    for (const auto& label : {titleLabel, contentLabel, senderLabel}) label->setTextColor(ui::Color::black());
    // The player may be gone, in which case the time takes the style's colour uncalibrated. The
    // other labels are plain black in either case.
    const auto owner = player_.get();
    timeLabel->setTextColor(owner ? owner->calibratedColor(style_.timeColor, 1.0) : style_.timeColor);
    iconImageView->setClipsToBounds(true);
    // Settles the layout now, so that frames read after fill belong to the new content.
    layoutIfNeeded();
}

}  // namespace velkaro
