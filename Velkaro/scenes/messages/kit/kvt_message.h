#pragma once

#include "Velkaro/scenes/messages/kit/kvt_message_data.h"
#include "platform/foundation/keyed_archive.h"

#include <functional>
#include <memory>

namespace velkaro {

// One row of a message list: sender, date and either text or media, plus the four flags the
// imitation needs. Sender, date and content never change after creation; only the owner sets the
// flags, and neither equality, copies nor archives carry them.
class KvtMessage : public KvtMessageData, public foundation::Coding {
public:
    static inline const QString className = QStringLiteral("KvtMessage");

    KvtMessage(QString senderId, QString senderDisplayName, QDateTime date, ui::AttributedString text);
    KvtMessage(QString senderId, QString senderDisplayName, QDateTime date, std::shared_ptr<KvtMessageMediaData> media);

    // Dated now.
    static std::shared_ptr<KvtMessage> messageWithSenderId(const QString& senderId, const QString& displayName,
                                                           const ui::AttributedString& text);
    static std::shared_ptr<KvtMessage> messageWithSenderId(const QString& senderId, const QString& displayName,
                                                           std::shared_ptr<KvtMessageMediaData> media);

    const QString& senderId() const override { return senderId_; }
    const QString& senderDisplayName() const override { return senderDisplayName_; }
    const QDateTime& date() const override { return date_; }
    bool isMediaMessage() const override { return isMediaMessage_; }
    std::optional<ui::AttributedString> text() const override { return text_; }
    std::shared_ptr<KvtMessageMediaData> media() const override { return media_; }

    bool isFailed() const override { return isFailed_; }
    void setIsFailed(bool failed) { isFailed_ = failed; }
    bool useRoundCrop() const override { return useRoundCrop_; }
    void setUseRoundCrop(bool round) { useRoundCrop_ = round; }
    bool isAppeared() const { return isAppeared_; }
    void setIsAppeared(bool appeared) { isAppeared_ = appeared; }
    bool isInlineImage() const override { return isInlineImage_; }
    void setIsInlineImage(bool inlineImage) { isInlineImage_ = inlineImage; }

    // Same class (or a subclass of the receiver's), same kind, equal content, sender, name and instant.
    bool isEqual(const KvtMessage& other) const;
    // The content's hash mixed with the sender's and the date's.
    std::size_t hash() const;
    std::size_t messageHash() const override { return hash(); }
    QString description() const;

    // A fresh message of the receiver's class with the same sender, name, date and content; flags cleared.
    virtual std::shared_ptr<KvtMessage> copy() const;

    QString archiveClassName() const override { return className; }
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override;
    // The message class and the values it stores, on an allow-list; media classes are the caller's.
    static void registerArchiveClasses(foundation::ClassRegistry& registry);
    static foundation::CodingPtr decode(foundation::KeyedUnarchiver& coder);

protected:
    // A subclass answers whether `other` is of its own class, so a plain message never equals it.
    virtual bool isOfReceiverClass(const KvtMessage&) const { return true; }

private:
    QString senderId_;
    QString senderDisplayName_;
    QDateTime date_;
    bool isMediaMessage_ = false;
    std::optional<ui::AttributedString> text_;
    std::shared_ptr<KvtMessageMediaData> media_;
    bool isFailed_ = false;
    bool useRoundCrop_ = false;
    bool isAppeared_ = false;
    bool isInlineImage_ = false;
};

}  // namespace velkaro
