#pragma once

#include "platform/ui/values/geometry.h"

#include <QString>

#include <memory>

namespace ui {
class GestureRecognizer;
class PanGestureRecognizer;
class TextView;
class View;
}

namespace velkaro {

class KvtMessagesKeyboardController;

class KvtMessagesKeyboardControllerDelegate {
public:
    virtual ~KvtMessagesKeyboardControllerDelegate() = default;
    virtual void keyboardDidChangeFrame(KvtMessagesKeyboardController& controller, const ui::Rect& frame) = 0;
};

// Follows the imitated keyboard of a conversation: reports each of its frames in the context view
// (to the delegate and as a notification) and lets the list's pan drag it down, dismissing it past
// the threshold. The keyboard view is the one the keyboard layer shows; the owner hands it over.
class KvtMessagesKeyboardController : public std::enable_shared_from_this<KvtMessagesKeyboardController> {
public:
    static inline const QString keyboardDidChangeFrameNotification =
        QStringLiteral("KvtMessagesKeyboardControllerNotificationKeyboardDidChangeFrame");
    static inline const QString keyboardDidChangeFrameKey = QStringLiteral("KvtMessagesKeyboardControllerUserInfoKeyKeyboardDidChangeFrame");
    static constexpr double settleDuration = 0.25;

    KvtMessagesKeyboardController(const std::shared_ptr<ui::TextView>& textView, const std::shared_ptr<ui::View>& contextView,
                                  const std::shared_ptr<ui::PanGestureRecognizer>& panGestureRecognizer,
                                  const std::shared_ptr<KvtMessagesKeyboardControllerDelegate>& delegate);
    virtual ~KvtMessagesKeyboardController();

    std::shared_ptr<ui::View> contextView() const { return contextView_.lock(); }
    std::shared_ptr<ui::TextView> textView() const { return textView_.lock(); }
    const std::shared_ptr<ui::View>& keyboardView() const { return keyboardView_; }
    bool keyboardIsVisible() const { return keyboardView_ != nullptr; }
    ui::Rect currentKeyboardFrame() const;
    ui::Point keyboardTriggerPoint;
    virtual bool isDragging() const { return false; }

    void beginListeningForKeyboard();
    void endListeningForKeyboard();
    // The keyboard shown (its view) or gone (none); the pan follows it while it shows.
    void setKeyboardView(const std::shared_ptr<ui::View>& view);
    // A frame of the keyboard view in its superview's coordinates.
    void keyboardViewFrameDidChange(const ui::Rect& frame);

    // Where the finger dismisses the keyboard, in the screen's coordinates.
    double dismissThreshold() const;

protected:
    std::shared_ptr<KvtMessagesKeyboardControllerDelegate> delegate() const { return delegate_.lock(); }

private:
    void handlePan(ui::GestureRecognizer& recognizer);
    void setKeyboardViewHidden(bool hidden);
    void resetKeyboardAndTextView();
    void report(const ui::Rect& frameInContext);
    std::shared_ptr<ui::View> screen() const;

    std::weak_ptr<ui::TextView> textView_;
    std::weak_ptr<ui::View> contextView_;
    std::weak_ptr<ui::PanGestureRecognizer> panGestureRecognizer_;
    std::weak_ptr<KvtMessagesKeyboardControllerDelegate> delegate_;
    std::shared_ptr<ui::View> keyboardView_;
    bool listening_ = false;
    int panAction_ = 0;
};

}  // namespace velkaro
