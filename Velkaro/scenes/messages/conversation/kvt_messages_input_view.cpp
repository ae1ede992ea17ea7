/*
 * Styles and lays out the message input bar: a sub icon, a field with text, placeholder and caret,
 * and two send buttons. Setters store their value and ask for a layout, and layoutSubviews then
 * places everything either from the style and geometry or, when a skin layout is set, from that.
 * What depends on the text is worked out in setText, which other methods call with the current
 * text to refresh it. Grounds behind the field and the icon are made on first need and kept for
 * reuse.
 */
#include "Velkaro/scenes/messages/conversation/kvt_messages_input_view.h"

#include "Velkaro/uikit/image_helpers.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

constexpr double sideMargin = 8;
constexpr double textInset = 12;
// Room the mouse look leaves right of the field for its send icon.
constexpr double mouseSendRoom = 44;
// The rounded ends of the os27 plates, kept as drawn when they stretch.
constexpr double plateCapInset = 20.33;
constexpr double fieldCapsuleMaximumRadius = 20;

}  // namespace

void KvtMessagesInputView::setUp() {
    ui::View::setUp();
    attachButton_ = ui::make<ui::Button>(ui::ButtonType::Custom);
    fieldView_ = ui::make<ui::View>();
    textLabel_ = ui::make<ui::Label>();
    placeholderLabel_ = ui::make<ui::Label>();
    sendButton_ = ui::make<MessagesViewSendButton>();
    positionView_ = ui::make<MessagesKeyboardPositionView>();
    // The caret starts out transparent and takes no touches. It lies in the field beside the
    // labels, so its frame uses the same coordinates as theirs.
    positionView_->setAlpha(0);
    positionView_->setUserInteractionEnabled(false);
    addSubview(attachButton_);
    addSubview(fieldView_);
    fieldView_->addSubview(placeholderLabel_);
    fieldView_->addSubview(textLabel_);
    fieldView_->addSubview(positionView_);
    addSubview(sendButton_);
    sideSendButton_ = ui::make<ui::Button>(ui::ButtonType::Custom);
    addSubview(sideSendButton_);
    textLabel_->setNumberOfLines(1);
    // Cutting at the head keeps the last typed characters in view when the text is wider than its
    // room.
    textLabel_->setLineBreakMode(ui::LineBreakMode::ByTruncatingHead);
    setFont(ui::Font::systemFont(16));
    // The pictures come with the first step's style.
    applyStyle(styleFor(Appearance::os18, false), Pictures{});
    setText({});
}

void KvtMessagesInputView::applyStyle(const Style& style, const ScreenLook& shown) {
    // An empty name gives a null image without a lookup; a style with no icon container takes the
    // same way for its plate.
    const auto named = [&shown](const QString& name) { return name.isEmpty() ? ui::Image() : shown.rawPicture(name); };
    applyStyle(style, Pictures{.send = named(style.sendPictureName),
                               .mic = named(style.micPictureName),
                               .subIcon = named(style.subIconPictureName),
                               .sideSend = named(style.sideSendPictureName),
                               .fieldPlate = named(style.fieldPlateName),
                               .subIconPlate = named(style.subIconContainer ? style.subIconContainer->plateName : QString())});
}

