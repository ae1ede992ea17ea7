/*
 * Turns a conversation script into an ordered list of shared message records, one line at a time.
 * A line is cut at tabs or, failing that, at quotation marks; a date or colour header only stores
 * a value for later lines, while other lines become a record. Tags in the name column choose the
 * kind of message; tags in the content column bring pictures, a camera or a reaction. Lines must
 * come in script order, because edits, reactions, errors and sender changes are worked out from
 * the messages read so far.
 */
#include "Velkaro/cues/message_thread_parser.h"

#include "Velkaro/cues/data_file_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velkaro {

namespace {

const QChar tab = u'\t';
const QString timeHeader = QStringLiteral("<time>");
const QString senderColorHeader = QStringLiteral("<sendercolor>");
const QString recipientColorHeader = QStringLiteral("<recipientcolor>");
const QString timeOnlyHeader = QStringLiteral("<time_only>");
const QString statusTag = QStringLiteral("<status>");
const QString freeTypeTag = QStringLiteral("<freetype>");
// No closing ">" here, because digits may follow the word, as in "<edit3>"; the audio tag is cut
// short likewise for its comma-separated fields.
const QString editTag = QStringLiteral("<edit");
const QString errorTag = QStringLiteral("<error>");
const QString inlineTag = QStringLiteral("<inline>");
const QString audioTag = QStringLiteral("<audio");
const QString linkOpen = QStringLiteral("<link>");
const QString linkClose = QStringLiteral("</link>");
const QString cameraWord = QStringLiteral("camera");
const QString selfieCameraWord = QStringLiteral("selfiecamera");
const QString lastImageWord = QStringLiteral("lastimage");
const QString htmlPrefix = QStringLiteral("<html>");
const QString leftSuffix = QStringLiteral("_Left");
const QString escapedLineBreak = QStringLiteral("\\n");

bool isQuotationMark(QChar c) { return c == u'"' || c == QChar(0x201C) || c == QChar(0x201D); }

// Each mark ends a part and empty parts are kept, so a quoted name and a quoted text, with four
// marks, give five parts: before, name, between, text, after. Callers test for exactly five and
// take parts 1 and 3.
QStringList splitAtQuotationMarks(const QString& line) {
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (!isQuotationMark(line[i])) continue;
        parts << line.mid(start, i - start);
        start = i + 1;
    }
    parts << line.mid(start);
    return parts;
}

// A whole decimal integer: an optional sign and digits, nothing else.
std::optional<qint64> wholeNumber(const QString& text) {
    // The characters are checked first because toLongLong also accepts blanks around a number.
    // Empty text or a lone sign gives none, and so does a value beyond 64 bits.
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    if (i == text.size()) return std::nullopt;
    for (qsizetype j = i; j < text.size(); ++j) {
        if (text[j] < u'0' || text[j] > u'9') return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
}

std::optional<int> wholeInt(const QString& text) {
    const auto value = wholeNumber(text);
    // The range is checked before the cast, so 3000000000 gives none instead of a changed number.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*value);
}

// A finite decimal number with no blanks around it; a value that is not finite would poison timers later.
std::optional<double> decimalNumber(const QString& text) {
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace()) return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Empty pieces are left out, so positions count filled fields only: "audio,,Ann" has Ann at 1, not
// 2.
QStringList nonEmptyPieces(const QString& text, QChar separator) { return text.split(separator, Qt::SkipEmptyParts); }

// The text between the first and last character of a tag.
QString tagInner(const QString& tag) { return tag.size() >= 2 ? tag.mid(1, tag.size() - 2) : QString(); }

QString digitsOf(const QString& text) {
    QString digits;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9') digits.append(c);
    }
    return digits;
}

bool isTag(const QString& text) { return text.startsWith(u'<') && text.contains(u'>'); }

}  // namespace

QStringList enclosedSubstrings(const QString& text, const QString& opener, const QString& closer) {
    QStringList enclosed;
    if (opener.isEmpty()) return enclosed;
    const QStringList pieces = text.split(opener);
    // Piece 0 is the text before the first opener. An opener followed by another one before any
    // closer gives nothing: "<a<b>" splits into "", "a" and "b>", and only "b" is taken.
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const qsizetype close = pieces[i].indexOf(closer);
        if (close >= 0) enclosed << pieces[i].left(close);
    }
    return enclosed;
}

const QString MessageThreadParser::typingPlaceholder = QStringLiteral("\u2026");

