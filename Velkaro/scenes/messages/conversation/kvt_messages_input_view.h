#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/keyboard/typing/messages_keyboard_position_view.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/conversation/messages_view_send_button.h"
#include "Velkaro/scenes/messages/input/messages_input_bar.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/effects/glass_effect.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/views/view.h"

#include <memory>
#include <optional>

namespace velkaro {

// The input bar under the conversation: the attachment button, the rounded field that shows the
// typed text (or its placeholder) and the send button, which is enabled while there is text or a
// picture waiting to go.
class KvtMessagesInputView : public ui::View, public MessagesInputBar {
public:
    static constexpr double fieldHeight = 36;
    // The field's distance from the bar's top and bottom; the row behind the bar adds its own margin.
    static constexpr double fieldInset = 4;
    static constexpr double barHeight = fieldHeight + 2 * fieldInset;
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
        // The plus icon: a named picture, else the "plus" symbol at symbolPointSize fitted into the icon's
        // box, and whether the bar paints a disc behind it (the pictures bring their own).
        QString subIconPictureName;
        double symbolPointSize = 17;
        std::optional<ui::Color> subIconTint;
        bool subIconDisc = true;
        // The mouse look keeps its plus inside the field and a send icon of its own beside it.
        bool subIconInField = false;
        QString sideSendPictureName;
        bool showsSendButton = true;
        ui::Color caretColor = ui::Color::systemBlue();
        // From os26 the field lies on a glass capsule where the running system has glass, with the os27
        // phone's drawn plate over it below system 27; the os26 field casts a faint shadow.
        std::optional<ui::GlassEffectStyle> fieldGlass;
        QString fieldPlateName;
        double fieldShadowOpacity = 0;
        // From os26 (with glass, or always on an os27 phone) the sub icon sits in a round container: its
        // glass, its drawn plate, its corner radius and shadow, and the icon's own box inside it.
        struct SubIconContainer {
            std::optional<ui::GlassEffectStyle> glass;
            QString plateName;
            double cornerRadius = 18;
            double shadowOpacity = 0;
            ui::Size iconSize;
            double iconLift = 0;
        };
        std::optional<SubIconContainer> subIconContainer;
    };
    static Style styleFor(Appearance look, bool dark);

    // Where a skinned app puts the field and the send button instead of the look's places: how far the
    // field's typing box reaches above and below the skins' bare field, its distance from the bar's
    // edges, the send button's side, its distance from the field's right end and how far it drops below
    // the field's centre.
    struct SkinLayout {
        double heightPadding = 6;
        double fieldLeft = 88, fieldRight = 20;
        double sendSize = 21, sendRight = 4, sendDrop = 0;
        // A send button standing below the bar rather than in the field: how far its right edge stays
        // inside the bar's and its bottom edge lies below the bar's.
        std::optional<ui::Point> sendBelowBar = std::nullopt;
        // The sub icon stays left of the field where there is room.
        bool showsSubIcon = false;

        friend bool operator==(const SkinLayout&, const SkinLayout&) = default;
    };
    const std::optional<SkinLayout>& skinLayout() const { return skinLayout_; }
    void setSkinLayout(std::optional<SkinLayout> layout);
    // The skins' field before its box reaches out; the default reach of 6 gives a 40-point box.
    static constexpr double skinFieldHeight = 28;
    // How far the bar's row reaches above and below the bar: the row margin, or more where a skin's
    // typing box stands out of the bar.
    double rowReach() const;
    // Where a skin's send button has its centre, down from the bar's top; none without a skin.
    std::optional<double> skinSendCentreY() const;

