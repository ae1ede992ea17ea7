/*
 * Shows a conversation as a list of bubbles, adding to the base list voice rows, reactions, date
 * headers, status lines and run-shaped bubbles. Appended messages become rows, and the list then
 * asks back by row index for cells, bubble pictures, label texts and label heights, all worked out
 * from the rows, the look's style and the current status. Text and height for a label come from
 * separate methods that test the same conditions, so the two must be changed together. Fonts,
 * reactions and the status are kept by row index and must be cleared with the rows. A change that
 * affects heights needs the layout invalidated as well as the data reloaded.
 */
#include "Velkaro/scenes/messages/conversation/messages_view_controller.h"

#include "Velkaro/engine/emoji_text.h"
#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/scenes/messages/conversation/audio_message_os26.h"
#include "Velkaro/scenes/messages/conversation/audio_message_row_os26.h"
#include "Velkaro/scenes/messages/conversation/messages_audio_item.h"
#include "Velkaro/scenes/messages/conversation/messages_font_tags.h"
#include "Velkaro/scenes/messages/conversation/messages_photo_media_item.h"
#include "Velkaro/scenes/messages/conversation/reaction_stack_view.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_avatar_image.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_record_cell_incoming.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_record_cell_outgoing.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_nibs.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_typing_indicator_footer_view.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>

namespace velkaro {

namespace {
// The marks go on after the list has taken in the change.
constexpr double reactionMarkDelay = 0.1;
constexpr double typingBubbleTopSpace = 5;
constexpr double typingBubbleFadeDuration = 0.2;
const ui::Color recordGray = ui::Color::white(0.5);
const ui::Color accentBlue(0, 136 / 255.0, 1, 1);
// One dynamic blue for every voice row: one made anew at each set-up counts as another colour and redraws the row.
const ui::Color& voiceRowBlue() {
    static const ui::Color blue = ui::Color::systemBlue();
    return blue;
}
constexpr double recordCaptionSize = 13;
constexpr double showMoreSize = 14;
constexpr double recordLineSpacing = 2;

// Null for a text message or for media of another kind, so callers also use it as the test for a
// voice row.
std::shared_ptr<MessagesAudioItem> audioOf(const KvtMessageData& message) { return std::dynamic_pointer_cast<MessagesAudioItem>(message.media()); }

// "... " in the caption's colour, then a space and the language's "Show More".
ui::AttributedString showMoreToken(const QString& showMore, const ui::Font& captionFont, const ui::Color& captionColor,
                                   const ui::Font& linkFont, const ui::Color& linkColor) {
    // Two runs are needed because the dots blend in with the caption while the words look like a
    // link. "Show More" gives "... " in the caption's style, then " Show More" in the link's.
    ui::TextAttributes caption;
    caption.font = captionFont;
    caption.foregroundColor = captionColor;
    ui::AttributedString token(QStringLiteral("... "), caption);
    ui::TextAttributes link;
    link.font = linkFont;
    link.foregroundColor = linkColor;
    token.append(QStringLiteral(" ") + showMore, link);
    return token;
}

// Counts what a reader sees as one character, not UTF-16 units: a thumbs-up with a skin tone is
// four units but counts as 1. The finder starts at position 0, which is not counted, and returns
// -1 at the end, so empty text gives 0.
int characterCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0) ++count;
    return count;
}

// All three are names of pictures looked up in the shown look by voiceRowPicture, which recolours
// them by tint.
const QString playPicture = QStringLiteral("icon_messages_audio_cell_play_incoming");
const QString pausePicture = QStringLiteral("icon_messages_audio_cell_pause_incoming");
const QString speedGlyphsPicture = QStringLiteral("messages_audio_speed_glyph_os27");
}  // namespace

// The style is worked out once from the look and the current screen metrics, and the later choices
// of row kind, insets and heights read it. With glass cells the identifiers are swapped here,
// before any cell is asked for.
MessagesViewController::MessagesViewController(velkaro::Appearance look)
    : KvtMessagesViewController(look), style_(MessagesListLook::forLook(look, currentMetrics<MessagesListLook::Metrics>())), usesOS27MessagesLayout(style_.os27Layout) {
    if (style_.glassCells) {
        outgoingCellIdentifier = kvt_nibs::outgoing26;
        incomingCellIdentifier = kvt_nibs::incoming26;
    }
}

// The layout holds the one copy of the font, because it measures the bubbles with it. Keeping a
// second copy here could let the measured size and the drawn text drift apart.
ui::Font MessagesViewController::messageFont() const { return collectionViewLayout()->messageBubbleFont(); }
void MessagesViewController::setMessageFont(const ui::Font& font) {
    collectionViewLayout()->setMessageBubbleFont(font);
    resetBubbleSizes();
}

// Drops the layout's stored message sizes, which a plain invalidateLayout does not ask for. It is
// needed when the font or the width changes, since both alter how text wraps.
void MessagesViewController::resetBubbleSizes() {
    auto context = KvtMessagesCollectionViewFlowLayoutInvalidationContext::context();
    context.invalidateFlowLayoutMessagesCache = true;
    collectionViewLayout()->invalidateLayoutWithContext(context);
}

// The base class goes first, so the collection view is set up before the two voice cells are
// registered on it. The nib name is captured by value because the factory runs later, when the
// argument is gone.
void MessagesViewController::viewDidLoad() {
    KvtMessagesViewController::viewDidLoad();
    const auto registerRecordCell = [this](const QString& nibName, const QString& identifier) {
        collectionView()->registerCell(identifier, [nibName](const QString& reuseIdentifier) -> std::shared_ptr<ui::CollectionViewCell> {
            return loadMessageCell(nibName, reuseIdentifier);
        });
    };
    registerRecordCell(KvtMessagesCollectionViewRecordCellOutgoing::nibName, KvtMessagesCollectionViewRecordCellOutgoing::reuseIdentifier);
    registerRecordCell(KvtMessagesCollectionViewRecordCellIncoming::nibName, KvtMessagesCollectionViewRecordCellIncoming::reuseIdentifier);
}

// Voice rows use the identifiers registered in viewDidLoad, one for each side. Other messages take
// the base class's choice, which uses the glass identifiers if the constructor set them.
QString MessagesViewController::cellIdentifierForMessage(const KvtMessageData& message) const {
    if (!audioOf(message)) return KvtMessagesViewController::cellIdentifierForMessage(message);
    return isOutgoingMessage(message) ? KvtMessagesCollectionViewRecordCellOutgoing::reuseIdentifier
                                      : KvtMessagesCollectionViewRecordCellIncoming::reuseIdentifier;
}