// The host is kept by reference and must outlive the parser.
MessageThreadParser::MessageThreadParser(MessageThreadHost& host, MessageThreadOptions options, QStringList remainingAssets)
    : host_(host), options_(std::move(options)), assets_(std::move(remainingAssets)) {}

QStringList MessageThreadParser::remainingAssets() const {
    QStringList remaining;
    for (const QString& asset : assets_) {
        if (!usedAssets_.contains(asset)) remaining << asset;
    }
    return remaining;
}

bool MessageThreadParser::isCameraLine(const QString& line) {
    const QStringList columns = line.split(tab);
    QString content;
    if (columns.size() == 2) {
        content = columns[1];
    } else {
        const QStringList parts = splitAtQuotationMarks(line);
        if (parts.size() != 5) return false;
        content = parts[3];
    }
    // The word must open the tag, so "<camera,3>" passes and "<selfiecamera>" does not.
    return content.startsWith(u'<') && content.endsWith(u'>') && tagInner(content).toLower().startsWith(cameraWord);
}

void MessageThreadParser::assignBubbleTypes(MessageList& messages) {
    for (size_t i = 0; i < messages.size(); ++i) {
        MessageRecord& m = *messages[i];
        if (!m.isIncoming) continue;
        const MessageRecord* previous = i > 0 ? messages[i - 1].get() : nullptr;
        const MessageRecord* next = i + 1 < messages.size() ? messages[i + 1].get() : nullptr;
        const bool afterSame = previous && previous->name == m.name;
        // The run goes on only when the next message has the same name and no date of its own. For
        // Ann, dated Ann, Ann the types are 3, 0 and 2: the first has no undated follower, the
        // second opens a run by its date, the third ends it. Outgoing messages keep the type they
        // had.
        if (next && next->name == m.name && next->date.isEmpty()) {
            m.bubbleType = !afterSame ? 0 : (m.date.isEmpty() ? 1 : 0);
        } else {
            m.bubbleType = afterSame ? 2 : 3;
        }
    }
}

void MessageThreadParser::parseScript(const QString& text, const QString& fileName) {
    for (const QString& line : dataFileLines(text, fileName)) parseThreadLine(line);
}

bool MessageThreadParser::countsBack(const MessageRecord& message) {
    return message.isText || !message.images.empty() || message.needsLastImage;
}

// Finds the message that lies count places back, and the list row for an edit or reaction. The
// current line's messages are walked; earlier ones are looked up by position in countedFinished_.
MessageThreadParser::Walk MessageThreadParser::walkBack(qint64 count) const {
    int total = finishedRows_;
    for (size_t i = lineStart_; i < messages_.size(); ++i) total += messages_[i]->rowCount();
    qint64 counted = 0;
    for (size_t i = messages_.size(); i-- > lineStart_;) {
        if (!countsBack(*messages_[i])) continue;
        if (++counted == count) return {int(total - counted), messages_[i]};
    }
    // Earlier lines are final: their counted messages are indexed, so a tag reaching far back costs no walk.
    const auto finished = qint64(countedFinished_.size());
    // What is left of count after the walk is taken from the end of the index. With three one-row
    // messages finished, nothing counted in this line and a count of 3, both the row and the index
    // entry are 3 - 3 = 0.
    if (count > counted && count - counted <= finished) return {int(total - count), messages_[countedFinished_[finished - (count - counted)]]};
    // A count past the first message, or one of 0 or less, has no target. Reactions are then
    // dropped, but an edit still uses the row: two one-row messages and a count of 9 give 2 - 0 -
    // 2 = 0.
    return {int(total - counted - finished), nullptr};
}

// Edits, statuses, reactions and pictures without a caption have isText false and are passed over.
// A delay that is not a number counts as 0.
void MessageThreadParser::markLastTextFailed(const QString& delay) {
    for (auto it = messages_.rbegin(); it != messages_.rend(); ++it) {
        if (!(*it)->isText) continue;
        (*it)->isError = true;
        (*it)->errorDelay = decimalNumber(delay).value_or(0);
        return;
    }
}

// The caller still holds a shared pointer, so the record outlives its removal and the reference
// stays valid until parseLine returns.
void MessageThreadParser::dropIfLast(const MessageRecord& message) {
    if (!messages_.empty() && messages_.back().get() == &message) messages_.pop_back();
}

