#include "Orbisk/app/application_shell.h"
#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/editor/inline_player_view.h"
#include "Orbisk/editor/main_window_controller.h"
#include "Orbisk/editor/preview_pane.h"
#include "testsupport/temp_folder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QThread>

#include <gtest/gtest.h>

namespace contract {
namespace {

// Generous: the child runs under the sanitizers on a shared machine.
constexpr int patienceMs = 60000;

// Lets the window's events and the child's output run until `done` holds or time runs out.
template <class Condition>
bool runUntil(Condition done) {
    const QDeadlineTimer deadline(patienceMs);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

bool showsMoreThanOneColour(const QImage& image) {
    if (image.isNull()) return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (image.pixel(x, y) != first) return true;
    return false;
}

// The editor opens its test fixture project, play is pressed, and the player program itself,
// started as the preview's child, paints its first screen into the preview.
TEST(EditorPreviewTest, PlayShowsTheFirstFrameOfTheRealPlayerInThePreview) {
    testsupport::TempFolder runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("VELKARO_PATH", VELKARO_PROGRAM);

    orbisk::registerAllCueClasses();
    auto shell = orbisk::ApplicationShell::make();
    auto window = shell->createNewFile();
    ASSERT_TRUE(window->openFile(testsupport::testdataPath(QStringLiteral("editor-fixture/editor_fixture.vkosceneproj"))));
    window->resize(1200, 800);
    window->show();

    auto* preview = window->preview();
    ASSERT_TRUE(preview->isIdle());
    const QImage idle = preview->grab().toImage();
    preview->playButton()->click();

    // The child's first frames may be its blank start; the scene's first screen follows.
    ASSERT_TRUE(runUntil([&] { return preview->player() && showsMoreThanOneColour(preview->player()->frame()); }))
        << "no picture from the player child";
    auto* player = preview->player();
    EXPECT_TRUE(player->isRunning());
    EXPECT_TRUE(player->context().has_value());
    EXPECT_GT(player->contentSize().width(), 0);
    EXPECT_TRUE(player->hasFrame());
    EXPECT_FALSE(player->screenRect().isEmpty());

    QCoreApplication::processEvents();
    const QImage shown = player->grab().toImage();
    EXPECT_TRUE(showsMoreThanOneColour(shown)) << "the preview paints one flat colour";
    EXPECT_NE(preview->grab().toImage(), idle) << "the preview looks as before the press";

    player->terminate();
    EXPECT_TRUE(runUntil([&] { return preview->isIdle(); })) << "the child's end returns the preview to idle";
    window->mainUndoManager().removeAllActions();
}

}  // namespace
}  // namespace contract
