#include "contract/scene_comparison.h"

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/setting.h"
#include "Orbisk/model/table_data_setting.h"
#include "Velkaro/app/scene_playback.h"
#include "Velkaro/cues/call_cues.h"
#include "Velkaro/cues/series_cues.h"
#include "Velkaro/engine/placeholder_scene_view_controller.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/scenes/calls/incoming/incoming_call_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/common/lock_screen_scene_base.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os13_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os16_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_os26_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/notifications/notification_screen_scene_view_controller.h"
#include "Velkaro/scenes/lockscreen/os26/lock_screen_os26_scene_view_controller.h"
#include "Velkaro/scenes/media/photos/photos_scene_os26_view_controller.h"
#include "Velkaro/scenes/media/photos/photos_scene_view_controller.h"
#include "Velkaro/scenes/phone/card26/contact_card26_main_view_controller.h"
#include "Velkaro/scenes/phone/card26/contact_card26_scene_view_controller.h"
#include "Velkaro/scenes/phone/dialer/dialer_os26_scene_view_controller.h"
#include "Velkaro/scenes/phone/dialer/dialer_scene_view_controller.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_scene_player_os26_view_controller.h"
#include "Velkaro/scenes/phone/voicemail/voicemail_scene_view_controller.h"
#include "Velkaro/scenes/social/instagram/instagram_post_scene_view_controller.h"
#include "Velkaro/scenes/social/instagram/instagram_post_view_controller.h"
#include "Velkaro/scenes/social/news/apple_news26_scene_view_controller.h"
#include "Velkaro/scenes/social/news/apple_news_scene_view_controller.h"
#include "Velkaro/scenes/social/tiktok/tiktok_scene_view_controller.h"
#include "Velkaro/scenes/social/twitter/twitter_scene_view_controller.h"
#include "Velkaro/scenes/typeon/type_on_scene_view_controller.h"
#include "platform/ui/bars/navigation_item.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/controllers/alert_controller.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/views/window.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/file_io.h"
#include "platform/media/pattern_camera.h"
#include "platform/ui/values/device.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>

namespace contract {
namespace {

// A project of the test data exported and rendered headless, with what afterExport adds to the scene file
// in between; the rendered command lines.
QStringList renderedLines(const QString& project, testsupport::TempFolder& work,
                          const QString& device = QStringLiteral("iPhone16,1"),
                          const velkaro::ScenePlayback::FrameObserver& observer = {},
                          const std::function<void(const QString& sceneFile)>& afterExport = {},
                          const std::function<void(orbisk::Scene&)>& beforeExport = {}) {
    orbisk::registerAllCueClasses();
    const auto scene = orbisk::readProjectFile(testsupport::testdataPath(project));
    if (!scene) {
        ADD_FAILURE() << scene.error().message.toStdString();
        return {};
    }
    if (beforeExport) beforeExport(**scene);
    AuthoringExport exporter;
    const QString file = work.filePath("scene.vkoscene");
    if (!exporter.write(file, **scene, false)) {
        ADD_FAILURE() << "export failed";
        return {};
    }
    if (afterExport) afterExport(file);
    ::testing::internal::CaptureStdout();
    const auto rendered = velkaro::ScenePlayback::render(file, work.filePath("render"), device, observer);
    const QStringList lines = QString::fromStdString(::testing::internal::GetCapturedStdout()).split(u'\n', Qt::SkipEmptyParts);
    if (!rendered) ADD_FAILURE() << rendered.error().toStdString();
    if (!lines.isEmpty() && lines.last() != QStringLiteral("unresolved assets: 0")) {
        QFile unresolved(work.filePath(QStringLiteral("render/unresolved-assets.txt")));
        if (unresolved.open(QIODevice::ReadOnly)) std::cerr << "unresolved: " << unresolved.readAll().toStdString() << '\n';
    }
    return lines;
}

// The control-cue project, exported and rendered headless: every cue runs in scene order, the jumps jump
// once, and a picture is written for every command that ran a cue.
TEST(SceneRenderTest, ControlCueProjectPlaysToItsEnd) {
    testsupport::TempFolder work;
    // An earlier render's pictures go; what the render does not write stays.
    for (const char* earlier : {"render/998-Sleep.png", "render/999-TypeOn_004.png", "render/unresolved-assets.txt", "render/notes.png",
                                "render/keep.txt"}) {
        work.write(earlier, "earlier");
    }
    const QStringList lines = renderedLines(QStringLiteral("control-cues/control_cues.vkosceneproj"), work);
    const QString out = work.filePath("render");
    for (const char* gone : {"998-Sleep.png", "999-TypeOn_004.png"}) EXPECT_FALSE(QFile::exists(out + '/' + gone)) << gone;
    for (const char* kept : {"notes.png", "keep.txt"}) EXPECT_TRUE(QFile::exists(out + '/' + kept)) << kept;
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), "unresolved assets: 0");
    QStringList tags;
    for (const auto& line : lines.mid(0, lines.size() - 1)) tags << line.section(u' ', 1, 1);
    // The go-to-step goes back to the first screen once; on that second pass the go-to has jumped
    // already and steps over, so B shows.
    const QStringList tail = {"Wait", "Goto", "SolidColor", "SolidColor", "TapToAdvanceOverlay", "TapToAdvanceMultipleOverlay",
                              "SolidColor", "SolidColor", "ScreenOff", "SolidColor", "GotoStep"};
    ASSERT_GT(tags.size(), tail.size());
    EXPECT_EQ(tags.mid(tags.size() - tail.size()), tail);
    EXPECT_EQ(tags.count("GotoStep"), 2);
    EXPECT_EQ(tags.count("Goto"), 2);
    // Each line names its cue's row on the app's scene screen, which a cue played again by a jump keeps
    // while its run gets a new number; the cues the export put ahead of the author's are marked, the
    // colour cue the project adds after its screens among them.
    static const QRegularExpression place(QStringLiteral(R"( \[row (\d+)(, set-up)?\]$)"));
    std::vector<int> rows;
    QStringList setUp;
    for (const auto& line : lines.mid(0, lines.size() - 1)) {
        const auto match = place.match(line);
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        rows.push_back(match.captured(1).toInt());
        if (match.hasCaptured(2)) setUp << line.section(u' ', 1, 1);
    }
    EXPECT_EQ(setUp, (QStringList{"Settings", "SetTheme", "Color", "Color"}));
    EXPECT_EQ(std::vector<int>(rows.begin(), rows.begin() + 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    const auto firstGoto = tags.indexOf("Goto"), secondGoto = tags.lastIndexOf("Goto");
    EXPECT_EQ(rows[std::size_t(firstGoto)], rows[std::size_t(secondGoto)]);
    EXPECT_EQ(rows[std::size_t(secondGoto)], firstGoto + 1);
    // The first go-to jumps over B, the next row; the second plays on into it.
    EXPECT_EQ(rows[std::size_t(firstGoto) + 1], rows[std::size_t(firstGoto)] + 2);
    EXPECT_EQ(rows[std::size_t(secondGoto) + 1], rows[std::size_t(secondGoto)] + 1);
    const QStringList pictures = QDir(out).entryList({"*.png"});
    EXPECT_TRUE(pictures.contains(QString::asprintf("%03lld-ScreenOff.png", qlonglong(tags.lastIndexOf("ScreenOff")))));
    // Every screen is pictured, also one a wait followed at once.
    for (qsizetype run = 0; run < tags.size(); ++run) {
        if (tags[run] == "SolidColor") {
            EXPECT_TRUE(pictures.contains(QString::asprintf("%03lld-SolidColor.png", qlonglong(run)))) << run;
        }
    }
    EXPECT_TRUE(QFile::exists(out + "/unresolved-assets.txt"));
}

// The data-file cue project plays through: each cue reads its files while the scene is prepared and shows
// its screen once.
TEST(SceneRenderTest, DataCueProjectPlaysToItsEnd) {
    testsupport::TempFolder work;
    const QStringList lines = renderedLines(QStringLiteral("data-cues/data_cues.vkosceneproj"), work);
    QStringList tags;
    for (const auto& line : lines) tags << line.section(u' ', 1, 1);
    for (const QString tag : {"Messages", "Instagram", "Voicemail", "Recents", "MessageThreads"}) {
        EXPECT_EQ(tags.count(tag), 1) << tag.toStdString();
    }
}

// The messages project on an island phone and a notched one: every cue runs, the conversation on its
// own screen in every look it draws, typing its next message key by key, the conversation list and the
// other messaging apps on their own screens, and every picture asked for is there.
TEST(SceneRenderTest, MessagesProjectPlaysToItsEnd) {
    for (const QString device : {"iPhone16,1", "iPhone14,2"}) {
        SCOPED_TRACE(device.toStdString());
        testsupport::TempFolder work;
        const QStringList lines = renderedLines(QStringLiteral("messages/messages.vkosceneproj"), work, device);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last(), "unresolved assets: 0");
        QStringList tags;
        for (const auto& line : lines.mid(0, lines.size() - 1)) {
            const QString tag = line.section(u' ', 1, 1);
            tags << tag;
            if (tag.contains("Message")) {
                EXPECT_FALSE(line.endsWith(" placeholder")) << line.toStdString();
            }
        }
        QStringList expected{"Settings", "SetTheme", "Color", "SetTheme", "Messages", "SetTheme", "MessageThreads", "SetTheme",
                             "CustomMessages", "SetTheme", "OnlyFanMessages", "SetTheme", "HingeMessages", "InstagramMessages",
                             "SetTheme", "Messages"};
        // The nine conversations in every look, three with an unread count, two held in landscape, then
        // three showing photos, camera, voice and the menu, and the os27 look's glass tapback.
        for (int conversation = 0; conversation < 9 + 3 + 2 + 4; ++conversation) expected << "SetTheme" << "Messages";
        EXPECT_EQ(tags, expected);
        // Each conversation types its next message key by key, one picture a press, or attaches its
        // pictures or opens the attachment menu; the one that starts with its message typed has nothing
        // left to type.
        const QStringList pictures = QDir(work.filePath("render")).entryList({"*-Messages_*.png"});
        for (qsizetype run = 17; run < tags.size(); run += 2) {
            const QString first = QString::asprintf("%03lld-Messages_001.png", qlonglong(run));
            EXPECT_EQ(pictures.contains(first), run != 23) << first.toStdString();
        }
    }
}

// How many pixels of the picture lie within a few steps of the colour.
int pixelsNear(const QImage& picture, QColor colour) {
    int count = 0;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = line[x];
            if (std::abs(qRed(pixel) - colour.red()) < 8 && std::abs(qGreen(pixel) - colour.green()) < 8 &&
                std::abs(qBlue(pixel) - colour.blue()) < 8)
                ++count;
        }
    }
    return count;
}

