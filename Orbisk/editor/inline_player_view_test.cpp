#include "Orbisk/editor/inline_player_view.h"

#include "Orbisk/editor/editor_test_support.h"
#include "Orbisk/editor/inline_protocol.h"
#include "Orbisk/editor/preview_pane.h"
#include "testsupport/temp_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace orbisk::editor {
namespace {

using namespace inline_protocol;
using testing::waitUntil;

TEST(InlineProtocolTest, ChildLinesAreFoundAfterNoiseAndMalformedOnesIgnored) {
    // The kind is the index of the alternative that parseChildLine returns, so the order of the
    // types in that variant matters here. 4294967295 is the largest 32-bit context number and is
    // taken; one more is ignored.
    const struct {
        const char* line;
        int kind;  // 0 ignored, 1 context, 2 size
        double first;
    } cases[] = {
        {"abcVK_INLINE_SIZE 440.0 956.0 62.83", 2, 440.0},
        {"VK_INLINE_SIZE   440.0   956.0  62.83", 2, 440.0},
        {"VK_INLINE_SIZE 440.0 956.0", 0, 0},
        {"VK_INLINE_SIZE 440.0 x 62.83", 0, 0},
        {"VK_INLINE_SIZE nan 956.0 62.83", 0, 0},
        {"VK_INLINE_CONTEXT 4294967295", 1, 4294967295.0},
        {"junk VK_INLINE_CONTEXT 17", 1, 17},
        {"VK_INLINE_CONTEXT 4294967296", 0, 0},
        {"VK_INLINE_CONTEXT -5", 0, 0},
        {"VK_INLINE_CONTEXT +5", 0, 0},
        {"VK_INLINE_CONTEXT 1 2", 0, 0},
        {"VK_INLINE_ERROR no window context", 0, 0},
        {"vk_inline_context 5", 0, 0},
    };
    for (const auto& c : cases) {
        const auto parsed = parseChildLine(QString::fromLatin1(c.line));
        EXPECT_EQ(int(parsed.index()), c.kind) << c.line;
        if (const auto* context = std::get_if<ContextLine>(&parsed)) {
            // A double holds each 32-bit number exactly, so the comparison loses nothing.
            EXPECT_EQ(double(context->context), c.first) << c.line;
        }
        if (const auto* size = std::get_if<SizeLine>(&parsed)) {
            EXPECT_EQ(size->width, c.first);
            EXPECT_EQ(size->height, 956.0);
            EXPECT_EQ(size->cornerRadius, 62.83);
        }
    }
}

TEST(InlineProtocolTest, LinesSplitOverReadsAreTakenWholeAndInvalidBytesReplaced) {
    QByteArray buffer("VK_INLINE_SIZE 44");
    EXPECT_TRUE(takeLines(buffer).empty());
    buffer.append("0.0 956.0 62.83\nsecond\nthi");
    const auto lines = takeLines(buffer);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], QStringLiteral("VK_INLINE_SIZE 440.0 956.0 62.83"));
    EXPECT_EQ(lines[1], QStringLiteral("second"));
    // The tail without a line break stays in the buffer for the next read.
    EXPECT_EQ(buffer, QByteArray("thi"));
    // The literal is split because "\xffb" would be read as one longer hex escape.
    buffer = QByteArray("a\xff" "b\n");
    EXPECT_EQ(takeLines(buffer).front(), QStringLiteral("a\uFFFDb"));
}

TEST(InlineProtocolTest, GeometryMouseAndKeyLinesFollowTheExamples) {
    const QSizeF view(440, 478);
    const QSizeF content(440, 956);
    // The height decides: 478 / 956 is 0.5. The width then takes 220 of 440, and the 220 left over
    // is shared by both sides, giving x 110.
    const auto fitted = fit(view, content);
    EXPECT_EQ(fitted.scale, 0.5);
    EXPECT_EQ(fitted.origin, QPointF(110, 0));
    // Taking off the origin and dividing by the scale gives (220 - 110) / 0.5 = 220 and 239 / 0.5
    // = 478.
    EXPECT_EQ(mouseLine(QStringLiteral("down"), childPoint({220, 239}, view, content)), QStringLiteral("mouse down 220.0 478.0"));
    // Points beside the screen are not clamped: (0 - 110) / 0.5 is -220.
    EXPECT_EQ(mouseLine(QStringLiteral("down"), childPoint({0, 0}, view, content)), QStringLiteral("mouse down -220.0 0.0"));
    // The centre of the view is (220, 239), so the point becomes 100 - 220 = -120 and 50 - 239 =
    // -189.
    EXPECT_EQ(childPoint({100, 50}, view, QSizeF(0, 0)), QPointF(-120, -189)) << "before the size is known: scale 1, origin at the centre";
    EXPECT_EQ(formatNumber(-3.25), QStringLiteral("-3.25"));
    EXPECT_EQ(formatNumber(0.1), QStringLiteral("0.1"));

    // DQ== is the base64 of a carriage return. The two zeros are the modifier flags and the repeat
    // mark.
    EXPECT_EQ(keyDownLine(macKeyCode(Qt::Key_Return), 0, false, QStringLiteral("\r"), QStringLiteral("\r")),
              QStringLiteral("key down 36 0 0 DQ== DQ=="));
    // 1179648 is 1048576 + 131072, the bits of both modifiers together. An empty text is sent as a
    // dash, which keeps the number of fields the same.
    EXPECT_EQ(keyDownLine(macKeyCode(Qt::Key_Left), macModifierFlags(Qt::ShiftModifier | Qt::MetaModifier), true, {}, {}),
              QStringLiteral("key down 123 1179648 1 - -"));
    const struct {
        int key;
        int code;
    } keys[] = {{Qt::Key_Right, 124}, {Qt::Key_Down, 125}, {Qt::Key_Up, 126}, {Qt::Key_Escape, 53}, {Qt::Key_Enter, 76}, {Qt::Key_A, 0}, {Qt::Key_D, 2}};
    for (const auto& k : keys) EXPECT_EQ(macKeyCode(k.key), k.code) << k.key;
}

