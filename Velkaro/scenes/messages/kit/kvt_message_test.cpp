/*
 * Checks message equality, hashing, copying and archiving, using fake media with a number as its
 * content. Small builders produce messages that differ from a common default in one respect, and
 * tables run the same checks over many pairs. Archive tests go through roundTrip, which encodes a
 * message and decodes it with a registry that knows the message classes and the archivable fake.
 */
#include "Velkaro/scenes/messages/kit/kvt_message.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Media compared by its content number; archivable only when asked to be.
class FakeMedia : public KvtMessageMediaData {
public:
    explicit FakeMedia(int content) : content(content) {}
    std::shared_ptr<ui::View> mediaView() override { return nullptr; }
    std::shared_ptr<ui::View> mediaView2() override { return nullptr; }
    ui::Size mediaViewDisplaySize() const override { return {210, 150}; }
    std::shared_ptr<ui::View> mediaPlaceholderView() override { return nullptr; }
    // Derived from content alone, so fakes that compare equal also hash equal: content 1 gives
    // 7919 and content 2 gives 15838.
    std::size_t mediaHash() const override { return std::size_t(content) * 7919; }
    bool isEqualToMedia(const KvtMessageMediaData& other) const override {
        // Media of another type casts to null and is unequal. An ArchivableMedia passes the cast,
        // so it can equal a plain FakeMedia with the same number.
        const auto* fake = dynamic_cast<const FakeMedia*>(&other);
        return fake && fake->content == content;
    }
    int content;
};

// Adding the Coding base is the whole difference: KvtMessage::encodeWithCoder finds it by a
// dynamic cast and then stores the media.
class ArchivableMedia : public FakeMedia, public foundation::Coding {
public:
    using FakeMedia::FakeMedia;
    // Must match the name given to registryWithMedia, which maps it back to a decoder.
    QString archiveClassName() const override { return QStringLiteral("ArchivableMedia"); }
    void encodeWithCoder(foundation::KeyedArchiver& coder) const override { coder.encodeInt64(QStringLiteral("content"), content); }
};

// A fixed UTC instant, so messages built at different moments still have equal dates.
const QDateTime noon(QDate(2026, 3, 14), QTime(12, 0), Qt::UTC);

ui::AttributedString hello(const ui::Font& font = ui::Font::systemFont(17)) {
    ui::TextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = ui::Color(0.1, 0.2, 0.3, 1);
    return ui::AttributedString(QStringLiteral("Hello"), attributes);
}

// The defaults let a table row change one field and leave the rest equal.
std::shared_ptr<KvtMessage> textMessage(const ui::AttributedString& text = hello(), const QString& sender = QStringLiteral("me"),
                                        const QString& name = QStringLiteral("Me"), const QDateTime& date = noon) {
    return std::make_shared<KvtMessage>(sender, name, date, text);
}

std::shared_ptr<KvtMessage> mediaMessage(int content, const QDateTime& date = noon) {
    return std::make_shared<KvtMessage>(QStringLiteral("me"), QStringLiteral("Me"), date, std::make_shared<FakeMedia>(content));
}

TEST(KvtMessageTest, MediaMessageHasNoTextAndNoFlags) {
    const auto message = KvtMessage::messageWithSenderId(QStringLiteral("me"), QStringLiteral("Me"), std::make_shared<FakeMedia>(1));
    EXPECT_TRUE(message->isMediaMessage());
    EXPECT_FALSE(message->text().has_value());
    EXPECT_NE(message->media(), nullptr);
    EXPECT_FALSE(message->isFailed() || message->useRoundCrop() || message->isAppeared() || message->isInlineImage());
}

TEST(KvtMessageTest, EqualityTable) {
    // Sets three flags on an otherwise default message, so the row comparing it proves that flags
    // do not count.
    const auto failedInline = [] {
        auto message = textMessage();
        message->setIsFailed(true);
        message->setIsInlineImage(true);
        message->setUseRoundCrop(true);
        return message;
    };
    struct Case {
        const char* name;
        std::shared_ptr<KvtMessage> a, b;
        bool equal;
    };
    // In the zone row, noon UTC is written as 13:00 at an offset of 3600 seconds. It is the same
    // instant, so both equality and hash must agree.
    const Case cases[] = {
        {"same fields", textMessage(), textMessage(), true},
        {"flags differ", textMessage(), failedInline(), true},
        {"same instant in another zone", textMessage(), textMessage(hello(), "me", "Me", noon.toOffsetFromUtc(3600)), true},
        {"text against media", textMessage(), mediaMessage(1), false},
        {"same characters, other font", textMessage(), textMessage(hello(ui::Font::boldSystemFont(17))), false},
        {"other sender", textMessage(), textMessage(hello(), "you"), false},
        {"other display name", textMessage(), textMessage(hello(), "me", "Myself"), false},
        {"other date", textMessage(), textMessage(hello(), "me", "Me", noon.addSecs(1)), false},
        {"equal media", mediaMessage(1), mediaMessage(1), true},
        {"other media", mediaMessage(1), mediaMessage(2), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a->isEqual(*c.b), c.equal);
        EXPECT_EQ(c.b->isEqual(*c.a), c.equal);
        // Hashes are compared for equal pairs only, because unequal messages may collide. The rows
        // with another font and another display name do so, as neither enters the hash.
        if (c.equal) { EXPECT_EQ(c.a->hash(), c.b->hash()); }
    }
}