void KvtMessagesInputView::applyStyle(const Style& style, const Pictures& pictures) {
    // Stored first, because makeSubIconPicture and setText below read style_ and not the argument.
    style_ = style;
    // A field on a ground shows its colour under the ground's plate, so the field itself stays clear.
    const bool grounded = style.fieldGlass || !style.fieldPlateName.isEmpty();
    fieldView_->setBackgroundColor(grounded ? ui::Color::clear() : style.fieldBackground);
    fieldView_->layer()->setBorderColor(style.borderColor);
    fieldView_->layer()->setBorderWidth(style.borderWidth);
    textLabel_->setTextColor(style.textColor);
    placeholderLabel_->setTextColor(style.placeholderColor);
    positionView_->setBackgroundColor(style.caretColor);
    const ui::Image& send = pictures.send;
    // A template picture is drawn in sendColor, the other kind in its own colours. A null picture
    // is passed on without a rendering mode.
    sendButton_->setImage(send.isNull() ? send
                                        : send.withRenderingMode(style.tintsSendPicture ? ui::ImageRenderingMode::AlwaysTemplate
                                                                                        : ui::ImageRenderingMode::AlwaysOriginal),
                          ui::ControlStateNormal);
    sendButton_->setTintColor(style.sendColor);
    // With nothing to send the button shows the microphone.
    sendButton_->setImage(pictures.mic, ui::ControlStateDisabled);
    namedSubIcon_ = pictures.subIcon;
    makeSubIconPicture();
    attachButton_->imageView()->setContentMode(ui::ContentMode::ScaleAspectFit);
    attachButton_->setTintColor(style.subIconTint.value_or(style.attachColor));
    // Without a disc the button has no ground of its own; with one it takes the field's colour in
    // a capsule style and a light grey otherwise.
    attachButton_->setBackgroundColor(!style.subIconDisc ? ui::Color::clear()
                                      : style.capsule    ? style.fieldBackground
                                                         : ui::Color{0.9, 0.9, 0.92, 1});
    // A style without a side send leaves the earlier pictures in the button, which is hidden just
    // below.
    if (!style.sideSendPictureName.isEmpty()) {
        sideSendButton_->setImage(pictures.sideSend, ui::ControlStateNormal);
        sideSendButton_->setImage(pictures.sideSend, ui::ControlStateDisabled);
    }
    sideSendButton_->setHidden(style.sideSendPictureName.isEmpty() || skinLayout_);
    // Inside the field the icon lies over it; beside it, behind it as before.
    if (style.subIconInField) insertSubviewAbove(attachButton_, fieldView_);
    else insertSubviewBelow(attachButton_, fieldView_);
    // Comes after the icon has been put above or below the field, since the grounds are inserted
    // relative to those two views.
    applyGrounds(style, pictures);
    // Shows or hides the send button by the new style and places the caret again.
    setText(text());
    setNeedsLayout();
}

// Makes the look's sub icon from the named picture or, if the style names none, from a plus
// symbol. It depends on both style and geometry, so a change of either runs it again.
void KvtMessagesInputView::makeSubIconPicture() {
    const Style& style = style_;
    ui::Image subIcon;
    // In a container the icon keeps to its own box inside it.
    const ui::Size iconBox = style.subIconContainer ? style.subIconContainer->iconSize : geometry_.subIconSize;
    if (!style.subIconPictureName.isEmpty()) {
        subIcon = namedSubIcon_;
        // Only a picture in a container is fitted to a box here; a bare named picture keeps its
        // size and is fitted by the button's content mode.
        if (style.subIconContainer && !subIcon.isNull()) subIcon = scaledDownToFit(subIcon, iconBox.width, iconBox.height);
        // Without a tint a named picture keeps its own colours, while the plus symbol is always a
        // template and takes the button's tint.
        if (style.subIconTint && !subIcon.isNull()) subIcon = subIcon.withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate);
    } else {
        ui::SymbolConfiguration plus;
        plus.pointSize = style.symbolPointSize;
        plus.weight = style.subIconTint ? ui::FontWeight::Regular : ui::FontWeight::Semibold;
        // A large symbol is drawn fitted into the icon's box.
        subIcon = scaledDownToFit(ui::Symbol::image(QStringLiteral("plus"), plus), iconBox.width, iconBox.height)
                      .withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate);
    }
    // Remembered so that setSubIconPicture can come back to it. Setting it on the button also
    // replaces a picture given through that method.
    lookSubIcon_ = subIcon;
    attachButton_->setImage(subIcon, ui::ControlStateNormal);
}

void KvtMessagesInputView::setGeometry(const Geometry& geometry) {
    // Equal geometry stops here, which saves drawing the icon again and another layout.
    if (geometry_ == geometry) return;
    geometry_ = geometry;
    makeSubIconPicture();
    setNeedsLayout();
}

