/*
 * Animates a just-sent message from the input field to its bubble in the list, using a temporary
 * container of pictures and texts placed in the stage. A flight is built first and flown second:
 * building measures the field and the newest cell, turns them into four rectangles, hides the real
 * bubble and fills the container. Flying moves the container through those rectangles while the
 * typed look cross-fades into the bubble's look. Landing shows the real bubble again and drops the
 * container, so an empty container pointer marks a flight that has ended.
 */
#include "Velkaro/scenes/messages/conversation/messages_send_flight.h"

#include "Velkaro/engine/emoji_text.h"
#include "Velkaro/scenes/messages/conversation/kvt_messages_input_view.h"
#include "Velkaro/scenes/messages/conversation/messages_send_snapshot.h"
#include "Velkaro/scenes/messages/conversation/messages_view_controller.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_cell_text_view.h"
#include "Velkaro/scenes/messages/kit/kvt_messages_collection_view_cell.h"
#include "Velkaro/scenes/messages/kit/kvt_platform_extensions.h"
#include "Velkaro/uikit/image_recoloring.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"

#include <algorithm>

namespace velkaro {

namespace {

// Added to y, so it lowers the quarter and half rectangles; start and end stay as computed.
constexpr double emojiDrop = 10;            // the quarter and half frames of an emoji flight
constexpr ui::Point emojiLanding{5, 39};    // where the big glyphs sit in their row
constexpr int emojiFlightLength = 4;        // UTF-16 units below which an emoji text flies as one

// Holds the flight's pictures and texts and places them from its own bounds, so every frame of the
// flight lays them out anew.
class FlightContainerView : public ui::View {
public:
    // All five must be set before the first layout, because layoutSubviews uses them without a
    // null check.
    std::shared_ptr<ui::View> underBubble, overBubble, ghostText, cellText, sendIcon;
    // Edges of the cell text against the container's: left, top, right, bottom offsets.
    ui::EdgeInsets cellTextEdges;
    ui::Size sendIconSize;