void MessagesViewController::viewDidLayoutSubviews() {
    KvtMessagesViewController::viewDidLayoutSubviews();
    const double width = collectionView()->bounds().size.width;
    // Layout passes come often, and a reload brings on another one. Going on only when the width
    // has changed keeps this from reloading on each pass.
    if (width == laidOutWidth_) return;
    laidOutWidth_ = width;
    resetBubbleSizes();
    collectionView()->reloadData();
}

// The font and colour are read at the time of the call, and the side picks the colour. Text is
// measured with the layout's font, so the same font is used here.
ui::AttributedString MessagesViewController::styledText(const QString& text, bool outgoing) const {
    ui::TextAttributes attributes;
    attributes.font = messageFont();
    attributes.foregroundColor = outgoing ? outgoingTextColor : incomingTextColor;
    return ui::AttributedString(text, attributes);
}

// Media messages do not count, whatever their text. Spaces around the text are ignored, so " 😀 "
// is one emoji, and the limit is on whole emoji as counted by characterCount. Both the large font
// and the clear bubble hang on this answer.
bool MessagesViewController::isFewEmoji(const KvtMessageData& message) {
    if (message.isMediaMessage()) return false;
    const QString text = message.text() ? message.text()->string().trimmed() : QString();
    return containsOnlyEmoji(text) && characterCount(text) <= fewEmojiLimit;
}

void MessagesViewController::appendMessage(std::shared_ptr<KvtMessage> message, bool animated, MessageRowMarks marks) {
    // The side, and the two facts about text and media below, are read before the message is moved
    // into its row; after the move the pointer is empty.
    const bool outgoing = isOutgoingMessage(*message);
    const bool hasText = message->text() && !message->text()->string().trimmed().isEmpty();
    if (hasText && isFewEmoji(*message))
        collectionViewLayout()->exceptionalFontForIndex()[int(rows_.size())] = ui::Font::systemFont(fewEmojiFontSize);
    const bool media = message->isMediaMessage();
    // The waiting date header is handed to this row and emptied in the same step, so the next
    // message does not show it again. The large emoji font above is stored under the row count
    // before this push, which is the new row's index.
    rows_.push_back({.message = std::move(message),
                     .dateHeader = std::exchange(pendingDateHeader_, QString()),
                     .topMessage = marks.topMessage,
                     .needSpace = marks.needSpace,
                     .bubbleColor = std::move(marks.bubbleColor),
                     .timeText = std::move(marks.timeText)});
    // The row must already be in the list here, because finishing the send or the receipt makes
    // the list show it.
    if (outgoing) {
        finishSendingMessage(animated);
    } else {
        finishReceivingMessage(animated);
    }
    if (!animated) return;
    // The performer's typed text comes in with the send flight, which fades its cell itself.
    if (outgoing && !media && enableSendAnimation) return;
    // Reached for media and for the other side's messages, and for the performer's text when the
    // send flight is off. The flag picks the pop-in or the plain fade.
    enterNewestRow(enableSendAnimation);
}

// Finds the cell of the last row. If the list has not made it yet, a reload and a forced layout
// give it a second chance. The result can still be null, for an empty list or a cell of another
// type, and the caller must allow for that.
std::shared_ptr<KvtMessagesCollectionViewCell> MessagesViewController::newestCell() {
    auto& collection = *collectionView();
    const auto find = [&collection] {
        const int count = collection.numberOfItemsInSection(0);
        return count > 0 ? std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(collection.cellForItem({0, count - 1})) : nullptr;
    };
    if (auto cell = find()) return cell;
    collection.reloadData();
    collection.layoutIfNeeded();
    return find();
}

// Hides the new row's cell and brings it in. With the pop-in the scroll starts along with the
// animation; with the fade it waits until the fade is over.
void MessagesViewController::enterNewestRow(bool popIn) {
    const auto cell = newestCell();
    if (!cell) return;
    cell->setAlpha(0);
    // The animation and the scroll may run after the cell or the list is gone, so both are held
    // weakly and neither is kept alive by a pending block.
    const std::weak_ptr<KvtMessagesCollectionViewCell> weakCell = cell;
    const auto show = foundation::guard(weakCell, [](KvtMessagesCollectionViewCell& shown) { shown.setAlpha(1); });
    const std::weak_ptr<MessagesViewController> weakList = std::static_pointer_cast<MessagesViewController>(shared_from_this());
    const auto scroll = foundation::guard(weakList, [](MessagesViewController& list) { list.scrollToBottom(true); });
    if (popIn) {
        ui::View::animateKeyframes(popInDuration, 0, ui::KeyframeAnimationOptionCalculationModeCubic | ui::AnimationOptionLayoutSubviews,
                                   [show] { ui::View::addKeyframe(0, 1, show); });
        scroll();
        return;
    }
    ui::View::animate(fadeInDuration, show, [scroll](bool) { scroll(); });
}

// Everything kept by row index goes together with the rows. A font, a reaction or a status left
// behind would turn up on whichever new message took the same index. The reload comes last, when
// all of it is empty.
void MessagesViewController::clearMessages() {
    rows_.clear();
    collectionViewLayout()->exceptionalFontForIndex().clear();
    reactions.clear();
    // A waiting timer carries old row numbers and would otherwise put marks on the rows of the
    // next thread.
    if (reactionMarksTimer_) reactionMarksTimer_->invalidate();
    pendingDateHeader_.clear();
    resetBubbleSizes();
    removeOutgoingStatus();
    collectionView()->reloadData();
}

// Swaps the message in place and marks the row as edited, which gives it the edited label in place
// of its time or status. The date header, the marks and the bubble colour stay. A row outside the
// list is ignored.
void MessagesViewController::replaceMessage(int row, std::shared_ptr<KvtMessage> message) {
    if (row < 0 || row >= int(rows_.size())) return;
    rows_[row].message = std::move(message);
    rows_[row].isEdited = true;
    collectionViewLayout()->invalidateLayout();
    collectionView()->reloadData();
}

// The indicator is set before the reload, so the footer is asked for with the new state.
void MessagesViewController::reloadMessages(bool showTypingIndicator) {
    setShowTypingIndicator(showTypingIndicator);
    collectionView()->reloadData();
}

