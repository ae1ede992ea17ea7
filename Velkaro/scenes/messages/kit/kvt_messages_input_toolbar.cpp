/*
 * Builds the message input bar: a text view between two button containers, the default buttons,
 * and the toolbar that ties them to a delegate. install() records a button's width and padding,
 * and the content view's layout turns these into frames, leaving the rest to the text view.
 * Presses go to the delegate through weakly held handlers, and text changes reach
 * toggleSendButtonEnabled() by notification. The toolbar's set-up creates the content view first,
 * since the buttons, the observer and the send state all depend on it.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_input_toolbar.h"

#include "Velkaro/scenes/messages/kit/kvt_messages_assets.h"
#include "Velkaro/scenes/messages/kit/kvt_platform_extensions.h"
#include "platform/foundation/lifetime.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/weak_pointer.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/text/text_measurement.h"
#include "platform/ui/views/accessibility.h"

#include <cmath>

namespace velkaro {

namespace {
const ui::Color lightGray(2.0 / 3, 2.0 / 3, 2.0 / 3, 1);
const ui::Color darkGray(1.0 / 3, 1.0 / 3, 1.0 / 3, 1);
constexpr float sendHighlightDarkening = 0.1f;
constexpr float sendMinimumScaleFactor = 0.85f;
}  // namespace

void KvtMessagesToolbarContentView::setUp() {
    ui::View::setUp();
    setBackgroundColor(ui::Color::clear());
    leftBarButtonContainerView = ui::make<ui::View>();
    rightBarButtonContainerView = ui::make<ui::View>();
    textView = ui::make<ui::TextView>();
    textView->setBackgroundColor(ui::Color::whiteColor());
    textView->layer()->setBorderWidth(0.5);
    textView->layer()->setBorderColor(lightGray);
    textView->layer()->setCornerRadius(6);
    textView->setTextContainerInset({4, 2, 4, 2});
    textView->setFont(ui::Font::systemFont(16));
    // The cast gives the text view the list's element type, so one loop can add all three.
    for (const auto& view : {leftBarButtonContainerView, rightBarButtonContainerView, std::static_pointer_cast<ui::View>(textView)})
        addSubview(view);
}

// Puts a button into one side's slot; the reference parameters let both sides share the same
// steps. A null button empties the slot, and its zero width and padding give the space to the text
// view at the next layout.
void KvtMessagesToolbarContentView::install(const std::shared_ptr<ui::Button>& button, std::shared_ptr<ui::Button>& slot,
                                            const std::shared_ptr<ui::View>& container, double& width, double& padding) {
    // The old button has to leave the container first, or it would stay there together with the
    // new one.
    if (slot) slot->removeFromSuperview();
    slot = button;
    if (!button) {
        padding = 0;
        width = 0;
        container->setHidden(true);
        setNeedsLayout();
        return;
    }
    // Only a button whose frame is all zero takes the container's bounds. One that was sized
    // beforehand keeps its width, and that width becomes the container's.
    if (button->frame() == ui::Rect{}) button->setFrame(container->bounds());
    container->setHidden(false);
    padding = defaultSpacing;
    width = button->frame().width();
    container->addSubview(button);
    setNeedsLayout();
}

void KvtMessagesToolbarContentView::setLeftBarButtonItem(const std::shared_ptr<ui::Button>& button) {
    install(button, leftBarButtonItem_, leftBarButtonContainerView, leftBarButtonItemWidth, leftContentPadding);
}

void KvtMessagesToolbarContentView::setRightBarButtonItem(const std::shared_ptr<ui::Button>& button) {
    install(button, rightBarButtonItem_, rightBarButtonContainerView, rightBarButtonItemWidth, rightContentPadding);
}

void KvtMessagesToolbarContentView::layoutSubviews() {
    ui::View::layoutSubviews();
    const double width = bounds().width(), height = bounds().height();
    const double buttonHeight = KvtMessagesToolbarButtonFactory::buttonHeight;
    // Keeps the buttons 6 points above the bottom edge, so they stay low while the bar grows. In a
    // bar too low for that they start at the top.
    const double buttonY = std::max(0.0, height - buttonHeight - 6);
    leftBarButtonContainerView->setFrame(ui::Rect(leftContentPadding, buttonY, leftBarButtonItemWidth, buttonHeight));
    rightBarButtonContainerView->setFrame(
        ui::Rect(width - rightContentPadding - rightBarButtonItemWidth, buttonY, rightBarButtonItemWidth, buttonHeight));
    // Comes after the containers have their frames, because each button fills the one it sits in.
    for (const auto& button : {leftBarButtonItem_, rightBarButtonItem_})
        if (button) button->setFrame(button->superview()->bounds());
    // After a null left button the container ends at 0, so the text view starts at defaultSpacing
    // from the edge.
    const double textX = leftBarButtonContainerView->frame().maxX() + defaultSpacing;
    const double textRight = rightBarButtonContainerView->frame().minX() - defaultSpacing;
    // Leaves 7 points above and below: a bar 44 high gives a text view of 30. The lower bounds
    // keep a very small bar from giving a negative size.
    textView->setFrame(ui::Rect(textX, 7, std::max(0.0, textRight - textX), std::max(0.0, height - 14)));
}

std::shared_ptr<ui::Button> KvtMessagesToolbarButtonFactory::defaultAccessoryButtonItem(const ui::Image& clip) {
    auto button = ui::make<ui::Button>();
    button->setImage(kvt_imageMaskedWithColor(clip, lightGray), ui::ControlStateNormal);
    button->setImage(kvt_imageMaskedWithColor(clip, darkGray), ui::ControlStateHighlighted);
    // The frame is set here because install() takes the slot's width from it, in this case the
    // image's own width.
    button->setFrame(ui::Rect(0, 0, clip.size().width, buttonHeight));
    button->setContentMode(ui::ContentMode::ScaleAspectFit);
    button->setBackgroundColor(ui::Color::clear());
    button->setTintColor(lightGray);
    ui::accessibility(*button).label = kvt_localizedStringForKey(kvt_assets::accessoryButtonAccessibilityLabelKey);
    return button;
}

std::shared_ptr<ui::Button> KvtMessagesToolbarButtonFactory::defaultSendButtonItem() {
    const QString title = kvt_localizedStringForKey(kvt_assets::sendKey);
    auto button = ui::make<ui::Button>();
    button->setTitle(title, ui::ControlStateNormal);
    button->setTitleColor(kvt_messageBubbleBlueColor(), ui::ControlStateNormal);
    button->setTitleColor(kvt_colorByDarkeningColorWithValue(kvt_messageBubbleBlueColor(), sendHighlightDarkening), ui::ControlStateHighlighted);
    button->setTitleColor(lightGray, ui::ControlStateDisabled);
    const ui::Font font = ui::Font::boldSystemFont(17);
    button->titleLabel()->setFont(font);
    // Together with the minimum scale this lets a long title shrink to 85 percent of its size when
    // the button is narrower than the text.
    button->titleLabel()->setAdjustsFontSizeToFitWidth(true);
    button->titleLabel()->setMinimumScaleFactor(sendMinimumScaleFactor);
    button->setContentMode(ui::ContentMode::Center);
    button->setBackgroundColor(ui::Color::clear());
    button->setTintColor(kvt_messageBubbleBlueColor());
    // Measured in the same font the label uses and rounded up, so a title 40.2 wide gets 41 and is
    // not short by a fraction. An empty title skips the measuring and gets 0.
    const double width = title.isEmpty() ? 0 : std::ceil(ui::TextMeasurement(ui::AttributedString(title, {.font = font}), {}).size().width);
    button->setFrame(ui::Rect(0, 0, width, buttonHeight));
    return button;
}

void KvtMessagesInputToolbar::setUp() {
    ui::View::setUp();
    // The phone's bar tint under the list.
    setBackgroundColor(ui::Color::white(0.97));
    contentView_ = ui::make<KvtMessagesToolbarContentView>();
    contentView_->setFrame(bounds());
    addSubview(contentView_);
    const auto accessory = KvtMessagesToolbarButtonFactory::defaultAccessoryButtonItem(accessoryImage_);
    const auto send = KvtMessagesToolbarButtonFactory::defaultSendButtonItem();
    contentView_->setLeftBarButtonItem(accessory);
    contentView_->setRightBarButtonItem(send);
    // Setting a button on the content view adds no handler, so both default buttons are wired
    // here; the flag says which delegate call a press makes.
    wire(accessory, true);
    wire(send, false);
    std::weak_ptr<KvtMessagesInputToolbar> weak = std::static_pointer_cast<KvtMessagesInputToolbar>(shared_from_this());
    // The handler holds the toolbar weakly, so the observer does not keep it alive. Passing the
    // text view ties the observer to that field's own changes.
    foundation::NotificationCenter::defaultCenter().addObserver(
        ui::TextView::textDidChangeNotification, lifetime_.token(),
        foundation::guard(weak, [](KvtMessagesInputToolbar& toolbar, const foundation::Notification&) { toolbar.toggleSendButtonEnabled(); }),
        contentView_->textView.get());
    // No text change has been announced yet, so the first state is set directly; an empty field
    // starts with the send button disabled.
    toggleSendButtonEnabled();
}

void KvtMessagesInputToolbar::wire(const std::shared_ptr<ui::Button>& button, bool left) {
    // The toolbar owns the button through its content view, so a strong pointer in the button's
    // action would form a cycle and neither would be freed.
    std::weak_ptr<KvtMessagesInputToolbar> weak = std::static_pointer_cast<KvtMessagesInputToolbar>(shared_from_this());
    button->addAction(
        foundation::guard(weak, [left](KvtMessagesInputToolbar& toolbar, ui::Control& sender) {
            // The delegate is read at the moment of the press, so it can be set or changed after
            // set-up.
            foundation::ifLive(toolbar.delegate, [&](KvtMessagesInputToolbarDelegate& target) {
                // The cast holds because wire() adds this handler to a ui::Button, which is then
                // the sender.
                auto& pressed = static_cast<ui::Button&>(sender);
                if (left) target.messagesInputToolbarDidPressLeftBarButton(toolbar, pressed);
                else target.messagesInputToolbarDidPressRightBarButton(toolbar, pressed);
            });
        }),
        ui::ControlEventTouchUpInside);
}

// The trimmed text decides, so spaces or line breaks alone leave the button disabled. The side is
// read again on each call, and an empty slot is passed over.
void KvtMessagesInputToolbar::toggleSendButtonEnabled() {
    const auto& send = sendButtonOnRight ? contentView_->rightBarButtonItem() : contentView_->leftBarButtonItem();
    if (send) send->setEnabled(!kvt_stringByTrimingWhitespace(contentView_->textView->text()).isEmpty());
}

void KvtMessagesInputToolbar::layoutSubviews() {
    ui::View::layoutSubviews();
    // Set on every pass, so when the bar grows the content view follows and its text view takes
    // the added height.
    contentView_->setFrame(bounds());
}

}  // namespace velkaro
