/*
 * Two kinds of checks share this suite. Some call the catalogue directly and compare its order,
 * names, tags and object identity. Others write a project to a temporary folder, start the real
 * program on it and judge the exit code, the error text and the exported file. The second kind
 * needs its own process because class and template registration lasts for the whole process, so
 * earlier work here could hide a missing start-up step.
 */
#include "Orbisk/cues/cue_catalog.h"

#include "Orbisk/cues/call_cues.h"
#include "Orbisk/cues/control_cues.h"
#include "Orbisk/model/group_templates.h"
#include "Orbisk/model/project_file.h"
#include "Orbisk/model/scene.h"
#include "platform/foundation/json.h"
#include "scenefile/scene_file_container.h"
#include "testsupport/temp_folder.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <set>

namespace orbisk {
namespace {

// Title and archive name are pinned separately because they do not always correspond: "Camera" is
// archived as PhotoCue, while "Custom Camera" is archived as CameraCue, and "Wait" as DelayCue.
struct Entry {
    QString title;
    QString archiveClassName;
};

// Title and archive name of every library entry, sorted by title; the titles are distinct.
const std::vector<Entry> expectedCatalogue = {
    {"Alarm", "AlarmCue"},
    {"Alert", "AlertCue"},
    {"Animated Scrolling Image", "AnimatedScrollingImageCue"},
    {"App Switcher", "AppSwitcherCue"},
    {"Apple News", "AppleNewsCue"},
    {"Audio Player Lock Screen", "AudioPlayerLockScreenCue"},
    {"BlueSky Feed", "BlueSkyFeedCue"},
    {"Call Failed", "CallFailedCue"},
    {"Call In Progress", "CallInProgressCue"},
    {"Call Waiting", "CallWaitingCue"},
    {"Camera", "PhotoCue"},
    {"ContactCard", "ContactCardCue"},
    {"Custom Camera", "CameraCue"},
    {"Customized Messages", "CustomMessagesCue"},
    {"Dialer", "DialerCue"},
    {"Email", "EmailCue"},
    {"EmailList", "EmailListCue"},
    {"FaceTime", "FaceTimeCue"},
    {"Flashlight", "FlashlightCue"},
    {"Full Screen Image", "FullscreenImageCue"},
    {"Full Screen Video", "FullscreenVideoCue"},
    {"Goto Step", "GotoStepCue"},
    {"Goto Tag", "GotoCue"},
    {"Hinge Messages", "HingeMessagesCue"},
    {"HomeScreen", "HomeScreenCue"},
    {"Image Stack", "ImageStackCue"},
    {"Incoming Call", "IncomingCallCue"},
    {"Incoming Call Popup", "IncomingCallPopupCue"},
    {"Instagram", "InstagramCue"},
    {"Instagram Live", "InstagramLiveCue"},
    {"Instagram Messages", "InstagramMessagesCue"},
    {"Instagram Post", "InstagramPostCue"},
    {"Instructions", "InstructionsCue"},
    {"Lock Screen", "LockScreenCue"},
    {"Message Threads", "MessageThreadsCue"},
    {"Messages", "MessagesCue"},
    {"Multiple Call In Progress", "MultipleCallInProgressCue"},
    {"Multiple Notification Screen", "MultipleNotificationScreenCue"},
    {"Notification Overlay", "NotificationOverlayCue"},
    {"Notification Screen", "NotificationScreenCue"},
    {"OnlyFan Messages", "OnlyFanMessagesCue"},
    {"Overlay Image", "OverlayImageCue"},
    {"Paged Images", "PagedImagesCue"},
    {"Photos", "PhotosCue"},
    {"PowerOff", "PowerOffCue"},
    {"Recents", "RecentsCue"},
    {"Screen Off", "ScreenOffCue"},
    {"Scrolling HomeScreen", "ScrollingHomeScreenCue"},
    {"Scrolling Image", "ScrollingImageCue"},
    {"Scrolling Image Series", "ScrollingImageSeriesCue"},
    {"Scrolling Video Series", "ScrollingVideoSeriesCue"},
    {"Scrolling Web Page", "ScrollingWebPageCue"},
    {"Set Theme", "ThemeCue"},
    {"Signal", "SignalCue"},
    {"Signal Messages", "SignalMessagesCue"},
    {"Sleep", "SleepCue"},
    {"Snapchat Record", "SnapchatRecordCue"},
    {"Solid Color", "SolidColorCue"},
    {"Special", "SpecialCue"},
    {"Stopwatch", "StopwatchCue"},
    {"Swipe Right", "SwipeRightCue"},
    {"Tap to Advance Multiple Overlay", "TapToAdvanceMultipleOverlayCue"},
    {"Tap to Advance Overlay", "TapToAdvanceOverlayCue"},
    {"Tiktok", "TiktokCue"},
    {"Tiktok Live", "TiktokLiveCue"},
    {"Twitter", "TwitterCue"},
    {"Twitter Feed", "TwitterFeedCue"},
    {"Type On", "TypeOnCue"},
    {"Video Camera", "VideoCameraCue"},
    {"Video Record", "VideoRecordCue"},
    {"Voicemail", "VoicemailCue"},
    {"Wait", "DelayCue"},
    {"Write On Image", "WriteOnImageCue"},};

TEST(CueCatalog, HoldsTheLibraryClassesSortedByTitle) {
    const auto catalogue = CueData::catalog();
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(catalogue.size(), expectedCatalogue.size());
    for (size_t index = 0; index < catalogue.size(); ++index) {
        EXPECT_EQ(catalogue[index].title, expectedCatalogue[index].title) << index;
        EXPECT_EQ(catalogue[index].cue->archiveClassName(), expectedCatalogue[index].archiveClassName) << index;
        // The stored title is a copy taken when the entry was made, so it is compared with what
        // the cue itself reports.
        EXPECT_EQ(catalogue[index].title, catalogue[index].cue->defaultTitle());
        EXPECT_FALSE(catalogue[index].isSelected);
    }
}

TEST(CueCatalog, TypeTagsAreUniqueAndEveryClassIsRegistered) {
    registerAllCueClasses();
    std::set<QString> tags;
    for (const auto& entry : CueData::catalog()) {
        // insert().second is false for a tag already in the set. Lookup by tag stops at the first
        // match, so of two classes sharing a tag one could never be made from it.
        EXPECT_TRUE(tags.insert(entry.cue->exportTypeTag()).second) << entry.cue->exportTypeTag().toStdString();
        const CueClass* cueClass = CueClasses::find(entry.cue->archiveClassName());
        // This has to be an assertion that ends the test, since the next line dereferences the
        // pointer.
        ASSERT_TRUE(cueClass) << entry.cue->archiveClassName().toStdString();
        // Finding a registration is not enough: its maker must also produce a cue with the same
        // tag, which shows that the archive name is not bound to some other class.
        EXPECT_EQ(cueClass->make()->exportTypeTag(), entry.cue->exportTypeTag());
    }
}

TEST(CueCatalog, BuildingItRegistersTheGroupTemplates) {
    // The returned list is dropped on purpose; making the prototypes is the effect under test.
    CueData::catalog();
    for (const QString type : {"Theme", "CallData", "NotificationData"}) {
        EXPECT_TRUE(GroupTemplates::templateFor(type)) << type.toStdString();
    }
}

// The program itself, in a process of its own, where nothing but its start-up has run.
struct ProgramRun {
    // Stays -1 for a run that crashed, which lets callers tell a crash from a refusal: a refusal
    // has an exit code above zero.
    int exitCode = -1;
    QByteArray errors;
};

ProgramRun runOrbisk(const QStringList& arguments) {
    QProcess program;
    program.start(QStringLiteral(ORBISK_PROGRAM), arguments);
    // -1 waits without a time limit; the default would give up after 30 seconds and leave the exit
    // code unsettled.
    program.waitForFinished(-1);
    // An exit code means something only after a normal exit, so the status is examined first.
    const bool exited = program.exitStatus() == QProcess::NormalExit;
    return {exited ? program.exitCode() : -1, program.readAllStandardError()};
}

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The scene description inside a current-form scene file, read with the system's unzip.
std::optional<foundation::JsonObject> descriptionOf(const testsupport::TempFolder& temp, const QString& sceneFile) {
    // The first four bytes stand before the masked data and are dropped. Running the rest through
    // maskExportBytes gives the plain zip, which is written to disk because unzip takes a path.
    const QString zip = temp.write("scene.zip", scenefile::maskExportBytes(readAll(sceneFile).mid(4)));
    QProcess unzip;
    // -p sends the member to standard output with no extra messages, so the output can go straight
    // to the JSON parser; -P supplies the password without a prompt.
    unzip.start("unzip", {"-p", "-P", scenefile::archivePassword(), zip, "output.json"});
    unzip.waitForFinished(-1);
    auto parsed = foundation::parseJson(unzip.readAllStandardOutput());
    if (!parsed) return std::nullopt;
    return parsed->toObject();
}

// An older project's call group lacks a setting its template has; the program's export adds it
// even though no call cue has been made in that process when the group is read.
TEST(CueCatalog, EveryGroupTemplateIsRegisteredBeforeAProjectIsRead) {
    registerAllCueClasses();
    testsupport::TempFolder temp;
    auto scene = Scene::make();
    scene->insertCues(makeCue<IncomingCallCue>());
    // Inserting the cue has put its call group under the name "call 1" in the scene's manager.
    // at() throws if that name is absent, so a changed group name shows up here.
    const GroupSettingPtr callGroup = scene->groupSettingManager()->instances().at("call 1")->setting();
    // The older project is imitated by taking a copy of the settings, remembering the last one's
    // name, removing it and storing the shorter list back. The name is kept because it must
    // reappear in the export.
    std::vector<SettingPtr> olderSettings = callGroup->settings();
    const QString added = olderSettings.back()->settingName();
    olderSettings.pop_back();
    callGroup->setSettings(olderSettings);
    const QString project = temp.filePath("older.vkosceneproj");
    ASSERT_TRUE(writeProjectFile(scene, project).has_value());

    const QString sceneFile = temp.filePath("older.vkoscene");
    const ProgramRun run = runOrbisk({"--export", project, sceneFile});
    // Everything after this reads the exported file, so a failed run ends the test here and prints
    // the program's own error text.
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const auto description = descriptionOf(temp, sceneFile);
    ASSERT_TRUE(description);
    QStringList exported;
    for (const auto& group : *description->array("GroupSettings")) {
        // Groups of other types may be in the export as well; only the settings of call groups are
        // counted.
        if (group.toObject().string("GroupTypeID") != IncomingCallCue::callDataGroupTypeID) continue;
        for (const auto& setting : *group.toObject().array("Settings"))
            exported << setting.toObject().string("SettingName").value_or(QString());
    }
    // olderSettings is already one short here. If the group began with 6 settings, it holds 5 and
    // the export must have 5 + 1 = 6. The count catches a setting added twice, and the name check
    // below catches the wrong one being added.
    EXPECT_EQ(exported.size(), static_cast<qsizetype>(olderSettings.size()) + 1);
    EXPECT_TRUE(exported.contains(added)) << added.toStdString();
}

// The command line refuses to write over its own project and refuses a damaged project, with a
// line on stderr and a nonzero exit, writing nothing.
TEST(CueCatalog, CommandLineExportRefusesItsOwnInputAndDamagedProjects) {
    registerAllCueClasses();
    testsupport::TempFolder temp;
    const QString project = temp.filePath("show.vkosceneproj");
    ASSERT_TRUE(writeProjectFile(Scene::make(), project).has_value());
    // Taken before any run, to be compared after the refused export onto the same path.
    const QByteArray projectBytes = readAll(project);
    // This archive is well formed, but its root is a string where a scene belongs, so the refusal
    // has to come from checking the content and not just from failing to decode bytes.
    foundation::KeyedArchiver stringRoot;
    stringRoot.encodeString("root", "a scene");
    const QString damaged = temp.write("damaged.vkosceneproj", stringRoot.encodedData());

    for (const QStringList& arguments :
         {QStringList{"--export", project, project}, QStringList{"--export", damaged, temp.filePath("out.vkoscene")}}) {
        const ProgramRun run = runOrbisk(arguments);
        // Greater than zero, not merely nonzero: a crash is reported as -1 and must not pass for a
        // refusal.
        EXPECT_GT(run.exitCode, 0) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.errors.startsWith("Orbisk: ")) << run.errors.toStdString();
    }
    EXPECT_EQ(readAll(project), projectBytes);
    EXPECT_FALSE(QFile::exists(temp.filePath("out.vkoscene")));
    // The same project exports successfully to another path, which shows that the first refusal
    // was due to the output path and not to the project.
    EXPECT_EQ(runOrbisk({"--export", project, temp.filePath("out.vkoscene")}).exitCode, 0);
}

TEST(CueCatalog, MakesANewCueForATypeTag) {
    const CuePtr wait = CueData::makeCueForTypeTag("Wait");
    // The cast gives null both for a missing cue and for one of another class, so this one
    // assertion covers both before wait is used.
    ASSERT_TRUE(std::dynamic_pointer_cast<DelayCue>(wait));
    EXPECT_EQ(wait->title(), "WAIT");
    const CuePtr second = CueData::makeCueForTypeTag("Wait");
    ASSERT_TRUE(second);
    EXPECT_NE(wait, second);
    // Two different cues could still share setting objects, and an edit to one would then change
    // the other, so the first settings are compared by pointer too.
    EXPECT_NE(wait->settings().front(), second->settings().front());

    // The tag and the title are separate strings: "Photo" selects the class, and the new title
    // comes from its default title "Camera".
    EXPECT_EQ(CueData::makeCueForTypeTag("Photo")->title(), "CAMERA");
    EXPECT_FALSE(CueData::makeCueForTypeTag("Settings"));  // the scene settings cue is not in the library
    EXPECT_FALSE(CueData::makeCueForTypeTag("wait"));
    EXPECT_FALSE(CueData::makeCueForTypeTag(""));
}

// Only the title and icon are examined, as entry.cue is null here.
TEST(CueCatalog, AnEntryWithoutACueHasNoTitleOrIcon) {
    const CueData entry = CueData::initWithCue(nullptr);
    EXPECT_TRUE(entry.title.isEmpty());
    EXPECT_FALSE(entry.icon);
}

}  // namespace
}  // namespace orbisk
