#pragma once

#include "Velkaro/scenes/messages/conversation/messages_reactions.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/conversation/messages_list_look.h"
#include "Velkaro/scenes/messages/kit/kvt_message.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_bubble_image.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_record_cell.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_view_controller.h"
#include "platform/foundation/clock.h"
#include "platform/ui/values/font.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace velkaro {

// What the script gives a row of the list besides its message.
struct MessageRowMarks {
    // The first of the other side's rows after another sender's.
    bool topMessage = false;
    // Another sender's row came before: a little room over this one.
    bool needSpace = false;
    std::optional<ui::Color> bubbleColor;
    QString timeText;
};

// The conversation's message list: the rows posted so far, the status line under the performer's
// last row, the date headers and the bubbles in the colours of the set-up.
class MessagesViewController : public KvtMessagesViewController {
public:
    explicit MessagesViewController(velkaro::Appearance look);

    struct Row {
        std::shared_ptr<KvtMessage> message;
        // A date header over the row.
        QString dateHeader;
        // The first of the other side's rows after another sender's: its sender's name stands over it.
        bool topMessage = false;
        // Another sender's row came before: a little room over this one.
        bool needSpace = false;
        // The script's colour for this row's bubble, over the list's colour for its side.
        std::optional<ui::Color> bubbleColor;
        // The script's time for the row, under its bubble.
        QString timeText;
        // An edit replaced the row's text: the edited mark stands under it.
        bool isEdited = false;
    };
    const std::vector<Row>& rows() const { return rows_; }

    // Appends a row; an outgoing one slides in as sent, an incoming one ends the typing bubble. Animated,
    // the new row pops in (a fade with the send animation off); the performer's typed text is left to
    // the send flight.
    void appendMessage(std::shared_ptr<KvtMessage> message, bool animated, MessageRowMarks marks = {});
    bool enableSendAnimation = true;
    static constexpr double popInDuration = 0.3;
    static constexpr double fadeInDuration = 0.4;
    // The cell of the last row, laid out first when it has none yet.
    std::shared_ptr<KvtMessagesCollectionViewCell> newestCell();
    // A date header over the next row appended.
    void addDateHeader(const QString& text) { pendingDateHeader_ = text; }
    void clearMessages();
    // An edit of an earlier row: the new text, marked as edited.
    void replaceMessage(int row, std::shared_ptr<KvtMessage> message);
    // Reactions on earlier rows; emptied with the rows.
    MessagesReactions reactions;
    // Set while a reaction is posted without its mark playing.
    bool disablingAnimation = false;
    void addReaction(const std::optional<ui::Image>& picture, const QString& sender, int row);
    // Marks the reacted rows not yet shown (unless disablingAnimation) and puts the marks on their visible
    // cells a tenth of a second later.
    void reloadReactions();
    // The room the input bar and the keyboard take from the list's bottom.
    double bottomInset = 0;
    double bottomValue() const override { return bottomInset; }
    void reloadMessages(bool showTypingIndicator);

    // The status line ("Delivered", "Read 9:41") under the row at outgoingStatusIndex.
    QString outgoingStatus;
    std::optional<int> outgoingStatusIndex;
    void moveOutgoingStatus();

private:
    // Built before the flag below, which is read from it.
    const MessagesListLook style_;

public:
    // The os27 rows' layout (not on iPad).
    const bool usesOS27MessagesLayout;
    // Lines the status text under an os26 voice bubble up with the bubble's caption: the top inset from the
    // label's own font (the status font when it has no text), the bottom one only under the os27 last row.
    void applyAudioBottomLabelInsets(ui::Label& label, const KvtMessageData& message, int row, bool outgoing) const;
    void removeOutgoingStatus();
    // The last row sent by the performer; none before the first.
    std::optional<int> lastOutgoingRow() const;

    ui::Color incomingColor{233 / 255.0, 232 / 255.0, 234 / 255.0, 1};
    ui::Color outgoingColor{0, 0.5, 1, 1};
    ui::Color incomingTextColor = ui::Color::black();
    ui::Color outgoingTextColor = ui::Color::whiteColor();
    ui::Color labelColor{138 / 255.0, 138 / 255.0, 142 / 255.0, 1};
    double dateFontSize = 12;
    // Added to every date header's height, for an app whose row under the field keeps them apart.
    double extraTimeHeight = 0;
    ui::Font messageFont() const;
    void setMessageFont(const ui::Font& font);
    // The "Font" setting's face when it names one; the status line and date headers take its weights.
    std::optional<ui::Font> chosenMessageFont;

    // The row's text in the row's colours and the list's font.
    ui::AttributedString styledText(const QString& text, bool outgoing) const;

