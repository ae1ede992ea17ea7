#include "Velkaro/scenes/messages/conversation/messages_row_poster.h"

#include "Velkaro/scenes/messages/conversation/messages_audio_item.h"
#include "Velkaro/scenes/messages/conversation/messages_photo_media_item.h"
#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"
#include "platform/foundation/answering_guard.h"

#include <algorithm>

namespace velkaro {


std::shared_ptr<KvtMessage> MessagesRowPoster::makeRow(const MessageRecord& message) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const bool outgoing = screen_.isOutgoing(message);
    if (message.audio) {
        MessagesAudioItem::Content content{.duration = message.audioDuration.value_or(0), .audioFile = message.audioFile, .caption = message.audioLabel};
        const auto item = std::make_shared<MessagesAudioItem>(std::move(content), outgoing, step_.builtLook);
        item->setKitPictures(screen_.messagesViewController->kitPictures());
        return std::make_shared<KvtMessage>(message.name, message.name, now, item);
    }
    if (message.hasImage()) {
        if (auto media = makePhotoMedia(message, photoRowOptions(outgoing))) return std::make_shared<KvtMessage>(message.name, message.name, now, media);
        if (!message.isText) return nullptr;
    }
    QString text = message.contents;
    // Only the performer's own message is cut to what was typed; the other side's come whole.
    if (outgoing && !screen_.alwaysSendCompleteText) {
        const QString typed = screen_.inputText();
        if (!typed.isEmpty()) text = text.left(std::min(typed.size(), text.size()));
    }
    const ui::AttributedString styled = message.attributedContents.string().isEmpty() || !screen_.alwaysSendCompleteText || !outgoing
                                            ? screen_.messagesViewController->styledText(text, outgoing)
                                            : screen_.messagesViewController->styledText(message.attributedContents.string(), outgoing);
    return std::make_shared<KvtMessage>(message.name, message.name, now, styled);
}

void MessagesRowPoster::applyRowError(const std::shared_ptr<KvtMessage>& row, const MessageRecord& message) {
    if (message.errorDelay > 0) {
        // The row itself is remembered, so a later row or cue is never the one marked.
        const std::weak_ptr<KvtMessage> weakRow = row;
        const bool failed = message.isError;
        screen_.after<MessagesSceneViewController>(message.errorDelay, [weakRow, failed](MessagesSceneViewController& screen) {
            foundation::guard(weakRow, [&screen, failed](KvtMessage& marked) { screen.rowPoster().markRowFailed(marked, failed); })();
        });
        return;
    }
    row->setIsFailed(message.isError);
}

void MessagesRowPoster::markRowFailed(KvtMessage& row, bool failed) {
    row.setIsFailed(failed);
    screen_.messagesViewController->collectionView()->reloadData();
    screen_.messagesViewController->scrollToBottom(true);
}

void MessagesRowPoster::appendRow(const std::shared_ptr<KvtMessage>& row, const MessageRecord& message, bool animated) {
    const bool outgoing = screen_.isOutgoing(message);
    auto& list = *screen_.messagesViewController;
    if (outgoing && screen_.removeStatus) list.removeOutgoingStatus();
    if (!message.date.isEmpty()) list.addDateHeader(message.date);
    list.appendMessage(row, animated && !screen_.isSettingUp, {.topMessage = message.isTopMessage, .needSpace = message.needSpace, .bubbleColor = message.bubbleColor, .timeText = message.time});
    if (outgoing && screen_.removeStatus) list.removeOutgoingStatus();
    if (outgoing && animated && !screen_.isSettingUp && !row->isMediaMessage() && list.enableSendAnimation) startSendFlight();
}

void MessagesRowPoster::startSendFlight() {
    landSendFlight();
    MessagesSendFlight::Scene scene{.stage = screen_.view(),
                                    .list = screen_.messagesViewController,
                                    .input = screen_.inputView,
                                    .underGlass = step_.glassSendFlight,
                                    .dark = step_.dark,
                                    .hidesTexts = screen_.host()->hidesTexts()};
    scene.calibrated = foundation::guard(
        std::weak_ptr<ScreenHost>(screen_.host()), [](ScreenHost& shown, const ui::Image& image) { return ui::Image(shown.calibratedImage(image.pixels()), image.scale()); },
        [](const ui::Image& image) { return image; });
    sendFlight_ = MessagesSendFlight::start(scene);
}

void MessagesRowPoster::landSendFlight() {
    if (sendFlight_) sendFlight_->land();
    sendFlight_.reset();
}