namespace {

// A plain holder casting the shadow, a glass capsule in it and a plate over the glass.
void makeGround(std::shared_ptr<ui::View>& holder, std::shared_ptr<ui::VisualEffectView>& glass, std::shared_ptr<ui::ImageView>& plate) {
    // Made once; later calls keep the three views, and the caller only renews the effect, pictures
    // and shadow.
    if (holder) return;
    holder = ui::make<ui::View>();
    glass = ui::make<ui::VisualEffectView>();
    plate = ui::make<ui::ImageView>();
    holder->setUserInteractionEnabled(false);
    holder->addSubview(glass);
    glass->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    // The glass clips the plate to its corners, while the shadow belongs to the holder, which does
    // not clip; clipping and shadow on one layer would cut the shadow off.
    glass->setClipsToBounds(true);
    glass->contentView()->addSubview(plate);
    plate->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    holder->layer()->setShadowColor(ui::Color::black());
    holder->layer()->setShadowRadius(30);
    holder->layer()->setShadowOffset({0, 1});
}

}  // namespace

void KvtMessagesInputView::applyGrounds(const Style& style, const Pictures& pictures) {
    const auto glass = [](const std::optional<ui::GlassEffectStyle>& kind) {
        // No kind means no effect, which leaves a ground of plate and colour alone.
        return kind ? ui::GlassEffect::withStyle(*kind) : std::shared_ptr<ui::GlassEffect>();
    };
    // A plate is stretched from its rounded ends, which stay as drawn.
    const auto plate = [](const ui::Image& picture) {
        if (picture.isNull()) return picture;
        // The cap leaves at least one point in the middle to stretch. A picture of 41 by 41 gets
        // min(20.33, 20, 20) = 20, and one of 50 by 44 gets min(20.33, 24, 21) = 20.33.
        const double cap = std::min({plateCapInset, std::floor((picture.size().width - 1) / 2), std::floor((picture.size().height - 1) / 2)});
        return picture.resizable(ui::EdgeInsets{cap, cap, cap, cap}, ui::ImageResizingMode::Tile);
    };
    // Only the looks that draw them carry the grounds in their tree.
    if (style.fieldGlass || !style.fieldPlateName.isEmpty()) {
        makeGround(fieldHolder_, fieldGlass_, fieldPlate_);
        // Also puts back a holder that an earlier style took out of the tree.
        insertSubviewBelow(fieldHolder_, fieldView_);
        fieldGlass_->setEffect(glass(style.fieldGlass));
        // The field view itself is clear in these looks, so its colour is drawn here, under the
        // plate.
        fieldGlass_->setBackgroundColor(style.fieldBackground);
        fieldPlate_->setImage(plate(pictures.fieldPlate));
        fieldHolder_->layer()->setShadowOpacity(style.fieldShadowOpacity);
    } else if (fieldHolder_) {
        // Only taken out of the tree; the pointer stays, so later layouts still set its frame and
        // a later style can use it again.
        fieldHolder_->removeFromSuperview();
    }
    if (const auto& container = style.subIconContainer) {
        makeGround(subIconHolder_, subIconGlass_, subIconPlate_);
        insertSubviewBelow(subIconHolder_, attachButton_);
        subIconGlass_->setEffect(glass(container->glass));
        subIconPlate_->setImage(plate(pictures.subIconPlate));
        subIconHolder_->layer()->setShadowOpacity(container->shadowOpacity);
    } else if (subIconHolder_) {
        subIconHolder_->removeFromSuperview();
    }
}