// Searches from the newest row back, so the first match is the last one sent. An empty list, or
// one with incoming messages alone, gives no row.
std::optional<int> MessagesViewController::lastOutgoingRow() const {
    for (int row = int(rows_.size()) - 1; row >= 0; --row)
        if (isOutgoingMessage(*rows_[row].message)) return row;
    return std::nullopt;
}

// The status changes the bottom label's height on the row it leaves and on the row it reaches. The
// layout therefore has to be worked out again, and the reload then sets both labels.
void MessagesViewController::moveOutgoingStatus() {
    collectionViewLayout()->invalidateLayout();
    collectionView()->reloadData();
}

// Clears the text and the row together, since a status is shown only when both are set. It does
// not refresh the list; the caller reloads, as clearMessages does.
void MessagesViewController::removeOutgoingStatus() {
    outgoingStatus.clear();
    outgoingStatusIndex.reset();
}

// Bubbles made earlier were drawn from the old picture, so they are dropped with it. Without a
// picture the factory goes back to its default one.
void MessagesViewController::setCustomBubbleImage(std::optional<ui::Image> picture, ui::EdgeInsets caps) {
    bubbles_ = picture ? KvtMessagesBubbleImageFactory(*picture, caps) : KvtMessagesBubbleImageFactory();
    madeBubbles_.clear();
}

// Sets one picture for each place in a run of incoming messages. A missing or null picture leaves
// its place empty, and rows there fall back to the ordinary bubble.
void MessagesViewController::setIncomingRunBubbles(const IncomingRunBubbles& pictures) {
    const auto factory = [](const std::optional<ui::Image>& picture) -> std::optional<KvtMessagesBubbleImageFactory> {
        if (!picture || picture->isNull()) return std::nullopt;
        const ui::Size size = picture->size();
        // Caps of half the size leave only the middle to stretch and keep the corners whole. A
        // picture 40 wide and 36 high gets 18 at the top and bottom and 20 at each side.
        return KvtMessagesBubbleImageFactory(*picture, {size.height / 2, size.width / 2, size.height / 2, size.width / 2});
    };
    // The array is indexed by the value of RunPlace, so this order has to match the enum's.
    runBubbles_ = {factory(pictures.single), factory(pictures.top), factory(pictures.middle), factory(pictures.bottom)};
    madeBubbles_.clear();
}

// A row's place depends on whether it joins the row above and the row below. Three messages from
// Anna without headers are top, middle and bottom. With a date header on the second they are
// single, top and bottom. A row outside the list counts as single.
MessagesViewController::RunPlace MessagesViewController::incomingRunPlace(int row) const {
    if (row < 0 || row >= int(rows_.size())) return RunPlace::single;
    // Two neighbours join when the sender is the same and the lower one has no date header, as the
    // header is drawn between them. The range is tested first, so the ends of the list join
    // nothing.
    const auto joins = [this](int upper, int lower) {
        return upper >= 0 && lower < int(rows_.size()) && rows_[lower].dateHeader.isEmpty() &&
               rows_[upper].message->senderId() == rows_[lower].message->senderId();
    };
    const bool above = joins(row - 1, row), below = joins(row, row + 1);
    if (above && below) return RunPlace::middle;
    if (above) return RunPlace::bottom;
    return below ? RunPlace::top : RunPlace::single;
}

void MessagesViewController::scrollViewWillBeginDragging(ui::ScrollView& scrollView) {
    if (scrollBeganCallback) scrollBeganCallback(scrollView);
}

void MessagesViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
    if (scrollCallback) scrollCallback(scrollView, scrollView.isDecelerating());
}

// The last argument, the point where the scroll will come to rest, is left as it is; the callback
// gets just the view and the velocity.
void MessagesViewController::scrollViewWillEndDragging(ui::ScrollView& scrollView, ui::Point velocity, ui::Point&) {
    if (scrollEndCallback) scrollEndCallback(scrollView, velocity);
}

// A bubble loses its tail when the next row carries on the same sender's run without a date
// header. The newest row therefore keeps its tail, and so does a failed message where the style
// asks for it, but the force flag overrides both.
bool MessagesViewController::isTailless(int row) const {
    if (forceTaillessBubble) return true;
    if (row + 1 >= int(rows_.size())) return false;
    if (style_.failedKeepsTail && rows_[row].message->isFailed()) return false;
    const auto& next = rows_[row + 1];
    return next.dateHeader.isEmpty() && next.message->senderId() == rows_[row].message->senderId();
}

// The range test comes first, which lets callers pass a path that may lie outside the list.
bool MessagesViewController::isFailedOutgoing(const ui::IndexPath& path) const {
    return inRange(path) && rows_[path.item].message->isFailed() && isOutgoingMessage(*rows_[path.item].message);
}

// True when the status sits under a voice row drawn in the os26 manner. The label's smaller font
// and its insets both depend on it. An unset status index equals no row, so it gives false.
bool MessagesViewController::showsVoiceStatus(int row) const {
    return style_.os26AudioRows && row >= 0 && row < int(rows_.size()) && outgoingStatusIndex == row && !outgoingStatus.isEmpty() &&
           audioOf(*rows_[row].message);
}

std::optional<ui::Size> MessagesViewController::referenceSizeForFooterInSection(ui::CollectionView& view, ui::CollectionViewFlowLayout& layout,
                                                                                int section) {
    auto size = KvtMessagesViewController::referenceSizeForFooterInSection(view, layout, section);
    // A footer without height means there is no typing bubble to make room for, so it is left
    // alone.
    if (!size || size->height <= 0) return size;
    const double bubble = KvtMessagesTypingIndicatorFooterView::bubbleSize.height;
    // Makes the footer at least as high as the bubble and the space over it: 5 points below the
    // last row, none in an empty list. A larger size from the base class is kept. The same
    // condition sets bubbleTopSpace when the view is made.
    size->height = std::max(size->height, (rows_.empty() ? 0 : typingBubbleTopSpace) + bubble);
    return size;
}