TEST(KvtMessageTest, SubclassReceiverRefusesPlainMessage) {
    class Subclassed : public KvtMessage {
    public:
        using KvtMessage::KvtMessage;

    protected:
        // The cast fails for a plain KvtMessage, and the null pointer converts to false.
        bool isOfReceiverClass(const KvtMessage& other) const override { return dynamic_cast<const Subclassed*>(&other); }
    };
    const auto plain = textMessage();
    const Subclassed sub(QStringLiteral("me"), QStringLiteral("Me"), noon, hello());
    // The two directions differ on purpose: the subclass refuses the plain message, while the
    // plain message accepts the subclass.
    EXPECT_FALSE(sub.isEqual(*plain));
    EXPECT_TRUE(plain->isEqual(sub));
}

TEST(KvtMessageTest, CopyKeepsContentAndClearsFlags) {
    for (auto message : {textMessage(), mediaMessage(3)}) {
        // Every flag is set first, so that finding them all false in the copy means something.
        message->setIsFailed(true);
        message->setIsInlineImage(true);
        message->setIsAppeared(true);
        message->setUseRoundCrop(true);
        const auto copy = message->copy();
        EXPECT_NE(copy.get(), message.get());
        EXPECT_TRUE(copy->isEqual(*message));
        // Pointer equality shows that the media is shared. For the text message both sides are
        // null.
        EXPECT_EQ(copy->media(), message->media());
        EXPECT_FALSE(copy->isFailed() || copy->isInlineImage() || copy->isAppeared() || copy->useRoundCrop());
    }
}

foundation::ClassRegistry registryWithMedia() {
    foundation::ClassRegistry registry;
    KvtMessage::registerArchiveClasses(registry);
    // Reads the same "content" key that ArchivableMedia writes.
    registry.registerClass(QStringLiteral("ArchivableMedia"), [](foundation::KeyedUnarchiver& coder) -> foundation::CodingPtr {
        return std::make_shared<ArchivableMedia>(int(coder.decodeInt64(QStringLiteral("content"))));
    });
    return registry;
}

std::shared_ptr<KvtMessage> roundTrip(const std::shared_ptr<KvtMessage>& message) {
    const auto registry = registryWithMedia();
    auto decoded = foundation::KeyedUnarchiver::unarchive(foundation::KeyedArchiver::archivedData(message), registry);
    // EXPECT is used because a fatal ASSERT cannot appear in a function that returns a value.
    // Failure gives null instead, which callers check before using the result.
    EXPECT_TRUE(decoded.has_value()) << (decoded ? QString() : decoded.error().message).toStdString();
    return decoded ? std::dynamic_pointer_cast<KvtMessage>(*decoded) : nullptr;
}

TEST(KvtMessageTest, ArchiveRoundTripTable) {
    // The text becomes "Hello there" in two runs of 5 and 6 characters, with the link, kern and
    // underline on the second. Calling value() throws if the named font is not available.
    ui::AttributedString styled = hello(ui::Font::named(QStringLiteral("HelveticaNeue-Light"), 15).value());
    ui::TextAttributes link;
    link.link = QStringLiteral("https://example.com");
    link.kern = 1.5;
    link.underlineStyle = ui::UnderlineStyle::Single;
    styled.append(QStringLiteral(" there"), link);
    // The extra 250 ms checks that fractions of a second survive being stored as a double.
    const auto archivableMedia = std::make_shared<KvtMessage>(QStringLiteral("you"), QStringLiteral("You"),
                                                              noon.addMSecs(250), std::make_shared<ArchivableMedia>(9));
    struct Case {
        const char* name;
        std::shared_ptr<KvtMessage> message;
    };
    // The empty text has to come back as present but empty, since decode refuses a text message
    // whose text is absent.
    const Case cases[] = {
        {"plain text", textMessage()},
        {"two styled runs", textMessage(styled, QStringLiteral("you"), QStringLiteral("You"))},
        {"empty text", textMessage(ui::AttributedString())},
        {"archivable media", archivableMedia},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set on the original so that the check for a cleared flag below shows it was not
        // archived.
        c.message->setIsFailed(true);
        const auto restored = roundTrip(c.message);
        ASSERT_NE(restored, nullptr);
        EXPECT_TRUE(restored->isEqual(*c.message)) << restored->description().toStdString();
        EXPECT_EQ(restored->text(), c.message->text());
        EXPECT_FALSE(restored->isFailed());
    }
}

TEST(KvtMessageTest, MediaThatCannotArchiveIsLeftOut) {
    // FakeMedia lacks the Coding base, so nothing is written under the media key, yet the message
    // keeps its kind.
    const auto restored = roundTrip(mediaMessage(4));
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(restored->isMediaMessage());
    EXPECT_EQ(restored->media(), nullptr);
    EXPECT_EQ(restored->senderId(), QStringLiteral("me"));
    EXPECT_EQ(restored->date(), noon);
}

TEST(KvtMessageTest, ArchiveWithoutDateIsRefused) {
    class Dateless : public foundation::Coding {
    public:
        // Borrowing the message's class name makes the registry hand this record to
        // KvtMessage::decode. Sender and name are both present, so the missing date is what stops
        // it first.
        QString archiveClassName() const override { return KvtMessage::className; }
        void encodeWithCoder(foundation::KeyedArchiver& coder) const override {
            coder.encodeString(QStringLiteral("senderId"), QStringLiteral("me"));
            coder.encodeString(QStringLiteral("senderDisplayName"), QStringLiteral("Me"));
        }
    };
    const auto registry = registryWithMedia();
    EXPECT_FALSE(foundation::KeyedUnarchiver::unarchive(foundation::KeyedArchiver::archivedData(std::make_shared<Dateless>()), registry));
}

}  // namespace
}  // namespace velkaro