void MessageThreadParser::parseThreadLine(const QString& line) {
    // A message's rows are final once its line is read, so earlier lines' rows are summed only once.
    lineStart_ = messages_.size();
    parseLine(line);
    // This has to wait for parseLine to return, since isText and the pictures still change after a
    // message has joined the list.
    for (size_t i = lineStart_; i < messages_.size(); ++i) {
        finishedRows_ += messages_[i]->rowCount();
        if (countsBack(*messages_[i])) countedFinished_.push_back(i);
    }
    lineStart_ = messages_.size();
}

void MessageThreadParser::parseLine(const QString& line) {
    // Trailing empty columns go, but never below two, so a name followed by one tab keeps its
    // empty content column and becomes a typing message.
    QStringList columns = line.split(tab);
    while (columns.size() >= 3 && columns.back().isEmpty()) columns.removeLast();
    // Headers all start with "<"; other lines skip the lower-casing.
    const QString header = columns.front().startsWith(u'<') ? columns.front().toLower() : QString();

    if (header == timeHeader && columns.size() >= 2) {
        pendingDate_ = columns[1];
        return;
    }
    if ((header == senderColorHeader || header == recipientColorHeader) && columns.size() >= 2) {
        // Anything but three parts leaves the earlier colour in force. A part that is not a bare
        // whole number counts as 0, so "255, 128, 0" gives 1, 0, 0 because of the blank before
        // 128.
        const QStringList parts = columns[1].split(u',');
        if (parts.size() != 3) return;
        const auto channel = [&](int i) { return static_cast<double>(wholeNumber(parts[i]).value_or(0)) / 255.0; };
        const ui::Color color = host_.calibratedColor(ui::Color(channel(0), channel(1), channel(2), 1));
        (header == senderColorHeader ? senderColor_ : recipientColor_) = color;
        return;
    }

    auto message = std::make_shared<MessageRecord>();
    MessageRecord& m = *message;
    m.date = pendingDate_;
    if (header == timeOnlyHeader && columns.size() >= 2) {
        m.date = columns[1];
        m.dateOnly = true;
    }
    if (columns.size() == 3) m.time = columns.takeLast();
    // Cleared before the line can be dropped, so a date reaches the very next line only, even if
    // that line is blank.
    pendingDate_.clear();

    if (columns.size() == 2) {
        m.name = columns[0].trimmed();
        m.contents = columns[1];
        // all_of holds for empty text, so an empty column counts as typing too. The placeholder
        // also keeps the contents non-empty, without which the message would not join the list.
        if (std::all_of(columns[1].begin(), columns[1].end(), [](QChar c) { return c == tab || c == u'\n' || c == u' '; })) {
            m.isTypingOnly = true;
            m.contents = typingPlaceholder;
        }
    } else {
        const QStringList parts = splitAtQuotationMarks(line);
        if (parts.size() != 5) return;
        m.name = parts[1];
        m.contents = parts[3];
    }

    if (isTag(m.name)) {
        const QString lowered = m.name.toLower();
        if (lowered.startsWith(statusTag)) {
            m.isStatus = true;
            m.isText = false;
        }
        // The name is lowered afresh at each test because these branches replace it.
        if (m.name.toLower().startsWith(freeTypeTag)) {
            m.isFreeType = true;
            m.isTypingOnly = false;
            m.isText = true;
            m.name = options_.userName;
            m.contents.clear();
        }
        if (m.name.toLower().startsWith(editTag)) {
            m.isEdit = true;
            m.isTypingOnly = false;
            // All digits of the tag form the count; without digits it is 1. The walk must come
            // before the message joins the list, as its isText is still true and it would count
            // itself.
            const qint64 count = wholeNumber(digitsOf(m.name)).value_or(1);
            m.editIndex = walkBack(count).rowIndex;
        }
        if (m.name.toLower().startsWith(errorTag)) {
            markLastTextFailed(m.contents);
            return;
        }
        if (m.name.toLower().startsWith(inlineTag)) {
            m.isInlineImage = true;
            m.name.clear();
            // A bare name is wrapped so that the content tag code looks it up as a file: photo.jpg
            // becomes <photo.jpg>.
            if (!(m.contents.startsWith(u'<') && m.contents.endsWith(u'>'))) m.contents = u'<' + m.contents + u'>';
        }
        if (m.name.startsWith(audioTag)) {
            m.audio = true;
            if (m.isTypingOnly) {
                m.contents = QStringLiteral(" ");
                m.isTypingOnly = false;
            }
            m.audioLabel = m.contents;
            // A blank rather than nothing, since empty contents would keep the message out of the
            // list.
            m.contents = QStringLiteral(" ");
            m.audioDuration.reset();
            // "<audio,12,Ann,clip>" gives audio, 12, Ann and clip: after the word come length,
            // sender and file. Without a sender the message is the user's.
            const QStringList pieces = nonEmptyPieces(tagInner(m.name), u',');
            m.name = options_.userName;
            if (pieces.size() >= 2) m.audioDuration = wholeInt(pieces[1].trimmed());
            if (pieces.size() >= 3) m.name = pieces[2].trimmed();
            if (pieces.size() >= 4) m.audioFile = host_.assetFileNamed(pieces[3].trimmed());
            if (options_.realTimeCounter) m.audioDuration.reset();
        }
    }

    // The record is shared, so the changes below still reach the list. With empty quoted contents
    // it stays out, yet its sender can still become the last visible one.
    if (!m.contents.isEmpty() || m.isFreeType) messages_.push_back(message);

    const bool outgoing = m.name == options_.userName;
    m.isIncoming = !outgoing;
    m.bubbleColor = outgoing ? senderColor_ : recipientColor_;

    if (!m.isStatus) {
        host_.loadAvatar(m);
        m.isText = true;
        const bool senderChanged = lastVisibleSender_ && *lastVisibleSender_ != m.name;
        // The first visible message has no sender before it: if incoming it is a top message, but
        // it needs no space.
        if (m.isIncoming) m.isTopMessage = !lastVisibleSender_ || senderChanged;
        m.needSpace = senderChanged;
    }

    if (m.contents.startsWith(linkOpen, Qt::CaseInsensitive)) {
        // The text inside is put in angle brackets, so "<link> photo </link>" becomes "<photo>"
        // and is loaded like a picture tag.
        QString rest = m.contents.mid(linkOpen.size()).trimmed();
        if (rest.endsWith(linkClose, Qt::CaseInsensitive)) rest = rest.chopped(linkClose.size()).trimmed();
        if (!rest.isEmpty()) {
            m.isLinkPreview = true;
            m.contents = rest.startsWith(u'<') ? rest : u'<' + rest + u'>';
        }
    }

    // A dropped message returns before lastVisibleSender_ is set, so it does not affect the
    // spacing of the next one.
    if (isTag(m.contents) && !applyContentTag(m)) return;
    if (m.isText) applyText(m);
    // Must follow applyText, which fills the edit's styled text. From here a text edit takes no
    // row and later walks do not count it.
    if (m.isEdit) m.isText = false;
    if (m.hasContent()) lastVisibleSender_ = m.name;
}