    // A group thread's senders by display name: their pictures beside their rows, their names over
    // the first of each run.
    std::map<QString, ui::Image> avatarImages;
    bool showsIncomingSenderName = true;
    double senderNameFontSize = 12;
    static ui::Color defaultSenderNameColor() { return {0.667, 0.667, 0.667, 1}; }
    ui::Color senderNameLabelColor = defaultSenderNameColor();
    static constexpr double senderNameHeight = 18;
    static constexpr double avatarEdgeRoom = 3;

    // The stacked reactions' rims: black in dark mode, white in light.
    bool darkMode = false;
    // A skinned app's bubble picture, stretched around its caps and tinted with the bubble colours in
    // place of the look's; none gives the look's back. With forceTaillessBubble no row shows a tail.
    void setCustomBubbleImage(std::optional<ui::Image> picture, ui::EdgeInsets caps);
    bool forceTaillessBubble = false;
    // Where an incoming bubble stands among the other side's bubbles in a row without a date between.
    enum class RunPlace { single, top, middle, bottom };
    RunPlace incomingRunPlace(int row) const;
    // A skinned app's pictures of the incoming bubbles by their place in a run, each stretched around half
    // its size and drawn as the outgoing side (the list mirrors it); a place without one keeps the bubble
    // above. None at all gives that back everywhere.
    struct IncomingRunBubbles {
        std::optional<ui::Image> single = std::nullopt;
        std::optional<ui::Image> top = std::nullopt;
        std::optional<ui::Image> middle = std::nullopt;
        std::optional<ui::Image> bottom = std::nullopt;
    };
    void setIncomingRunBubbles(const IncomingRunBubbles& pictures);
    // What a skinned app's header follows: the start of a drag, every scroll (with whether it is
    // decelerating) and the drag's end with its velocity.
    std::function<void(ui::ScrollView&)> scrollBeganCallback;
    std::function<void(ui::ScrollView&, bool decelerating)> scrollCallback;
    std::function<void(ui::ScrollView&, ui::Point velocity)> scrollEndCallback;
    void scrollViewWillBeginDragging(ui::ScrollView& scrollView) override;
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;
    void scrollViewWillEndDragging(ui::ScrollView& scrollView, ui::Point velocity, ui::Point& targetContentOffset) override;
    // Under the rows: the page's colour, as calibrated.
    ui::Color pageColor = ui::Color::whiteColor();

    int numberOfItemsInSection(ui::CollectionView&, int) override { return int(rows_.size()); }
    std::shared_ptr<ui::CollectionViewCell> cellForItem(ui::CollectionView& view, const ui::IndexPath& path) override;
    // The typing bubble's footer holds the whole bubble, the last circle of its tail too.
    std::optional<ui::Size> referenceSizeForFooterInSection(ui::CollectionView& view, ui::CollectionViewFlowLayout& layout, int section) override;
    std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElement(ui::CollectionView& view, const QString& kind,
                                                                            const ui::IndexPath& path) override;
    void paintCellBackground(KvtMessagesCollectionViewCell& cell) override;
    std::shared_ptr<KvtMessageData> messageDataForItem(KvtMessagesCollectionView&, const ui::IndexPath& path) override;
    std::shared_ptr<KvtMessageBubbleImageDataSource> messageBubbleImageDataForItem(KvtMessagesCollectionView&,
                                                                                 const ui::IndexPath& path) override;
    std::shared_ptr<KvtMessageAvatarImageDataSource> avatarImageDataForItem(KvtMessagesCollectionView&, const ui::IndexPath& path) override;
    std::optional<ui::AttributedString> attributedTextForMessageBubbleTopLabel(KvtMessagesCollectionView&, const ui::IndexPath& path) override;
    double messageBubbleTopLabelInset(bool withAvatar) const override;
    std::optional<ui::AttributedString> attributedTextForCellTopLabel(KvtMessagesCollectionView&, const ui::IndexPath& path) override;
    std::optional<ui::AttributedString> attributedTextForCellBottomLabel(KvtMessagesCollectionView&, const ui::IndexPath& path) override;
    double heightForCellTopLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath& path) override;
    bool previousRowIsAudioWithBottomLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath& path);
    double heightForCellBottomLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath& path) override;
    // Room over a reacted bubble for its mark.
    double heightForMessageBubbleTopLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath& path) override;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // Voice rows take the record cells.
    QString cellIdentifierForMessage(const KvtMessageData& message) const override;

    // A text row of one to three emoji (after trimming, white space alone included) has no bubble;
    // appended with text, its glyphs take the large font.
    static bool isFewEmoji(const KvtMessageData& message);
    static constexpr int fewEmojiLimit = 3;
    static constexpr double fewEmojiFontSize = 50;

    static constexpr double dateHeaderHeight = 24;
    // The room over a row whose sender changed; the os27 rows right under the status line take less.
    static constexpr double senderChangeRoom = 6;
    static constexpr double senderChangeRoomUnderStatus = 1;
    // Under a voice row; a text row's status takes a marked line.
    static constexpr double statusLineHeight = 18;
    static constexpr double os27LastStatusRoom = 4;
    static constexpr double audioNoteLineHeight = 20;
    // From the os18 look on the failure badge is this small and level with the bubble's middle.
    static constexpr double failedBadgeSide = 20;
    // Under a failed row of the performer's, in the language of the scene.
    QString notDeliveredText = QStringLiteral("Not Delivered");
    // Under an edited row, in the language of the scene.
    QString editedText = QStringLiteral("Edited");
    static ui::Color editedLabelColor() { return {5 / 255.0, 138 / 255.0, 254 / 255.0, 1}; }
    // The edited mark, the script's time and a failed row's note each take one line under the bubble.
    static constexpr double markedLineHeight = 20;
    // The voice captions' truncation link, in the language of the scene.
    QString showMoreText = QStringLiteral("Show More");
    // The scene player's calibration of a colour at full level; none leaves colours as they are.
    std::function<ui::Color(const ui::Color&)> calibrate;
    // The step's look, which the voice rows' pictures are found through; without one they have none.
    std::optional<ScreenLook> shownLook;
    static constexpr double reactionMarkRoom = 24;

