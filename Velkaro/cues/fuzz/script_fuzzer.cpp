// Feeds arbitrary bytes to the message-thread script parser as a script's text, with an asset folder of
// two pictures and reaction frames for every key; every row index a message points at must be one the
// conversation has, and no typing-only message may be empty. Every line of the same text also goes
// through the alert-button, area-list and notification line parsers, the contact-list and
// conversation-list row parsers, and the initials drawn for a contact without a picture. The same bytes
// are read as a data file's lines too, both ways lines end: within the bounds, no line end left inside a
// line, and valid UTF-8 read as the text reader reads it.

#include "Velkaro/cues/contact_initials.h"
#include "Velkaro/cues/data_file_text.h"
#include "Velkaro/cues/message_thread_parser.h"
#include "Velkaro/cues/overlay_data_lines.h"
#include "Velkaro/cues/recents_cue.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class FuzzHost : public velkaro::MessageThreadHost {
public:
    std::optional<QString> assetFileNamed(const QString& name) const override {
        if (name == QStringLiteral("a") || name == QStringLiteral("a.png")) return QStringLiteral("/a.png");
        if (name == QStringLiteral("b") || name == QStringLiteral("b.gif")) return QStringLiteral("/b.gif");
        return std::nullopt;
    }
    std::optional<ui::Image> loadPicture(const QString& path) override {
        if (path.endsWith(QStringLiteral(".gif"))) return std::nullopt;
        return picture;
    }
    std::optional<ui::Image> reactionPicture(const QString& type) override {
        return type.contains(QStringLiteral("heart")) ? std::optional(picture) : std::nullopt;
    }
    void loadAvatar(const velkaro::MessageRecord&) override {}
    ui::Color calibratedColor(const ui::Color& color) const override { return color; }

    ui::Image picture{QImage(1, 1, QImage::Format_ARGB32)};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzHost host;
    velkaro::MessageThreadParser parser(host, {.userName = QStringLiteral("Me")}, {QStringLiteral("/a.png")});
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    parser.parseScript(text, QStringLiteral("fuzz input"));
    int rows = 0;
    for (const auto& message : parser.messages()) {
        if (message->editIndex < -1 || message->editIndex > rows) std::abort();
        if (message->reactionIndex < -1 || message->reactionIndex >= std::max(rows, 1)) std::abort();
        if (message->isTypingOnly && message->contents.isEmpty()) std::abort();
        rows += message->rowCount();
    }
    const QStringList lines = velkaro::dataFileLines(text, QStringLiteral("fuzz input"));
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const QStringList fileLines = velkaro::dataFileLines(bytes, QStringLiteral("fuzz input"));
    const QStringList tableLines = velkaro::dataFileLines(bytes, QStringLiteral("fuzz input"), velkaro::LineEnds::table);
    if (tableLines.size() < fileLines.size()) std::abort();
    for (const QStringList& read : {fileLines, tableLines}) {
        if (read.size() > velkaro::maximumDataFileLines) std::abort();
        for (const QString& line : read) {
            if (line.size() > velkaro::maximumShownTextLength || line.contains(u'\n') || line.contains(u'\r') ||
                line.contains(QChar(0x2028)) || line.contains(QChar(0x2029)))
                std::abort();
        }
    }
    for (const QString& line : tableLines) {
        if (line.contains(QChar(0x85))) std::abort();
    }
    if (bytes.isValidUtf8() && fileLines != lines) std::abort();
    const velkaro::AssetLookup assets = [](const QString& name) { return host.assetFileNamed(name); };
    if (velkaro::AlertButtonLine::parseFile(text, QStringLiteral("fuzz input")).size() != static_cast<size_t>(lines.size())) std::abort();
    for (const QString& line : lines) {
        const auto area = velkaro::AreaListLine::parse(line);
        if (area && area->imageName.contains(u'\t')) std::abort();
        const auto notification = velkaro::NotificationLine::parse(line);
        if (notification && line.count(u'\t') < 3) std::abort();
        if (const auto contact = velkaro::parseRecentsLine(line, assets)) {
            if (line.count(u'\t') < 1 || contact->name.contains(u'\t')) std::abort();
            // Whole characters of the name only: never half of a surrogate pair.
            const QString initials = velkaro::contactInitials(contact->name);
            if (initials.size() > contact->name.size() || (!initials.isEmpty() && initials.back().isHighSurrogate())) std::abort();
        }
        const auto thread = velkaro::parseMessageThreadsLine(line, assets);
        if (thread && line.count(u'\t') < 2) std::abort();
    }
    return 0;
}