std::shared_ptr<ui::CollectionReusableView> MessagesViewController::viewForSupplementaryElement(ui::CollectionView& view, const QString& kind,
                                                                                             const ui::IndexPath& path) {
    auto shown = KvtMessagesViewController::viewForSupplementaryElement(view, kind, path);
    const auto footer = std::dynamic_pointer_cast<KvtMessagesTypingIndicatorFooterView>(shown);
    if (!footer || kind != ui::CollectionViewFlowLayout::elementKindSectionFooter) return shown;
    // The bubble fades in, a little below the last row or at the very top of an empty list.
    footer->bubbleTopSpace->setConstant(rows_.empty() ? 0 : typingBubbleTopSpace);
    // Every reload asks for the footer again: the bubble on show goes on fading rather than starting over.
    if (fadingTypingBubble_.lock() == footer && fadingTypingShowing_ == typingIndicatorShowing()) return shown;
    // The footer and its state are noted before the fade starts, so a reload during the fade finds
    // them and leaves it running. Another footer view or a changed showing state starts a new
    // fade. The member is compared through lock, so it does not keep the footer alive.
    fadingTypingBubble_ = footer;
    fadingTypingShowing_ = typingIndicatorShowing();
    footer->setAlpha(0);
    ui::View::animate(typingBubbleFadeDuration, [footer] { footer->setAlpha(1); });
    return shown;
}

// Completes the cell made by the base class, and the order counts. The voice set-up comes before
// the os26 row, which restyles the same caption and labels. The edited label comes last, because
// configureAudioStatusLabel resets the insets of rows without a voice status and would wipe the
// edited row's own.
std::shared_ptr<ui::CollectionViewCell> MessagesViewController::cellForItem(ui::CollectionView& view, const ui::IndexPath& path) {
    auto cell = KvtMessagesViewController::cellForItem(view, path);
    if (const auto message = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(cell)) {
        // Set for each cell, not just for failed ones, so a reused cell loses the centring left by
        // an earlier failed row.
        message->centresAvatarOnBubble = style_.centresFailedMark && isFailedOutgoing(path);
        if (message->centresAvatarOnBubble) message->setAvatarViewSize({failedBadgeSide, failedBadgeSide});
        if (inRange(path)) {
            const auto record = std::dynamic_pointer_cast<KvtMessagesCollectionViewRecordCell>(message);
            if (record) configureRecordCell(*record, path);
            applyReactionMark(*message, path.item);
            if (record && style_.os26AudioRows) configureAudioRowOS26(*record, path.item);
            configureAudioStatusLabel(*message, path.item);
            if (rows_[path.item].isEdited) {
                configureEditedLabel(*message, path.item);
            } else if (message->cellBottomLabel) {
                // The script's time takes the label's own colour, which an edited row's cell changed.
                message->cellBottomLabel->setTextColor(labelColor);
            }
        }
    }
    return cell;
}

void MessagesViewController::paintCellBackground(KvtMessagesCollectionViewCell& cell) {
    // A voice row's own cell stays clear.
    const bool voice = dynamic_cast<KvtMessagesCollectionViewRecordCell*>(&cell);
    cell.setCellBackgroundColor(pageColor, voice ? std::optional(ui::Color::clear()) : std::nullopt);
}

// Font tags in the status text are turned into runs from the font table. The semibold system font
// at the same size is passed along for text the table does not cover.
ui::AttributedString MessagesViewController::statusAttributedText(double fontSize) const {
    return fontTaggedText(outgoingStatus, messagesStatusFonts(fontSize, chosenMessageFont), ui::Font::systemFont(fontSize, ui::FontWeight::Semibold),
                          labelColor);
}

void MessagesViewController::configureAudioStatusLabel(KvtMessagesCollectionViewCell& cell, int row) {
    const auto& label = cell.cellBottomLabel;
    if (!label) return;
    const auto& message = *rows_[row].message;
    if (!showsVoiceStatus(row) || label->attributedText().length() == 0) {
        // A reused cell keeps no insets from an earlier voice row.
        label->setTextInsets({});
        return;
    }
    // The insets line the status up with the notes of the voice row, and they are measured from
    // the font of the text already in the label. An empty label has been turned away above.
    applyAudioBottomLabelInsets(*label, message, row, isOutgoingMessage(message));
}

ui::AttributedString MessagesViewController::editedAttributedText(double fontSize) const {
    const MessagesFontTable fonts = messagesStatusFonts(fontSize, chosenMessageFont);
    // The chosen font's semibold is tried first, then its regular, and then the system's semibold,
    // so the label has a font even when the table offers neither.
    auto font = fonts.find(QStringLiteral("semibold"));
    if (font == fonts.end()) font = fonts.find(QStringLiteral("regular"));
    return ui::AttributedString(editedText, {.font = font != fonts.end() ? font->second : ui::Font::systemFont(fontSize, ui::FontWeight::Semibold),
                                             .foregroundColor = calibrated(editedLabelColor())});
}

void MessagesViewController::configureEditedLabel(KvtMessagesCollectionViewCell& cell, int row) {
    const auto& label = cell.cellBottomLabel;
    if (!label) return;
    label->setTextColor(calibrated(editedLabelColor()));
    if (isOutgoingMessage(*rows_[row].message)) {
        label->setTextAlignment(ui::TextAlignment::Right);
        label->setTextInsets({.right = editedLabelInset});
        return;
    }
    // The label starts 6 points past the avatar column: a 30 point avatar gives 36. Without an
    // avatar the inset is the same as on the other side.
    const double avatar = collectionViewLayout()->incomingAvatarViewSize().width;
    label->setTextAlignment(ui::TextAlignment::Left);
    label->setTextInsets({.left = avatar > 0 ? avatar + 6 : editedLabelInset});
}

void MessagesViewController::applyAudioBottomLabelInsets(ui::Label& label, const KvtMessageData& message, int row, bool outgoing) const {
    const ui::AttributedString& text = label.attributedText();
    // The font is read from the first character, since the status may carry a chosen font. Empty
    // text falls back to the voice row's note font, 11/12 of the date size: 12 gives 11.
    const std::optional<ui::Font> own = text.length() > 0 ? text.attributesAt(0).font : std::nullopt;
    const ui::Font font = own ? *own : ui::Font::systemFont(dateFontSize * 11 / 12, ui::FontWeight::Semibold);
    const bool round = message.useRoundCrop();
    const double box = round ? 23 : 16;
    // Places the text's baseline on the caption baseline. Text centred in a box has its baseline
    // at half the spare height plus the ascender, and that is taken off. With a box of 16, a line
    // height of 14 and an ascender of 11, it is 1 + 11, so the inset is the caption baseline less
    // 12.
    const double top = AudioMessageOS26::captionBaseline(outgoing, round) - ((box - font.lineHeight()) / 2 + font.ascender());
    const bool lastStatusRow = outgoingStatusIndex == row && row == int(rows_.size()) - 1;
    // The extra room below belongs to the os27 layout's last row, matching the idea of lastRowRoom
    // in heightForCellBottomLabel.
    label.setTextInsets({.top = top, .bottom = usesOS27MessagesLayout && lastStatusRow ? os27LastStatusRoom : 0.0});
}

