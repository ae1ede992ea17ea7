#include "contract/scene_comparison.h"

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/model/cue_folder.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "Velkaro/app/scene_playback.h"
#include "platform/ui/values/device.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace contract {
namespace {

// The label of the screen put in before every screen cue, so its runs can be told apart.
const QString interleavedLabel = QStringLiteral("between");

// Puts a solid colour screen before every screen cue of the folder and its folders.
void putAnotherScreenBeforeEveryScreen(orbisk::CueFolder& folder) {
    std::vector<orbisk::CuePtr> cues;
    for (const auto& cue : folder.cues()) {
        if (const auto child = std::dynamic_pointer_cast<orbisk::CueFolder>(cue)) {
            putAnotherScreenBeforeEveryScreen(*child);
        } else if (cue->hasScreen()) {
            auto between = orbisk::CueData::makeCueForTypeTag(QStringLiteral("SolidColor"));
            between->setLabelTag(interleavedLabel);
            cues.push_back(std::move(between));
        }
        cues.push_back(cue);
    }
    folder.setCues(std::move(cues));
}

// One run of a render: its type tag and the pictures it wrote, by what follows the run's number.
struct RenderedRun {
    QString typeTag;
    QString label;
    std::map<QString, QString> pictures;
};

// The scene exported and rendered headless on the device; its runs, those of the screens put in between left out.
std::vector<RenderedRun> renderedRuns(const orbisk::Scene& scene, const QString& folder, const QString& device) {
    AuthoringExport exporter;
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath("scene.vkoscene");
    if (!exporter.write(file, scene, false)) {
        ADD_FAILURE() << "export failed: " << exporter.errors->messages.join(u' ').toStdString();
        return {};
    }
    const QString out = QDir(folder).filePath("render");
    ::testing::internal::CaptureStdout();
    const auto rendered = velkaro::ScenePlayback::render(file, out, device);
    const QStringList lines = QString::fromStdString(::testing::internal::GetCapturedStdout()).split(u'\n', Qt::SkipEmptyParts);
    if (!rendered) ADD_FAILURE() << rendered.error().toStdString();
    std::map<QString, RenderedRun> byNumber;
    for (const QString& line : lines) {
        const QStringList words = line.split(u' ');
        if (words.size() < 2 || words[0].size() != 3) continue;
        byNumber[words[0]] = {words[1], words.value(2), {}};
    }
    for (const QString& picture : QDir(out).entryList({"*.png"})) {
        const auto run = byNumber.find(picture.left(3));
        if (run != byNumber.end()) run->second.pictures[picture.mid(3)] = QDir(out).filePath(picture);
    }
    std::vector<RenderedRun> runs;
    for (auto& [number, run] : byNumber) {
        if (run.typeTag != "SolidColor" || run.label != interleavedLabel) runs.push_back(std::move(run));
    }
    return runs;
}

// The picture below the status bar; a landscape picture shows none.
QImage belowStatusBar(const QString& file, const ui::DeviceProfile& phone) {
    const QImage picture(file);
    if (picture.width() > picture.height()) return picture;
    const double statusBar = std::max(phone.safeAreaInsets.top, 20.0);
    const int cut = static_cast<int>(std::ceil(statusBar * picture.width() / phone.screenSize().width));
    return picture.copy(0, cut, picture.width(), picture.height() - cut);
}

struct ComesBackCase {
    const char* project;
    // Runs that still differ after another screen, each "device run" ("iPhone16,1 008-Recents"): faults
    // not mended yet. The list may only shrink: a run on it that no longer differs fails too.
    std::set<QString> stillDiffer;
    // Runs that differ in some runs only, with the machine loaded: neither required to differ nor refused.
    std::set<QString> differUnderLoad = {};
};

// The cue runs of a project whose pictures differ below the status bar when another screen stands before
// every screen cue, by number and tag in the plain render: "007-ContactCard".
QStringList picturesThatDiffer(const QString& project, const QString& device) {
    orbisk::registerAllCueClasses();
    const auto plain = orbisk::readProjectFile(testsupport::testdataPath(project));
    const auto interleaved = orbisk::readProjectFile(testsupport::testdataPath(project));
    if (!plain || !interleaved) {
        ADD_FAILURE() << "cannot read " << project.toStdString();
        return {};
    }
    putAnotherScreenBeforeEveryScreen(*(*interleaved)->root());
    testsupport::TempFolder work;
    const auto plainRuns = renderedRuns(**plain, work.filePath("plain"), device);
    const auto interleavedRuns = renderedRuns(**interleaved, work.filePath("interleaved"), device);
    const QStringList plainTags = [&] {
        QStringList tags;
        for (const auto& run : plainRuns) tags << run.typeTag;
        return tags;
    }();
    QStringList interleavedTags;
    for (const auto& run : interleavedRuns) interleavedTags << run.typeTag;
    EXPECT_FALSE(plainTags.isEmpty()) << "nothing rendered";
    EXPECT_EQ(interleavedTags, plainTags) << "both renders run the same cues";
    if (interleavedTags != plainTags) return {};

    const auto phone = ui::Device::profileFor(device);
    QStringList differ;
    for (std::size_t index = 0; index < plainRuns.size(); ++index) {
        const auto& before = plainRuns[index].pictures;
        const auto& after = interleavedRuns[index].pictures;
        for (const auto& [name, file] : before) {
            const auto match = after.find(name);
            if (match == after.end() || belowStatusBar(file, phone) != belowStatusBar(match->second, phone)) {
                differ << QString::asprintf("%03zu-", index) + plainRuns[index].typeTag;
                break;
            }
        }
    }
    return differ;
}

void PrintTo(const ComesBackCase& value, std::ostream* out) { *out << value.project; }

// Each project on each phone apart, so that no one test renders a whole project four times.
class ScreenComesBackTest : public ::testing::TestWithParam<std::tuple<ComesBackCase, const char*>> {};

// A screen cue shows the same below the status bar whether the screen before it was itself or another
// screen: set-up leaves nothing of its last cue behind.
TEST_P(ScreenComesBackTest, EveryScreenLooksTheSameAfterAnotherScreen) {
    const auto& [comesBack, phone] = GetParam();
    const QString device = QString::fromLatin1(phone);
    QStringList differ;
    for (const QString& run : picturesThatDiffer(QString::fromLatin1(comesBack.project), device)) differ << device + u' ' + run;
    QStringList unexpected, mended;
    for (const QString& run : differ) {
        if (!comesBack.stillDiffer.contains(run) && !comesBack.differUnderLoad.contains(run)) unexpected << run;
    }
    for (const QString& run : comesBack.stillDiffer) {
        if (run.startsWith(device + u' ') && !differ.contains(run)) mended << run;
    }
    EXPECT_TRUE(unexpected.isEmpty()) << "differ after another screen: " << unexpected.join(u", ").toStdString();
    EXPECT_TRUE(mended.isEmpty()) << "no longer differ, off the list: " << mended.join(u", ").toStdString();
}

// The phone screens and the conversations. What still differs is what the screens do on purpose, the
// keyboard's own timing, and a fault not traced yet (the reasons by the runs).
INSTANTIATE_TEST_SUITE_P(
    PhoneAndMessages, ScreenComesBackTest,
    ::testing::Combine(::testing::Values(ComesBackCase{"phone/phone_os18.vkosceneproj", {}},
                      ComesBackCase{"phone/phone_os26.vkosceneproj",
                                    {// The os26 card's picture: a card that appears anew scrolls to its top once shown,
                                     // and that scroll puts the blurred copy of the picture in the sharp one's place; a card
                                     // that follows itself does not scroll and shows the sharp picture.
                                     "iPhone16,1 012-ContactCard", "iPhone16,1 013-ContactCard", "iPhone16,1 023-ContactCard", "iPhone16,1 024-ContactCard", "iPhone12,8 012-ContactCard", "iPhone12,8 013-ContactCard", "iPhone12,8 023-ContactCard", "iPhone12,8 024-ContactCard"}},
                      ComesBackCase{"messages/messages.vkosceneproj",
                                    {// The "#+=" key's caption keeps the inset of the letter whose pooled key view it
                                     // takes, and which letter that was depends on the order of the layout passes.
                                     "iPhone16,1 041-Messages", "iPhone12,8 041-Messages",
                                     // Not traced yet: from the fifth key picture on.
                                     "iPhone16,1 045-Messages", "iPhone12,8 045-Messages",
                                     // The camera's shot is the test-pattern frame at the shot's clock time, whose
                                     // marker runs with the clock; every picture after it shows the shot.
                                     "iPhone16,1 047-Messages", "iPhone12,8 047-Messages",
                                     // The caret blinks from when the conversation came on screen, so the other
                                     // screen puts the typed pictures at another phase of its fade.
                                     "iPhone16,1 017-Messages", "iPhone12,8 017-Messages",
                                     "iPhone16,1 021-Messages", "iPhone12,8 021-Messages"}}),
                       ::testing::Values("iPhone16,1", "iPhone12,8")));

// The calls in progress, the waiting call and the incoming call. What still differs is timing the
// screens have on purpose:
// - the shared call clock counts on while the other screen stands (a later time);
// - the contact poster's name animation runs only when the screen appears, not for a cue on the screen
//   already shown;
// - the slide-to-answer gleam moves from a start the other screen moves later.
INSTANTIATE_TEST_SUITE_P(
    Calls, ScreenComesBackTest,
    ::testing::Combine(
        ::testing::Values(
            ComesBackCase{"calls/calls.vkosceneproj",
                          {// The shared clock.
                           "iPhone16,1 007-Progress", "iPhone16,1 022-Progress", "iPhone16,1 023-Progress", "iPhone16,1 038-Progress", "iPhone16,1 039-Progress", "iPhone16,1 054-Progress", "iPhone16,1 055-Progress", "iPhone16,1 070-Progress", "iPhone16,1 071-Progress", "iPhone16,1 086-Progress", "iPhone16,1 087-Progress", "iPhone16,1 102-Progress", "iPhone16,1 103-Progress", "iPhone16,1 118-Progress", "iPhone16,1 119-Progress",
                           "iPhone12,8 007-Progress", "iPhone12,8 022-Progress", "iPhone12,8 023-Progress", "iPhone12,8 038-Progress", "iPhone12,8 039-Progress", "iPhone12,8 054-Progress", "iPhone12,8 055-Progress", "iPhone12,8 070-Progress", "iPhone12,8 071-Progress", "iPhone12,8 086-Progress", "iPhone12,8 087-Progress", "iPhone12,8 102-Progress", "iPhone12,8 103-Progress", "iPhone12,8 118-Progress", "iPhone12,8 119-Progress",
                           // The poster animation.
                           "iPhone16,1 057-Progress", "iPhone16,1 073-Progress", "iPhone16,1 089-Progress", "iPhone16,1 105-Progress", "iPhone16,1 121-Progress",
                           "iPhone12,8 057-Progress", "iPhone12,8 073-Progress", "iPhone12,8 089-Progress", "iPhone12,8 105-Progress", "iPhone12,8 121-Progress"}},
            ComesBackCase{"incoming/incoming.vkosceneproj",
                          {// The slide-to-answer gleam.
                           "iPhone16,1 007-Incoming", "iPhone16,1 010-Incoming", "iPhone16,1 013-Incoming", "iPhone16,1 025-Incoming",
                           "iPhone12,8 007-Incoming", "iPhone12,8 010-Incoming", "iPhone12,8 013-Incoming", "iPhone12,8 025-Incoming"}}),
        ::testing::Values("iPhone16,1", "iPhone12,8")));

// The lock screens and the now-playing screens of every look. The classic lock screen outlines its clock as it
// comes on screen and sets it plain at each set-up, so a cue that follows on the same screen shows the plain clock.
// On the home-button phone the hint's frames loop from when its screen came up, so the other screen puts the
// loop at another frame (007 and 008 from os16 on; in the os26 looks 006 and 008, after the passcode step the
// render types in full). The passcode step there from os13 on (005): the small padlock at the top still shows
// the automatic unlock's open padlock of the step before when its screen comes back after another screen, and
// the closed one when the same screen goes on. Not traced yet: on the island phone the failed Face ID step's
// first key picture (006) after the passcode step the render types in full, where the keypad is up at once.
INSTANTIATE_TEST_SUITE_P(
    LockScreens, ScreenComesBackTest,
    ::testing::Combine(::testing::Values(ComesBackCase{"lock-screens/lock_screens_os9.vkosceneproj",
                                                       {"iPhone16,1 006-LockScreen", "iPhone16,1 007-LockScreen", "iPhone16,1 008-LockScreen",
                                                        "iPhone12,8 007-LockScreen", "iPhone12,8 008-LockScreen"}},
                                         ComesBackCase{"lock-screens/lock_screens_os13.vkosceneproj",
                                                       {"iPhone16,1 006-LockScreen", "iPhone16,1 007-LockScreen", "iPhone16,1 008-LockScreen",
                                                        "iPhone12,8 005-LockScreen", "iPhone12,8 007-LockScreen", "iPhone12,8 008-LockScreen"}},
                                         ComesBackCase{"lock-screens/lock_screens_os15.vkosceneproj",
                                                       {"iPhone16,1 005-LockScreen", "iPhone16,1 007-LockScreen",
                                                        "iPhone16,1 008-LockScreen", "iPhone12,8 005-LockScreen",
                                                        "iPhone12,8 007-LockScreen", "iPhone12,8 008-LockScreen"}},
                                         ComesBackCase{"lock-screens/lock_screens_os16.vkosceneproj",
                                                       {"iPhone12,8 005-LockScreen", "iPhone12,8 007-LockScreen", "iPhone12,8 008-LockScreen"}},
                                         ComesBackCase{"lock-screens/lock_screens_os17.vkosceneproj",
                                                       {"iPhone12,8 005-LockScreen", "iPhone12,8 007-LockScreen", "iPhone12,8 008-LockScreen"}},
                                         ComesBackCase{"lock-screens/lock_screens_os18.vkosceneproj",
                                                       {"iPhone12,8 005-LockScreen", "iPhone12,8 007-LockScreen", "iPhone12,8 008-LockScreen"}},
                                         ComesBackCase{"lock-os26/lock_os9.vkosceneproj", {}},
                                         ComesBackCase{"lock-os26/lock_os16.vkosceneproj", {}},
                                         ComesBackCase{"lock-os26/lock_os26.vkosceneproj", {"iPhone12,8 006-LockScreen", "iPhone12,8 008-LockScreen"}},
                                         ComesBackCase{"lock-os26/lock_os27.vkosceneproj", {"iPhone12,8 006-LockScreen", "iPhone12,8 008-LockScreen"}},
                                         ComesBackCase{"lock-os26/lock_mouse.vkosceneproj", {"iPhone12,8 006-LockScreen", "iPhone12,8 008-LockScreen"}}),
                       ::testing::Values("iPhone16,1", "iPhone12,8")));

// The families that came after: photos and video, web and mail, the social feeds, the system screens, the
// notifications, FaceTime, the home screens, Instagram and the other messaging apps; an older look and the newest.
// What still differs:
// - the video recording and the live streams: the test-pattern camera's marker runs along the picture with the
//   clock, and the recording's time with it (a camera screen is pictured a fixed time after its first frame);
// - the scrolling web page scrolls on from its start, which the other screen's transition moves later;
// - the os26 alarms' animated bell rings on from a start the other screen moves;
// - the classic lock screen under the notifications outlines its clock only as it comes on screen (as in the lock
//   screens above);
// - FaceTime and Signal: the pattern camera's picture and the call's clock run on while the other screen stands;
// - the app switcher that follows itself: its background is the screen before it, blurred;
// - the live streams' comments, four a second, and their floating hearts run on from when the stream came up;
// - the os26 notification screen on the home-button phone (004): the unlock hint comes a second after its screen
//   came up, a second the other screen moves;
// - the conversations' caret blinks from when their screen came up (004 on both looks);
// - the os26 conversation's camera step (005): its test-pattern preview's marker runs with the clock;
// - not traced yet: the photo panel's selection mark over a picture in the os26 photo step (004), shown in one
//   render's key pictures and not yet in the other's.
// Differing only with the machine loaded, not traced yet: the record-button camera and the Instagram live camera
// that follows it (007, 008), the two renders of one process sharing the camera; the os26 FaceTime calls' camera
// tile (006, 007, 009, 013), and the os17 one's on both phones, which differ in some runs and not in others.
INSTANTIATE_TEST_SUITE_P(
    Families, ScreenComesBackTest,
    ::testing::Combine(
        ::testing::Values(
            ComesBackCase{"media/media_os18.vkosceneproj", {"iPhone16,1 015-VideoRecord", "iPhone12,8 015-VideoRecord"}},
            ComesBackCase{"media/media_os26.vkosceneproj", {"iPhone16,1 015-VideoRecord", "iPhone12,8 015-VideoRecord"}},
            ComesBackCase{"media/photos_os18.vkosceneproj", {}},
            ComesBackCase{"media/photos_os26.vkosceneproj", {}},
            ComesBackCase{"web-mail/web_mail_os17.vkosceneproj", {"iPhone16,1 004-ScrollingWebPage", "iPhone16,1 005-ScrollingWebPage", "iPhone12,8 004-ScrollingWebPage", "iPhone12,8 005-ScrollingWebPage"}},
            ComesBackCase{"web-mail/web_mail_os26.vkosceneproj", {"iPhone16,1 004-ScrollingWebPage", "iPhone16,1 005-ScrollingWebPage", "iPhone12,8 004-ScrollingWebPage", "iPhone12,8 005-ScrollingWebPage"}},
            ComesBackCase{"social/social_os18.vkosceneproj", {}},
            ComesBackCase{"social/social_os26.vkosceneproj", {}},
            ComesBackCase{"system/system_os15.vkosceneproj", {}},
            ComesBackCase{"system/system_os26.vkosceneproj", {"iPhone16,1 005-Alarm", "iPhone16,1 006-Alarm", "iPhone12,8 005-Alarm", "iPhone12,8 006-Alarm"}},
            ComesBackCase{"notifications/notifications_os15.vkosceneproj", {"iPhone16,1 005-Notification", "iPhone16,1 006-Notification", "iPhone16,1 007-Notification", "iPhone16,1 008-Notification", "iPhone16,1 009-MultipleNotification", "iPhone12,8 005-Notification", "iPhone12,8 006-Notification", "iPhone12,8 007-Notification", "iPhone12,8 008-Notification", "iPhone12,8 009-MultipleNotification"}},
            ComesBackCase{"notifications/notifications_os26.vkosceneproj", {"iPhone12,8 004-Notification"}},
            ComesBackCase{"facetime/facetime_os17.vkosceneproj", {"iPhone16,1 004-FaceTime", "iPhone16,1 005-FaceTime", "iPhone16,1 008-FaceTime", "iPhone16,1 012-FaceTime", "iPhone16,1 014-FaceTime", "iPhone16,1 016-Signal", "iPhone12,8 004-FaceTime", "iPhone12,8 005-FaceTime", "iPhone12,8 008-FaceTime", "iPhone12,8 012-FaceTime", "iPhone12,8 014-FaceTime", "iPhone12,8 016-Signal", "iPhone12,8 017-Signal"}, {"iPhone16,1 006-FaceTime", "iPhone16,1 007-FaceTime", "iPhone16,1 009-FaceTime", "iPhone16,1 013-FaceTime", "iPhone12,8 006-FaceTime", "iPhone12,8 007-FaceTime", "iPhone12,8 009-FaceTime", "iPhone12,8 013-FaceTime"}},
            ComesBackCase{"facetime/facetime_os26.vkosceneproj", {"iPhone16,1 004-FaceTime", "iPhone16,1 005-FaceTime", "iPhone16,1 008-FaceTime", "iPhone16,1 012-FaceTime", "iPhone16,1 014-FaceTime", "iPhone16,1 016-Signal", "iPhone12,8 004-FaceTime", "iPhone12,8 005-FaceTime", "iPhone12,8 008-FaceTime", "iPhone12,8 012-FaceTime", "iPhone12,8 014-FaceTime", "iPhone12,8 016-Signal", "iPhone12,8 017-Signal"}, {"iPhone16,1 006-FaceTime", "iPhone16,1 007-FaceTime", "iPhone16,1 009-FaceTime", "iPhone16,1 013-FaceTime", "iPhone12,8 006-FaceTime", "iPhone12,8 007-FaceTime", "iPhone12,8 009-FaceTime", "iPhone12,8 013-FaceTime"}},
            ComesBackCase{"home/home_os17.vkosceneproj", {"iPhone16,1 007-AppSwitcher", "iPhone12,8 007-AppSwitcher"}},
            ComesBackCase{"home/home_os26.vkosceneproj", {"iPhone16,1 007-AppSwitcher", "iPhone12,8 007-AppSwitcher"}},
            ComesBackCase{"instagram/instagram_os18.vkosceneproj", {"iPhone16,1 009-TiktokLive", "iPhone16,1 010-InstagramLive", "iPhone16,1 011-TiktokLive", "iPhone12,8 009-TiktokLive", "iPhone12,8 010-InstagramLive", "iPhone12,8 011-TiktokLive", "iPhone16,1 012-InstagramLive", "iPhone16,1 013-TiktokLive", "iPhone12,8 012-InstagramLive", "iPhone12,8 013-TiktokLive"}, {"iPhone16,1 007-SnapchatRecord", "iPhone16,1 008-InstagramLive", "iPhone12,8 007-SnapchatRecord", "iPhone12,8 008-InstagramLive"}},
            ComesBackCase{"instagram/instagram_os26.vkosceneproj", {"iPhone16,1 009-TiktokLive", "iPhone16,1 010-InstagramLive", "iPhone16,1 011-TiktokLive", "iPhone12,8 009-TiktokLive", "iPhone12,8 010-InstagramLive", "iPhone12,8 011-TiktokLive", "iPhone16,1 012-InstagramLive", "iPhone16,1 013-TiktokLive", "iPhone12,8 012-InstagramLive", "iPhone12,8 013-TiktokLive"}, {"iPhone16,1 007-SnapchatRecord", "iPhone16,1 008-InstagramLive", "iPhone12,8 007-SnapchatRecord", "iPhone12,8 008-InstagramLive"}},
            ComesBackCase{"messages-input/messages_input_os18.vkosceneproj", {"iPhone16,1 004-Messages", "iPhone12,8 004-Messages"}},
            ComesBackCase{"messages-input/messages_input_os26.vkosceneproj", {"iPhone16,1 004-Messages", "iPhone16,1 005-Messages", "iPhone12,8 004-Messages"}},
            ComesBackCase{"messaging-apps/messaging_apps.vkosceneproj", {}}),
        ::testing::Values("iPhone16,1", "iPhone12,8")));

}  // namespace
}  // namespace contract