private:
    void enterNewestRow(bool popIn);
    // A row is drawn without its tail when the next row comes from the same sender.
    bool isTailless(int row) const;
    // Bubble sizes are kept by message; a new width or font measures them again.
    void resetBubbleSizes();
    bool inRange(const ui::IndexPath& path) const { return path.item >= 0 && path.item < int(rows_.size()); }
    bool isFailedOutgoing(const ui::IndexPath& path) const;
    // The row is an os26 voice row carrying the outgoing status.
    bool showsVoiceStatus(int row) const;
    void applyReactionMark(KvtMessagesCollectionViewCell& cell, int row);
    // The other side's picture in a group thread; none when the thread has no picture of the sender.
    const ui::Image* senderPicture(int row) const;
    ui::Image roundSenderPicture(const ui::Image& picture) const;
    // A voice row's record cell: its time, caption and bubble; from os26 on the os26 row in its bubble.
    void configureRecordCell(KvtMessagesCollectionViewRecordCell& cell, const ui::IndexPath& path);
    void configureAudioRowOS26(KvtMessagesCollectionViewRecordCell& cell, int row);
    ui::Color calibrated(const ui::Color& color) const { return calibrate ? calibrate(color) : color; }
    // A voice row's picture by name, drawn as a template in the row's tint.
    ui::Image voiceRowPicture(const QString& name) const;
    // The status under an os26 voice bubble is a size smaller and lined up with its caption.
    void configureAudioStatusLabel(KvtMessagesCollectionViewCell& cell, int row);
    // The edited mark sits under the bubble's near edge: clear of the avatar on the other side's rows.
    void configureEditedLabel(KvtMessagesCollectionViewCell& cell, int row);
    ui::AttributedString editedAttributedText(double fontSize) const;
    static constexpr double editedLabelInset = 8;
    ui::AttributedString statusAttributedText(double fontSize) const;
    // The earlier reactions as discs behind the mark; a row without them clears the cell's stack.
    void applyReactionStack(KvtMessagesCollectionViewCell& cell, int row, const ui::Image* icon);
    // One bubble picture per colour, side and tail, made once: a cell shown again keeps the same picture.
    std::shared_ptr<KvtMessagesBubbleImage> bubble(const ui::Color& color, bool incoming, bool tailless,
                                                   std::optional<RunPlace> place = std::nullopt);
    struct MadeBubble {
        ui::Color color;
        bool incoming;
        bool tailless;
        std::optional<RunPlace> place;
        std::shared_ptr<KvtMessagesBubbleImage> bubble;
    };
    std::array<std::optional<KvtMessagesBubbleImageFactory>, 4> runBubbles_;
    static constexpr std::size_t madeBubbleLimit = 16;
    std::vector<MadeBubble> madeBubbles_;

    std::vector<Row> rows_;
    QString pendingDateHeader_;
    double laidOutWidth_ = 0;
    KvtMessagesBubbleImageFactory bubbles_;
    foundation::TimerPtr reactionMarksTimer_;
    // The typing bubble fading in, and the indicator's showing it fades in for.
    std::weak_ptr<ui::CollectionReusableView> fadingTypingBubble_;
    std::uint64_t fadingTypingShowing_ = 0;
};

}  // namespace velkaro