// Fills in what all voice rows share, then, before os26, the caption, pictures and waveform as
// well. Cells are reused, so values are set in both directions: an absent bubble clears the
// pictures, and the keep label is both hidden and shown.
void MessagesViewController::configureRecordCell(KvtMessagesCollectionViewRecordCell& cell, const ui::IndexPath& path) {
    const auto& message = *rows_[path.item].message;
    const auto item = audioOf(message);
    if (!item) return;
    cell.setBubbleWidth(item->bubbleWidth());
    const bool outgoing = isOutgoingMessage(message);
    cell.setBackgroundColor(ui::Color::clear());
    if (const auto bubble = messageBubbleImageDataForItem(*collectionView(), path)) {
        cell.messageBubbleImageView->setImage(bubble->messageBubbleImage());
        cell.messageBubbleImageView->setHighlightedImage(bubble->messageBubbleHighlightedImage());
    } else {
        cell.messageBubbleImageView->setImage({});
        cell.messageBubbleImageView->setHighlightedImage({});
    }
    cell.kvt_updateConstraint(cell.userIconSpaceConstraint, 0);
    cell.timeLabel->setText(AudioMessageOS26::timeText(item->audioTime()));
    // From os26 on the caption and the time take the os26 row's look: styled here too, they would change twice.
    const bool os26Row = style_.os26AudioRows;
    if (!os26Row) {
        const ui::Color ink = outgoing ? ui::Color::whiteColor().withAlpha(0.5) : recordGray;
        const ui::Font captionFont = ui::Font::systemFont(recordCaptionSize);
        cell.timeLabel->setTextColor(ink);
        auto& caption = *cell.expandLabel;
        caption.setFont(captionFont);
        caption.setTextColor(ink);
        caption.lineSpacing = recordLineSpacing;
        caption.maximumLineHeight = 0;
        caption.minimumLineHeight = 0;
        caption.verticalAlignment = NantesLabel::VerticalAlignment::center;
        caption.attributedTruncationToken = showMoreToken(showMoreText, captionFont, ink, ui::Font::systemFont(showMoreSize),
                                                          outgoing ? ui::Color::whiteColor() : voiceRowBlue());
        // The line count is set only when it differs, so a row that is set up again is not
        // disturbed for nothing.
        if (caption.numberOfLines() != 2) caption.setNumberOfLines(2);
        caption.setText(item->audioLabel());
        caption.setHidden(false);
    }
    // The keep note shows on a sent row when its item asks for the bottom note, and on a received
    // row once it has been played. The alpha follows the hidden flag, so a note faded earlier
    // comes back whole.
    cell.keepLabel->setHidden(outgoing ? !item->audioBottomExpand() : !item->audioPlayed);
    cell.keepLabel->setAlpha(cell.keepLabel->isHidden() ? 0 : 1);
    // Null for a sent row. The file and duration are given before the os26 return below, so
    // received rows get them in both styles.
    const auto received = dynamic_cast<KvtMessagesCollectionViewRecordCellIncoming*>(&cell);
    if (received) {
        received->audioFile = item->audioFile();
        received->audioDuration = double(item->audioTime());
    }
    // The rest is done by configureAudioRowOS26, which cellForItem calls after the reaction mark.
    if (os26Row) return;
    // Before os26 the cell draws the row itself, in the pictures of the os26 row.
    cell.clearHostedRow();
    const ui::Image play = voiceRowPicture(playPicture);
    if (const auto sent = dynamic_cast<KvtMessagesCollectionViewRecordCellOutgoing*>(&cell)) {
        sent->playImageView->setImage(play);
        sent->playImageView->setTintColor(ui::Color::whiteColor());
        sent->waveImageView->setImage(AudioMessageOS26::outgoingWaveImage());
        sent->waveImageView->setTintColor(ui::Color::whiteColor().withAlpha(0.8));
    } else if (received) {
        received->playButton->setImage(play, ui::ControlStateNormal);
        // The pause picture stands for the selected state, and again for selected and highlighted
        // together, so that pressing a playing row's button does not bring back the play picture.
        const ui::Image pause = voiceRowPicture(pausePicture);
        received->playButton->setImage(pause, ui::ControlStateSelected);
        received->playButton->setImage(pause, ui::ControlStateSelected | ui::ControlStateHighlighted);
        received->playButton->setTintColor(voiceRowBlue());
        // A playing row keeps its waveform: a new stencil would restart its masks.
        if (!received->isPlaying() && !received->waveView->isPaused()) {
            received->waveView->setImage(AudioMessageOS26::incomingWaveImage());
            received->waveView->setBaseColor(recordGray);
            received->waveView->setFillColor(voiceRowBlue());
        }
    }
}

// Template mode drops the picture's own colours and lets the view's tint draw it, so one picture
// serves both sides. With no look shown, or no such picture, the result is a null image.
ui::Image MessagesViewController::voiceRowPicture(const QString& name) const {
    const ui::Image picture = shownLook ? shownLook->rawPicture(name) : ui::Image();
    return picture.isNull() ? picture : picture.withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate);
}