// The messaging apps project on an island phone, a notched one and a classic one: in every look the
// conversation list and the four skinned apps play on their own screens with every picture there, the
// apps in their own colours: the custom skin's overlay, the OnlyFans cover, the Hinge tab strip and
// the Instagram send button.
TEST(SceneRenderTest, MessagingAppsProjectsPlayToTheirEnd) {
    for (const QString device : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        SCOPED_TRACE(device.toStdString());
        testsupport::TempFolder work;
        const QStringList lines = renderedLines(QStringLiteral("messaging-apps/messaging_apps.vkosceneproj"), work, device);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last(), "unresolved assets: 0");
        QStringList tags;
        for (const auto& line : lines.mid(0, lines.size() - 1)) {
            tags << line.section(u' ', 1, 1);
            EXPECT_FALSE(line.endsWith(" placeholder")) << line.toStdString();
        }
        QStringList expected{"Settings", "SetTheme", "Color"};
        for (int look = 0; look < 3; ++look)
            expected << "SetTheme" << "MessageThreads" << "CustomMessages" << "OnlyFanMessages" << "HingeMessages" << "InstagramMessages";
        EXPECT_EQ(tags, expected);
        const QDir out(work.filePath("render"));
        const auto shot = [&](qsizetype run) {
            return QImage(out.filePath(QString::asprintf("%03lld-%s.png", qlonglong(run), qPrintable(tags[run]))));
        };
        for (qsizetype run = 0; run < tags.size(); ++run) {
            SCOPED_TRACE(run);
            const QString& tag = tags[run];
            if (tag == "MessageThreads") {
                EXPECT_GT(pixelsNear(shot(run), QColor(0, 122, 255)), 50) << "the unread dot";
            }
            if (tag == "CustomMessages") {
                EXPECT_GT(pixelsNear(shot(run), QColor(255, 120, 60)), 500) << "the overlay and the typing box";
            }
            if (tag == "OnlyFanMessages") {
                EXPECT_GT(pixelsNear(shot(run), QColor(54, 89, 117)), 5000) << "the cover";
            }
            if (tag == "HingeMessages") {
                EXPECT_GT(pixelsNear(shot(run), QColor(30, 30, 30)), 500) << "the tab strip";
            }
            if (tag == "InstagramMessages") {
                EXPECT_GT(pixelsNear(shot(run), QColor(93, 73, 255)), 500) << "the outgoing bubble and send button";
            }
        }
    }
}

// The Messages input project of every look on one phone: the four conversations (panel photos, a shot
// with its preview, a voice message, a reaction), the conversation list and the four skinned apps each
// play on their own screen with every picture there; the photo, reaction and skinned conversations take
// their key presses in every look (the shot and the recorder start from a tap before os17).
TEST(SceneRenderTest, MessagesInputProjectsPlayToTheirEnd) {
    for (const QString look : {"os15", "os16", "os17", "os18", "os26", "os26_dark", "os27", "os27_dark", "mouse"}) {
        SCOPED_TRACE(look.toStdString());
        testsupport::TempFolder work;
        const QStringList lines = renderedLines(QStringLiteral("messages-input/messages_input_%1.vkosceneproj").arg(look), work);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last(), "unresolved assets: 0");
        QStringList tags;
        for (const auto& line : lines.mid(0, lines.size() - 1)) {
            tags << line.section(u' ', 1, 1);
            EXPECT_FALSE(line.endsWith(" placeholder")) << line.toStdString();
        }
        const QStringList expected{"Settings", "SetTheme", "Color", "SetTheme", "Messages", "Messages", "Messages", "Messages",
                                   "MessageThreads", "CustomMessages", "OnlyFanMessages", "HingeMessages", "InstagramMessages"};
        EXPECT_EQ(tags, expected);
        const QStringList pictures = QDir(work.filePath("render")).entryList({"*.png"});
        for (const int run : {4, 7, 9}) {
            const QString pressed = QString::asprintf("%03d-%s_001.png", run, qPrintable(expected[run]));
            EXPECT_TRUE(pictures.contains(pressed)) << pressed.toStdString();
        }
    }
}

// Every table of the data-cue project ends with the blank row its export leaves out, so each authored
// row reaches the player.
TEST(SceneRenderTest, DataCueProjectTablesEndWithTheBlankRow) {
    orbisk::registerAllCueClasses();
    const auto scene = orbisk::readProjectFile(testsupport::testdataPath(QStringLiteral("data-cues/data_cues.vkosceneproj")));
    ASSERT_TRUE(scene) << scene.error().message.toStdString();
    const auto isBlank = [](const QStringList& row) {
        return std::all_of(row.begin(), row.end(), [](const QString& cell) { return cell.isEmpty(); });
    };
    int tables = 0;
    for (const auto& cue : (*scene)->allCues()) {
        for (const auto& setting : cue->settings()) {
            const auto table = std::dynamic_pointer_cast<orbisk::TableDataSetting>(setting->settingType());
            if (!table) continue;
            ++tables;
            SCOPED_TRACE(cue->exportTypeTag().toStdString());
            const auto& rows = table->dataList();
            ASSERT_GE(rows.size(), 2);
            EXPECT_TRUE(isBlank(rows.last()));
            EXPECT_TRUE(std::none_of(rows.begin(), rows.end() - 1, isBlank)) << "authored rows hold cells";
            EXPECT_EQ(table->exportText().count(u'\n'), rows.size() - 2);
        }
    }
    EXPECT_EQ(tables, 5);
}

// Notes, for each picture of the newest looks' lock screen, whether the island's charging banner was on show
// in place of the island picture; and for every picture named so, whether a lock screen was on show at all.
// Whether a picture is a cue's own, not one of a key or touch given to it ("004-LockScreen_002.png"), of a type
// tag that ends in tagEnd.
bool isCuePictureOf(const QString& picture, const QString& tagEnd) {
    const QString tag = picture.section(u'-', 1).chopped(4);
    return !tag.contains(u'_') && tag.endsWith(tagEnd);
}

struct ChargingWatch {
    QString pictured = QStringLiteral("LockScreen");
    std::vector<bool> shown;
    std::vector<bool> onLockScreen;
    velkaro::ScenePlayback::FrameObserver observer() {
        return [this](const QString& picture, const velkaro::ScenePlayerRootViewController& root) {
            if (!isCuePictureOf(picture, pictured)) return;
            onLockScreen.push_back(std::dynamic_pointer_cast<velkaro::LockScreenSceneBase>(root.currentViewController()) != nullptr);
            if (!std::dynamic_pointer_cast<velkaro::LockScreenOS26SceneViewController>(root.currentViewController())) return;
            const auto& banner = root.dynamicIslandChargingView();
            shown.push_back(banner->superview() == root.viewIfLoaded() && !banner->isHidden() && banner->alpha() == 1 &&
                            root.dynamicIslandImageView()->isHidden());
        };
    }
};

// Whether the upper right of a picture shows the pop-up's green answer button.
bool showsAnswerButton(const QString& picture) {
    const QImage image(picture);
    for (int y = 0; y < image.height() / 8; y += 3)
        for (int x = image.width() * 3 / 4; x < image.width(); x += 3) {
            const QRgb pixel = image.pixel(x, y);
            if (qGreen(pixel) > 150 && qRed(pixel) < 120 && qBlue(pixel) < 150) return true;
        }
    return false;
}

