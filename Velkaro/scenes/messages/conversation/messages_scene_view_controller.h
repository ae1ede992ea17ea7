#pragma once

#include "Velkaro/cues/message_record.h"
#include "Velkaro/cues/message_thread_parser.h"
#include "Velkaro/cues/messages_cue.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/keyboard/typing/virtual_keyboard_view_controller.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/conversation/kvt_messages_input_view.h"
#include "Velkaro/scenes/messages/conversation/messages_attachment_steps.h"
#include "Velkaro/scenes/messages/conversation/messages_conversation_header.h"
#include "Velkaro/scenes/messages/conversation/messages_conversation_look.h"
#include "Velkaro/scenes/messages/conversation/messages_photo_rows.h"
#include "Velkaro/scenes/messages/conversation/messages_photo_taps.h"
#include "Velkaro/scenes/messages/conversation/messages_photo_viewer.h"
#include "Velkaro/scenes/messages/conversation/messages_reaction_menu.h"
#include "Velkaro/scenes/messages/conversation/messages_row_poster.h"
#include "Velkaro/scenes/messages/conversation/messages_scene_settings.h"
#include "Velkaro/scenes/messages/conversation/messages_send_flight.h"
#include "Velkaro/scenes/messages/conversation/messages_send_progress_view.h"
#include "Velkaro/scenes/messages/conversation/messages_thread_flow.h"
#include "Velkaro/scenes/messages/conversation/messages_view_controller.h"
#include "Velkaro/scenes/messages/input/messages_keyboard_controller.h"
#include "platform/foundation/clock.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"

#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// The state of one step of the conversation, started afresh by each set-up.
struct MessagesConversationRun {
    // The whole of the performer's message was typed since the last delete emptied it.
    bool didEnterAllText = false;
    // A delete that did not move the thread on; the next delete waits for typing in between.
    bool keepDeleting = false;
    int skipMessageCount = 0;
    // Scripted presses not yet released.
    int keysHeld = 0;
    // A photo was opened in the viewer.
    bool photoViewed = false;
};