// Restyles a voice cell that configureRecordCell has already filled, so it must run after it. It
// installs the os26 row in the cell, then sets the caption, the notes and the callback for the end
// of playing.
void MessagesViewController::configureAudioRowOS26(KvtMessagesCollectionViewRecordCell& cell, int row) {
    const auto& message = *rows_[row].message;
    const auto item = audioOf(message);
    if (!item || !cell.expandLabel || !cell.keepLabel) return;
    const bool outgoing = isOutgoingMessage(message);
    const auto audioRow = AudioMessageRowOS26::install(cell);
    audioRow->configure({item.get(), item->audioTime(), item->audioFile()}, outgoing, look(), darkMode, calibrate,
                        {voiceRowPicture(playPicture), voiceRowPicture(pausePicture), voiceRowPicture(speedGlyphsPicture)});
    // The caption's baseline differs by side and by round crop, so the constraints are set again
    // at each set-up. applyAudioBottomLabelInsets uses the same function, which keeps the status
    // on the same line.
    for (const auto& baseline : audioRow->captionBaselines) baseline->setConstant(AudioMessageOS26::captionBaseline(outgoing, message.useRoundCrop()));
    const ui::Color accent = calibrated(accentBlue);
    const ui::Color captionColor = calibrated(outgoing ? ui::Color::whiteColor().withAlpha(0.6)
                                              : darkMode ? ui::Color(235 / 255.0, 235 / 255.0, 245 / 255.0, 0.6)
                                                         : ui::Color(60 / 255.0, 60 / 255.0, 67 / 255.0, 0.6));
    auto& caption = *cell.expandLabel;
    caption.setFont(AudioMessageOS26::captionFont());
    caption.setTextColor(captionColor);
    caption.lineSpacing = 0;
    // Equal maximum and minimum fix the line height, so the caption's lines keep their place
    // whatever glyphs they hold. The older style sets both to 0 instead.
    caption.maximumLineHeight = AudioMessageOS26::captionLineHeight;
    caption.minimumLineHeight = AudioMessageOS26::captionLineHeight;
    caption.verticalAlignment = NantesLabel::VerticalAlignment::top;
    caption.attributedTruncationToken = showMoreToken(showMoreText, AudioMessageOS26::captionFont(), captionColor, AudioMessageOS26::captionFont(),
                                                      outgoing ? ui::Color::whiteColor() : accent);
    if (caption.numberOfLines() != 2) caption.setNumberOfLines(2);
    caption.setText(item->audioLabel());
    // A sent row without an expanded caption hides it; a received row shows its caption in any
    // case.
    caption.setHidden(outgoing && item->audioExpand() <= 0);
    const ui::Font noteFont = ui::Font::systemFont(dateFontSize * 11 / 12, ui::FontWeight::Semibold);
    cell.keepLabel->setFont(noteFont);
    cell.keepLabel->setTextColor(accent);
    const auto incoming = std::dynamic_pointer_cast<KvtMessagesCollectionViewRecordCellIncoming>(cell.shared_from_this());
    const auto raise = incoming ? incoming->raiseLabel : nullptr;
    if (!raise) {
        // A row without the raise label has nothing to change when playing ends. Clearing the
        // callback keeps one set earlier from running for this message.
        audioRow->didFinishPlaying = nullptr;
        return;
    }
    raise->setFont(noteFont);
    raise->setTextColor(labelColor);
    // The hint invites listening until the item has been played, and talking after that.
    raise->setText(item->audioPlayed ? KvtMessagesCollectionViewRecordCellIncoming::raiseToTalk
                                     : KvtMessagesCollectionViewRecordCellIncoming::raiseToListen);
    const std::weak_ptr<MessagesAudioItem> weakItem = item;
    const std::weak_ptr<KvtMessagesCollectionViewRecordCellIncoming> weakCell = incoming;
    const ui::Color tint = calibrated(AudioMessageOS26::incomingTint);
    // Marks the item as played and changes the hint on the cell. The two are guarded apart, so the
    // item is still marked when the cell has gone. Weak pointers also keep the row from holding
    // its own cell through the callback. The tint is worked out at set-up and copied in.
    audioRow->didFinishPlaying = [weakItem, weakCell, tint] {
        foundation::guard(weakItem, [](MessagesAudioItem& played) { played.audioPlayed = true; })();
        foundation::guard(weakCell, [tint](KvtMessagesCollectionViewRecordCellIncoming& shown) { shown.showRaiseToTalkHint(tint); })();
    };
}

// A sender's picture shows round; in a column that keeps no room beside it, a little inside its edges.
ui::Image MessagesViewController::roundSenderPicture(const ui::Image& picture) const {
    const auto& layout = *collectionViewLayout();
    const double side = layout.incomingAvatarViewSize().height;
    // No avatar column or no picture means there is nothing to draw, and the picture goes back as
    // it came.
    if (side <= 0 || picture.isNull()) return picture;
    // The inset is capped at a quarter of the side, so the circle keeps at least half of it: with
    // a side of 20 the inset is at most 5 and the circle at least 10 wide. A widened column
    // already gives room, so it needs none.
    const double inset = layout.avatarColumnWidening() > 0 ? 0 : std::min(avatarEdgeRoom, side / 4);
    return ui::Image::drawn({side, side}, style_.pictureScale, false, [&](QPainter& painter) {
        const ui::Rect circle(inset, inset, side - 2 * inset, side - 2 * inset);
        QPainterPath oval;
        oval.addEllipse(circle.toQt());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setClipPath(oval);
        // Filling the circle, the picture's middle kept.
        const ui::Size size = picture.size();
        // Taking the larger ratio covers the whole circle. A 60 by 30 picture in a 30 point circle
        // has ratios 0.5 and 1, so it is drawn at 60 by 30 and loses 15 at each side. The tiny
        // floor avoids dividing by zero.
        const double fill = std::max(circle.width() / std::max(size.width, 1e-9), circle.height() / std::max(size.height, 1e-9));
        const ui::Size drawn{size.width * fill, size.height * fill};
        picture.draw(painter, {circle.midX() - drawn.width / 2, circle.midY() - drawn.height / 2, drawn.width, drawn.height});
    });
}

// Looks up the picture by display name. Null for the performer's own rows, for a layout without
// avatars and for a name without a picture. The result points into avatarImages, so use it before
// that map changes. The row must be in range, which callers test first.
const ui::Image* MessagesViewController::senderPicture(int row) const {
    const auto& message = *rows_[row].message;
    if (isOutgoingMessage(message) || collectionViewLayout()->incomingAvatarViewSize() == ui::Size{}) return nullptr;
    const auto found = avatarImages.find(message.senderDisplayName());
    return found == avatarImages.end() ? nullptr : &found->second;
}

std::shared_ptr<KvtMessageAvatarImageDataSource> MessagesViewController::avatarImageDataForItem(KvtMessagesCollectionView&,
                                                                                              const ui::IndexPath& path) {
    const ui::Image* picture = inRange(path) ? senderPicture(path.item) : nullptr;
    return picture ? KvtMessagesAvatarImage::avatarWithImage(roundSenderPicture(*picture)) : nullptr;
}

std::optional<ui::AttributedString> MessagesViewController::attributedTextForMessageBubbleTopLabel(KvtMessagesCollectionView&,
                                                                                                 const ui::IndexPath& path) {
    // The name needs a sender picture as well as the setting. It does not test topMessage;
    // heightForMessageBubbleTopLabel does, and gives the label no height on the other rows of a
    // run.
    if (!inRange(path) || !showsIncomingSenderName || !senderPicture(path.item)) return std::nullopt;
    return ui::AttributedString(rows_[path.item].message->senderDisplayName(),
                                {.font = ui::Font::systemFont(senderNameFontSize), .foregroundColor = senderNameLabelColor});
}