// Whether the strip along the left edge of a picture's top holds a dark pixel: the status bar's clock
// starts further in, so a dark one there is something left over.
bool darkAtTopLeft(const QString& picture) {
    const QImage image(picture);
    for (int y = 0; y < image.height() / 8; y += 2)
        for (int x = 0; x < image.width() * 4 / 100; x += 2)
            if (qGray(image.pixel(x, y)) < 80) return true;
    return false;
}

// The chrome project on an island phone and a notched one: in each of four looks the banner, the call
// pop-up (with its answer button) and both overlay pictures run and are pictured, with every picture
// they ask for drawn; the lock screens of the two newest looks picture the island's charging banner on
// the island phone only.
TEST(SceneRenderTest, ChromeCueProjectShowsEveryOverlayPerLook) {
    for (const QString device : {"iPhone16,1", "iPhone14,2"}) {
        SCOPED_TRACE(device.toStdString());
        testsupport::TempFolder work;
        ChargingWatch charging;
        const QStringList lines = renderedLines(QStringLiteral("chrome-cues/chrome_cues.vkosceneproj"), work, device, charging.observer());
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last(), "unresolved assets: 0");
        QStringList tags;
        for (const auto& line : lines) tags << line.section(u' ', 1, 1);
        EXPECT_EQ(tags.count("NotificationOverlay"), 4);
        EXPECT_EQ(tags.count("IncomingCallPopup"), 4);
        EXPECT_EQ(tags.count("OverlayImage"), 8);
        const QStringList pictures = QDir(work.filePath("render")).entryList({"*-NotificationOverlay.png", "*-IncomingCallPopup.png"});
        EXPECT_EQ(pictures.size(), 8);
        for (const QString& popup : QDir(work.filePath("render")).entryList({"*-IncomingCallPopup.png"}))
            EXPECT_TRUE(showsAnswerButton(work.filePath("render/" + popup))) << popup.toStdString();
        EXPECT_EQ(tags.count("LockScreen"), 4);
        // Each look's lock screen comes up in place of the screen that had the call pop-up, also in the
        // looks whose lock screen the scene's first look does not use.
        EXPECT_EQ(charging.onLockScreen, std::vector<bool>(4, true));
        for (const QString& lock : QDir(work.filePath("render")).entryList({"*-LockScreen.png"}).mid(0, 2))
            EXPECT_FALSE(showsAnswerButton(work.filePath("render/" + lock))) << lock.toStdString();
        // The newest look's banner leaves into the clock; with the call pop-up in the bar's place it just
        // goes, leaving nothing beside the pop-up nor on the screens after it.
        const QStringList all = QDir(work.filePath("render")).entryList({"*.png"});
        const auto lastPopup = all.lastIndexOf(QRegularExpression(QStringLiteral(".*-IncomingCallPopup\\.png")));
        ASSERT_GE(lastPopup, 0);
        for (const QString& picture : all.mid(lastPopup, 2)) EXPECT_FALSE(darkAtTopLeft(work.filePath("render/" + picture))) << picture.toStdString();
        const bool island = device == "iPhone16,1";
        EXPECT_EQ(charging.shown, std::vector<bool>(2, island));
    }
}

// The lock-screen project of each look on an island, a notched and a home-button phone: every
// "LockScreen" cue is played by the look's own lock screen, not a stand-in, and every picture the
// screens ask for is drawn.
TEST(SceneRenderTest, LockScreenProjectsPlayEveryLooksOwnScreen) {
    for (const QString device : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        for (const QString look : {"os9", "os13", "os15", "os16", "os17", "os18"}) {
            SCOPED_TRACE((device + ' ' + look).toStdString());
            testsupport::TempFolder work;
            int lockPictures = 0;
            const QStringList lines = renderedLines(
                QStringLiteral("lock-screens/lock_screens_%1.vkosceneproj").arg(look), work, device,
                [&lockPictures](const QString& picture, const velkaro::ScenePlayerRootViewController& root) {
                    if (isCuePictureOf(picture, QStringLiteral("LockScreen")) &&
                        std::dynamic_pointer_cast<velkaro::LockScreenSceneBase>(root.currentViewController())) {
                        ++lockPictures;
                    }
                });
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_EQ(lines.last(), "unresolved assets: 0");
            QStringList lockLines;
            for (const auto& line : lines) {
                if (line.section(u' ', 1, 1) == "LockScreen") lockLines << line;
            }
            EXPECT_EQ(lockLines.size(), 5);
            for (const auto& line : lockLines) EXPECT_FALSE(line.endsWith(QStringLiteral(" placeholder"))) << line.toStdString();
            EXPECT_EQ(lockPictures, 5);
        }
    }
}

// The notification project of every look, on the three phones: every notification cue shows on its look's
// notification screen, none on a stand-in, and every picture they ask for is there.
TEST(SceneRenderTest, NotificationProjectsShowEveryLooksScreen) {
    using ShownOn = bool (*)(const velkaro::ScenePlayerRootViewController&);
    const auto os16Screen = [](const velkaro::ScenePlayerRootViewController& root) {
        return std::dynamic_pointer_cast<velkaro::NotificationScreenOS16SceneViewController>(root.currentViewController()) != nullptr;
    };
    const auto os26Screen = [](const velkaro::ScenePlayerRootViewController& root) {
        return std::dynamic_pointer_cast<velkaro::NotificationScreenOS26SceneViewController>(root.currentViewController()) != nullptr;
    };
    const auto os13Screen = [](const velkaro::ScenePlayerRootViewController& root) {
        return std::dynamic_pointer_cast<velkaro::NotificationScreenOS13SceneViewController>(root.currentViewController()) != nullptr;
    };
    struct Row {
        QString look;
        ShownOn shownOn;
    };
    for (const QString device : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        for (const Row& row : {Row{"os9", os13Screen}, Row{"os10", os13Screen}, Row{"os12", os13Screen}, Row{"os14", os13Screen}, Row{"os15", os13Screen},
                               Row{"os16", os16Screen}, Row{"os18", os16Screen}, Row{"os26", os26Screen}, Row{"os27", os26Screen}}) {
            SCOPED_TRACE((device + ' ' + row.look).toStdString());
            testsupport::TempFolder work;
            int notificationPictures = 0, classicPictures = 0;
            ChargingWatch charging{.pictured = QStringLiteral("Notification"), .shown = {}, .onLockScreen = {}};
            const QStringList lines = renderedLines(
                QStringLiteral("notifications/notifications_%1.vkosceneproj").arg(row.look), work, device,
                [&notificationPictures, &classicPictures, &row, watch = charging.observer()](const QString& picture,
                                                                                             const velkaro::ScenePlayerRootViewController& root) {
                    if (isCuePictureOf(picture, QStringLiteral("Notification")) && row.shownOn(root)) ++notificationPictures;
                    if (picture.contains(QStringLiteral("Special")) &&
                        std::dynamic_pointer_cast<velkaro::NotificationScreenSceneViewController>(root.currentViewController())) {
                        ++classicPictures;
                    }
                    watch(picture, root);
                });
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_EQ(lines.last(), "unresolved assets: 0");
            int notificationLines = 0;
            for (const auto& line : lines) {
                const QString type = line.section(u' ', 1, 1);
                if (type != "Notification" && type != "MultipleNotification") continue;
                ++notificationLines;
                EXPECT_FALSE(line.endsWith(QStringLiteral(" placeholder"))) << line.toStdString();
            }
            EXPECT_EQ(notificationLines, 6);
            EXPECT_EQ(notificationPictures, 6);
            // Last, the special cue's classic screen, in every look.
            EXPECT_EQ(classicPictures, 1);
            // The multiple cue, last, plays the island's charging moment on the glass screen only.
            std::vector<bool> charged;
            if (row.shownOn == os26Screen) {
                charged.assign(5, false);
                charged.push_back(device == "iPhone16,1");
            }
            EXPECT_EQ(charging.shown, charged);
        }
    }
}

// What a type-on picture shows: the look, the text being typed, the texts of earlier cues kept on the
// page, and the caption of the key whose pop-up is up.
struct TypeOnFrame {
    QString picture;
    velkaro::Appearance look;
    QString text;
    QStringList pastTexts;
    QString litKey;
};

TypeOnFrame typeOnFrame(const QString& picture, const velkaro::ScenePlayerRootViewController& root) {
    TypeOnFrame frame{picture, root.player()->appearance(), {}, {}, {}};
    const auto screen = std::dynamic_pointer_cast<velkaro::TypeOnSceneViewController>(root.currentViewController());
    if (!screen) return frame;
    frame.text = screen->textView->text();
    for (const auto& past : screen->pastTextViews)
        if (past->superview()) frame.pastTexts << past->text();
    if (const auto& layout = screen->keyboardViewController->layout)
        for (const auto& key : layout->keyPool())
            if (key->popupLabel() && !key->isHidden()) frame.litKey = key->popupLabel()->text();
    return frame;
}