// The Messages conversation: the cue's scripted thread, whose outgoing messages the performer types
// key by key on the imitated keyboard and sends, while the other side's messages follow after their
// delays (or on the remote), with a typing bubble before them and a status line under the
// performer's last row. After the last message the space key ends the step.
class MessagesSceneViewController
    : public SceneScreen<MessagesSceneSettings, MessagesConversationLook, MessagesConversationRun, ScenePlayerViewController, MessagesCue>,
      public ui::GestureRecognizerDelegate,
      public KvtMessagesKeyboardControllerDelegate {
    // First, so that it is built before the reference into it below is bound.
    MessagesThreadFlow threadFlow_;

public:
    static inline const QString& sceneKey = scene_keys::messages;
    static void registerScreen();

    // The screen of the messaging type typeTag, reading the rows that type declares.
    explicit MessagesSceneViewController(const QString& typeTag = scene_keys::messages);

    // What the set-up read, kept from run to run unless a setting overwrites it; the thread's own
    // pacing lies with its flow.
    int startIndex = 0;
    int typeAmount = 1;
    int deleteAmount = 1;
    double micInputInterval = 1.0;
    bool removeStatus = true;
    bool startupKeyboard = false;
    bool forceTextMode = false;
    bool alwaysSendCompleteText = true;
    bool allowNextMessageWithAnyDelete = false;
    bool useSpaceKeyForPeriod = false;
    bool ignoreTapImage = false;
    double photoSizeScale = 1;
    double typingFontSize = 17;
    double extraToolBarHeight = 0;
    double extraScrollInset = 0;

    // While a set-up (or a fresh start) posts the starting messages: no animation, no key.
    bool isSettingUp = false;
    // The messages typed, deleted and dropped this run; their reactions and edits count past them.
    int skipMessageCount() const { return run_.skipMessageCount; }
    // The thread of this run: its cursor, its timers and whose turn it is.
    MessagesThreadFlow& threadFlow() { return threadFlow_; }
    const MessagesThreadFlow& threadFlow() const { return threadFlow_; }
    // This run's own copy of the cue's thread: posting changes messages, never the cue's.
    MessageList& messages = threadFlow_.messages();
    int currentMessageIndex() const { return threadFlow_.index(); }
    // Moves the cursor, never past the end; reaching the end tells the cue once per run.
    void setCurrentMessageIndex(int index) { threadFlow_.setIndex(index); }
    std::shared_ptr<MessageRecord> currentMessage() const { return threadFlow_.current(); }
    bool isCurrentMessageOutgoing() const { return threadFlow_.isCurrentOutgoing(); }
    bool isCurrentReactionOutgoing() const { return threadFlow_.isCurrentReactionOutgoing(); }
    bool isThreadDone() const { return threadFlow_.isDone(); }
    // The first outgoing message at or after the cursor.
    std::optional<int> nextOutgoingIndex() const { return threadFlow_.nextOutgoingIndex(); }
    bool isOutgoing(const MessageRecord& message) const { return threadFlow_.isOutgoing(message); }
    // An open menu's or the open camera's hiding of the status bar, for the rest of the step at most; a
    // forced landscape's hiding holds beside it.
    void setStatusBarHiddenForStep(bool hidden);

    // Views.
    std::shared_ptr<MessagesViewController> messagesViewController;
    std::shared_ptr<VirtualKeyboardViewController> keyboardViewController;
    std::shared_ptr<KvtMessagesInputView> inputView;
    std::shared_ptr<ui::View> bottomView;
    // The header's bar, buttons, centre view and blur.
    MessagesConversationHeader& header() { return header_; }
    const MessagesConversationHeader& header() const { return header_; }
    // Under the header while a picture goes out; sending waits for it.
    std::shared_ptr<MessagesSendProgressView> progressView;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture;
    bool isKeyboardShown() const { return keyboardController_ && keyboardController_->isVisible(); }
    // The bar, the app strip and the keyboard's place; a new one for every set-up.
    const std::shared_ptr<MessageskeyboardController>& keyboardController() const { return keyboardController_; }
    void keyboardDidChangeFrame(KvtMessagesKeyboardController& controller, const ui::Rect& frame) override;
    // The header's height as laid out now.
    double toolBarHeight() const { return toolBarHeight_; }
    // The typed text on its way up into its bubble; none between sends.
    const MessagesSendFlight* sendFlight() const { return rowPoster_.sendFlight(); }
    // Posts the thread's messages as rows.
    MessagesRowPoster& rowPoster() { return rowPoster_; }
    // The pending timers (none when not armed), for the road tests.
    const foundation::TimerPtr& replyTimer() const { return threadFlow_.replyTimer(); }
    const foundation::TimerPtr& typingTimer() const { return threadFlow_.typingTimer(); }

    // The flow.
    void typingIsDone(bool animated, bool quiet);
    void didSendMessageDelay(bool skipSendDelay);
    void showOutgoingStatus();
    void startReply();
    void showOpponentTyping();
    void prepareNextOutgoingMessage();
    void sendCurrentMessage();
    void postTypedMessage();
    void resetAllMessages();
    void postCurrentMessage(const std::shared_ptr<MessageRecord>& message, bool animated, bool quiet);
    void handleScreenTap();
    void didTap(ui::GestureRecognizer&) { handleScreenTap(); }
    // The screen's tap leaves the touches of a view with its own tap event (the photos) alone.
    bool shouldReceiveTouch(ui::GestureRecognizer&, const ui::Touch& touch) override;
    bool shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer& other) override;
    void showKeyboard(bool animated);
    void hideKeyboard(bool animated);

    // Media: the photo viewer a tapped photo opens, and the attached, shot and recorded messages.
    virtual void openPhotoViewer(const std::shared_ptr<ui::View>& view, const ui::Image& photo);
    MessagesPhotoViewer& photoViewer() { return *photoViewer_; }
    MessagesAttachmentSteps& attachmentSteps() { return *attachmentSteps_; }
    // The mouse look's keyboard picture; none before the first set-up.
    const MessagesKeyboardPicture* keyboardPicture() const { return keyboardController_ ? keyboardController_->keyboardPicture() : nullptr; }
    // The "iOS App Bar" row between the bar and the keyboard.
    const MessagesAppStrip& appStrip() const { return keyboardController_->appStrip(); }
    // The tapback menu, and a photo's double tap that reacts to it: from the os26 look on, on this
    // screen itself only (never on a screen made from it).
    MessagesReactionMenu& reactionMenu() { return *reactionMenu_; }
    bool allowsReactionDoubleTap() const;
    std::optional<MessagesPhotoTaps::DoubleTap> reactionDoubleTapHandlers();
    // With the menu hidden and a reaction under the cursor: whether the view sits in the reacted row.
    bool isReactionTarget(ui::View& view) const;
    void handleReactionDoubleTap();

    // Typing.
    QString inputText() const;
    void updateInputText();
    void typeNextCharacters();
    void releaseTypedKeys();
    // One delete step, as the backspace key and the Up key give it.
    void deleteStep();
    void backspaceDown();
    void backspaceUp();
    // Scripted presses not yet released.
    int pressesHeld() const { return run_.keysHeld; }

    void endScene(bool sameScreenFollows) override;
    void handleEnterKey() override;
    void handleDownKey() override;
    void handleUpKey() override;
    void handlePeriodKey() override;
    // The down arrow while characters of the performer's message are pending, so a render types it.
    std::optional<Qt::Key> awaitedKey() const override;
    // The performer's finger on the attachment menu, the camera and the recorder, on the tapback menu,
    // and once nothing else waits for the performer, on the newest photo to show it full size, once.
    std::optional<AwaitedTouch> awaitedTouch() const override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillLayoutSubviews() override;
    void viewDidLayoutSubviews() override;