    const std::shared_ptr<ui::Button>& attachButton() const { return attachButton_; }
    const std::shared_ptr<MessagesViewSendButton>& sendButton() const { return sendButton_; }
    // The mouse look's send icon right of the field; hidden on the other looks.
    const std::shared_ptr<ui::Button>& sideSendButton() const { return sideSendButton_; }
    const std::shared_ptr<ui::View>& fieldView() const { return fieldView_; }
    // The field's glass capsule (and plate) behind it, and the sub icon's round container behind the icon.
    const std::shared_ptr<ui::VisualEffectView>& fieldGlassView() const { return fieldGlass_; }
    const std::shared_ptr<ui::ImageView>& fieldPlateView() const { return fieldPlate_; }
    const std::shared_ptr<ui::View>& subIconContainerView() const { return subIconHolder_; }
    const std::shared_ptr<ui::VisualEffectView>& subIconGlassView() const { return subIconGlass_; }
    const std::shared_ptr<ui::Label>& textLabel() const { return textLabel_; }
    const std::shared_ptr<ui::Label>& placeholderLabel() const { return placeholderLabel_; }
    // The drawn caret after the typed text; it blinks while the imitated keyboard is up.
    const std::shared_ptr<MessagesKeyboardPositionView>& positionView() const { return positionView_; }

    QString text() const { return textLabel_->text(); }
    void setText(const QString& text);
    void setPlaceholder(const QString& placeholder);
    void setFont(const ui::Font& font);
    // The style's pictures are found through the step's look, which counts the missing ones.
    void applyStyle(const Style& style, const ScreenLook& shown);

    void layoutSubviews() override;
    // The safe area is the window's: a bar set up off screen lays itself out again inside it.
    void didMoveToWindow() override { setNeedsLayout(); }

    void setGeometry(const Geometry& geometry) override;
    const Geometry& geometry() const { return geometry_; }
    double height() const override { return barHeight; }
    double fieldBottomInset() const override { return fieldInset; }
    void setSideMargin(std::optional<double> margin) override;
    void setSubIconMargin(std::optional<double> margin) override;
    std::shared_ptr<ui::View> subIcon() const override { return attachButton_; }
    void setSubIconShift(double shift) override;
    void setSubIconPicture(const ui::Image& picture) override;
    const std::shared_ptr<MessagesKeyboardPositionView>& caret() const override { return positionView_; }
    void updateCaretPosition() override { placeCaret(); }
    void setSendableWithoutText(bool sendable) override;

protected:
    void setUp() override;

private:
    // The pictures a style names, as found for it.
    struct Pictures {
        ui::Image send, mic, subIcon, sideSend, fieldPlate, subIconPlate;
    };
    void applyStyle(const Style& style, const Pictures& pictures);
    void placeCaret();
    void applyGrounds(const Style& style, const Pictures& pictures);
    void placeSubIcon(const ui::Rect& frame);
    void makeSubIconPicture();

    Style style_;
    ui::Image namedSubIcon_;
    Geometry geometry_;
    void layoutSkin(const SkinLayout& skin, const ui::Rect& bounds);
    static ui::Rect skinFieldFrame(const SkinLayout& skin, const ui::Rect& bounds);
    static ui::Rect skinSendFrame(const SkinLayout& skin, const ui::Rect& bounds);
    void placeSideSend(const ui::Rect& bounds);

    std::optional<SkinLayout> skinLayout_;
    std::optional<double> sideMargin_;
    std::optional<double> subIconMargin_;
    double subIconShift_ = 0;
    ui::Image lookSubIcon_;
    bool sendableWithoutText_ = false;
    std::shared_ptr<ui::Button> attachButton_;
    std::shared_ptr<MessagesViewSendButton> sendButton_;
    std::shared_ptr<ui::Button> sideSendButton_;
    std::shared_ptr<ui::View> fieldView_;
    std::shared_ptr<ui::View> fieldHolder_;
    std::shared_ptr<ui::VisualEffectView> fieldGlass_;
    std::shared_ptr<ui::ImageView> fieldPlate_;
    std::shared_ptr<ui::View> subIconHolder_;
    std::shared_ptr<ui::VisualEffectView> subIconGlass_;
    std::shared_ptr<ui::ImageView> subIconPlate_;
    std::shared_ptr<ui::Label> textLabel_;
    std::shared_ptr<ui::Label> placeholderLabel_;
    std::shared_ptr<MessagesKeyboardPositionView> positionView_;
};

}  // namespace velkaro