// Thirty notifications arriving together scroll the list up to the newest: its picture shows the clock and
// rows fully come in, as the phone does once the list has scrolled. Costs one render of the os16
// notification project (about a second).
TEST(SceneRenderTest, ANotificationListLongerThanTheScreenShowsTheClockAndItsRows) {
    testsupport::TempFolder work;
    const auto manyLines = [](orbisk::Scene& scene) {
        for (const auto& cue : scene.allCues()) {
            if (cue->exportTypeTag() != QStringLiteral("MultipleNotification")) continue;
            for (const auto& setting : cue->settings()) {
                const auto table = std::dynamic_pointer_cast<orbisk::TableDataSetting>(setting->settingType());
                if (!table || table->dataList().isEmpty()) continue;
                QList<QStringList> rows(30, table->dataList().first());
                rows.append(table->dataList().last());
                table->setDataList(rows);
            }
        }
    };
    struct Seen {
        double clockArea = 0;
        int rowsShown = 0;
    };
    std::vector<Seen> seen;
    const QStringList lines = renderedLines(
        QStringLiteral("notifications/notifications_os16.vkosceneproj"), work, QStringLiteral("iPhone16,1"),
        [&seen](const QString& picture, const velkaro::ScenePlayerRootViewController& root) {
            const auto screen = std::dynamic_pointer_cast<velkaro::NotificationScreenOS16SceneViewController>(root.currentViewController());
            const auto window = screen ? screen->view()->window() : nullptr;
            if (!isCuePictureOf(picture, QStringLiteral("MultipleNotification")) || !window) return;
            Seen now{.clockArea = screen->topViewHeight->constant()};
            for (const auto& cell : screen->tableView->visibleCells()) {
                const auto frame = cell->convertRect(cell->bounds(), window.get());
                const bool onScreen = frame.maxY() > 0 && frame.minY() < window->bounds().height();
                if (onScreen && cell->contentView()->layer()->presentationLayer()->opacity() == 1) ++now.rowsShown;
            }
            seen.push_back(now);
        },
        {}, manyLines);
    ASSERT_FALSE(lines.isEmpty());
    ASSERT_FALSE(seen.empty());
    for (const Seen& picture : seen) {
        EXPECT_GT(picture.clockArea, 0) << "the clock keeps its area";
        EXPECT_GE(picture.rowsShown, 3) << "rows on the screen, fully come in";
    }
}

// The type-on project in the os16 and the os26 look: the keyboard, its emoji page and the pads find
// every picture they ask for, on an island phone and on one with a home button; the render presses the
// typing key for the performer, so the pictures show each text growing by one character a press, with
// that character's key lit, up to the whole text, under the text of the cue before.
TEST(SceneRenderTest, TypeOnProjectFindsEveryKeyboardPicture) {
    for (const QString device : {"iPhone16,1", "iPhone12,8"}) {
        SCOPED_TRACE(device.toStdString());
        testsupport::TempFolder work;
        std::vector<TypeOnFrame> frames;
        const QStringList lines =
            renderedLines(QStringLiteral("type-on/type_on.vkosceneproj"), work, device,
                          [&frames](const QString& picture, const velkaro::ScenePlayerRootViewController& root) {
                              if (picture.contains(QStringLiteral("TypeOn"))) frames.push_back(typeOnFrame(picture, root));
                          });
        ASSERT_FALSE(lines.isEmpty());
        QStringList tags;
        for (const auto& line : lines) tags << line.section(u' ', 1, 1);
        EXPECT_EQ(tags.count("TypeOn"), 2);
        EXPECT_EQ(lines.last(), "unresolved assets: 0");

        struct TypedCue {
            velkaro::Appearance look;
            QString whole;
            QStringList kept;  // texts of earlier cues on the page
        };
        const TypedCue cues[] = {{velkaro::Appearance::os16, "Hello there!", {}},
                                 {velkaro::Appearance::os26, "See you at 9", {"Hello there!"}}};
        auto frame = frames.begin();
        for (const auto& [look, whole, kept] : cues) {
            SCOPED_TRACE(whole.toStdString());
            // The cue's own picture, before any press.
            ASSERT_NE(frame, frames.end());
            EXPECT_FALSE(frame->picture.contains(u'_')) << frame->picture.toStdString();
            EXPECT_EQ(frame->text, "");
            QString shown = frame->text;
            int grown = 0;
            for (++frame; frame != frames.end() && frame->picture.contains(u'_'); ++frame) {
                SCOPED_TRACE(frame->picture.toStdString());
                EXPECT_EQ(frame->look, look);
                EXPECT_EQ(frame->pastTexts, kept);
                if (frame->text == shown) continue;  // a press that switched the page first
                ASSERT_EQ(frame->text, whole.left(shown.size() + 1));
                shown = frame->text;
                ++grown;
                if (shown.back() != u' ') {
                    EXPECT_EQ(frame->litKey, shown.back());
                }
            }
            EXPECT_EQ(shown, whole);
            EXPECT_EQ(grown, whole.size());
        }
        EXPECT_EQ(frame, frames.end());
    }
}

// The lock-screen projects, a look each, on an island and a notched phone: the lock screens and the now-playing
// cues show their own screens in every look, the charging cue pictures the island's banner on the island phone
// only, and every picture the screens ask for is there.
TEST(SceneRenderTest, LockScreenProjectsShowTheirNowPlayingScreens) {
    struct Project {
        const char* file;
        int lockScreens, nowPlaying;
    };
    for (const QString device : {"iPhone16,1", "iPhone14,2"}) {
        for (const Project& project : {Project{"lock_os9", 0, 2}, Project{"lock_os16", 0, 2}, Project{"lock_os26", 5, 2},
                                       Project{"lock_os27", 5, 2}, Project{"lock_mouse", 5, 0}}) {
            SCOPED_TRACE((device + u' ' + QLatin1String(project.file)).toStdString());
            testsupport::TempFolder work;
            ChargingWatch charging;
            const QStringList lines = renderedLines(QStringLiteral("lock-os26/%1.vkosceneproj").arg(QLatin1String(project.file)), work, device,
                                                    charging.observer());
            const QStringList nowPlaying = lines.filter(QStringLiteral(" AudioPlayerLockScreen"));
            const QStringList lockScreens = lines.filter(QStringLiteral(" LockScreen"));
            ASSERT_EQ(nowPlaying.size(), project.nowPlaying);
            ASSERT_EQ(lockScreens.size(), project.lockScreens);
            for (const QString& line : nowPlaying + lockScreens) EXPECT_FALSE(line.endsWith(QStringLiteral(" placeholder"))) << line.toStdString();
            const bool island = device == "iPhone16,1";
            EXPECT_EQ(charging.shown.size(), std::size_t(project.lockScreens));
            EXPECT_EQ(std::count(charging.shown.begin(), charging.shown.end(), true), project.lockScreens && island ? 1 : 0);
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_EQ(lines.last(), "unresolved assets: 0");
        }
    }
}

// Everything on a picture lands at the same time on the render's clock however long the threads behind it
// take: a render whose worker pool is held up for a while at every picture (the glass clock's digits wait
// behind it) gives the same pictures, at the same clock times, byte for byte, as one left alone.
TEST(SceneRenderTest, RendersOfOneSceneAreTheSameWhateverTheWorkersTake) {
    struct Render {
        testsupport::TempFolder work;
        std::vector<std::pair<QString, double>> pictured;
        QStringList lines;
    };
    const auto render = [](Render& into, bool holdWorkers) {
        into.lines = renderedLines(QStringLiteral("lock-os26/lock_os26.vkosceneproj"), into.work, QStringLiteral("iPhone16,1"),
                                   [&into, holdWorkers](const QString& picture, const velkaro::ScenePlayerRootViewController&) {
                                       into.pictured.emplace_back(picture, foundation::Clock::shared().now());
                                       if (!holdWorkers) return;
                                       QThreadPool& pool = *QThreadPool::globalInstance();
                                       for (int i = 0; i < pool.maxThreadCount(); ++i) pool.start([] { QThread::msleep(400); });
                                   });
    };
    // The shared player keeps the look and status values a scene leaves, so both compared renders follow
    // a render of this same scene.
    Render first, held, alone;
    render(first, false);
    render(held, true);
    QThreadPool::globalInstance()->waitForDone();
    render(alone, false);
    EXPECT_EQ(held.lines, alone.lines);
    ASSERT_EQ(held.pictured.size(), alone.pictured.size());
    ASSERT_FALSE(alone.pictured.empty());
    for (std::size_t i = 0; i < alone.pictured.size(); ++i) {
        const QString& picture = alone.pictured[i].first;
        SCOPED_TRACE(picture.toStdString());
        EXPECT_EQ(held.pictured[i].first.toStdString(), picture.toStdString());
        EXPECT_EQ(held.pictured[i].second, alone.pictured[i].second);
        const QString path = QStringLiteral("render/") + picture;
        const auto heldBytes = foundation::readFile(held.work.filePath(path));
        const auto aloneBytes = foundation::readFile(alone.work.filePath(path));
        ASSERT_TRUE(heldBytes && aloneBytes);
        EXPECT_TRUE(*heldBytes == *aloneBytes) << "the pictures differ";
    }
}