TEST(InlineProtocolTest, ChildEnvironmentDropsLoaderVariablesAndNamesTheHostMode) {
    QProcessEnvironment own;
    own.insert(QStringLiteral("HOME"), QStringLiteral("/home/a"));
    own.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral("x.so"));
    own.insert(QStringLiteral("DYLD_INSERT_LIBRARIES"), QStringLiteral("y"));
    own.insert(QStringLiteral("VK_INLINE_HOST"), QStringLiteral("0"));
    const auto child = childEnvironment(own);
    EXPECT_EQ(child.value(QStringLiteral("HOME")), QStringLiteral("/home/a"));
    EXPECT_FALSE(child.contains(QStringLiteral("LD_PRELOAD")));
    EXPECT_FALSE(child.contains(QStringLiteral("DYLD_INSERT_LIBRARIES")));
    // The value "0" set above is replaced, not kept.
    EXPECT_EQ(child.value(QStringLiteral("VK_INLINE_HOST")), QStringLiteral("1"));
}

// The preview against a stand-in child that logs what it is sent.
class PreviewTest : public ::testing::Test {
protected:
    // launchPlayer reads the environment at each launch, so a test can still set FAKE_CHILD_MODE
    // after this, as long as it does so before pressing Play. A mode left over from elsewhere is
    // cleared.
    void SetUp() override {
        qputenv("VELKARO_PATH", FAKE_INLINE_CHILD);
        qputenv("FAKE_CHILD_LOG", QFile::encodeName(folder.filePath(QStringLiteral("child.log"))));
        qputenv("FAKE_CHILD_CONTEXT", "4242");
        qunsetenv("FAKE_CHILD_MODE");
    }
    void TearDown() override {
        for (const char* name : {"VELKARO_PATH", "FAKE_CHILD_LOG", "FAKE_CHILD_CONTEXT", "FAKE_CHILD_MODE"}) qunsetenv(name);
    }
    // A log that does not exist yet reads as empty, so waiting may begin before the child has
    // started.
    QStringList log() const {
        QFile file(folder.filePath(QStringLiteral("child.log")));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    bool logHas(const QString& line) {
        return waitUntil([&] { return log().contains(line); });
    }
    PreviewViewController& preview() { return *fixture.window->preview(); }

    // Declared before the window so that it is destroyed after it; the log's folder outlives the
    // view that runs the child.
    testsupport::TempFolder folder;
    testing::WindowFixture fixture;
};

TEST_F(PreviewTest, PlayStartsOneChildThatGetsEveryScenePressAndShowsItsFrames) {
    EXPECT_TRUE(preview().isIdle());
    QTest::mouseClick(preview().playButton(), Qt::LeftButton);
    auto* view = preview().player();
    ASSERT_TRUE(view);
    EXPECT_TRUE(logHas(QStringLiteral("started host=1 loader=0")));
    // The child logs the size of the decoded scene: the ten bytes of "QRV4 scene" give "scene 10
    // QRV4".
    const QString sceneLine = QStringLiteral("scene %1 QRV4").arg(fixture.shell->exportBytes.size());
    EXPECT_TRUE(logHas(sceneLine));
    EXPECT_TRUE(fixture.shell->exports.front().endsWith(QStringLiteral("/orbisk/Untitled Scene.vkoscene")));

    // Split reads, noise before the marker, a later second context (ignored).
    ASSERT_TRUE(waitUntil([&] { return view->contentSize() == QSizeF(440, 956); }));
    EXPECT_EQ(view->context(), 4242u);
    EXPECT_EQ(view->cornerRadius(), 62.83);
    // The size line and the first frame come by different ways, so each has its own wait.
    ASSERT_TRUE(waitUntil([&] { return view->hasFrame(); }));
    EXPECT_EQ(view->frame().pixel(10, 10), qRgb(200, 30, 30));

    QTest::mouseClick(preview().playButton(), Qt::LeftButton);
    EXPECT_EQ(preview().player(), view) << "a running child gets the new scene";
    // Counting the lines, and not just looking for one, proves that the second press sent the
    // scene again.
    ASSERT_TRUE(waitUntil([&] { return log().count(sceneLine) == 2; }));
    // The colour changes from red to blue, which shows that the view goes on taking frames after
    // the first.
    ASSERT_TRUE(waitUntil([&] { return view->frame().pixel(10, 10) == qRgb(30, 30, 200); }));

    // Worked out from the view's real size, as the layout decides how large the view is.
    const QPointF child = childPoint({220, 239}, view->size(), view->contentSize());
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(220, 239));
    EXPECT_TRUE(logHas(mouseLine(QStringLiteral("down"), child)));
    EXPECT_TRUE(logHas(mouseLine(QStringLiteral("up"), child)));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_TRUE(logHas(QStringLiteral("key down 36 0 0 DQ== DQ==")));