double MessagesViewController::messageBubbleTopLabelInset(bool withAvatar) const {
    return withAvatar ? style_.senderNameInset : KvtMessagesViewController::messageBubbleTopLabelInset(false);
}

// Both the mark and the stack read isAppeared to tell a new reaction from one shown before, so it
// is set after the two calls. Setting it first would make a new mark look like an old one.
void MessagesViewController::applyReactionMark(KvtMessagesCollectionViewCell& cell, int row) {
    auto& message = *rows_[row].message;
    const ui::Image* icon = reactions.icon(row);
    velkaro::applyReactionMark(cell, icon, message.isAppeared(), look());
    applyReactionStack(cell, row, icon);
    message.setIsAppeared(true);
}

void MessagesViewController::applyReactionStack(KvtMessagesCollectionViewCell& cell, int row, const ui::Image* icon) {
    std::vector<ui::Image> earlier = reactions.stackedImages(row);
    // With no earlier reactions, or no icon to put them behind, a stack left in a reused cell is
    // emptied. It is looked for and not created, so plain rows gain no extra view.
    if (earlier.empty() || !icon || icon->frames().empty()) {
        if (const auto stack = cell.reactionImageView ? ReactionStackView::findSibling(*cell.reactionImageView) : nullptr) stack->clear();
        return;
    }
    const auto stack = ReactionStackView::attach(cell.reactionImageView);
    if (!stack) return;
    cell.reactionUnderlay = stack;
    const auto& message = *rows_[row].message;
    // The stack takes the frame of the reaction picture, so applyReactionMark has to have placed
    // that first.
    stack->setFrame(cell.reactionImageView->frame());
    // The performer's marks point their tail right, at the bubble; the other side's are drawn upright
    // with the tail on the left.
    stack->setReactions(std::move(earlier), lastFrameOf(*icon), isOutgoingMessage(message), row,
                        darkMode ? ui::Color::black() : ui::Color::whiteColor(), !message.isAppeared());
}

void MessagesViewController::addReaction(const std::optional<ui::Image>& picture, const QString& sender, int row) {
    // The list is refreshed only when the store reports that the reaction was taken in.
    if (reactions.add(picture, sender, row)) reloadReactions();
}

// Prepares all rows with a reaction, makes room for their marks, and puts the marks on after a
// short wait. A reaction for a row outside the list is passed over.
void MessagesViewController::reloadReactions() {
    std::vector<int> reacted;
    for (const auto& [row, picture] : reactions.icons()) {
        if (row < 0 || row >= int(rows_.size())) continue;
        rows_[row].message->setUseRoundCrop(false);
        // With animation off the mark counts as already shown and appears without its entrance.
        // With animation on the flag becomes false, and the entrance plays.
        rows_[row].message->setIsAppeared(disablingAnimation);
        reacted.push_back(row);
    }
    if (reacted.empty()) return;
    // The mark needs room over its bubble; a reaction posted with animation makes it in one batch.
    if (disablingAnimation) {
        collectionViewLayout()->invalidateLayout();
    } else {
        collectionView()->performBatchUpdates([this] { collectionViewLayout()->invalidateLayout(); });
    }
    // A new call replaces the waiting timer. Nothing is lost, because the rows are gathered from
    // all the reactions and not just the latest one.
    if (reactionMarksTimer_) reactionMarksTimer_->invalidate();
    const std::weak_ptr<MessagesViewController> weak = std::static_pointer_cast<MessagesViewController>(shared_from_this());
    reactionMarksTimer_ = foundation::Clock::shared().schedule(reactionMarkDelay, foundation::guard(weak, [reacted](MessagesViewController& list) {
        for (const int row : reacted) {
            // The list may have become shorter during the wait, so the upper bound is tested
            // again. The lower bound held when the row was gathered. A row without a cell is
            // skipped, and cellForItem applies its mark when the cell is made.
            if (row >= int(list.rows_.size())) continue;
            if (const auto cell = std::dynamic_pointer_cast<KvtMessagesCollectionViewCell>(list.collectionView()->cellForItem({0, row})))
                list.applyReactionMark(*cell, row);
        }
    }), lifetime());
}

std::shared_ptr<KvtMessageData> MessagesViewController::messageDataForItem(KvtMessagesCollectionView&, const ui::IndexPath& path) {
    return inRange(path) ? rows_[path.item].message : nullptr;
}

std::shared_ptr<KvtMessageBubbleImageDataSource> MessagesViewController::messageBubbleImageDataForItem(KvtMessagesCollectionView&,
                                                                                                     const ui::IndexPath& path) {
    if (!inRange(path)) return nullptr;
    const auto& message = *rows_[path.item].message;
    const bool outgoing = isOutgoingMessage(message);
    // One to three emoji stand on their own, drawn large, without a bubble.
    if (isFewEmoji(message)) return bubble(ui::Color::clear(), !outgoing, isTailless(path.item));
    // The row's own colour comes first, then the colour of its side.
    const auto& own = rows_[path.item].bubbleColor;
    const ui::Color color = own ? *own : outgoing ? outgoingColor : incomingColor;
    if (!outgoing) {
        // With a picture for the row's place in the run, the picture itself carries the shape, so
        // tailless is passed as false. A place without one goes on to the ordinary bubble, where
        // isTailless decides.
        const RunPlace place = incomingRunPlace(path.item);
        if (runBubbles_[std::size_t(place)]) return bubble(color, true, false, place);
    }
    return bubble(color, !outgoing, isTailless(path.item));
}

std::shared_ptr<KvtMessagesBubbleImage> MessagesViewController::bubble(const ui::Color& color, bool incoming, bool tailless,
                                                                       std::optional<RunPlace> place) {
    // The place is part of the match, since the same colour gives a different picture at the top
    // of a run than in its middle. Leaving it out would hand one place's bubble to another.
    for (const auto& made : madeBubbles_)
        if (made.color == color && made.incoming == incoming && made.tailless == tailless && made.place == place) return made.bubble;
    // Colours change with the look only, so a handful of bubbles serve every row.
    if (madeBubbles_.size() >= madeBubbleLimit) madeBubbles_.clear();
    // The picture for the place is used where there is one, and the general factory otherwise.
    // Clearing the store at its limit costs only a redraw, as bubbles in use are held by shared
    // pointers of their own.
    const KvtMessagesBubbleImageFactory& factory = place && runBubbles_[std::size_t(*place)] ? *runBubbles_[std::size_t(*place)] : bubbles_;
    auto made = factory.kvt_messagesBubbleImageWithColor(color, incoming, tailless);
    madeBubbles_.push_back({color, incoming, tailless, place, made});
    return made;
}