// Shared by both layouts. The button's hidden state must be set before the call, because the
// container's holder follows it.
void KvtMessagesInputView::placeSubIcon(const ui::Rect& frame) {
    attachButton_->setFrame(frame);
    // A skin draws its own icon, with no container behind it.
    const auto& container = skinLayout_ ? std::nullopt : style_.subIconContainer;
    // The os27 plus sits a third of a point above the container's centre; elsewhere the icon is centred.
    const double lift = container ? container->iconLift : 0;
    // A negative top inset with an equal positive bottom one moves the picture up by the lift
    // without changing its size.
    attachButton_->setImageEdgeInsets({-lift, 0, lift, 0});
    if (subIconHolder_) subIconHolder_->setHidden(!container || attachButton_->isHidden());
    // Returns only after the holder's visibility is settled, so a container left from an earlier
    // style does not stay on screen.
    if (!container || !subIconHolder_) return;
    subIconHolder_->setFrame(frame);
    subIconGlass_->setFrame(subIconHolder_->bounds());
    // Glass is shaped as a capsule; a container with only a plate uses the fixed radius from its
    // style.
    subIconGlass_->setCornerConfiguration(container->glass ? ui::CornerConfiguration::capsuleShape()
                                                           : ui::CornerConfiguration::fixed(container->cornerRadius));
    subIconPlate_->setFrame(subIconGlass_->contentView()->bounds());
}

void KvtMessagesInputView::setText(const QString& text) {
    textLabel_->setText(text);
    placeholderLabel_->setHidden(!text.isEmpty());
    // Disabled means nothing to send, and that state carries the microphone picture set in
    // applyStyle.
    sendButton_->setEnabled(!text.isEmpty() || sendableWithoutText_);
    // A skin brings its own send button, whatever the look's.
    sendButton_->setHidden(!style_.showsSendButton && !skinLayout_);
    placeCaret();
}

void KvtMessagesInputView::setSendableWithoutText(bool sendable) {
    // Passing the current text through setText works out the enabled state again.
    sendableWithoutText_ = sendable;
    setText(text());
}

// Without a value the left side falls back to the constant margin and the right side to the
// geometry's field margin.
void KvtMessagesInputView::setSideMargin(std::optional<double> margin) {
    sideMargin_ = margin;
    setNeedsLayout();
}

void KvtMessagesInputView::setSubIconMargin(std::optional<double> margin) {
    // Moves only an icon beside the field; with the icon inside the field neither this margin nor
    // the shift has an effect.
    subIconMargin_ = margin;
    setNeedsLayout();
}

void KvtMessagesInputView::setSubIconShift(double shift) {
    subIconShift_ = shift;
    setNeedsLayout();
}

void KvtMessagesInputView::setSubIconPicture(const ui::Image& picture) {
    // A null picture brings back the look's own icon.
    attachButton_->setImage(picture.isNull() ? lookSubIcon_ : picture, ui::ControlStateNormal);
}

void KvtMessagesInputView::setPlaceholder(const QString& placeholder) { placeholderLabel_->setText(placeholder); }

void KvtMessagesInputView::setFont(const ui::Font& font) {
    textLabel_->setFont(font);
    placeholderLabel_->setFont(font);
    // The caret's height and position depend on the font, and both layouts end by placing it.
    setNeedsLayout();
}

void KvtMessagesInputView::setSkinLayout(std::optional<SkinLayout> layout) {
    skinLayout_ = std::move(layout);
    // A skin hides the side send and always shows the main send button, so both are settled again
    // when it comes or goes.
    sideSendButton_->setHidden(style_.sideSendPictureName.isEmpty() || skinLayout_);
    setText(text());
    setNeedsLayout();
}

// Gives how far the row stands out past the bar, never less than rowMargin. The skin's field is
// centred on the bar, so half of each height counts: a 36-point field padded by 10 in a 44-point
// bar would reach 18 + 10 - 22 = 6.
double KvtMessagesInputView::rowReach() const {
    if (!skinLayout_) return rowMargin;
    return std::max<double>(rowMargin, skinFieldHeight / 2 + std::max(0.0, skinLayout_->heightPadding) - barHeight / 2);
}