protected:
    void setUp() override;
    // The screens made from this one dress the conversation before and after it plays.
    void play(const Step& step) override;
    // A photo's double tap reacts on the plain conversation only; an app's conversation keeps its own taps.
    virtual bool offersReactionDoubleTap() const { return true; }
    // An app's conversation dresses its send button itself; the plain one shows the look's idle picture.
    virtual bool showsLooksIdleSendPicture() const { return true; }
    // How far the rows keep from the screen's left and right edges.
    virtual double listSideMargin() const { return 0; }
    // Under the glass header the status bar follows the list; an app's conversation keeps its own header.
    virtual bool statusBarFollowsList() const { return true; }

private:
    std::optional<AwaitedTouch> newestPhotoTouch() const;
    void applySettings(const MessagesSceneSettings& read);
    void applyLook();
    void updateSendButtonIdleImage();
    void rebuildListIfLookChanged();
    void setupTopToolbar();
    bool isLandscapeForced() const;
    void setupLandscapeStatusBar();
    void arrangeStatusBar() override { setupLandscapeStatusBar(); }
    void installHeaderBlur();
    void layoutBottom();
    void loadThread(const MessagesCue* thread);
    void postStartingMessages();
    void startFirstMessageTyped();
    void wireKeyboard();
    void installKeyboardController(const ScreenLook& shown, bool restsOnScreenEdge);
    // The player's look as it is now; a step keeps the one its set-up read.
    ScreenLook currentLook() const;
    void adoptLook(velkaro::Appearance look);
    void wireThreadFlow();
    void showStatusThenContinue();
    void initialBackspaceRepeat();
    void armTimer(foundation::TimerPtr& slot, double delay, void (MessagesSceneViewController::*step)());
    static void stop(foundation::TimerPtr& timer);
    QStringList charactersOf(const MessageRecord& message) const;
    // The other side's typing bubble's height, from the reply it stands for.
    double typingBubbleHeight(const MessageRecord& message) const;
    void setInputFont(double size);
    ui::Rect listFrame();

    MessagesConversationHeader header_;
    double toolBarHeight_ = 0;
    MessagesRowPoster rowPoster_{*this};
    foundation::TimerPtr initialContinuousKeyTimer_;
    foundation::TimerPtr continuousKeyTimer_;
    // The look the list and the header were built for; a set-up of another look builds them again.
    velkaro::Appearance builtLook_ = velkaro::Appearance::os18;
    // The kit's pictures, found once when the list is first built; a rebuilt list takes them again.
    KvtMessagesPictures kitPictures_;
    // The attachment strip's height the list's inset was last given.
    double laidOutStripHeight_ = 0;
    bool dark_ = false;
    // What the cues set of the rows' colours (uncalibrated) and the senders' names; a cue without one
    // keeps the last cue's.
    struct KeptSettings {
        std::optional<ui::Color> recipientBubble, recipientText, senderBubble, senderText, recipientName;
        std::optional<double> recipientNameSize;
    } kept_;
    bool startWithFirstMessageTyped_ = false;
    // The scene's look as the latest set-up read it: a step keeps it to its end.
    std::optional<ScreenLook> stepLook_;
    std::unique_ptr<MessagesPhotoViewer> photoViewer_;
    std::unique_ptr<MessagesAttachmentSteps> attachmentSteps_;
    std::unique_ptr<MessagesReactionMenu> reactionMenu_;
    std::shared_ptr<MessageskeyboardController> keyboardController_;
};

}  // namespace velkaro
