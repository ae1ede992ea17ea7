#include "Velkaro/scenes/messages/conversation/kvt_messages_input_view.h"

#include "Velkaro/engine/player_assets.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

constexpr double sideMargin = 8;
constexpr double textInset = 12;
const ui::Color systemBlue{0, 122 / 255.0, 1, 1};

}  // namespace

KvtMessagesInputView::Style KvtMessagesInputView::styleFor(Appearance look, bool dark) {
    const LookTests tests{look};
    Style style;
    style.capsule = tests.os26AndLater();
    style.textColor = dark ? ui::Color::whiteColor() : ui::Color::black();
    style.placeholderColor = dark ? ui::Color::white(0.278) : ui::Color{0.8, 0.8, 0.82, 1};
    style.borderColor = dark ? ui::Color::white(0.278) : ui::Color::white(0.906);
    style.borderWidth = tests.os26AndLater() ? 0 : 1;
    style.sendColor = systemBlue;
    style.sendPictureName = tests.os26AndLater() ? (dark ? QStringLiteral("messages_send_dark_os26") : QStringLiteral("messages_send_os26"))
                                                 : (dark ? QStringLiteral("messages_send_dark") : QStringLiteral("messages_send"));
    style.tintsSendPicture = !dark;
    style.micPictureName = look == Appearance::os11 ? QStringLiteral("messages_input_mic_11") : QStringLiteral("messages_input_mic");
    style.attachColor = dark ? ui::Color::white(0.6) : ui::Color{0.56, 0.56, 0.58, 1};
    style.fieldBackground = tests.os26AndLater() ? (dark ? ui::Color::white(0.17) : ui::Color::whiteColor()) : ui::Color::clear();
    if (tests.isMouseOS()) {
        style.fieldBackground = {0.71, 0.74, 0.76, 1};
        style.showsSendButton = false;
    }
    return style;
}

void KvtMessagesInputView::setUp() {
    ui::View::setUp();
    attachButton_ = ui::make<ui::Button>(ui::ButtonType::Custom);
    fieldView_ = ui::make<ui::View>();
    textLabel_ = ui::make<ui::Label>();
    placeholderLabel_ = ui::make<ui::Label>();
    sendButton_ = ui::make<MessagesViewSendButton>();
    positionView_ = ui::make<MessagesKeyboardPositionView>();
    positionView_->setAlpha(0);
    positionView_->setUserInteractionEnabled(false);
    addSubview(attachButton_);
    addSubview(fieldView_);
    fieldView_->addSubview(placeholderLabel_);
    fieldView_->addSubview(textLabel_);
    fieldView_->addSubview(positionView_);
    addSubview(sendButton_);
    textLabel_->setNumberOfLines(1);
    textLabel_->setLineBreakMode(ui::LineBreakMode::ByTruncatingHead);
    setFont(ui::Font::systemFont(16));
    applyStyle(styleFor(Appearance::os18, false));
    setText({});
}

void KvtMessagesInputView::applyStyle(const Style& style) {
    style_ = style;
    fieldView_->setBackgroundColor(style.fieldBackground);
    fieldView_->layer()->setBorderColor(style.borderColor);
    fieldView_->layer()->setBorderWidth(style.borderWidth);
    textLabel_->setTextColor(style.textColor);
    placeholderLabel_->setTextColor(style.placeholderColor);
    positionView_->setBackgroundColor(style.caretColor);
    const ui::Image send = PlayerAssets::asset(style.sendPictureName);
    sendButton_->setImage(send.isNull() ? send
                                        : send.withRenderingMode(style.tintsSendPicture ? ui::ImageRenderingMode::AlwaysTemplate
                                                                                        : ui::ImageRenderingMode::AlwaysOriginal),
                          ui::ControlStateNormal);
    sendButton_->setTintColor(style.sendColor);
    // With nothing to send the button shows the microphone.
    sendButton_->setImage(PlayerAssets::asset(style.micPictureName), ui::ControlStateDisabled);
    ui::SymbolConfiguration plus;
    plus.pointSize = 17;
    plus.weight = ui::FontWeight::Semibold;
    attachButton_->setImage(ui::Symbol::image(QStringLiteral("plus"), plus), ui::ControlStateNormal);
    attachButton_->setTintColor(style.attachColor);
    attachButton_->setBackgroundColor(style.capsule ? style.fieldBackground : ui::Color{0.9, 0.9, 0.92, 1});
    setText(text());
    setNeedsLayout();
}

void KvtMessagesInputView::setText(const QString& text) {
    textLabel_->setText(text);
    placeholderLabel_->setHidden(!text.isEmpty());
    sendButton_->setEnabled(!text.isEmpty());
    sendButton_->setHidden(!style_.showsSendButton);
    placeCaret();
}

void KvtMessagesInputView::setPlaceholder(const QString& placeholder) { placeholderLabel_->setText(placeholder); }

void KvtMessagesInputView::setFont(const ui::Font& font) {
    textLabel_->setFont(font);
    placeholderLabel_->setFont(font);
    setNeedsLayout();
}

void KvtMessagesInputView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect b = bounds();
    const double top = (barHeight - fieldHeight) / 2;
    attachButton_->setFrame({sideMargin, top + (fieldHeight - sideButtonEdge) / 2, sideButtonEdge, sideButtonEdge});
    attachButton_->layer()->setCornerRadius(sideButtonEdge / 2);
    const double fieldX = sideMargin * 2 + sideButtonEdge;
    const ui::Rect field{fieldX, top, std::max(0.0, b.size.width - fieldX - sideMargin), fieldHeight};
    fieldView_->setFrame(field);
    fieldView_->layer()->setCornerRadius(fieldHeight / 2);
    const double sendEdge = sideButtonEdge - 4;
    sendButton_->setFrame({field.maxX() - sendEdge - 4, top + (fieldHeight - sendEdge) / 2, sendEdge, sendEdge});
    const double textWidth = std::max(0.0, field.size.width - textInset - sendEdge - 8);
    textLabel_->setFrame({textInset, 0, textWidth, fieldHeight});
    placeholderLabel_->setFrame({textInset, 0, textWidth, fieldHeight});
    placeCaret();
}

void KvtMessagesInputView::placeCaret() {
    // After the last typed character, never past the text's room; a line tall.
    const ui::Rect room = textLabel_->frame();
    const double typed = text().isEmpty() ? 0 : textLabel_->sizeThatFits({1e6, fieldHeight}).width;
    const double lineHeight = textLabel_->font().lineHeight();
    positionView_->setFrame({room.minX() + std::min(typed, room.size.width), (fieldHeight - lineHeight) / 2, caretWidth, lineHeight});
    positionView_->layer()->setCornerRadius(caretWidth / 2);
}

}  // namespace velkaro
