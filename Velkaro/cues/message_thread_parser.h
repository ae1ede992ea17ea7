#pragma once

#include "Velkaro/cues/message_record.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace velkaro {

using MessageList = std::vector<std::shared_ptr<MessageRecord>>;

// Every text between an opener and the first closer after it, in order; the text before the first
// opener is never looked at. The script's tags are read with "<" and ">".
QStringList enclosedSubstrings(const QString& text, const QString& opener, const QString& closer);

// What the script parser asks of the cue it fills: files of the cue's asset folder, pictures,
// reaction frames, sender pictures and the player's colour calibration.
class MessageThreadHost {
public:
    virtual ~MessageThreadHost() = default;
    // The path of the asset folder's file named name (with or without its extension), only when it lies
    // inside the folder; none without a folder.
    virtual std::optional<QString> assetFileNamed(const QString& name) const = 0;
    // The calibrated picture of an asset file; none when it cannot be read or decoded.
    virtual std::optional<ui::Image> loadPicture(const QString& path) = 0;
    // The calibrated, animated reaction picture of a reaction key; none when the look has no such key.
    virtual std::optional<ui::Image> reactionPicture(const QString& reactionType) = 0;
    // Fills the sender picture of the message's sender and the toolbar picture.
    virtual void loadAvatar(const MessageRecord& message) = 0;
    virtual ui::Color calibratedColor(const ui::Color& color) const = 0;
};

// The cue's values the parse reads.
struct MessageThreadOptions {
    QString userName;
    double defaultSendDuration = 5;
    bool realTimeCounter = false;
    double messageFontSize = 18;
};

// Reads a Messages conversation script line by line into messages. Header lines change the state used by
// later lines; lines it cannot use are dropped without a trace.
class MessageThreadParser {
public:
    // The text of a typing-only line, whose content column is empty.
    static const QString typingPlaceholder;

    // remainingAssets: the asset files no message has used yet; used pictures are taken out.
    MessageThreadParser(MessageThreadHost& host, MessageThreadOptions options, QStringList remainingAssets = {});

    void parseThreadLine(const QString& line);
    // fileName names the script in the line said when its lines are cut.
    void parseScript(const QString& text, const QString& fileName);

    MessageList& messages() { return messages_; }
    QStringList remainingAssets() const;

    // Whether a script line shows the live rear camera.
    static bool isCameraLine(const QString& line);
    // Places each incoming message in its sender's run: 0 top, 1 middle, 2 bottom, 3 single.
    static void assignBubbleTypes(MessageList& messages);

private:
    struct Walk {
        int rowIndex;
        std::shared_ptr<MessageRecord> target;
    };
    void parseLine(const QString& line);
    Walk walkBack(qint64 count) const;
    // Whether a reaction or an edit counting back lines counts the message.
    static bool countsBack(const MessageRecord& message);
    // The content tag; false when the line is dropped.
    bool applyContentTag(MessageRecord& message);
    void applyText(MessageRecord& message) const;
    void applyLinks(MessageRecord& message) const;
    void markLastTextFailed(const QString& delay);
    void dropIfLast(const MessageRecord& message);

    MessageThreadHost& host_;
    MessageThreadOptions options_;
    QStringList assets_;
    // Set apart, not removed: a script may use thousands of assets.
    std::unordered_set<QString> usedAssets_;
    MessageList messages_;
    QString pendingDate_;
    std::optional<ui::Color> senderColor_;
    std::optional<ui::Color> recipientColor_;
    std::optional<QString> lastVisibleSender_;
    int finishedRows_ = 0;
    size_t lineStart_ = 0;
    // The messages of finished lines that count back, in order.
    std::vector<size_t> countedFinished_;
};

}  // namespace velkaro