bool MessageThreadParser::applyContentTag(MessageRecord& m) {
    const QStringList names = enclosedSubstrings(m.contents, QStringLiteral("<"), QStringLiteral(">"));
    const qsizetype close = m.contents.indexOf(u'>');
    const QString firstTag = m.contents.left(close + 1);
    QString text = m.contents.mid(close + 1);
    // Cleared first, so that a reaction takes no row and walkBack does not count the reaction's
    // own message. The camera and caption steps set it again when text is left.
    m.isText = false;

    const QStringList pieces = nonEmptyPieces(tagInner(firstTag), u',');
    const QString tagName = pieces.isEmpty() ? QString() : pieces[0].trimmed();
    if (!m.isStatus) m.sendDuration = options_.defaultSendDuration;
    const auto parameter = [&](int i) { return decimalNumber(pieces[i].trimmed()); };
    if (pieces.size() >= 2) m.sendDuration = parameter(1).value_or(m.sendDuration);
    if (pieces.size() >= 3) {
        if (const auto percent = parameter(2)) m.sendProgress = *percent / 100;
    }
    if (pieces.size() >= 4) m.canComplete = pieces[3] == QStringLiteral("true");
    if (pieces.size() >= 5) m.waitDurationToComplete = parameter(4).value_or(m.waitDurationToComplete);
    m.needsLastImage = false;

    const QString loweredTag = tagName.toLower();
    if (loweredTag == cameraWord || loweredTag == selfieCameraWord) {
        m.camera = true;
        m.frontCamera = loweredTag == selfieCameraWord;
        const QString prefix = u'<' + loweredTag + u'>';
        if (m.contents.startsWith(prefix)) m.contents.remove(0, prefix.size());
        m.isText = !m.contents.isEmpty();
        return true;
    }
    if (loweredTag == lastImageWord) {
        m.needsLastImage = true;
        m.lastImageName = tagName;
    } else {
        bool added = false;
        for (qsizetype i = 0; i < names.size(); ++i) {
            QString entry = names[i];
            auto file = host_.assetFileNamed(entry);
            // The first tag may carry sending parameters after its file name.
            if (!file && i == 0 && pieces.size() > 1) {
                entry = tagName;
                file = host_.assetFileNamed(entry);
            }
            // An unknown name keeps its tag in the text, so "<photo.jpg> Hello<x>" has the caption
            // "Hello<x>".
            if (!file) continue;
            text.remove(u'<' + names[i] + u'>');
            const auto picture = host_.loadPicture(*file);
            usedAssets_.insert(*file);
            if (picture) {
                m.addImage(picture, entry);
                added = true;
            }
        }
        if (!added) {
            // With no picture loaded the tag is tried as a reaction. "heart 3" gives the key heart
            // and the count 3; plain "heart" has no number at its end and counts 1.
            const QStringList words = tagName.split(u' ');
            QString type = words.front().toLower();
            const qint64 count = wholeNumber(words.back()).value_or(1);
            const Walk walk = walkBack(count);
            if (!walk.target) {
                dropIfLast(m);
                return false;
            }
            // The suffix follows the target's sender, not the reacting one: a heart on Ann's
            // message becomes heart_Left.
            if (walk.target->name != options_.userName) type += leftSuffix;
            m.reactionType = type;
            const auto picture = host_.reactionPicture(type);
            if (!picture) {
                dropIfLast(m);
                return false;
            }
            m.reactionIndex = walk.rowIndex;
            m.sendDuration = 0;
            m.reactionImage = picture;
            return true;
        }
    }

    const QString caption = text.trimmed();
    if (m.hasImage()) {
        m.isText = !caption.isEmpty();
        if (m.isText) m.contents = caption;
    }
    return true;
}