ui::Rect KvtMessagesInputView::skinFieldFrame(const SkinLayout& skin, const ui::Rect& b) {
    // The box grows by its reach above and below, standing out of the bar where it is taller.
    const double height = skinFieldHeight + 2 * std::max(0.0, skin.heightPadding);
    // Centred on the bar's height, so y turns negative when the box is taller than the bar.
    // Margins wider than the bar give a width of 0.
    return {b.minX() + skin.fieldLeft, (barHeight - height) / 2, std::max(0.0, b.size.width - skin.fieldLeft - skin.fieldRight), height};
}

ui::Rect KvtMessagesInputView::skinSendFrame(const SkinLayout& skin, const ui::Rect& b) {
    const ui::Rect field = skinFieldFrame(skin, b);
    // The button is never wider than the field, however large the skin asks for it.
    const double send = std::min(skin.sendSize, std::max(0.0, field.size.width));
    // Below the bar, the offsets measure the button's right and bottom edges from the bar's bottom
    // right corner: with y at 20 and a size of 30 its top lies 10 above the bar's bottom.
    // Otherwise it sits inside the field's right end, sendDrop below the middle.
    return skin.sendBelowBar ? ui::Rect{b.maxX() - skin.sendBelowBar->x - send, barHeight + skin.sendBelowBar->y - send, send, send}
                             : ui::Rect{field.maxX() - skin.sendRight - send, field.midY() - send / 2 + skin.sendDrop, send, send};
}

std::optional<double> KvtMessagesInputView::skinSendCentreY() const {
    if (!skinLayout_) return std::nullopt;
    const ui::EdgeInsets safe = safeAreaInsets();
    // Worked out afresh rather than read from the button, so the answer does not wait for a
    // layout. The insets must match those in layoutSubviews.
    return skinSendFrame(*skinLayout_, bounds().insetBy({0, safe.left, 0, safe.right})).midY();
}

void KvtMessagesInputView::layoutSkin(const SkinLayout& skin, const ui::Rect& b) {
    const ui::Rect field = skinFieldFrame(skin, b);
    const double height = field.size.height;
    fieldView_->setFrame(field);
    fieldView_->layer()->setCornerRadius(0);
    const ui::Rect sendFrame = skinSendFrame(skin, b);
    sendButton_->setFrame(sendFrame);
    // The icon gets the column left of the field less 8 on either side. A fieldLeft of 40 leaves
    // at most 24; one of 12 gives -4, and the icon is hidden.
    const double icon = std::min(sideButtonEdge, skin.fieldLeft - 2 * sideMargin);
    const bool subIcon = skin.showsSubIcon && icon > 0;
    attachButton_->setHidden(!subIcon);
    placeSubIcon(subIcon ? ui::Rect{b.minX() + (skin.fieldLeft - icon) / 2, field.midY() - icon / 2, icon, icon} : ui::Rect{});
    // Hidden and not removed; the ordinary layout shows it again.
    if (fieldHolder_) fieldHolder_->setHidden(true);
    attachButton_->layer()->setCornerRadius(0);
    // The text stops short of a send button beside it.
    const double textRight = std::min(field.maxX(), sendFrame.minX() - 4);
    // textRight is in the bar's coordinates and the labels are in the field's, hence the
    // subtraction. For a field from 50 to 300 and a send button starting at 260 the width is 256 -
    // 50 - 12 = 194.
    const double textWidth = std::max(0.0, textRight - field.minX() - textInset);
    textLabel_->setFrame({textInset, 0, textWidth, height});
    placeholderLabel_->setFrame({textInset, 0, textWidth, height});
    placeCaret();
}

void KvtMessagesInputView::placeSideSend(const ui::Rect& b) {
    const ui::Size sideSend = sideSendButton_->currentImage().size();
    const double top = fieldInset;
    // Uses the fixed margin, whatever setSideMargin was given, and takes its size from the
    // picture.
    sideSendButton_->setFrame({b.maxX() - sideMargin - sideSend.width, top + (fieldHeight - sideSend.height) / 2, sideSend.width, sideSend.height});
}

