#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/keyboard/typing/messages_keyboard_position_view.h"
#include "Velkaro/scenes/messages/conversation/messages_view_send_button.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/views/view.h"

#include <memory>
#include <optional>

namespace velkaro {

// The input bar under the conversation: the attachment button, the rounded field that shows the
// typed text (or its placeholder) and the send button, which is enabled while there is text.
class KvtMessagesInputView : public ui::View {
public:
    static constexpr double barHeight = 52;
    static constexpr double fieldHeight = 36;
    static constexpr double sideButtonEdge = 32;
    static constexpr double caretWidth = 2;

    // Colours as drawn, calibrated already.
    struct Style {
        bool capsule = false;        // os26 on: a round-ended field with the send button inside
        ui::Color fieldBackground;   // clear draws none
        ui::Color borderColor;
        double borderWidth = 1;
        ui::Color textColor;
        ui::Color placeholderColor;
        ui::Color sendColor;
        // Light looks tint the send picture with sendColor; dark ones draw it as it is.
        QString sendPictureName;
        bool tintsSendPicture = true;
        // The disabled send button's picture.
        QString micPictureName;
        ui::Color attachColor;
        // The plus icon: a named picture, else the "plus" symbol at symbolPointSize; its box beside the
        // field, and whether the bar paints a disc behind it (the pictures bring their own).
        QString subIconPictureName;
        double symbolPointSize = 17;
        ui::Size subIconSize{sideButtonEdge, sideButtonEdge};
        std::optional<ui::Color> subIconTint;
        bool subIconDisc = true;
        // The mouse look keeps its plus inside the field and a send icon of its own beside it.
        bool subIconInField = false;
        QString sideSendPictureName;
        bool showsSendButton = true;
        ui::Color caretColor = ui::Color::systemBlue();
    };
    static Style styleFor(Appearance look, bool dark);

    const std::shared_ptr<ui::Button>& attachButton() const { return attachButton_; }
    const std::shared_ptr<MessagesViewSendButton>& sendButton() const { return sendButton_; }
    // The mouse look's send icon right of the field; hidden on the other looks.
    const std::shared_ptr<ui::Button>& sideSendButton() const { return sideSendButton_; }
    const std::shared_ptr<ui::View>& fieldView() const { return fieldView_; }
    const std::shared_ptr<ui::Label>& textLabel() const { return textLabel_; }
    const std::shared_ptr<ui::Label>& placeholderLabel() const { return placeholderLabel_; }
    // The drawn caret after the typed text; it blinks while the imitated keyboard is up.
    const std::shared_ptr<MessagesKeyboardPositionView>& positionView() const { return positionView_; }

    QString text() const { return textLabel_->text(); }
    void setText(const QString& text);
    void setPlaceholder(const QString& placeholder);
    void setFont(const ui::Font& font);
    void applyStyle(const Style& style);

    void layoutSubviews() override;

protected:
    void setUp() override;

private:
    void placeCaret();

    Style style_;
    std::shared_ptr<ui::Button> attachButton_;
    std::shared_ptr<MessagesViewSendButton> sendButton_;
    std::shared_ptr<ui::Button> sideSendButton_;
    std::shared_ptr<ui::View> fieldView_;
    std::shared_ptr<ui::Label> textLabel_;
    std::shared_ptr<ui::Label> placeholderLabel_;
    std::shared_ptr<MessagesKeyboardPositionView> positionView_;
};

}  // namespace velkaro