    void layoutSubviews() override {
        ui::View::layoutSubviews();
        const ui::Size size = bounds().size;
        underBubble->setFrame({0, 0, size.width, size.height});
        overBubble->setFrame({0, 0, size.width, size.height});
        ghostText->setFrame({8, 0, std::max(0.0, size.width - 8), size.height});
        const ui::EdgeInsets& e = cellTextEdges;
        // Right and bottom offsets are added to the container's edges, so negative values pull the
        // text inwards. At a container width of 100, edges of left 0 and right -6 give a width of
        // 94, while left -22 and right 8 give 130, wider than the container.
        cellText->setFrame({e.left, e.top, std::max(0.0, size.width + e.right - e.left), std::max(0.0, size.height + e.bottom - e.top)});
        // The icon shrinks by its transform: placed by centre and bounds, never by frame.
        sendIcon->setBounds({0, 0, sendIconSize.width, sendIconSize.height});
        // Keeps the icon's right edge 4 points inside the container: with width 200 and an icon 30
        // wide, the centre is at 181 and the edge at 196.
        sendIcon->setCenter({size.width - 4 - sendIconSize.width / 2, size.height / 2 + 1});
    }
};

}  // namespace

MessagesSendFlight::Path MessagesSendFlight::path(ui::Rect field, ui::Rect bubble, double bubblePictureWidth, double croppedWidth,
                                                  double overflow, bool emoji) {
    // The width of the strip cropped from the picture's left. The end rectangle skips it but keeps
    // the bubble's right edge: a bubble at x 100 and 200 wide with a strip of 10 ends at x 110,
    // 190 wide.
    const double clearLeft = bubblePictureWidth - croppedWidth;
    ui::Rect end{bubble.minX() + clearLeft, overflow > 0 ? bubble.minY() - overflow : bubble.minY(), bubble.width() - clearLeft,
                 bubble.height()};
    const double midY = field.minY() + (end.minY() - field.minY()) / 2;
    Path path;
    path.emoji = emoji;
    // Grows the field 6 to the left and 2 upwards; its right and bottom edges stay where they
    // were.
    path.start = {field.minX() - 6, field.minY() - 2, field.width() + 6, field.height() + 2};
    // Halfway to the end in x and size, but only a quarter of the way in y. With the field at y
    // 700 and the end at 500, quarter sits at 650 and half at 600.
    path.quarter = {field.minX() + (end.minX() - field.minX()) / 2, field.minY() + (midY - field.minY()) / 2,
                    field.width() + (end.width() - field.width()) / 2, field.height() + (end.height() - field.height()) / 2};
    path.half = {end.minX(), midY, end.width(), end.height()};
    if (emoji) {
        path.quarter.origin.y += emojiDrop;
        path.half.origin.y += emojiDrop;
        // The landing offset comes after quarter and half are computed, so it shifts the end
        // alone.
        end.origin.x += emojiLanding.x;
        end.origin.y += emojiLanding.y;
    }
    path.end = end;
    return path;
}

bool MessagesSendFlight::fliesAsEmoji(const QString& text) {
    // The size counts UTF-16 units, not glyphs: one emoji stored as a surrogate pair counts 2 and
    // passes, two of them count 4 and do not.
    return !text.isEmpty() && containsOnlyEmoji(text) && text.size() < emojiFlightLength;
}

std::shared_ptr<MessagesSendFlight> MessagesSendFlight::start(const Scene& scene) {
    // The flight must be owned by a shared_ptr, since fly takes weak_from_this. The animation
    // blocks hold only that weak reference, so the caller has to keep the returned pointer for
    // landing to happen.
    auto flight = std::make_shared<MessagesSendFlight>();
    if (!flight->build(scene)) return nullptr;
    flight->fly(scene);
    return flight;
}

bool MessagesSendFlight::build(const Scene& scene) {
    if (!scene.stage || !scene.list || !scene.input || !scene.input->superview()) return false;
    auto& list = *scene.list;
    const auto cell = list.newestCell();
    if (!cell) return false;
    list_ = scene.list;
    cell_ = cell;

    // The new bubble fades in under the flight, from a quarter of its time on.
    cell->setAlpha(0);
    // This fade depends on the cell alone, not on the flight, so it still brings the cell back
    // when build returns false further down.
    const std::weak_ptr<KvtMessagesCollectionViewCell> weakCell = cell;
    ui::View::animateKeyframes(duration, 0, ui::KeyframeAnimationOptionCalculationModeCubic | ui::AnimationOptionLayoutSubviews, [weakCell] {
        ui::View::addKeyframe(0.25, 0.75, foundation::guard(weakCell, [](KvtMessagesCollectionViewCell& shown) { shown.setAlpha(1); }));
    });

    const std::shared_ptr<ui::View> bubbleView = cell->messageBubbleContainerView ? cell->messageBubbleContainerView : cell;
    const auto snapshot = toImage(*bubbleView, {0, 0});
    if (!snapshot) return false;
    const double croppedWidth = cropLeftInset(*snapshot).size().width;

    const auto& collection = *list.collectionView();
    // How much content lies below the visible bottom. With content height 1000, offset 300, frame
    // height 700 and bottom inset 50, the list shows up to 950 and the overflow is 50. The
    // bubble's end is raised by that much, so this must be measured before fly scrolls the list.
    const double overflow = collection.contentSize().height -
                            (collection.contentOffset().y + collection.frame().height() - collection.contentInset().bottom);
    const ui::Rect field = scene.input->fieldView()->convertRect(scene.input->fieldView()->bounds(), scene.stage.get());
    const ui::Rect bubble = bubbleView->convertRect(bubbleView->bounds(), scene.stage.get());
    const QString typed = scene.input->text();
    const auto text = cell->textView ? cell->textView->attributedText() : ui::AttributedString();
    path_ = path(field, bubble, snapshot->size().width, croppedWidth, overflow, fliesAsEmoji(text.string().trimmed()));

    // Done after the last early return, so a failed build can't leave the bubble hidden; land
    // undoes both calls.
    bubbleView->setHidden(true);
    if (cell->messageBubbleImageView) cell->messageBubbleImageView->setHidden(true);

    const bool newest = scene.underGlass;
    auto container = ui::make<FlightContainerView>();
    const ui::Image bubblePicture = cell->messageBubbleImageView ? cell->messageBubbleImageView->image() : ui::Image();
    const std::optional<ui::Color> bubbleTint =
        cell->messageBubbleImageView ? std::optional(cell->messageBubbleImageView->tintColor()) : std::nullopt;
    overBubble_ = ui::make<ui::ImageView>(bubblePicture);
    if (bubbleTint) overBubble_->setTintColor(*bubbleTint);
    // Under glass both bubble layers use the same picture and tint. Otherwise the lower one is
    // filled black or white by theme, then passed through the calibration if one is given.
    if (newest) {
        underBubble_ = ui::make<ui::ImageView>(bubblePicture);
        if (bubbleTint) underBubble_->setTintColor(*bubbleTint);
    } else {
        const ui::Image filled = tintedImage(bubblePicture, scene.dark ? ui::Color::black() : ui::Color::whiteColor());
        underBubble_ = ui::make<ui::ImageView>(scene.calibrated ? scene.calibrated(filled) : filled);
    }

    ghostText_ = ui::make<KvtMessagesCellTextView>();
    ghostText_->setFont(scene.input->textLabel()->font());
    ghostText_->setTextColor(scene.input->textLabel()->textColor());
    ghostText_->setAttributedText(ui::AttributedString(typed));
    ui::EdgeInsets ghostInset = ghostText_->textContainerInset();
    if (newest) {
        ghostInset.top += 5;
        ghostInset.left += 8;
    }
    ghostText_->setTextContainerInset(ghostInset);

    cellText_ = ui::make<KvtMessagesCellTextView>();
    cellText_->setAttributedText(text);
    cellText_->setTextContainerInset(newest ? ui::EdgeInsets{9, 14, 7, 10} : ui::EdgeInsets{7, 14, 7, 14});
    cellText_->setClipsToBounds(!path_.emoji);
    container->cellTextEdges = path_.emoji ? ui::EdgeInsets{-6, -22, 1, 8} : ui::EdgeInsets{0, 0, 1, -6};

    const auto& send = scene.input->sendButton();
    sendIcon_ = ui::make<ui::ImageView>(send->currentImage());
    sendIcon_->setTintColor(send->tintColor());
    container->sendIconSize = send->frame().size;

    container->underBubble = underBubble_;
    container->overBubble = overBubble_;
    container->ghostText = ghostText_;
    container->cellText = cellText_;
    container->sendIcon = sendIcon_;
    // The order sets the stacking: bubbles at the back, texts above them, the icon on top.
    for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{underBubble_, overBubble_, ghostText_, cellText_, sendIcon_})
        container->addSubview(view);
    container->setFrame(path_.start);
    // The newest looks fly under the input bar's glass; the older ones over everything.
    if (newest) {
        // Below the stage's view that holds the bar (the bar's own keyboard area).
        std::shared_ptr<ui::View> holder = scene.input;
        while (holder->superview() && holder->superview() != scene.stage) holder = holder->superview();
        scene.stage->insertSubviewBelow(container, holder);
    } else {
        scene.stage->addSubview(container);
    }
    container_ = container;
    return true;
}

