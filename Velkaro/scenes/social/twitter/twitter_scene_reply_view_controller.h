#pragma once

#include "Velkaro/cues/twitter_cues.h"
#include "Velkaro/keyboard/typing/virtual_keyboard_view_controller.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/layout/layout_constraint.h"

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

// The Twitter reply composer: the author's avatar, the "Replying to " line, the text the imitated
// keyboard types key by key with its caret and placeholder, and the reply button on the keyboard.
// Sending, by the button or by the keyboard's finish, hands the whole prepared record to
// didReplyAction, once: a composer sends at most one reply.
class TwitterSceneReplyViewController : public ui::ViewController {
public:
    // topSpace: the content's distance from the top edge; color: the player's colour calibration.
    TwitterSceneReplyViewController(double topSpace, ColorCalibration color)
        : topSpace_(topSpace), color_(std::move(color)) {}

    std::shared_ptr<ui::Button> replyButton;
    // The composer's bar: "Cancel" over a hairline, below the status bar.
    std::shared_ptr<ui::View> topBar;
    std::shared_ptr<ui::ImageView> iconImageView;
    std::shared_ptr<ui::Label> replyLabel;
    ui::LayoutConstraintPtr topSpaceConstraint;
    std::shared_ptr<ui::Label> textView;
    ui::LayoutConstraintPtr buttonBottomConstraint;
    std::shared_ptr<ui::Label> placeholder;
    std::optional<TwitterData> data;
    std::function<void(const std::optional<TwitterData>&)> didReplyAction;
    bool isShownKeyboard = false;
    std::shared_ptr<VirtualKeyboardViewController> keyboardViewController;

    virtual void configure();
    virtual void showKeyboard(bool animated);
    virtual void updateCaret();
    // The reply button's action.
    void reply();
    // Whether this composer has sent its reply.
    bool hasSent() const { return sent_; }

    void viewDidLoad() override;

protected:
    void setUp() override;

private:
    std::weak_ptr<TwitterSceneReplyViewController> weakComposer();
    void buildViews();
    void wireKeyboard();
    void send();

    double topSpace_;
    ColorCalibration color_;
    bool sent_ = false;
};

}  // namespace velkaro
