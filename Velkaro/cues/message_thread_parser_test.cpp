/*
 * Feeds short scripts to the parser through a fake host and checks the message records that come
 * out. The largest test is a table in which each case pairs a script with a check on its messages;
 * smaller tests cover the leftover assets, the audio length, camera lines, bubble types, tag
 * cutting, line cutting and row counts. The fake host answers from fixed names and needs no files
 * on disk, so a result depends on the script and the options alone.
 */
#include "Velkaro/cues/message_thread_parser.h"

#include "Velkaro/cues/data_file_text.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <map>

namespace velkaro {
namespace {

const QString user = QStringLiteral("Me");

// An asset folder holding "photo.jpg" and "clip.m4a" ("broken.png" is there but does not decode),
// reaction frames for every key, and a record of the sender pictures asked for.
class FakeHost : public MessageThreadHost {
public:
    // Matches a name with or without its extension, so "photo" and "photo.jpg" both give
    // "/assets/photo.jpg". Any other name gives none, which sends the parser on to try the tag as
    // a reaction.
    std::optional<QString> assetFileNamed(const QString& name) const override {
        for (const QString& file : {QStringLiteral("photo.jpg"), QStringLiteral("clip.m4a"), QStringLiteral("broken.png")}) {
            if (name == file || name == file.section(u'.', 0, 0)) return QStringLiteral("/assets/") + file;
        }
        return std::nullopt;
    }
    std::optional<ui::Image> loadPicture(const QString& path) override {
        // Lets a test have a file that is found but gives no picture.
        if (path.endsWith(QStringLiteral("broken.png"))) return std::nullopt;
        QImage pixels(2, 2, QImage::Format_ARGB32);
        pixels.fill(Qt::red);
        return ui::Image(pixels);
    }
    std::optional<ui::Image> reactionPicture(const QString& type) override {
        static const QStringList words{"exclamation", "heart", "haha", "question", "thumbsdown", "thumbsup"};
        QString word = type;
        // The side suffix and the "to_" prefix are taken off before the lookup, so "to_haha" and
        // "haha_Left" are both known through "haha". A word outside the list gives none, and the
        // parser then drops the line.
        word.remove(QStringLiteral("_Left")).remove(QStringLiteral("to_"));
        if (!words.contains(word)) return std::nullopt;
        return ui::Image(QImage(1, 1, QImage::Format_ARGB32));
    }
    void loadAvatar(const MessageRecord& message) override { avatars << message.name; }
    // Colours pass through unchanged, so tests can compare them with the script's numbers divided
    // by 255.
    ui::Color calibratedColor(const ui::Color& color) const override { return color; }
    QStringList avatars;
};

// The check returns nothing because ASSERT macros need a void function; a failed one leaves only
// its own case, and the loop goes on with the next.
struct ScriptCase {
    const char* name;
    QString script;
    std::function<void(const MessageList&)> check;
};

// The list is returned by value and shares its records, so they stay valid after the parser is
// gone.
MessageList parse(const QString& script, FakeHost& host, MessageThreadOptions options = {.userName = user}) {
    MessageThreadParser parser(host, options, {QStringLiteral("/assets/photo.jpg"), QStringLiteral("/assets/other.png")});
    parser.parseScript(script, QStringLiteral("script.txt"));
    return parser.messages();
}

TEST(MessageThreadParser, ReadsEveryLineFormAsItsCaseSays) {
    const std::vector<ScriptCase> cases{
        {"time header, blank line, message: the blank line consumes the date", "<time>\tToday\n\nAnn\tHi",
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 1u);
             // The blank line has one column and no quotation marks, so it is dropped, but only
             // after the pending date was cleared.
             EXPECT_EQ(m[0]->date, QString());
         }},
        {"time header dates the next message only", "<TIME>\tToday\nAnn\tHi\nAnn\tYo",
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 2u);
             EXPECT_EQ(m[0]->date, "Today");
             EXPECT_EQ(m[1]->date, QString());
         }},
        {"a header with a leading blank is a message", " <time>\tX",
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 1u);
             // The leading blank keeps the first column from being read as a header. Trimming
             // happens later, for the name only.
             EXPECT_EQ(m[0]->name, "<time>");
             EXPECT_EQ(m[0]->contents, "X");
         }},
        {"colour parts with blanks count as 0; two parts change nothing",
         "<sendercolor>\t255, 0, 0\nMe\ta\n<recipientcolor>\t1,2\nAnn\tb",
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 2u);
             ASSERT_TRUE(m[0]->bubbleColor);
             EXPECT_DOUBLE_EQ(m[0]->bubbleColor->red(), 1.0);
             EXPECT_DOUBLE_EQ(m[0]->bubbleColor->green(), 0.0);
             // "1,2" has two parts, so no recipient colour was ever stored.
             EXPECT_FALSE(m[1]->bubbleColor);
         }},
        {"four columns without quotation marks are dropped", "Ann\ta\tb\tc", [](const MessageList& m) { EXPECT_TRUE(m.empty()); }},
        {"trailing empty columns are dropped and the third is the time", "Ann\tHi\t9:41\t\t",
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 1u);
             // The five columns shrink to three once the two empty ones at the end are gone; the
             // third is then the time.
             EXPECT_EQ(m[0]->time, "9:41");
         }},
        {"quoted form with curly quotes", QStringLiteral("\u201CAnn\u201D \u201CHi there\u201D"),
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 1u);
             EXPECT_EQ(m[0]->name, "Ann");
             EXPECT_EQ(m[0]->contents, "Hi there");
         }},
        {"a lone quotation mark drops the line", "\"Ann Hi", [](const MessageList& m) { EXPECT_TRUE(m.empty()); }},
        {"time_only is a message that starts a new run", "Ann\ta\n<time_only>\tMonday\nAnn\tb",
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 3u);
             EXPECT_TRUE(m[1]->dateOnly);
             EXPECT_EQ(m[1]->date, "Monday");
             EXPECT_EQ(m[1]->name, "<time_only>");
             EXPECT_TRUE(m[1]->isIncoming);
             // The date line counts as visible under the name "<time_only>", so Ann follows a
             // different sender and starts again at the top.
             EXPECT_TRUE(m[2]->isTopMessage);
         }},
        {"typing only in tab form; empty quoted content not appended but visible", "Ann\t\n\"Bob\" \"\"\nAnn\tx",
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 2u);
             EXPECT_TRUE(m[0]->isTypingOnly);
             EXPECT_EQ(m[0]->contents, MessageThreadParser::typingPlaceholder);
             // Bob's empty quoted text adds no message but makes Bob the last visible sender,
             // which gives Ann's next message its space.
             EXPECT_TRUE(m[1]->needSpace);
             EXPECT_TRUE(m[1]->isTopMessage);
         }},
        {"status with empty content", "<status>\t",
         [](const MessageList& m) {
             // The empty content becomes the typing placeholder, and that is what lets the status
             // into the list.
             ASSERT_EQ(m.size(), 1u);
             EXPECT_TRUE(m[0]->isStatus);
             EXPECT_FALSE(m[0]->isText);
             EXPECT_TRUE(m[0]->isTypingOnly);
         }},
        {"edit without digits edits the last visible message; a large N stops at the first",
         "Ann\ta\nMe\tb\n<edit>\tB2\n<edit9>\tA2",
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 4u);
             // Two rows exist and no digits mean a count of 1, so the row is 2 - 1 = 1. The second
             // edit asks for 9, more than the two messages there are, and ends at 2 - 2 = 0.
             EXPECT_EQ(m[2]->editIndex, 1);
             EXPECT_FALSE(m[2]->isText);
             EXPECT_EQ(m[3]->editIndex, 0);
         }},
        {"reactions take no row and say which side they are on", "Ann\ta\nMe\t<heart>\nMe\tb\nAnn\t<to_haha>\nAnn\t<haha 2>",
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 5u);
             // The heart lands on Ann's message and gets the suffix; "to_haha" one back lands on
             // the user's "b", row 2 - 1 = 1, and gets none. "haha 2" passes over both earlier
             // reactions and reaches Ann's "a" at row 0.
             EXPECT_EQ(m[1]->reactionType, "heart_Left");
             EXPECT_EQ(m[1]->rowCount(), 0);
             EXPECT_EQ(m[1]->reactionIndex, 0);
             EXPECT_EQ(m[3]->reactionType, "to_haha");
             EXPECT_EQ(m[3]->reactionIndex, 1);
             EXPECT_EQ(m[4]->reactionType, "haha_Left");
             EXPECT_EQ(m[4]->reactionIndex, 0);
         }},
        {"edits and reactions reaching across many lines find the message that many back",
         "Ann\tfirst\nMe\tsecond\nAnn\tthird\nMe\t<heart 3>\n<edit3>\tFIRST\nAnn\t<haha 3>",
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 6u);
             // Three one-row messages are finished by then, so three back gives row 3 - 3 = 0,
             // where Ann's "first" stands.
             EXPECT_EQ(m[3]->reactionType, "heart_Left");
             EXPECT_EQ(m[3]->reactionIndex, 0);
             EXPECT_EQ(m[4]->editIndex, 0);
             // Neither the reaction nor the edit counts: three back is "first" again.
             EXPECT_EQ(m[5]->reactionType, "haha_Left");
             EXPECT_EQ(m[5]->reactionIndex, 0);
         }},
        {"unknown tag and reaction on nothing are dropped", "Ann\t<nothing>\nAnn\ta\nAnn\t<nothing>\nAnn\t<heart 5>",
         [](const MessageList& m) { EXPECT_EQ(m.size(), 1u); }},
        {"camera with a parameter keeps its text", "Me\t<camera,3>\nMe\t<SelfieCamera>",
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 2u);
             EXPECT_TRUE(m[0]->camera);
             EXPECT_DOUBLE_EQ(m[0]->sendDuration, 3);
             EXPECT_TRUE(m[0]->isText);
             // Only a tag without parameters is taken out of the contents, so here the whole tag
             // stays as text.
             EXPECT_EQ(m[0]->contents, "<camera,3>");
             EXPECT_TRUE(m[1]->frontCamera);
         }},
        {"picture with a caption keeps tags of unknown files", "Ann\t<photo.jpg> Hello<x>",
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 1u);
             ASSERT_EQ(m[0]->images.size(), 1u);
             EXPECT_EQ(m[0]->images[0].imageName, "photo.jpg");
             // No file is named "x", so its tag stays in the caption. The picture and the caption
             // take a row each.
             EXPECT_EQ(m[0]->contents, "Hello<x>");
             EXPECT_TRUE(m[0]->isText);
             EXPECT_EQ(m[0]->rowCount(), 2);
         }},
        {"media parameters; a bad number keeps the earlier value", "Me\t<photo,2.5,40,false,x>",
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 1u);
             // The whole tag text names no file, so the part before the first comma is tried and
             // finds the photo. 40 percent becomes 0.4, and "x" is no number, so the waiting time
             // keeps its default of 1.0.
             EXPECT_DOUBLE_EQ(m[0]->sendDuration, 2.5);
             EXPECT_DOUBLE_EQ(m[0]->sendProgress, 0.4);
             EXPECT_FALSE(m[0]->canComplete);
             EXPECT_DOUBLE_EQ(m[0]->waitDurationToComplete, 1.0);
             EXPECT_FALSE(m[0]->isText);
         }},
        {"a picture that does not decode is no picture", "Ann\t<broken>", [](const MessageList& m) { EXPECT_TRUE(m.empty()); }},
        {"inline and link-preview pictures", "<inline>\tphoto.jpg\nAnn\t<LINK> photo </link>",
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 2u);
             // The bare file name gets its angle brackets from the parser. The link form loses its
             // blanks and closing tag first; both end up as ordinary picture tags.
             EXPECT_TRUE(m[0]->isInlineImage);
             EXPECT_EQ(m[0]->name, QString());
             EXPECT_EQ(m[0]->images.size(), 1u);
             EXPECT_TRUE(m[1]->isLinkPreview);
             EXPECT_EQ(m[1]->images.size(), 1u);
         }},
        {"last image", "Me\t<LastImage> look",
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 1u);
             EXPECT_TRUE(m[0]->needsLastImage);
             // The tag is recognised in any case, but the name is kept as written.
             EXPECT_EQ(m[0]->lastImageName, "LastImage");
             EXPECT_EQ(m[0]->contents, "look");
         }},
        {"error marks the last text message; with none it does nothing", "<error>\t1\nMe\ta\n<error>\t2.5",
         [](const MessageList& m) {
             // The first error line finds no message to mark, and neither error line adds one, so
             // only the user's message is left.
             ASSERT_EQ(m.size(), 1u);
             EXPECT_TRUE(m[0]->isError);
             EXPECT_DOUBLE_EQ(m[0]->errorDelay, 2.5);
         }},
        {"escaped line breaks", "Ann\tone\\ntwo\nAnn\t\\n",
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 2u);
             EXPECT_EQ(m[0]->contents, "one\ntwo");
             // A message holding nothing but a line break is turned into a single blank.
             EXPECT_EQ(m[1]->contents, " ");
         }},
        {"audio tag with length, sender and file; a bad length is none", "<audio,12,Ann,clip>\tVoice\n<audio,x>\t",
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 2u);
             EXPECT_TRUE(m[0]->audio);
             EXPECT_EQ(m[0]->audioDuration, 12);
             EXPECT_EQ(m[0]->name, "Ann");
             EXPECT_EQ(m[0]->audioLabel, "Voice");
             EXPECT_EQ(m[0]->audioFile, QStringLiteral("/assets/clip.m4a"));
             // Without a sender field the message falls to the user. "x" is no whole number and
             // gives no length, and the empty label does not make it a typing message.
             EXPECT_EQ(m[1]->name, user);
             EXPECT_FALSE(m[1]->audioDuration);
             EXPECT_FALSE(m[1]->isTypingOnly);
         }},
        {"link spans are underlined and their markers taken out", "Ann\tsee [link]here[/link] now",
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 1u);
             EXPECT_EQ(m[0]->contents, "see here now");
             // In "see here now" the link text starts at index 4; index 0 lies before it and must
             // stay plain.
             EXPECT_EQ(m[0]->attributedContents.attributesAt(4).underlineStyle, ui::UnderlineStyle::Single);
             EXPECT_EQ(m[0]->attributedContents.attributesAt(0).underlineStyle, ui::UnderlineStyle::None);
         }},
        {"HTML after a picture; its image is refused", "Ann\t<photo><html><b>bold</b><img src=\"/etc/passwd\">",
         [](const MessageList& m) {
             ASSERT_EQ(m.size(), 1u);
             // The content column came from a tab, so the quotation marks inside the HTML do not
             // cut the line. Only the picture tag is removed, which leaves "<html>" at the start
             // of the caption, where the parser looks for it.
             EXPECT_EQ(m[0]->attributedContents.string().trimmed(), "bold");
             ASSERT_TRUE(m[0]->attributedContents.attributesAt(0).font);
             EXPECT_EQ(m[0]->attributedContents.attributesAt(0).font->weight(), ui::FontWeight::Bold);
         }},
        {"freetype is the user's with no text", "<freetype>\tignored",
         [](const MessageList& m) {
             // The content is cleared, and a free-type message is the one kind that joins the list
             // with empty contents.
             ASSERT_EQ(m.size(), 1u);
             EXPECT_TRUE(m[0]->isFreeType);
             EXPECT_EQ(m[0]->name, user);
             EXPECT_FALSE(m[0]->isIncoming);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each case keeps recorded avatars from carrying over.
        FakeHost host;
        c.check(parse(c.script, host));
    }
}

