#pragma once

#include "Velkaro/keyboard/typing/virtual_keyboard_view_controller.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/input/messages_app_strip.h"
#include "Velkaro/scenes/messages/input/messages_input_bar.h"
#include "Velkaro/scenes/messages/input/messages_input_bar_style.h"
#include "Velkaro/scenes/messages/input/messages_keyboard_area_view.h"
#include "Velkaro/scenes/messages/input/messages_keyboard_panel.h"
#include "Velkaro/scenes/messages/input/messages_keyboard_picture.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_keyboard_controller.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_view_controller.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/bars/search_bar.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layout/layout_constraint.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/layout/stack_view.h"

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

// Everything below a conversation's message list: the input bar resting on the app strip, which rests
// on the imitated keyboard, all tied by constraints to the screen's view. It slides the keyboard in
// and out, lets the list's pan drag it down, folds the sub icons away behind a chevron on the older
// looks, and tells its delegate the bar's frame after every change. It never types: the conversation
// writes the text and wires the keys' typing itself.
class MessageskeyboardController : public KvtMessagesKeyboardController {
public:
    using Completion = std::function<void()>;
    static constexpr double slideDuration = 0.2;

    MessageskeyboardController(const std::shared_ptr<ui::View>& contextView, const std::shared_ptr<ui::PanGestureRecognizer>& panGestureRecognizer,
                               const std::shared_ptr<KvtMessagesKeyboardControllerDelegate>& delegate);
    ~MessageskeyboardController() override;

    // The list under the bar, which keeps its insets while the keyboard is dragged.
    std::weak_ptr<KvtMessagesViewController> messagesViewController;
    // Handed over before buildInterface: the screen's view, its keyboard and its input bar.
    std::weak_ptr<ui::View> contentView;
    std::shared_ptr<VirtualKeyboardViewController> keyboardViewController;
    template <class Bar>
    void setMessageInputView(const std::shared_ptr<Bar>& bar) {
        messageInputView_ = bar;
        inputBar_ = bar;
    }
    const std::shared_ptr<ui::View>& messageInputView() const { return messageInputView_; }
    // Over the whole content view, holding the bar, the strip and the keyboard.
    const std::shared_ptr<MessagesKeyboardAreaView>& areaView() const { return areaView_; }
    // The column resting on the app strip, its row and the row's background around the bar, whose frame
    // in the content view is the bar's frame the delegate is told.
    const std::shared_ptr<ui::StackView>& textFieldStackView() const { return textFieldStackView_; }
    const std::shared_ptr<ui::View>& textFieldView() const { return textFieldView_; }
    const std::shared_ptr<ui::View>& textFieldBackgroundView() const { return textFieldBackgroundView_; }
    ui::Rect barFrame() const;
    // How far the bar's row reaches above and below the bar (its row margin at first); the list and
    // the strip keep clear of the whole row.
    void setRowReach(double above, double below);
    // The bar's places for the look the interface was built for.
    const MessagesInputBarStyle& barStyle() const { return barStyle_; }

    // Builds the keyboard area and ties the bar to it, for the step's look (pictures and colours as the
    // player shows them); the keyboard starts shown or hidden as the last step's controller left it.
    void buildInterface(const ScreenLook& look, bool keyboardShown);
    // The plain Messages conversation lets the os27 bar rest near the screen's edge while the keyboard is out.
    bool restsOnScreenEdge = false;
    // While on, the sub icons never fold or unfold by themselves.
    bool isCustomMode = false;
    void setShowAppBar(bool on);
    bool showAppBar() const { return appStrip_.isOn(); }

    void showKeyboard(bool animated, Completion completion = {});
    void hideKeyboard(bool animated, Completion completion = {});
    bool isVisible() const { return isVisible_; }
    bool isDragging() const override { return isPanning_; }
    // Lays out anew and tells the delegate, as after a change the controller did not make itself.
    void notifyFrameChange();
    // The keyboard's height from its picture (the mouse look) or its own for the orientation; a height
    // left by the keyboard's own appearance (its banner's) does not stay.
    void updateKeyboardHeight();
    void collapseSubIcons(bool animated);
    void expandSubIcons();
    bool subIconsCollapsed() const { return collapsed_; }
    // os16 to os18: the app strip's and the sub icon's pictures for the photo panel open or closed.
    void showPanelOpenPictures(bool open);
    // From os26 the keyboard moves down off the open photo panel, and back; the bar keeps its place.
    void moveKeyboardOffPanel(bool off, double duration, Completion completion = {});