void MessagesRowPoster::editRow(int row, const MessageRecord& message) {
    auto& list = *screen_.messagesViewController;
    if (row < 0 || row >= int(list.rows().size())) return;
    const auto& former = list.rows()[row].message;
    const bool outgoing = list.isOutgoingMessage(*former);
    list.replaceMessage(row, std::make_shared<KvtMessage>(former->senderId(), former->senderDisplayName(), former->date(),
                                                          list.styledText(message.contents, outgoing)));
}

void MessagesRowPoster::post(const std::shared_ptr<MessageRecord>& message, bool animated, bool quiet) {
    if (message->isFreeType) {
        message->contents = screen_.inputText();
        message->isText = true;
        message->isTypingOnly = message->contents.isEmpty();
    }
    if (message->reactionImage) {
        auto& list = *screen_.messagesViewController;
        list.disablingAnimation = !animated;
        list.addReaction(message->reactionImage, message->name, message->reactionIndex - screen_.skipMessageCount());
        list.disablingAnimation = false;
        list.scrollToBottom(animated && !screen_.isSettingUp);
        return;
    }
    if (message->isEdit) {
        editRow(message->editIndex - screen_.skipMessageCount(), *message);
        return;
    }
    if (message->dateOnly) {
        screen_.messagesViewController->addDateHeader(message->date.isEmpty() ? message->contents : message->date);
        return;
    }
    if (message->isTypingOnly) {
        screen_.messagesViewController->setShowTypingIndicator(false, true);
        screen_.messagesViewController->scrollToBottom(true);
        return;
    }
    const bool photo = message->hasImage() && !message->audio;
    const auto row = makeRow(*message);
    if (photo) {
        screen_.attachmentSteps().clearAttachments();
        screen_.attachmentSteps().closeAttachmentPanel();
    }
    if (row) {
        applyRowError(row, *message);
        appendRow(row, *message, animated);
        screen_.attachmentSteps().didPostRow(row, screen_.isOutgoing(*message), quiet);
        if (photo && !quiet && screen_.isOutgoing(*message)) {
            screen_.progressView->start({message->sendDuration, message->sendProgress, message->waitDurationToComplete, message->canComplete}, row,
                                screen_.stepLifetime(), step_.glassSendProgress);
        }
    } else if (!screen_.isOutgoing(*message)) {
        // A picture message without a picture posts no row; the typing bubble still ends.
        screen_.messagesViewController->setShowTypingIndicator(false, animated);
    }
    if (photo && message->isText && row && row->isMediaMessage()) {
        // The text of a picture message follows as a row of its own.
        MessageRecord text = *message;
        text.images.clear();
        text.needsLastImage = false;
        text.date.clear();
        if (const auto second = makeRow(text)) appendRow(second, text, animated);
    }
    if (message->contents.endsWith(u'.')) {
        screen_.keyboardViewController->setShiftState(ShiftState::enabled);
        screen_.keyboardViewController->updateKeyCaps(true);
    }
}

// --- media ---

PhotoRowOptions MessagesRowPoster::photoRowOptions(bool outgoing) {
    PhotoRowOptions options;
    options.look = step_.builtLook;
    options.dark = step_.dark;
    options.outgoing = outgoing;
    options.sizeScale = screen_.photoSizeScale;
    options.screenScale = step_.scale;
    options.usesOS27Layout = screen_.messagesViewController && screen_.messagesViewController->usesOS27MessagesLayout;
    if (screen_.messagesViewController) options.kitPictures = screen_.messagesViewController->kitPictures();
    if (const QImage last = screen_.host()->sharedState().lastPhoto(); !last.isNull()) options.lastPhoto = ui::Image(last);
    // Found without counting as missing: the export icon is the assets' to draw.
    const QString iconName = MessagesPhotoMediaItem::exportIconName(step_.builtLook, step_.dark);
    const ScreenLook shown = step_.shown ? *step_.shown : ScreenLook::of(screen_);
    if (const ui::Image icon = shown.optionalPicture(iconName); !icon.isNull()) options.exportIcon = shown.picture(icon);
    options.doubleTap = screen_.reactionDoubleTapHandlers();
    options.tap = foundation::guard(screen_.weakSelf<MessagesSceneViewController>(),
                                    [](MessagesSceneViewController& screen, const std::shared_ptr<ui::View>& view, const ui::Image& photo) {
                                        screen.openPhotoViewer(view, photo);
                                    });
    return options;
}

}  // namespace velkaro