std::optional<ui::AttributedString> MessagesViewController::attributedTextForCellTopLabel(KvtMessagesCollectionView&,
                                                                                        const ui::IndexPath& path) {
    // Only a row that opens with a date header has text here, and heightForCellTopLabel tests the
    // same header to give it room.
    if (!inRange(path) || rows_[path.item].dateHeader.isEmpty()) return std::nullopt;
    return fontTaggedText(rows_[path.item].dateHeader, messagesStatusFonts(dateFontSize, chosenMessageFont),
                          ui::Font::systemFont(dateFontSize, ui::FontWeight::Semibold), labelColor);
}

std::optional<ui::AttributedString> MessagesViewController::attributedTextForCellBottomLabel(KvtMessagesCollectionView&,
                                                                                           const ui::IndexPath& path) {
    // One label serves four uses, and the first match wins: edited, then the row's time, then not
    // delivered, then the status. A row that is both edited and failed therefore shows the edited
    // text. heightForCellBottomLabel gives the first three the same line height.
    if (inRange(path) && rows_[path.item].isEdited) return editedAttributedText(dateFontSize);
    if (inRange(path) && !rows_[path.item].timeText.isEmpty()) {
        const MessagesFontTable fonts = messagesStatusFonts(dateFontSize, chosenMessageFont);
        const auto regular = fonts.find(QStringLiteral("regular"));
        // No colour is given for the time; cellForItem sets the label's own colour on rows that
        // are not edited.
        return ui::AttributedString(rows_[path.item].timeText,
                                    {.font = regular != fonts.end() ? regular->second : ui::Font::systemFont(dateFontSize, ui::FontWeight::Regular)});
    }
    if (isFailedOutgoing(path)) {
        return ui::AttributedString(notDeliveredText, {.font = style_.failedFont, .foregroundColor = failedColor});
    }
    // The status belongs to one row, and an empty text counts as none.
    if (!inRange(path) || outgoingStatusIndex != path.item || outgoingStatus.isEmpty()) return std::nullopt;
    // Under an os26 voice row the status is a size smaller.
    return statusAttributedText(showsVoiceStatus(path.item) ? dateFontSize * 11 / 12 : dateFontSize);
}

double MessagesViewController::heightForCellTopLabel(KvtMessagesCollectionView& view, ui::CollectionViewFlowLayout& layout, const ui::IndexPath& path) {
    if (!inRange(path)) return 0;
    const Row& row = rows_[path.item];
    // A larger time font takes three points a point more.
    if (!row.dateHeader.isEmpty()) return dateHeaderHeight + 3 * std::max(0.0, dateFontSize - 12) + extraTimeHeight;
    // An os27 single photo keeps two points over its card.
    const auto photo = std::dynamic_pointer_cast<MessagesPhotoMediaItem>(row.message->media());
    const double base = photo && photo->usesOS27Layout && photo->imageCount < 2 ? 2 : 0;
    // A row that needs no space keeps the photo's room alone. So does one below a voice row with a
    // line under it, because that line already parts the two.
    if (!row.needSpace || previousRowIsAudioWithBottomLabel(view, layout, path)) return base;
    // In the os27 layout, the row right after the status has its own room: with the status on row
    // 4, that is row 5. Other rows that need space take the usual amount.
    return base + (usesOS27MessagesLayout && outgoingStatusIndex && path.item == *outgoingStatusIndex + 1 ? senderChangeRoomUnderStatus : senderChangeRoom);
}

bool MessagesViewController::previousRowIsAudioWithBottomLabel(KvtMessagesCollectionView& view, ui::CollectionViewFlowLayout& layout,
                                                               const ui::IndexPath& path) {
    // The first row has no row before it, so the index is tested before the previous one is read.
    if (!style_.voiceNotesPartSenders || path.item < 1) return false;
    const ui::IndexPath previous{path.section, path.item - 1};
    // The height method is asked instead of the status, so a note under the voice bubble counts as
    // well as a status or a time.
    return audioOf(*rows_[previous.item].message) && heightForCellBottomLabel(view, layout, previous) > 0;
}

double MessagesViewController::heightForMessageBubbleTopLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&,
                                                             const ui::IndexPath& path) {
    if (!inRange(path)) return 0;
    // The reaction's room replaces the sender name's and is not added to it.
    if (reactions.icon(path.item)) return reactionMarkRoom;
    // A name gets height only on the row marked as the top of its run, and only when its picture
    // and the setting allow it.
    return senderPicture(path.item) && rows_[path.item].topMessage && showsIncomingSenderName ? senderNameHeight : 0;
}

double MessagesViewController::heightForCellBottomLabel(KvtMessagesCollectionView&, ui::CollectionViewFlowLayout&, const ui::IndexPath& path) {
    if (isFailedOutgoing(path) || (inRange(path) && (rows_[path.item].isEdited || !rows_[path.item].timeText.isEmpty())))
        return markedLineHeight;
    const auto voice = inRange(path) ? audioOf(*rows_[path.item].message) : nullptr;
    const bool statusRow = inRange(path) && outgoingStatusIndex == path.item && !outgoingStatus.isEmpty();
    // The os27 rows leave a little more room under the status of the last row.
    const double lastRowRoom = usesOS27MessagesLayout && path.item == int(rows_.size()) - 1 ? os27LastStatusRoom : 0;
    // A voice row's status uses its own line height and takes no extra room here, as its os27 room
    // comes from the label's insets. Other rows get the marked height, with the last-row room when
    // it applies.
    const double status = !statusRow ? 0 : voice ? statusLineHeight : markedLineHeight + lastRowRoom;
    // The raise hint and the keep note sit under a voice bubble.
    const bool notes = voice && (!isOutgoingMessage(*rows_[path.item].message) || voice->audioBottomExpand());
    // The notes and the status share the space under the bubble, so the larger height is used and
    // not the sum. With no status, the note's height stands alone.
    return notes ? std::max(status, audioNoteLineHeight) : status;
}

}  // namespace velkaro