TEST(MessageThreadParser, UsedPicturesLeaveTheRemainingAssetsAndSendersGetPictures) {
    FakeHost host;
    MessageThreadParser parser(host, {.userName = user}, {QStringLiteral("/assets/photo.jpg"), QStringLiteral("/assets/other.png")});
    parser.parseScript("Ann\t<photo>\nMe\thi\n<status>\tread", QStringLiteral("script.txt"));
    // The path the host returns must be spelled as in the asset list, since used files are matched
    // by their full text.
    EXPECT_EQ(parser.remainingAssets(), QStringList{QStringLiteral("/assets/other.png")});
    // The status line asks for no sender picture, so two names are recorded for three messages.
    EXPECT_EQ(host.avatars, (QStringList{"Ann", "Me"}));
}

TEST(MessageThreadParser, RealTimeCounterDropsTheAudioLength) {
    FakeHost host;
    const auto m = parse("<audio,12>\tVoice", host, {.userName = user, .realTimeCounter = true});
    ASSERT_EQ(m.size(), 1u);
    // The tag does give 12, but the option clears the length after the fields are read.
    EXPECT_FALSE(m[0]->audioDuration);
}

TEST(EnclosedSubstrings, TagsBetweenOpenerAndFirstCloserTable) {
    struct Case {
        QString text;
        QStringList enclosed;
    };
    const Case cases[] = {
        {"a<b>c<d>e", {"b", "d"}},
        {"a<b", {}},
        {"<>", {""}},
        {"<a<b>", {"b"}},
        {"x>y<z>", {"z"}},
        {"<a>b>c", {"a"}},
        {"no tags", {}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(enclosedSubstrings(c.text, "<", ">"), c.enclosed) << c.text.toStdString();
    // Longer delimiters are searched as written, case and all; an empty opener encloses nothing.
    EXPECT_EQ(enclosedSubstrings("[[One]] and [[two]]", "[[", "]]"), (QStringList{"One", "two"}));
    // The search respects case, so "x" does not find "X" and there is no opener at all.
    EXPECT_EQ(enclosedSubstrings("aXbYc", "x", "Y"), QStringList{});
    EXPECT_EQ(enclosedSubstrings("<a>", "", ">"), QStringList{});
}

TEST(DataFileText, LinesEndAtEveryPlatformSeparator) {
    // "\r\n" ends one line, not two, and the separator at the end adds no empty line after "f".
    EXPECT_EQ(dataFileLines(QStringLiteral("a\nb\r\nc\rd\u2028e\u2029f\n"), QStringLiteral("script.txt")),
              (QStringList{"a", "b", "c", "d", "e", "f"}));
    // An empty line in the middle is kept; the parser needs it, because a blank line uses up a
    // pending date.
    EXPECT_EQ(dataFileLines(QStringLiteral("a\n\nb"), QStringLiteral("script.txt")), (QStringList{"a", "", "b"}));
}

TEST(MessageThreadParser, CameraLines) {
    const std::vector<std::pair<QString, bool>> lines{
        {"Me\t<camera>", true},       {"Me\t<Camera>", true},          {"\"Me\" \"<camera>\"", true},
        {"Me\t<camera>\t9:41", false}, {"Me\t<camera> hi", false},     {"Me\t<selfiecamera>", false},
        {"Me", false},
    };
    // A time makes three columns, which is neither the two-column nor the quoted form, and text
    // after the tag means the content no longer ends with ">".
    for (const auto& [line, expected] : lines) EXPECT_EQ(MessageThreadParser::isCameraLine(line), expected) << line.toStdString();
}

TEST(MessageThreadParser, BubbleTypesFollowTheSendersRuns) {
    FakeHost host;
    auto m = parse("Ann\ta\nAnn\tb\nBob\tc\nMe\td", host);
    MessageThreadParser::assignBubbleTypes(m);
    ASSERT_EQ(m.size(), 4u);
    // Ann's two messages form a run, top 0 and bottom 2. Bob stands alone with 3, and the user's
    // own message is outgoing and keeps -1.
    EXPECT_EQ(m[0]->bubbleType, 0);
    EXPECT_EQ(m[1]->bubbleType, 2);
    EXPECT_EQ(m[2]->bubbleType, 3);
    EXPECT_EQ(m[3]->bubbleType, -1);

    auto dated = parse("Ann\ta\n<time>\tNow\nAnn\tb\nAnn\tc", host);
    MessageThreadParser::assignBubbleTypes(dated);
    ASSERT_EQ(dated.size(), 3u);
    // The date on the second message cuts the run: the first stands alone, the second opens a new
    // run and the third ends it.
    EXPECT_EQ(dated[0]->bubbleType, 3);
    EXPECT_EQ(dated[1]->bubbleType, 0);
    EXPECT_EQ(dated[2]->bubbleType, 2);
}

TEST(MessageRecord, DefaultsAndRows) {
    MessageRecord m;
    EXPECT_TRUE(m.isText);
    EXPECT_EQ(m.bubbleType, -1);
    EXPECT_EQ(m.rowCount(), 1);
    m.addImage(ui::Image(QImage(1, 1, QImage::Format_ARGB32)), "a");
    EXPECT_EQ(m.rowCount(), 2);
    m.isText = false;
    EXPECT_EQ(m.rowCount(), 1);
    // Setting no image still clears the old ones; with isText already false the record takes no
    // row.
    m.setImages(std::nullopt, "b");
    EXPECT_TRUE(m.images.empty());
    EXPECT_EQ(m.rowCount(), 0);
    // An awaited last image counts as content even while the image list is empty.
    m.needsLastImage = true;
    EXPECT_TRUE(m.hasContent());
}

}  // namespace
}  // namespace velkaro