void MessageThreadParser::applyText(MessageRecord& m) const {
    m.contents.replace(escapedLineBreak, QStringLiteral("\n"));
    if (m.contents == QStringLiteral("\n")) m.contents = QStringLiteral(" ");
    if (!m.contents.startsWith(htmlPrefix)) {
        applyLinks(m);
        return;
    }
    const double size = options_.messageFontSize;
    ui::AttributedString html = ui::AttributedString::fromHtml(m.contents, ui::Font::systemFont(size));
    html.applyBaseFont(ui::Font::systemFont(size));
    m.attributedContents = html;
}

void MessageThreadParser::applyLinks(MessageRecord& m) const {
    // Set first, so that each early return below leaves unstyled text in place.
    m.attributedContents = ui::AttributedString(m.contents);
    static const QString marker = QStringLiteral("[link]");
    if (!m.contents.contains(marker)) return;
    // A span needs at least one character and no "[" inside; other markers stay in the text as
    // written.
    static const QRegularExpression span(QStringLiteral("\\[link\\][^\\[]+\\[/link\\]"));
    static const qsizetype openSize = marker.size();
    static const qsizetype closeSize = QStringLiteral("[/link]").size();
    auto matches = span.globalMatch(m.contents);
    if (!matches.hasNext()) return;
    const ui::Color linkColor = host_.calibratedColor(m.isIncoming ? ui::Color::systemBlue() : ui::Color::whiteColor());
    ui::TextAttributes link;
    link.underlineStyle = ui::UnderlineStyle::Single;
    link.underlineColor = linkColor;
    link.foregroundColor = linkColor;
    QString plain;
    ui::AttributedString styled;
    qsizetype copied = 0;
    // Match offsets refer to the unchanged contents, so these are replaced only after the loop. In
    // "see [link]here[/link] now" the match runs from 4 to 21; its 17 characters less 6 and 7 for
    // the markers leave "here". Both results grow by the same pieces and so hold the same
    // characters.
    while (matches.hasNext()) {
        const auto match = matches.next();
        const QString before = m.contents.mid(copied, match.capturedStart() - copied);
        const QString inner = match.captured().mid(openSize, match.capturedLength() - openSize - closeSize);
        plain += before + inner;
        styled.append(before);
        styled.append(inner, link);
        copied = match.capturedEnd();
    }
    const QString after = m.contents.mid(copied);
    plain += after;
    styled.append(after);
    m.contents = plain;
    m.attributedContents = styled;
}

}  // namespace velkaro