    // The child ends: the pane goes back to idle, and the next press starts a new child. The old view
    // may be freed and its address reused by the new one, so the children are told apart by process.
    const qint64 firstChild = view->processId();
    ::kill(pid_t(firstChild), SIGTERM);
    // The pane learns of the end through the process's signal and a queued call, so it turns idle
    // only while events are being run.
    ASSERT_TRUE(waitUntil([&] { return preview().isIdle(); }));
    QTest::mouseClick(preview().playButton(), Qt::LeftButton);
    ASSERT_TRUE(preview().player());
    ASSERT_TRUE(waitUntil([&] { return log().count(QStringLiteral("started host=1 loader=0")) == 2; }));
    // QProcess gives 0 when no process is running, and 0 would pass the next check by itself.
    EXPECT_NE(preview().player()->processId(), 0);
    EXPECT_NE(preview().player()->processId(), firstChild);
}

TEST_F(PreviewTest, MalformedChildLinesChangeNothing) {
    // Must come before the press, since the child gets its environment when it starts.
    qputenv("FAKE_CHILD_MODE", "noisy");
    QTest::mouseClick(preview().playButton(), Qt::LeftButton);
    auto* view = preview().player();
    ASSERT_TRUE(view);
    ASSERT_TRUE(waitUntil([&] { return view->context().has_value(); }));
    EXPECT_EQ(view->context(), 4242u) << "only the well-formed context counts";
    // Context and size are separate lines and may arrive in separate reads, so having the first
    // does not mean having the second.
    ASSERT_TRUE(waitUntil([&] { return !view->contentSize().isEmpty(); }));
    EXPECT_EQ(view->contentSize(), QSizeF(440, 956));
}

TEST_F(PreviewTest, AChildDyingDuringAHugeSceneLineLeavesTheEditorRunningAndIdle) {
    qputenv("FAKE_CHILD_MODE", "die-on-input");
    // 75 MiB become exactly 100 MiB in base64, far more than a pipe holds, so the writer is still
    // in the middle of the line when the child dies. The write then fails with an error, because
    // launchPlayer ignores SIGPIPE.
    fixture.shell->exportBytes = QByteArray(75 * 1024 * 1024, 'x');  // a 100 MB line in base64
    QTest::mouseClick(preview().playButton(), Qt::LeftButton);
    ASSERT_TRUE(preview().player());
    EXPECT_TRUE(logHas(QStringLiteral("dying after 16")));
    // The limit is longer than the usual ten seconds to leave time for the huge file.
    ASSERT_TRUE(waitUntil([&] { return preview().isIdle(); }, 30000));
    // Lines for a child that has gone are dropped; the program carries on.
    QTest::mouseClick(preview().playButton(), Qt::LeftButton);
    // The second child dies in the same way, so the pane must come back to idle once more.
    ASSERT_TRUE(waitUntil([&] { return preview().isIdle(); }, 30000));
}

}  // namespace
}  // namespace orbisk::editor

namespace orbisk::editor {
namespace {

// Without a project the name is "Untitled Scene". With one, the whole file name is kept, its own
// ending included, and the scene ending is added after it.
TEST(PreviewSceneFileTest, TheSceneFileIsNamedAfterTheProjectInAPrivateFolder) {
    const auto untitled = PreviewViewController::temporarySceneFile(std::nullopt);
    const auto named = PreviewViewController::temporarySceneFile(QStringLiteral("/shows/Show.vkosceneproj"));
    ASSERT_TRUE(untitled && named);
    EXPECT_TRUE(untitled->endsWith(QStringLiteral("/orbisk/Untitled Scene.vkoscene")));
    EXPECT_TRUE(named->endsWith(QStringLiteral("/orbisk/Show.vkosceneproj.vkoscene")));
    // path() gives the folder that holds the file, so this checks the folder's permissions and not
    // those of the file.
    EXPECT_EQ(QFileInfo(QFileInfo(*named).path()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
}

}  // namespace
}  // namespace orbisk::editor