// The calls project in every look on an island, a notched and a home-button phone: every call in
// progress, two calls and waiting call has its own screen, and every picture they ask for is drawn. The render runs
// on system 26.
TEST(SceneRenderTest, CallsProjectShowsEveryCallScreenInEveryLook) {
    for (const QString device : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        SCOPED_TRACE(device.toStdString());
        testsupport::TempFolder work;
        // The mute buttons' pictures the calls in progress hold at the last picture, by their pixels.
        std::set<qint64> mutePictures;
        std::size_t callsHolding = 0;
        const QStringList lines = renderedLines(QStringLiteral("calls/calls.vkosceneproj"), work, device,
                                                [&](const QString&, const velkaro::ScenePlayerRootViewController&) {
                                                    mutePictures.clear();
                                                    callsHolding = 0;
                                                    for (const auto& cue : velkaro::ScenePlayer::sharedPlayer()->allCues) {
                                                        const auto call = std::dynamic_pointer_cast<velkaro::CallInProgressCue>(cue);
                                                        if (!call || !call->muteButtonCache) continue;
                                                        ++callsHolding;
                                                        mutePictures.insert(call->muteButtonCache->image.pixels().cacheKey());
                                                    }
                                                });
        // Every call of a look draws the same buttons: one picture a look, however many calls hold it.
        EXPECT_GE(callsHolding, 8u * 10u);
        EXPECT_LE(mutePictures.size(), 8u);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last(), "unresolved assets: 0");
        std::map<QString, int> shown;
        for (const auto& line : lines) {
            const QString tag = line.section(u' ', 1, 1);
            if (tag != "Progress" && tag != "CallWaiting" && tag != "MultipleCallInProgress") continue;
            ++shown[tag];
            EXPECT_FALSE(line.trimmed().endsWith(" placeholder")) << line.toStdString();
        }
        EXPECT_EQ(shown["Progress"], 8 * 10);
        EXPECT_EQ(shown["CallWaiting"], 8 * 2);
        EXPECT_EQ(shown["MultipleCallInProgress"], 8 * 3);
    }
}

// The Instagram projects, a look each, on the three phones: both feeds (the newer icons and "Legacy
// Mode"), the new post from the library, the record-button camera and the Instagram and TikTok live
// streams show their own screens, every picture is there, and the key presses type the post's caption
// into its composer.
TEST(SceneRenderTest, InstagramProjectsShowEveryScreenInEveryLook) {
    for (const char* look : {"os17", "os18", "os26", "os27"}) {
        for (const QString device : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
            SCOPED_TRACE((device + u' ' + QString::fromLatin1(look)).toStdString());
            testsupport::TempFolder work;
            QStringList captions;
            const QStringList lines = renderedLines(
                QStringLiteral("instagram/instagram_%1.vkosceneproj").arg(QString::fromLatin1(look)), work, device,
                [&](const QString& picture, const velkaro::ScenePlayerRootViewController& root) {
                    if (!picture.contains(QStringLiteral("-InstagramPost_"))) return;
                    const auto post = std::dynamic_pointer_cast<velkaro::InstagramPostSceneViewController>(root.currentViewController());
                    const auto composer = post ? std::dynamic_pointer_cast<velkaro::InstagramPostViewController>(
                                                     post->navigationViewController->topViewController())
                                               : nullptr;
                    if (composer) captions << composer->textView->text();
                });
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_EQ(lines.last(), "unresolved assets: 0");
            QMap<QString, int> shown;
            for (const auto& line : lines) {
                const QString key = line.section(u' ', 1, 1);
                if (!key.startsWith(QStringLiteral("Instagram")) && !key.startsWith(QStringLiteral("Tiktok")) &&
                    key != QStringLiteral("SnapchatRecord")) {
                    continue;
                }
                ++shown[key];
                EXPECT_FALSE(line.trimmed().endsWith(" placeholder")) << line.toStdString();
            }
            // Both feeds; the post; the record button; each live stream before going live, live, and watched.
            EXPECT_EQ(shown.value(QStringLiteral("Instagram")), 2);
            EXPECT_EQ(shown.value(QStringLiteral("InstagramPost")), 1);
            EXPECT_EQ(shown.value(QStringLiteral("SnapchatRecord")), 1);
            EXPECT_EQ(shown.value(QStringLiteral("InstagramLive")), 3);
            EXPECT_EQ(shown.value(QStringLiteral("TiktokLive")), 3);
            // The caption grows by at most a character a press (a press may switch the keys first) to its whole text.
            ASSERT_FALSE(captions.isEmpty());
            EXPECT_TRUE(captions.front().isEmpty());
            for (qsizetype press = 1; press < captions.size(); ++press) {
                EXPECT_TRUE(captions[press].startsWith(captions[press - 1])) << captions[press].toStdString();
                EXPECT_LE(captions[press].size(), captions[press - 1].size() + 1) << captions[press].toStdString();
            }
            EXPECT_EQ(captions.back(), QStringLiteral("Morning at the harbour"));
        }
    }
}

// The social projects, a look each, on the three phones: every feed shows its own screen, every picture is
// there, the TikTok feed shows its title, tab bar and a video page in both image sets, and the profile's key
// presses type both prepared replies into the composer, one character at a time.
TEST(SceneRenderTest, SocialProjectsShowEveryFeedInEveryLook) {
    const QStringList screens = {"Twitter", "TwitterFeed", "BlueSkyFeed", "Tiktok", "SwipeRight", "AppleNews"};
    for (const char* look : {"os17", "os18", "os26", "os27"}) {
        for (const QString device : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
            SCOPED_TRACE((device + u' ' + QString::fromLatin1(look)).toStdString());
            testsupport::TempFolder work;
            QStringList typed;
            int newestNews = 0, olderNews = 0;
            QSet<QString> tiktokPictures;
            const QStringList lines = renderedLines(
                QStringLiteral("social/social_%1.vkosceneproj").arg(QString::fromLatin1(look)), work, device,
                [&](const QString& picture, const velkaro::ScenePlayerRootViewController& root) {
                    if (picture.contains(QStringLiteral("-Tiktok"))) {
                        const auto feed = std::dynamic_pointer_cast<velkaro::TiktokSceneViewController>(root.currentViewController());
                        const auto page = feed ? feed->shownPage() : nullptr;
                        if (page && page->playerView->playerItem()) {
                            for (const auto& shown : {feed->tabImageView->image(), feed->officialTitle->image(),
                                                      page->favoriteIcon->image(), page->profileOverlay->image()}) {
                                if (shown.size().width > 0) tiktokPictures << shown.assetName();
                            }
                        }
                    }
                    if (picture.contains(QStringLiteral("-AppleNews"))) {
                        const auto shown = root.currentViewController();
                        newestNews += bool(std::dynamic_pointer_cast<velkaro::AppleNews26SceneViewController>(shown));
                        olderNews += bool(std::dynamic_pointer_cast<velkaro::AppleNewsSceneViewController>(shown));
                    }
                    if (!picture.contains(QStringLiteral("-Twitter_"))) return;
                    const auto profile = std::dynamic_pointer_cast<velkaro::TwitterSceneViewController>(root.currentViewController());
                    if (profile && profile->replyViewController) typed << profile->replyViewController->textView->text();
                });
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_EQ(lines.last(), "unresolved assets: 0");
            int shown = 0;
            for (const auto& line : lines) {
                if (!screens.contains(line.section(u' ', 1, 1))) continue;
                ++shown;
                EXPECT_FALSE(line.trimmed().endsWith(" placeholder")) << line.toStdString();
            }
            EXPECT_EQ(shown, 9);
            // Both image sets of the feed, each with its title, tab bar, counters and badge.
            const bool os18 = QString::fromLatin1(look) >= QStringLiteral("os18");
            for (const QString& name : {QStringLiteral("tiktok_tab_original"), QStringLiteral("tiktok_title_original"),
                                       QStringLiteral("tiktok_favorite_original"), QStringLiteral("tiktok_profile_overlay_original"),
                                       os18 ? QStringLiteral("tiktok_tab_official_os18") : QStringLiteral("tiktok_tab_official"),
                                       os18 ? QStringLiteral("tiktok_title_official_os18") : QStringLiteral("tiktok_title_official"),
                                       QStringLiteral("tiktok_favorite_official"), QStringLiteral("tiktok_profile_overlay_official")}) {
                EXPECT_TRUE(tiktokPictures.contains(name)) << name.toStdString();
            }
            // The article in the look's own screen: the newest from os26 on.
            const bool newest = QString::fromLatin1(look) >= QStringLiteral("os26");
            EXPECT_GT(newest ? newestNews : olderNews, 0);
            EXPECT_EQ(newest ? olderNews : newestNews, 0);
            // Each reply grows by a character a press (a press may switch the keys first) up to its whole text.
            QStringList replies;
            for (const QString& text : typed) {
                if (text.isEmpty() || replies.isEmpty() || !text.startsWith(replies.back())) {
                    if (!text.isEmpty()) replies << text;
                    continue;
                }
                EXPECT_LE(text.size(), replies.back().size() + 1) << text.toStdString();
                replies.back() = text;
            }
            EXPECT_EQ(replies, QStringList({"so good", "see you there"}));
        }
    }
}