void MessagesSendFlight::fly(const Scene& scene) {
    // Settles the subviews at the start rectangle before animating; otherwise they would have no
    // laid-out frames to move from.
    container_->layoutIfNeeded();
    underBubble_->setAlpha(0.5);
    overBubble_->setAlpha(0);
    if (!scene.hidesTexts) ghostText_->setAlpha(1);
    cellText_->setAlpha(0);
    // Starts the scroll that the end rectangle already allows for through the overflow.
    scene.list->scrollToBottom(true);

    const bool texts = !scene.hidesTexts;
    const unsigned options = path_.emoji ? ui::AnimationOptionLayoutSubviews
                                         : ui::KeyframeAnimationOptionCalculationModeCubic | ui::AnimationOptionLayoutSubviews;
    const std::weak_ptr<MessagesSendFlight> weak = weak_from_this();
    const auto moveTo = [](MessagesSendFlight& flight, const ui::Rect& frame) {
        flight.container_->setFrame(frame);
        // Laying out inside the keyframe makes the subviews' new frames part of the animation, so
        // they move along with the container.
        flight.container_->layoutIfNeeded();
    };
    ui::View::animateKeyframes(
        duration, 0, options,
        foundation::guard(weak, [texts, moveTo](MessagesSendFlight& shown) {
            if (!shown.container_) return;
            MessagesSendFlight* const flight = &shown;
            // The looks cross here: the lower bubble goes from 0.5 to 0, the upper from 0 to 0.5,
            // and both texts meet at 0.5. The next keyframe finishes the exchange, so the second
            // half of the flight only moves.
            ui::View::addKeyframe(0, 0.25, [flight, texts, moveTo] {
                moveTo(*flight, flight->path_.quarter);
                flight->underBubble_->setAlpha(0);
                flight->overBubble_->setAlpha(0.5);
                if (texts) {
                    flight->ghostText_->setAlpha(0.5);
                    flight->cellText_->setAlpha(0.5);
                }
                flight->sendIcon_->setTransform(ui::AffineTransform::scale(0, 0));
            });
            ui::View::addKeyframe(0.25, 0.25, [flight, texts, moveTo] {
                moveTo(*flight, flight->path_.half);
                flight->overBubble_->setAlpha(1);
                if (texts) {
                    flight->ghostText_->setAlpha(0);
                    flight->cellText_->setAlpha(1);
                }
            });
            ui::View::addKeyframe(0.5, 0.5, [flight, moveTo] { moveTo(*flight, flight->path_.end); });
        }),
        foundation::guard(weak, [](MessagesSendFlight& flight, bool) {
            // Nothing is left to do if the flight has already landed.
            if (!flight.container_) return;
            foundation::guard(flight.list_, [](MessagesViewController& list) { list.scrollToBottom(true); })();
            flight.land();
        }));
}

void MessagesSendFlight::land() {
    // The list may have let the cell go while the bubble flew.
    foundation::guard(cell_, [](KvtMessagesCollectionViewCell& cell) {
        if (cell.messageBubbleContainerView) cell.messageBubbleContainerView->setHidden(false);
        if (cell.messageBubbleImageView) cell.messageBubbleImageView->setHidden(false);
        // Needed when the cell has no bubble container, because build then hid the cell itself.
        cell.setHidden(false);
    })();
    // The real bubble is shown before the container goes, so the message doesn't vanish in
    // between.
    if (container_) container_->removeFromSuperview();
    container_.reset();
}

}  // namespace velkaro