void KvtMessagesInputView::layoutSubviews() {
    ui::View::layoutSubviews();
    // Between the safe area's sides: held across a notched phone, the bar keeps clear of the notch.
    const ui::EdgeInsets safe = safeAreaInsets();
    const ui::Rect b = bounds().insetBy({0, safe.left, 0, safe.right});
    // A skin keeps the look's side send where the look puts it, not where an earlier layout left it.
    placeSideSend(b);
    if (skinLayout_) {
        layoutSkin(*skinLayout_, b);
        return;
    }
    const double top = fieldInset;
    const ui::Size icon = geometry_.subIconSize;
    // The sides' margins, and the sub icon folded away to the left with the field taking its room.
    const double outer = sideMargin_.value_or(sideMargin);
    const double iconLeft = subIconMargin_.value_or(outer);
    // With an icon 30 wide, a gap of 8 and a margin of 8 the field starts at 46. A shift of 38
    // brings it to 8 and the icon to -30, while the field's right edge stays where it was.
    const double fieldX = style_.subIconInField ? outer : iconLeft + geometry_.subIconGap + icon.width - subIconShift_;
    const double fieldRight = style_.subIconInField ? mouseSendRoom : sideMargin_.value_or(geometry_.fieldRightMargin);
    const ui::Rect field{b.minX() + fieldX, top, std::max(0.0, b.size.width - fieldX - fieldRight), fieldHeight};
    const double iconX = style_.subIconInField ? field.minX() + sideMargin : b.minX() + iconLeft - subIconShift_;
    // A container stands on the field's bottom line; a bare icon on its centre.
    const double iconY = style_.subIconContainer ? field.maxY() - icon.height : top + (fieldHeight - icon.height) / 2;
    placeSubIcon({iconX, iconY, icon.width, icon.height});
    attachButton_->layer()->setCornerRadius(style_.subIconDisc ? std::min(icon.width, icon.height) / 2 : 0);
    if (fieldHolder_) {
        // Undoes the hiding done by a skin's layout.
        fieldHolder_->setHidden(false);
        fieldHolder_->setFrame(field);
        fieldGlass_->setFrame(fieldHolder_->bounds());
        fieldGlass_->setCornerConfiguration(ui::CornerConfiguration::capsuleShape(fieldCapsuleMaximumRadius));
        fieldPlate_->setFrame(fieldGlass_->contentView()->bounds());
    }
    placeSideSend(b);
    fieldView_->setFrame(field);
    fieldView_->layer()->setCornerRadius(fieldHeight / 2);
    const double sendEdge = sideButtonEdge - 4;
    sendButton_->setFrame({field.maxX() - sendEdge - 4, top + (fieldHeight - sendEdge) / 2, sendEdge, sendEdge});
    // Inside the field the text starts after the plus icon.
    const double textX = style_.subIconInField ? attachButton_->frame().maxX() - field.minX() + sideMargin : textInset;
    // The 8 is the button's 4 points from the field's end and 4 more between text and button; the
    // room is kept even while the button is hidden.
    const double textWidth = std::max(0.0, field.size.width - textX - sendEdge - 8);
    textLabel_->setFrame({textX, 0, textWidth, fieldHeight});
    placeholderLabel_->setFrame({textX, 0, textWidth, fieldHeight});
    placeCaret();
}

void KvtMessagesInputView::placeCaret() {
    // After the last typed character, never past the text's room; a line tall.
    const ui::Rect room = textLabel_->frame();
    // Measured in a very wide box so that the text's full width comes back, not the cut one. Text
    // 250 wide in a room of 200 leaves the caret at the room's right end.
    const double typed = text().isEmpty() ? 0 : textLabel_->sizeThatFits({1e6, fieldHeight}).width;
    const double lineHeight = textLabel_->font().lineHeight();
    positionView_->setFrame({room.minX() + std::min(typed, room.size.width), room.minY() + (room.size.height - lineHeight) / 2, caretWidth, lineHeight});
    positionView_->layer()->setCornerRadius(caretWidth / 2);
}

}  // namespace velkaro