// The web and mail projects, each look on three phones and the e-mail also on the iPad in os26: every web
// page, e-mail and inbox cue gets its own screen, never the placeholder, and every picture they ask for is
// drawn.
TEST(SceneRenderTest, WebMailProjectsShowEveryScreenInEveryLook) {
    const auto check = [](const QString& look, const QString& device) {
        SCOPED_TRACE((device + u' ' + look).toStdString());
        testsupport::TempFolder work;
        const QStringList lines = renderedLines(QStringLiteral("web-mail/web_mail_%1.vkosceneproj").arg(look), work, device);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last(), "unresolved assets: 0");
        QMap<QString, int> shown;
        for (const auto& line : lines) {
            const QString tag = line.section(u' ', 1, 1);
            if (tag != "ScrollingWebPage" && tag != "Email" && tag != "EmailList") continue;
            ++shown[tag];
            EXPECT_FALSE(line.trimmed().endsWith(" placeholder")) << line.toStdString();
        }
        // The third web page is the one under an address too long for its field.
        EXPECT_EQ(shown, (QMap<QString, int>{{"ScrollingWebPage", 3}, {"Email", 2}, {"EmailList", 2}}));
    };
    for (const QString look : {"os13", "os17", "os18", "os26", "os27"}) {
        for (const QString device : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) check(look, device);
    }
    check(QStringLiteral("os26"), QStringLiteral("iPad13,4"));
}

// The editable list, a scene file of the web and mail test data since the authoring program offers no such
// cue, on three phones: its own screen shows the three pictures it lists, all found.
TEST(SceneRenderTest, EditableListSceneShowsItsListOnEveryPhone) {
    for (const QString device : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        SCOPED_TRACE(device.toStdString());
        testsupport::TempFolder work;
        ::testing::internal::CaptureStdout();
        const auto rendered = velkaro::ScenePlayback::render(testsupport::testdataPath("web-mail/editable_list.vkoscene"),
                                                             work.filePath("render"), device);
        const QStringList lines = QString::fromStdString(::testing::internal::GetCapturedStdout()).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_TRUE(rendered) << rendered.error().toStdString();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last(), "unresolved assets: 0");
        const auto list = std::ranges::find_if(lines, [](const QString& line) { return line.section(u' ', 1, 1) == "EditableList"; });
        ASSERT_NE(list, lines.end());
        EXPECT_FALSE(list->trimmed().endsWith(" placeholder")) << list->toStdString();
    }
}

// The cue-types project plays through: every screen, call, overlay and device cue prepares with its data
// files and runs once, the waiting overlays and the call pop-up included.
TEST(SceneRenderTest, CueTypesProjectPlaysToItsEnd) {
    testsupport::TempFolder work;
    QStringList underAlerts;
    // Whether the video series near the scene's end had its videos read, at the first picture and at its own.
    std::optional<bool> seriesReadAtFirstPicture, seriesReadAtItsPicture;
    const QStringList lines = renderedLines(QStringLiteral("cue-types/cue_types.vkosceneproj"), work, QStringLiteral("iPhone16,1"),
                                            [&](const QString& picture, const velkaro::ScenePlayerRootViewController& root) {
                                                if (std::dynamic_pointer_cast<ui::AlertController>(root.presentedViewController()))
                                                    underAlerts << picture;
                                                bool read = false;
                                                for (const auto& cue : velkaro::ScenePlayer::sharedPlayer()->allCues)
                                                    if (const auto series = std::dynamic_pointer_cast<velkaro::ScrollingVideoSeriesCue>(cue))
                                                        read = series->preparedVideos.has_value();
                                                if (!seriesReadAtFirstPicture) seriesReadAtFirstPicture = read;
                                                if (isCuePictureOf(picture, QStringLiteral("ScrollingVideoSeries"))) seriesReadAtItsPicture = read;
                                            });
    // The first picture waits for its own cue only, never for the videos of a later one.
    EXPECT_EQ(seriesReadAtFirstPicture, false);
    EXPECT_EQ(seriesReadAtItsPicture, true);
    // The alert is pictured, then answered with its first button, so it dims no later picture.
    const QStringList alertLines = lines.filter(" Alert ");
    ASSERT_EQ(alertLines.size(), 1);
    EXPECT_TRUE(alertLines[0].endsWith(" answered \"Close\"")) << alertLines[0].toStdString();
    EXPECT_EQ(underAlerts, QStringList{alertLines[0].section(u' ', 0, 0) + "-Alert.png"});
    QStringList tags;
    for (const auto& line : lines) tags << line.section(u' ', 1, 1);
    for (const QString tag :
         {"HomeScreen", "Signal", "AudioPlayerLockScreen", "TiktokLive", "Special", "Flashlight", "Alert", "OverlayImage",
          "NotificationOverlay", "VideoRecord", "ImageStack", "EmailList", "ScrollingImage", "ScrollingImageSeries",
          "ScrollingVideoSeries", "AnimatedScrollingImage", "VideoCamera", "Camera", "SnapchatRecord", "InstagramPost",
          "ContactCard", "Dialer", "TypeOn", "HingeMessages", "InstagramMessages", "LockScreen", "ScrollingHomeScreen",
          "FullscreenImage", "InstagramLive", "CallWaiting", "MultipleNotification", "FaceTime", "PowerOff", "Email",
          "WriteOnImage", "Alarm", "Photos", "Stopwatch", "Tiktok", "AppSwitcher", "Photo", "Sleep", "Instructions",
          "SwipeRight", "PagedImages", "OnlyFanMessages", "CustomMessages", "Incoming", "IncomingCallPopup", "Progress",
          "MultipleCallInProgress", "CallFailed", "FullscreenVideo", "ScrollingWebPage", "AppleNews"}) {
        EXPECT_EQ(tags.count(tag), 1) << tag.toStdString();
    }
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.last().startsWith("unresolved assets: "));
    EXPECT_EQ(tags[tags.size() - 2], "AppleNews") << "the scene plays to its last cue";
    // The screens that show only what they are given show the project's pictures, blue or green.
    const auto showsAPicture = [](const QImage& image) {
        for (int y = 0; y < image.height(); y += 6)
            for (int x = 0; x < image.width(); x += 6) {
                const QColor seen = image.pixelColor(x, y);
                for (const QColor given : {QColor(40, 120, 220), QColor(60, 180, 90)})
                    if (std::abs(seen.red() - given.red()) + std::abs(seen.green() - given.green()) + std::abs(seen.blue() - given.blue()) <= 24)
                        return true;
            }
        return false;
    };
    for (const QString tag : {"ImageStack", "ScrollingImageSeries", "AnimatedScrollingImage", "WriteOnImage", "SwipeRight", "PagedImages"}) {
        const QString run = lines[tags.indexOf(tag)].section(u' ', 0, 0);
        EXPECT_TRUE(showsAPicture(QImage(work.filePath(QStringLiteral("render/%1-%2.png").arg(run, tag))))) << tag.toStdString();
    }
}

// The camera project on the test pattern: every Photo cue shows the camera app screen, not a stand-in,
// with the live picture in its first picture, in each look, on an island, a notched and a home-button
// phone, and finds every picture it asks for.
TEST(SceneRenderTest, CameraProjectShowsTheCameraAppInEveryLook) {
    const auto previous = media::CameraSystem::shared();
    media::CameraSystem::setShared(std::make_shared<media::PatternCameraSystem>());
    // Any of the pattern's stripes: the live picture, not the preview's black cover.
    const auto showsPattern = [](QColor seen) {
        return std::ranges::any_of(media::PatternCameraSystem::stripeColors(), [seen](const QColor& stripe) {
            return std::abs(seen.red() - stripe.red()) + std::abs(seen.green() - stripe.green()) +
                       std::abs(seen.blue() - stripe.blue()) <= 24;
        });
    };
    for (const QString device : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        SCOPED_TRACE(device.toStdString());
        testsupport::TempFolder work;
        const QStringList lines = renderedLines(QStringLiteral("camera/camera.vkosceneproj"), work, device);
        ASSERT_FALSE(lines.isEmpty());
        int photos = 0;
        for (const auto& line : lines) {
            if (line.section(u' ', 1, 1) != "Photo") continue;
            ++photos;
            EXPECT_FALSE(line.endsWith(" placeholder")) << line.toStdString();
            // The first picture of the screen, in the middle of the viewfinder in every look.
            const QImage picture(work.filePath(QStringLiteral("render/") + line.section(u' ', 0, 0) + QStringLiteral("-Photo.png")));
            ASSERT_FALSE(picture.isNull()) << line.toStdString();
            const QColor seen = picture.pixelColor(picture.width() * 3 / 10, picture.height() * 45 / 100);
            EXPECT_TRUE(showsPattern(seen)) << line.toStdString() << " shows " << seen.name().toStdString();
        }
        EXPECT_EQ(photos, 7);
        EXPECT_EQ(lines.last(), "unresolved assets: 0");
    }
    media::CameraSystem::setShared(previous);
}