    const MessagesAppStrip& appStrip() const { return appStrip_; }
    const MessagesKeyboardPicture* keyboardPicture() const { return keyboardPicture_.get(); }
    const std::shared_ptr<ui::Button>& expandButton() const { return expandButton_; }
    // The app strip's search bar while the keyboard is on its emoji page (before os26); none otherwise.
    const std::shared_ptr<ui::SearchBar>& searchView() const { return searchView_; }
    // The sheet under the keys from os26; none before.
    const std::shared_ptr<ui::View>& keyboardPanel() const { return keyboardPanel_; }
    const std::shared_ptr<ui::ImageView>& micHoverView() const { return micHoverView_; }
    // Where the keyboard's place stands below the screen's bottom: 0 shown, its height hidden.
    double keyboardBottomSpace() const { return keyboardBottomSpace_ ? keyboardBottomSpace_->constant() : 0; }
    // The keyboard's height as it is laid out.
    double keyboardHeight() const;
    // The hidden keyboard's view stays out of sight; the open panel (before os26) and the mouse look's
    // picture stand in its place.
    void setKeyboardCovered(bool covered);

    void handlePanGesture(ui::GestureRecognizer& recognizer);

    // The voice recorder's panel takes the bar's row at its own height, resting where the row rests and
    // reaching up from there, and the bar hides; hiding the panel brings the bar back. Each lays out and reports the frame; showing a
    // panel while one is shown does nothing.
    void showAudioRecorder(const std::shared_ptr<ui::View>& panel, double height);
    void hideAudioRecorder();
    bool isAudioRecorderShown() const { return recorderPanel_ != nullptr; }

private:
    void buildKeyboardArea();
    void buildBar();
    void applyAppBar();
    void keyboardModeDidChange();
    void emojiModeDidChange(bool on);
    void showLayout();
    void hideLayout();
    void layoutContent();
    void frameReport();
    void applySideMargins(bool keyboardVisible);
    void applySubIconMargin(bool keyboardVisible);
    void updateRestingConstraint(bool keyboardHidden);
    void animateContentLayout();
    void placeOverlays();
    void removeRecorderPanel();
    void setIgnoresListInsets(bool ignores);
    void slide(bool animated, void (MessageskeyboardController::*layout)(), Completion completion, bool reportAfterwards);
    std::shared_ptr<ui::View> content() const { return contentView.lock(); }
    std::optional<double> contentWidth() const;
    template <class F>
    auto guarded(F fn) {
        return foundation::guard(std::static_pointer_cast<MessageskeyboardController>(shared_from_this()), std::move(fn));
    }

    foundation::Lifetime lifetime_;
    std::optional<ScreenLook> look_;
    std::shared_ptr<MessagesKeyboardAreaView> areaView_;
    std::shared_ptr<ui::StackView> textFieldStackView_;
    std::shared_ptr<ui::View> textFieldView_;
    std::shared_ptr<ui::View> textFieldBackgroundView_;
    MessagesInputBarStyle barStyle_;
    std::shared_ptr<ui::View> messageInputView_;
    std::shared_ptr<MessagesInputBar> inputBar_;
    MessagesAppStrip appStrip_;
    std::unique_ptr<MessagesKeyboardPicture> keyboardPicture_;
    std::shared_ptr<ui::Button> expandButton_;
    std::shared_ptr<ui::View> keyboardPanel_;
    std::shared_ptr<ui::SearchBar> searchView_;
    bool emojiMode_ = false;
    std::shared_ptr<ui::ImageView> micHoverView_;
    std::vector<ui::LayoutConstraintPtr> constraints_;
    std::shared_ptr<ui::LayoutGuide> keyboardArea_;
    ui::LayoutConstraintPtr keyboardBottomSpace_;
    ui::LayoutConstraintPtr keyboardOffPanel_;
    ui::LayoutConstraintPtr keyboardHeight_;
    ui::LayoutConstraintPtr appStripSafeBottom_;
    ui::LayoutConstraintPtr appStripSize_;
    ui::LayoutConstraintPtr inputBottom_;
    ui::LayoutConstraintPtr rowTop_, rowBottom_;
    ui::LayoutConstraintPtr restingBottom_;
    std::shared_ptr<ui::View> recorderPanel_;
    std::vector<ui::LayoutConstraintPtr> recorderConstraints_;
    std::weak_ptr<ui::PanGestureRecognizer> pan_;
    int panAction_ = 0;
    bool isVisible_ = false;
    bool isPanning_ = false;
    bool collapsed_ = false;
    bool covered_ = false;
    bool movedOffPanel_ = false;
};

}  // namespace velkaro
