/*
 * Builds, compares, copies and archives messages that hold either text or media. The constructor
 * chosen fixes the kind, and equality, hashing, copying and archiving all branch on that kind.
 * Archiving wraps the date and text in the classes from the coding header, and decode turns them
 * back and goes through the same constructors.
 */
#include "Velkaro/scenes/messages/kit/kvt_message.h"

#include "Velkaro/scenes/messages/kit/kvt_message_coding.h"

#include <QHash>

namespace velkaro {

namespace {
// Shared by encodeWithCoder and decode. Changing one of these strings stops decode from finding
// that value in archives already stored.
const QString senderIdKey = QStringLiteral("senderId");
const QString senderDisplayNameKey = QStringLiteral("senderDisplayName");
const QString dateKey = QStringLiteral("date");
const QString textKey = QStringLiteral("text");
const QString isMediaMessageKey = QStringLiteral("isMediaMessage");
const QString mediaKey = QStringLiteral("media");
}  // namespace

KvtMessage::KvtMessage(QString senderId, QString senderDisplayName, QDateTime date, ui::AttributedString text)
    : senderId_(std::move(senderId)), senderDisplayName_(std::move(senderDisplayName)), date_(std::move(date)),
      text_(std::move(text)) {}

// The kind is set here even when media is null, so a media message without media is a valid state;
// decode produces it when the archive holds no usable media.
KvtMessage::KvtMessage(QString senderId, QString senderDisplayName, QDateTime date, std::shared_ptr<KvtMessageMediaData> media)
    : senderId_(std::move(senderId)), senderDisplayName_(std::move(senderDisplayName)), date_(std::move(date)),
      isMediaMessage_(true), media_(std::move(media)) {}

std::shared_ptr<KvtMessage> KvtMessage::messageWithSenderId(const QString& senderId, const QString& displayName,
                                                            const ui::AttributedString& text) {
    return std::make_shared<KvtMessage>(senderId, displayName, QDateTime::currentDateTimeUtc(), text);
}

std::shared_ptr<KvtMessage> KvtMessage::messageWithSenderId(const QString& senderId, const QString& displayName,
                                                            std::shared_ptr<KvtMessageMediaData> media) {
    return std::make_shared<KvtMessage>(senderId, displayName, QDateTime::currentDateTimeUtc(), std::move(media));
}

bool KvtMessage::isEqual(const KvtMessage& other) const {
    if (this == &other) return true;
    // The class question is put to the receiver alone, so with a subclass a.isEqual(b) and
    // b.isEqual(a) can differ.
    if (!isOfReceiverClass(other) || isMediaMessage_ != other.isMediaMessage_) return false;
    if (isMediaMessage_) {
        // The same pointer passes at once, which also makes two null media equal. One null against
        // one object is unequal, and the object is never asked.
        if (media_ != other.media_ && (!media_ || !other.media_ || !media_->isEqualToMedia(*other.media_))) return false;
    } else if (text_ != other.text_) {
        return false;
    }
    return senderId_ == other.senderId_ && senderDisplayName_ == other.senderDisplayName_ && date_ == other.date_;
}

// Display name and text attributes stay out, so messages differing only there share a hash but are
// still unequal. Equal messages must hash alike, which for media relies on equal media returning
// equal mediaHash values. The date enters as an instant, so its time zone has no effect.
std::size_t KvtMessage::hash() const {
    const std::size_t content = isMediaMessage_ ? (media_ ? media_->mediaHash() : 0) : qHash(text_ ? text_->string() : QString());
    return content ^ qHash(senderId_) ^ qHash(date_.toMSecsSinceEpoch());
}

QString KvtMessage::description() const {
    QString mediaText = QStringLiteral("(null)");
    if (media_) mediaText = QStringLiteral("<media %1>").arg(media_->mediaHash());
    // One arg call fills all the places in a single pass. Chained calls would treat a "%5" inside
    // a sender id or text as another place to fill.
    return QStringLiteral("<%1: senderId=%2, senderDisplayName=%3, date=%4, isMediaMessage=%5, text=%6, media=%7>")
        .arg(archiveClassName(), senderId_, senderDisplayName_, date_.toUTC().toString(Qt::ISODateWithMs),
             QString::number(isMediaMessage_ ? 1 : 0), text_ ? text_->string() : QStringLiteral("(null)"), mediaText);
}

std::shared_ptr<KvtMessage> KvtMessage::copy() const {
    // The copy shares the media object rather than cloning it.
    if (isMediaMessage_) return std::make_shared<KvtMessage>(senderId_, senderDisplayName_, date_, media_);
    return std::make_shared<KvtMessage>(senderId_, senderDisplayName_, date_, text_.value_or(ui::AttributedString{}));
}

void KvtMessage::encodeWithCoder(foundation::KeyedArchiver& coder) const {
    coder.encodeString(senderIdKey, senderId_);
    coder.encodeString(senderDisplayNameKey, senderDisplayName_);
    coder.encodeObject(dateKey, std::make_shared<ArchivedDate>(date_));
    if (text_) coder.encodeObject(textKey, std::make_shared<ArchivedAttributedString>(*text_));
    coder.encodeBool(isMediaMessageKey, isMediaMessage_);
    // Media that cannot archive itself is left out; the restored message then has none.
    if (const auto coding = std::dynamic_pointer_cast<foundation::Coding>(media_)) coder.encodeObject(mediaKey, coding);
}

void KvtMessage::registerArchiveClasses(foundation::ClassRegistry& registry) {
    registerArchivedValueClasses(registry);
    registry.registerClass(className, &KvtMessage::decode);
}

foundation::CodingPtr KvtMessage::decode(foundation::KeyedUnarchiver& coder) {
    const auto senderId = coder.decodeString(senderIdKey);
    const auto displayName = coder.decodeString(senderDisplayNameKey);
    const auto date = coder.decodeObjectOfClass<ArchivedDate>(dateKey);
    // Sender, name and date are required, and a missing one refuses the whole message.
    if (!senderId || !displayName || !date) return nullptr;
    // The kind is read before the content because the rules differ: absent media is accepted,
    // absent text is not.
    if (coder.decodeBool(isMediaMessageKey)) {
        const auto media = std::dynamic_pointer_cast<KvtMessageMediaData>(coder.decodeObject(mediaKey));
        return std::make_shared<KvtMessage>(*senderId, *displayName, date->date(), media);
    }
    const auto text = coder.decodeObjectOfClass<ArchivedAttributedString>(textKey);
    if (!text) return nullptr;
    return std::make_shared<KvtMessage>(*senderId, *displayName, date->date(), text->text());
}

}  // namespace velkaro