// The FaceTime projects, one per look, on the pattern camera: every FaceTime and Signal cue and the failed
// call show their own screens on an island phone and a home-button phone, and every picture they ask for
// is found.
TEST(SceneRenderTest, FaceTimeProjectsShowEveryCallScreenInEveryLook) {
    for (const QString look : {"os12", "os15", "os16", "os17", "os18", "os26", "os27"}) {
        for (const QString device : {"iPhone16,1", "iPhone12,8"}) {
            SCOPED_TRACE((look + " on " + device).toStdString());
            testsupport::TempFolder work;
            const QStringList lines = renderedLines(QStringLiteral("facetime/facetime_%1.vkosceneproj").arg(look), work, device);
            ASSERT_FALSE(lines.isEmpty());
            QHash<QString, int> shown;
            for (const auto& line : lines) {
                const QString tag = line.section(u' ', 1, 1);
                if (tag != "FaceTime" && tag != "Signal" && tag != "CallFailed" && tag != "MultipleCallInProgress" && tag != "CallWaiting") continue;
                ++shown[tag];
                EXPECT_FALSE(line.endsWith(" placeholder")) << line.toStdString();
            }
            EXPECT_EQ(shown.value("FaceTime"), 11);
            EXPECT_EQ(shown.value("Signal"), 3);
            EXPECT_EQ(shown.value("CallFailed"), 1);
            EXPECT_EQ(shown.value("MultipleCallInProgress"), 1);
            EXPECT_EQ(shown.value("CallWaiting"), 1);
            EXPECT_EQ(lines.last(), "unresolved assets: 0");
        }
    }
}

// The incoming-call project rings in eight looks on an island and a notched phone: each call shows on
// its own screen, locked (the slide track) and unlocked (the buttons), answered by the next-step command.
TEST(SceneRenderTest, IncomingProjectRingsInEveryLook) {
    using velkaro::Appearance;
    for (const QString device : {"iPhone16,1", "iPhone14,2"}) {
        SCOPED_TRACE(device.toStdString());
        testsupport::TempFolder work;
        struct Shown {
            Appearance look;
            bool locked;
        };
        std::vector<Shown> shown;
        const QStringList lines = renderedLines(
            QStringLiteral("incoming/incoming.vkosceneproj"), work, device,
            [&shown](const QString& picture, const velkaro::ScenePlayerRootViewController& root) {
                if (!picture.contains(QStringLiteral("Incoming"))) return;
                const auto screen = std::dynamic_pointer_cast<velkaro::IncomingCallSceneViewController>(root.currentViewController());
                if (screen) shown.push_back({screen->ringing().look().look, !screen->ringing().slideToAnswerView->isHidden()});
            });
        const QStringList incoming = lines.filter(QStringLiteral(" Incoming"));
        EXPECT_EQ(incoming.size(), 16);
        for (const QString& line : incoming) EXPECT_FALSE(line.endsWith(QStringLiteral(" placeholder"))) << line.toStdString();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last(), "unresolved assets: 0");

        const Appearance looks[] = {Appearance::os12, Appearance::os15, Appearance::os16, Appearance::os17,
                                    Appearance::os18, Appearance::os26, Appearance::os27, Appearance::mouse};
        ASSERT_EQ(shown.size(), 16u);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].look, looks[i / 2]) << i;
            EXPECT_EQ(shown[i].locked, i % 2 == 0) << i;
        }
    }
}

// What the newer phone screens drew for a system: the glass of the os26 card's bar buttons and the
// green call button of the os26 voicemail player.
struct PhoneSystemLooks {
    int glassCards = 0, plainCards = 0, callButtons = 0, players = 0;

    void look(const QString& picture, const velkaro::ScenePlayerRootViewController& root) {
        const auto screen = root.currentViewController();
        if (picture.contains(QStringLiteral("ContactCard"))) {
            const auto host = std::dynamic_pointer_cast<velkaro::ContactCard26SceneViewController>(screen);
            const auto card = host ? std::dynamic_pointer_cast<velkaro::ContactCard26MainViewController>(host->fakeContacts) : nullptr;
            if (card) ++(card->backButton->configuration() ? glassCards : plainCards);
        }
        if (picture.contains(QStringLiteral("Voicemail"))) {
            const auto voicemail = std::dynamic_pointer_cast<velkaro::VoicemailSceneViewController>(screen);
            const auto player = voicemail ? std::dynamic_pointer_cast<velkaro::VoicemailScenePlayerOS26ViewController>(voicemail->voicemail->topViewController())
                                          : nullptr;
            if (!player) return;
            ++players;
            callButtons += ui::navigationItem(*player)->rightBarButtonItem() != nullptr;
        }
    }
};

// The lines of the phone project of a look rendered on a phone running a system, none a stand-in and
// every picture found; what the newer screens drew goes into looks.
QStringList renderedPhoneProject(const QString& look, const QString& device, int system, PhoneSystemLooks& looks,
                                 const velkaro::ScenePlayback::FrameObserver& observer = {}) {
    ui::ScopedDevice scoped(ui::Device::current().profile());
    ui::Device::current().setSystemVersion(QVersionNumber(system));
    testsupport::TempFolder work;
    const QStringList lines = renderedLines(QStringLiteral("phone/phone_%1.vkosceneproj").arg(look), work, device,
                                            [&](const QString& picture, const velkaro::ScenePlayerRootViewController& root) {
                                                looks.look(picture, root);
                                                if (observer) observer(picture, root);
                                            });
    if (lines.isEmpty()) {
        ADD_FAILURE() << "nothing rendered";
        return lines;
    }
    for (const char* key : {" Dialer", " Recents", " Voicemail", " ContactCard"})
        for (const QString& line : lines.filter(QString::fromLatin1(key))) EXPECT_FALSE(line.endsWith(QStringLiteral(" placeholder"))) << line.toStdString();
    EXPECT_EQ(lines.last(), "unresolved assets: 0");
    return lines;
}

// The phone projects, one per look, light and dark, on an island and a notched phone running system 26:
// the dialer cues show the keypad of their look with their number typed to its end, as a performer's
// touches leave it, and the Recents cues the phone app's lists, never a stand-in, and every picture
// they ask for is found. The os26 card has glass buttons, the os26 voicemail player its call button.
TEST(SceneRenderTest, PhoneProjectsShowThePhoneAppInEveryLook) {
    const std::pair<const char*, bool> projects[] = {{"os15", false}, {"os17", false}, {"os18", false}, {"os26", true}, {"os27", true}};
    // The project's three numbers in each theme, as the classic keypad and the newer one show them.
    const QStringList classicNumbers{"(555) 123-4567", "+1 (555) 123-4567", "*#25"};
    const QStringList newerNumbers{"(555) 123-4567", "1 (555) 123-4567", "25"};
    for (const QString device : {"iPhone16,1", "iPhone14,2"}) {
        for (const auto& [look, newerKeypad] : projects) {
            SCOPED_TRACE((device + u' ' + QString::fromLatin1(look)).toStdString());
            // Each dialer cue's number as its last picture shows it (the touches that dial it are pictured
            // one by one), and the keypads that showed them.
            std::map<QString, QString> numberOfCue;
            std::set<QString> classicCues, newerCues;
            PhoneSystemLooks looks;
            const QStringList lines = renderedPhoneProject(QString::fromLatin1(look), device, 26, looks,
                                                           [&](const QString& picture, const velkaro::ScenePlayerRootViewController& root) {
                                                               if (!picture.contains(QStringLiteral("Dialer"))) return;
                                                               const QString cue = picture.left(3);
                                                               const auto screen = root.currentViewController();
                                                               if (const auto keypad = std::dynamic_pointer_cast<velkaro::DialerSceneViewController>(screen)) {
                                                                   classicCues.insert(cue);
                                                                   numberOfCue[cue] = keypad->numberLabel->text();
                                                               }
                                                               if (const auto keypad = std::dynamic_pointer_cast<velkaro::DialerOS26SceneViewController>(screen)) {
                                                                   newerCues.insert(cue);
                                                                   numberOfCue[cue] = keypad->numberLabel->text();
                                                               }
                                                           });
            ASSERT_FALSE(lines.isEmpty());
            QStringList dialled;
            for (const auto& [cue, number] : numberOfCue) dialled << number;
            const int classic = int(classicCues.size()), newer = int(newerCues.size());
            const QStringList& numbers = newerKeypad ? newerNumbers : classicNumbers;
            EXPECT_EQ(dialled, numbers + numbers);
            EXPECT_EQ(lines.filter(QStringLiteral(" Dialer")).size(), 6);
            EXPECT_EQ(newerKeypad ? newer : classic, 6);
            EXPECT_EQ(newerKeypad ? classic : newer, 0);
            EXPECT_EQ(lines.filter(QStringLiteral(" Recents")).size(), 6);
            EXPECT_EQ(lines.filter(QStringLiteral(" Voicemail")).size(), 2);
            EXPECT_EQ(lines.filter(QStringLiteral(" ContactCard")).size(), 6);
            EXPECT_EQ(looks.plainCards, 0);
            EXPECT_EQ(looks.callButtons, looks.players);
            if (QString::fromLatin1(look) == "os26") {
                EXPECT_EQ(looks.glassCards, 6);
                EXPECT_EQ(looks.players, 2);
            }
        }
    }
}

