#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_flow_layout.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_input_toolbar.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_keyboard_controller.h"
#include "platform/ui/controllers/view_controller.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace velkaro {

// The base of every message list. It owns no messages: it builds each row's cell from what its
// data-source answers give (a subclass overrides them), keeps the newest row in sight and keeps the
// list clear of the keyboard and the typing footer.
class KvtMessagesViewController : public ui::ViewController,
                                  public KvtMessagesCollectionViewDataSource,
                                  public KvtMessagesCollectionViewDelegateFlowLayout,
                                  public KvtMessagesInputToolbarDelegate,
                                  public KvtMessagesKeyboardControllerDelegate {
public:
    static constexpr double failureMarkSide = 30;
    // The mark beside a sent row that did not go out: a template symbol in the avatar column.
    static inline const QString failureMarkSymbol = QStringLiteral("exclamationmark.circle.fill");
    static constexpr double loadEarlierHeaderHeight = 32;
    static constexpr double bubbleTopLabelInsetWithAvatar = 60;
    static constexpr double bubbleTopLabelInset = 15;
    // Where the label over a bubble starts its text, past the sender's picture when the row has one.
    virtual double messageBubbleTopLabelInset(bool withAvatar) const { return withAvatar ? bubbleTopLabelInsetWithAvatar : bubbleTopLabelInset; }

    // The look decides the mouse cells, the keyboard gap and the layout's newest-look values; the
    // kit's pictures go on to the list's bubbles, sizes, typing footer and toolbar.
    KvtMessagesViewController(velkaro::Appearance look, KvtMessagesPictures pictures);

    velkaro::Appearance look() const { return look_; }
    const KvtMessagesPictures& kitPictures() const { return pictures_; }
    const std::shared_ptr<KvtMessagesCollectionView>& collectionView() const { return collectionView_; }
    const std::shared_ptr<KvtMessagesCollectionViewFlowLayout>& collectionViewLayout() const { return layout_; }
    const std::shared_ptr<KvtMessagesInputToolbar>& inputToolbar() const { return inputToolbar_; }
    const std::shared_ptr<KvtMessagesKeyboardController>& keyboardController() const { return keyboardController_; }
    // The toolbar's height (collapsed while the list shows: the screens draw their own input bar) and
    // its distance from the bottom (the keyboard and the look's gap).
    double toolbarHeightConstant() const { return toolbarHeight_; }
    double toolbarBottomLayoutGuideConstant() const { return toolbarBottom_; }
    void kvt_setToolbarBottomLayoutGuideConstant(double constant);

    bool automaticallyScrollsToMostRecentMessage = true;
    QString outgoingCellIdentifier;
    QString outgoingMediaCellIdentifier;
    QString incomingCellIdentifier;
    QString incomingMediaCellIdentifier;
    QString localSenderId;
    QString localSenderDisplayName;

    bool showTypingIndicator() const { return showTypingIndicator_; }
    void setShowTypingIndicator(bool show, bool animated = false);
    // Counts the times the typing indicator came up: the same number is the same showing.
    std::uint64_t typingIndicatorShowing() const { return typingIndicatorShowings_; }
    bool showLoadEarlierMessagesHeader() const { return showLoadEarlierMessagesHeader_; }
    void setShowLoadEarlierMessagesHeader(bool show);
    double topContentAdditionalInset() const { return topContentAdditionalInset_; }
    void setTopContentAdditionalInset(double inset);
    double extraBubbleHeight = 0;
    // The failure mark's tint.
    ui::Color failedColor{1, 59 / 255.0, 48 / 255.0, 1};

    bool isOutgoingMessage(const KvtMessageData& message) const;
    // The reuse identifier of a row: media rows by direction, inline flag and sender; text rows by look.
    virtual QString cellIdentifierForMessage(const KvtMessageData& message) const;
    // The colours behind a row's cell: clear here.
    virtual void paintCellBackground(KvtMessagesCollectionViewCell& cell);

    void finishSendingMessage(bool animated = true);
    void finishReceivingMessage(bool animated = true);
    void scrollToBottom(bool animated);
    // The content's end to the bottom of what the insets leave in sight, the rows as they are.
    void scrollToContentEnd(bool animated);
    // While a hold lives, scrolls to the bottom wait; as the last hold ends, the last one that waited
    // runs, animated as it was asked. Rows posted many at once are laid out once rather than once each.
    class ScrollHold {
    public:
        explicit ScrollHold(KvtMessagesViewController& list);
        ~ScrollHold();
        ScrollHold(const ScrollHold&) = delete;
        ScrollHold& operator=(const ScrollHold&) = delete;

    private:
        std::weak_ptr<KvtMessagesViewController> list_;
    };
    void scrollToIndexPath(const ui::IndexPath& path, bool animated);

    // Edit menu on a row: text rows only, copy and delete.
    bool shouldShowMenuForItem(const ui::IndexPath& path);
    bool canPerformAction(const QString& action, const ui::IndexPath& path) const;
    void performAction(KvtMessagesCollectionView& view, const QString& action, const ui::IndexPath& path) override;
    const std::optional<ui::IndexPath>& selectedIndexPathForMenu() const { return selectedIndexPathForMenu_; }
    // A row holds the menu and the menu shows.
    bool kvt_isMenuVisible() const;

    // Room between the toolbar and the keyboard: 8 points from os16 on, 4 before.
    static double keyboardGap(velkaro::Appearance look);
    // The toolbar's distance from the bottom for a keyboard frame in this view's coordinates.
    double toolbarBottomConstantForKeyboardFrame(const ui::Rect& keyboardFrame) const;
    // Whether the content ends more than 2 points away from the visible bottom.
    bool contentEndIsOutOfSight() const;

    // The list's bottom inset: from the toolbar's top to the list's bottom; subclasses with their own
    // input bar replace it.
    virtual double bottomValue() const;
    void keyboardDidChangeFrame(KvtMessagesKeyboardController& controller, const ui::Rect& frame) override;
    void messagesInputToolbarDidPressLeftBarButton(KvtMessagesInputToolbar& toolbar, ui::Button& sender) override;
    void messagesInputToolbarDidPressRightBarButton(KvtMessagesInputToolbar& toolbar, ui::Button& sender) override;
    void viewDidLayoutSubviews() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    // Does nothing while ignoreUpdateInsets is set: a dragged keyboard leaves the list where it stands.
    void kvt_updateCollectionViewInsets();
    bool ignoreUpdateInsets = false;
    virtual void kvt_setCollectionViewInsets(double top, double bottom);

    // Hooks for the subclass.
    virtual void didPressSendButton(const QString& text, const QString& senderId, const QString& senderDisplayName,
                                    const QDateTime& date) {}
    virtual void didPressAccessoryButton() {}

    // The answers of a list without messages; subclasses override them.
    QString senderDisplayName() const override { return localSenderDisplayName; }
    QString senderId() const override { return localSenderId; }
    int numberOfItemsInSection(ui::CollectionView&, int) override { return 0; }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, const ui::IndexPath& path) override;
    std::shared_ptr<KvtMessageData> messageDataForItem(KvtMessagesCollectionView&, const ui::IndexPath&) override { return nullptr; }
    void didDeleteMessage(KvtMessagesCollectionView&, const ui::IndexPath&) override {}
    std::shared_ptr<KvtMessageBubbleImageDataSource> messageBubbleImageDataForItem(KvtMessagesCollectionView&,
                                                                                 const ui::IndexPath&) override {
        return nullptr;
    }
    std::shared_ptr<KvtMessageAvatarImageDataSource> avatarImageDataForItem(KvtMessagesCollectionView&, const ui::IndexPath&) override {
        return nullptr;
    }
    // The typing footer and the load-earlier header while they are shown.
    std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElement(ui::CollectionView& view, const QString& kind,
                                                                            const ui::IndexPath& path) override;
    std::optional<ui::Size> sizeForItem(ui::CollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath& path) override;
    std::optional<ui::Size> referenceSizeForHeaderInSection(ui::CollectionView&, ui::CollectionViewFlowLayout&, int) override;
    std::optional<ui::Size> referenceSizeForFooterInSection(ui::CollectionView&, ui::CollectionViewFlowLayout&, int) override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void fillTextRow(KvtMessagesCollectionViewCell& cell, const KvtMessageData& message, const ui::IndexPath& path, bool outgoing);
    void showFailureMark(KvtMessagesCollectionViewCell& cell) const;
    void placeMenuOverSelectedBubble();
    void pressSend();
    void invalidateWithFreshContext();

    velkaro::Appearance look_;
    KvtMessagesPictures pictures_;
    std::shared_ptr<KvtMessagesCollectionViewFlowLayout> layout_;
    std::shared_ptr<KvtMessagesCollectionView> collectionView_;
    bool showTypingIndicator_ = false;
    std::uint64_t typingIndicatorShowings_ = 0;
    bool showLoadEarlierMessagesHeader_ = false;
    double topContentAdditionalInset_ = 0;
    std::optional<ui::IndexPath> selectedIndexPathForMenu_;
    std::shared_ptr<KvtMessagesInputToolbar> inputToolbar_;
    std::shared_ptr<KvtMessagesKeyboardController> keyboardController_;
    double toolbarHeight_ = KvtMessagesInputToolbar::defaultHeight;
    double toolbarBottom_ = 0;
    int scrollHolds_ = 0;
    std::optional<bool> waitingScrollAnimated_;
    mutable ui::Image failureMark_;
};

}  // namespace velkaro