// The newer phone screens on a phone still running system 25: the os26 card keeps plain bar buttons and
// the os26 voicemail player has no call button, and nothing else changes.
TEST(SceneRenderTest, PhoneProjectsOnSystem25DrawTheNewerScreensWithoutGlass) {
    for (const char* look : {"os26", "os27"}) {
        SCOPED_TRACE(look);
        PhoneSystemLooks looks;
        const QStringList lines = renderedPhoneProject(QString::fromLatin1(look), QStringLiteral("iPhone16,1"), 25, looks);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(looks.glassCards, 0);
        EXPECT_EQ(looks.callButtons, 0);
        EXPECT_EQ(looks.players, 2);
        if (QString::fromLatin1(look) == "os26") {
            EXPECT_EQ(looks.plainCards, 6);
        }
    }
}

// What the Photos cues of a media project drew: the older screen, or the newest one with or without glass.
struct PhotosScreensShown {
    int older = 0, glass = 0, plain = 0;

    void look(const QString& picture, const velkaro::ScenePlayerRootViewController& root) {
        if (!picture.contains(QStringLiteral("Photos"))) return;
        const auto screen = root.currentViewController();
        older += std::dynamic_pointer_cast<velkaro::PhotosSceneViewController>(screen) != nullptr;
        if (const auto host = std::dynamic_pointer_cast<velkaro::PhotosSceneOS26ViewController>(screen)) {
            ++(host->mainViewController->titleContainer ? glass : plain);
        }
    }
};

// The lines of a Photos project of the media test data rendered on a phone running a system: every Photos
// cue shows a Photos screen, never a stand-in, and every picture it asks for is found.
QStringList renderedPhotosProject(const QString& project, const QString& device, int system, PhotosScreensShown& shown) {
    ui::ScopedDevice scoped(ui::Device::current().profile());
    ui::Device::current().setSystemVersion(QVersionNumber(system));
    testsupport::TempFolder work;
    const QStringList lines = renderedLines(QStringLiteral("media/%1.vkosceneproj").arg(project), work, device,
                                            [&](const QString& picture, const velkaro::ScenePlayerRootViewController& root) {
                                                shown.look(picture, root);
                                            });
    const QStringList photos = lines.filter(QStringLiteral(" Photos"));
    EXPECT_EQ(photos.size(), 2);
    for (const QString& line : photos) EXPECT_FALSE(line.trimmed().endsWith(QStringLiteral(" placeholder"))) << line.toStdString();
    EXPECT_FALSE(lines.isEmpty() || lines.last() != "unresolved assets: 0");
    return lines;
}

// The Photos projects of the media test data, one per look and the newest also dark, on three phones running
// system 26: the older viewer up to os18, the newest one with its glass from os26.
TEST(SceneRenderTest, PhotosProjectsShowTheirViewerInEveryLook) {
    const std::pair<const char*, bool> projects[] = {{"photos_os18", false}, {"photos_os26", true}, {"photos_os26_dark", true}};
    for (const QString device : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        for (const auto& [project, newest] : projects) {
            SCOPED_TRACE((device + u' ' + QString::fromLatin1(project)).toStdString());
            PhotosScreensShown shown;
            renderedPhotosProject(QString::fromLatin1(project), device, 26, shown);
            EXPECT_EQ(shown.older, newest ? 0 : 2);
            EXPECT_EQ(shown.glass, newest ? 2 : 0);
            EXPECT_EQ(shown.plain, 0);
        }
    }
}

// The newest Photos viewer on a phone still running system 25: plain buttons and a bare title, no glass.
TEST(SceneRenderTest, PhotosProjectsOnSystem25DrawTheNewestViewerWithoutGlass) {
    for (const char* project : {"photos_os26", "photos_os26_dark"}) {
        SCOPED_TRACE(project);
        PhotosScreensShown shown;
        renderedPhotosProject(QString::fromLatin1(project), QStringLiteral("iPhone16,1"), 25, shown);
        EXPECT_EQ(shown.plain, 2);
        EXPECT_EQ(shown.glass, 0);
    }
}

// The video screens and the series of the media project: each shows its own screen once, never a stand-in.
void expectVideoAndSeriesScreens(const QStringList& lines) {
    for (const char* tag : {"FullscreenVideo", "ScrollingVideoSeries", "ScrollingImageSeries", "ImageStack"}) {
        const QStringList shown = lines.filter(QStringLiteral(" %1").arg(QString::fromLatin1(tag)));
        EXPECT_EQ(shown.size(), 1) << tag;
        for (const QString& line : shown) EXPECT_FALSE(line.trimmed().endsWith(QStringLiteral(" placeholder"))) << line.toStdString();
    }
}

// The camera scenes of the media project, on the test pattern where the machine has no camera: each
// shows its own screen once.
void expectCameraScreens(const QStringList& lines) {
    for (const char* tag : {"Camera", "VideoRecord", "VideoCamera"}) {
        int shown = 0;
        for (const QString& line : lines) {
            if (line.section(u' ', 1, 1) != QLatin1String(tag)) continue;
            ++shown;
            EXPECT_FALSE(line.trimmed().endsWith(QStringLiteral(" placeholder"))) << line.toStdString();
        }
        EXPECT_EQ(shown, 1) << tag;
    }
}

// The media projects, one per look, on an island, a notched and a home-button phone running system 26: every
// screen of each project shows, and every picture it asks for is found. A test per look, so that none renders
// both projects on every phone.
class MediaProjectRenderTest : public ::testing::TestWithParam<const char*> {};

TEST_P(MediaProjectRenderTest, ShowsEveryScreenWithEveryPictureFound) {
    ui::ScopedDevice scoped(ui::Device::current().profile());
    ui::Device::current().setSystemVersion(QVersionNumber(26));
    for (const QString device : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        SCOPED_TRACE(device.toStdString());
        testsupport::TempFolder work;
        const QStringList lines = renderedLines(QStringLiteral("media/media_%1.vkosceneproj").arg(QString::fromLatin1(GetParam())), work, device);
        ASSERT_FALSE(lines.isEmpty());
        expectVideoAndSeriesScreens(lines);
        expectCameraScreens(lines);
        EXPECT_EQ(lines.last(), "unresolved assets: 0");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLook, MediaProjectRenderTest, ::testing::Values("os18", "os26"));

// The system projects, one per look: every alarm, power-off slider, stopwatch, flat colour, instructions page,
// sleeping phone and smart-home panel shows its own screen on every phone, with every picture found.
TEST(SceneRenderTest, SystemProjectsShowEveryScreenInEveryLook) {
    const struct {
        const char* look;
        int alarms, powerOffs, screens;
    } projects[] = {{"os12", 3, 0, 0}, {"os15", 3, 0, 0}, {"os17", 3, 0, 1}, {"os18", 0, 1, 0}, {"os26", 3, 1, 1}, {"os27", 3, 1, 0}};
    const QStringList screenTags = {"Stopwatch", "SolidColor", "Instructions", "Sleep", "Special"};
    for (const QString device : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
        for (const auto& project : projects) {
            SCOPED_TRACE((device + u' ' + QString::fromLatin1(project.look)).toStdString());
            testsupport::TempFolder work;
            const QStringList lines = renderedLines(QStringLiteral("system/system_%1.vkosceneproj").arg(project.look), work, device);
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_EQ(lines.last(), "unresolved assets: 0");
            QMap<QString, int> shown;
            for (const auto& line : lines) {
                const QString tag = line.section(u' ', 1, 1);
                if (tag != "Alarm" && tag != "PowerOff" && !screenTags.contains(tag)) continue;
                ++shown[tag];
                EXPECT_FALSE(line.trimmed().endsWith(" placeholder")) << line.toStdString();
            }
            EXPECT_EQ(shown.value("Alarm"), project.alarms);
            EXPECT_EQ(shown.value("PowerOff"), project.powerOffs);
            for (const QString& tag : screenTags) EXPECT_EQ(shown.value(tag), project.screens) << tag.toStdString();
        }
    }
}

}  // namespace
}  // namespace contract

namespace contract {
namespace {

// The home-screen projects of every look play their own home screens on each phone, and every picture
// they ask for is there.
TEST(SceneRenderTest, HomeProjectsShowEveryHomeScreenInEveryLook) {
    const QStringList keys = {"HomeScreen", "ScrollingHomeScreen", "AppSwitcher"};
    for (const QString look : {"os15", "os17", "os18", "os26"}) {
        for (const QString device : {"iPhone16,1", "iPhone14,2", "iPhone12,8"}) {
            SCOPED_TRACE((look + u' ' + device).toStdString());
            testsupport::TempFolder work;
            const QStringList lines = renderedLines(QStringLiteral("home/home_%1.vkosceneproj").arg(look), work, device);
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_EQ(lines.last(), "unresolved assets: 0");
            int homeScreens = 0;
            for (const auto& line : lines) {
                if (!keys.contains(line.section(u' ', 1, 1))) continue;
                ++homeScreens;
                EXPECT_FALSE(line.trimmed().endsWith(" placeholder")) << line.toStdString();
            }
            EXPECT_EQ(homeScreens, 4);
        }
    }
}

}  // namespace
}  // namespace contract
