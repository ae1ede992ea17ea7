/*
 * Writes small scene folders, loads them as scenes and checks what the model makes of their
 * output.json, from single fields to files at the size limits. The tests follow a scene's life:
 * loading with the version gate and the linking of groups, resolving of file names, editing the
 * cue list, saving, renaming and removing. Several read the description again after a save,
 * because records the player cannot interpret still have to be written back. Most broken input is
 * expected to give an empty cue list, not a partly loaded one, while unknown cue types are just
 * passed over.
 */
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/group_setting.h"
#include "Velkaro/model/scene.h"
#include "Velkaro/model/test_scene_fixture.h"
#include "Velkaro/model/value_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using testing::writeSceneFolder;

// Each part brings its own trailing comma or is empty, so the text stays valid JSON when a key is
// left out.
QByteArray describedBy(const QString& versionPart, const QString& datePart) {
    return QStringLiteral(R"({%1 %2 "Cues": [{"TypeTag": "Wait"}]})").arg(versionPart, datePart).toUtf8();
}

// Checks the version gate together with the number kept from the version text, since text that is
// no number expires the scene and still reads as 0.
TEST(SceneTest, VersionGateTable) {
    struct Case {
        const char* version;  // nullptr: no key
        const char* date;     // nullptr: no key
        bool expired;
        qint64 exportAppVersion;
    };
    // A missing version and "0" pass, and 1016 passes with or without a plus sign. 1015 passes up
    // to 2021/03/01 and expires the day after. A leading space, a letter or more digits than
    // qint64 holds make the text unreadable: the number is 0, but unlike a real "0" the scene
    // expires. -5 passes with its early date.
    const Case cases[] = {
        {nullptr, "2024/01/01", false, 0},   {"0", "2024/01/01", false, 0},
        {"1015", "2021/03/02", true, 1015},  {"1015", "2021/03/01", false, 1015},
        {"1016", "2024/01/01", false, 1016}, {"+1016", "2024/01/01", false, 1016},
        {" 1016", "2024/01/01", true, 0},    {"10a6", "2024/01/01", true, 0},
        {"-5", "2019/01/01", false, -5},     {"99999999999999999999", "2024/01/01", true, 0},
        {"1000", nullptr, true, 1000},  // the file's own date, which is after the cut-off day
    };
    testsupport::TempFolder folder;
    int index = 0;
    for (const auto& c : cases) {
        const QString versionPart = c.version ? QStringLiteral(R"("ExportAppVersion": "%1",)").arg(c.version) : "";
        const QString datePart = c.date ? QStringLiteral(R"("ExportDate": "%1",)").arg(c.date) : "";
        // The running index gives each row its own folder, so no description replaces that of
        // another row.
        const Scene scene(writeSceneFolder(folder, QString::number(index++), describedBy(versionPart, datePart)));
        EXPECT_EQ(scene.isExpired, c.expired) << (c.version ? c.version : "none") << " " << (c.date ? c.date : "none");
        EXPECT_EQ(scene.exportAppVersion, c.exportAppVersion) << (c.version ? c.version : "none");
        // Expiry is only a flag on the scene: the cues are loaded all the same, and refusing the
        // scene is left to the caller.
        EXPECT_EQ(scene.cues.size(), 1u);
    }
}

// Three ways to have no usable description: no folder at all, text cut off in the middle, and
// valid JSON that is a bare string. Each gives an empty scene instead of stopping the program.
TEST(SceneTest, MissingOrBrokenDescriptionGivesAnEmptyScene) {
    testsupport::TempFolder folder;
    const Scene missing(folder.filePath("none"));
    EXPECT_TRUE(missing.cues.empty());
    EXPECT_FALSE(missing.isExpired);
    EXPECT_EQ(missing.exportAppVersion, 0);
    ::testing::internal::CaptureStderr();
    const Scene broken(writeSceneFolder(folder, "broken", "{\"Cues\": ["));
    // Broken JSON must be reported on standard error, so that an empty scene can be explained.
    EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty());
    EXPECT_TRUE(broken.cues.empty());
    const Scene fragment(writeSceneFolder(folder, "fragment", "\"text\""));
    EXPECT_TRUE(fragment.cues.empty());
}

TEST(SceneTest, LoadsCuesInOrderAndLinksGroupsByName) {
    testsupport::TempFolder folder;
    // Two groups share the name "call", one reference names a group that does not exist, and two
    // of the four cues have types that do not load.
    const Scene scene(writeSceneFolder(folder, "S", R"({"UserID": "u1", "GroupSettings": [
        {"TypeID": "GroupSetting", "GroupName": "call", "GroupTypeID": "CallData", "Settings": []},
        {"TypeID": "GroupSetting", "GroupName": "call", "GroupTypeID": "Other", "Settings": []}],
      "Cues": [
        {"TypeTag": "Incoming", "LabelTag": "A", "Settings": [
            {"SettingName": "Call", "SettingType": {"TypeID": "GroupSetting", "GroupName": "call"}},
            {"SettingName": "Lost", "SettingType": {"TypeID": "GroupSetting", "GroupName": "nobody"}}]},
        {"TypeTag": "SignalMessages"},
        {"TypeTag": "messages"},
        {"TypeTag": "Progress", "LabelTag": "B", "Selected": false}]})"));
    EXPECT_EQ(scene.userID, "u1");
    // The two unknown types are skipped without disturbing the order, so "Progress" moves up to
    // index 1.
    ASSERT_EQ(scene.cues.size(), 2u);
    EXPECT_EQ(scene.cues[0]->typeTag(), "Incoming");
    EXPECT_EQ(scene.cues[1]->labelTag, "B");
    EXPECT_FALSE(scene.cues[1]->selected);
    const auto call = std::dynamic_pointer_cast<GroupReferenceSetting>(scene.cues[0]->settings[0]->settingType);
    // A reference holds its group weakly and has to be locked first. Of the two groups named
    // "call" the first is linked, whatever their types are.
    EXPECT_EQ(call->groupSetting.lock(), scene.groupSettings[0]);
    const auto lost = std::dynamic_pointer_cast<GroupReferenceSetting>(scene.cues[0]->settings[1]->settingType);
    // A name without a group leaves the link empty; the setting itself is still loaded.
    EXPECT_FALSE(lost->groupSetting.lock());

    // An entry that is no object is treated more strictly than an unknown type: it empties the
    // whole list, including the valid cue before it.
    const Scene oddCues(writeSceneFolder(folder, "T", R"({"Cues": [{"TypeTag": "Wait"}, "Wait"]})"));
    EXPECT_TRUE(oddCues.cues.empty());
}

// The cues the export puts ahead of the author's are counted from the start; the author's own theme cue
// right after them, or any cue before them, is not one.
TEST(SceneTest, CountsTheSetUpCuesTheExportPutsFirst) {
    testsupport::TempFolder folder;
    const struct {
        const char* cues;
        qsizetype setUp;
    } cases[] = {
        {R"({"TypeTag": "Settings"}, {"TypeTag": "SetTheme"}, {"TypeTag": "Color"}, {"TypeTag": "SetTheme"}, {"TypeTag": "Wait"})", 3},
        {R"({"TypeTag": "Settings"}, {"TypeTag": "SetTheme"}, {"TypeTag": "Color"}, {"TypeTag": "Wait"}, {"TypeTag": "Color"})", 3},
        {R"({"TypeTag": "Settings"}, {"TypeTag": "Color"})", 2},
        {R"({"TypeTag": "Wait"}, {"TypeTag": "Settings"}, {"TypeTag": "SetTheme"})", 0},
        {R"({"TypeTag": "SetTheme"}, {"TypeTag": "SetTheme"}, {"TypeTag": "Color"})", 1},
        {"", 0},
    };
    int index = 0;
    for (const auto& c : cases) {
        const Scene scene(writeSceneFolder(folder, QString::number(index++), QByteArray(R"({"Cues": [)") + c.cues + "]}"));
        EXPECT_EQ(scene.setUpCueCount(), c.setUp) << c.cues;
    }
}

// A file name may lead into subfolders of the folder for its type, but not out of it, whether by
// "..", by an absolute path or through a link.
TEST(SceneTest, ResolvesFileNamesOnlyInsideTheirSubfolder) {
    testsupport::TempFolder folder;
    // A real file just outside the scene folder, so that the escaping names have something to
    // find; if it were missing they would fail for the wrong reason.
    folder.write("outside.png", "secret");
    // Shares its name with the outside file. Cutting "../../outside.png" down to its last part
    // would resolve to this one, and the test would notice.
    folder.write("S/Images/outside.png", "nested");
    const QString description = QStringLiteral(R"({"Cues": [{"TypeTag": "FullscreenImage", "Settings": [
        {"SettingName": "1", "SettingType": {"TypeID": "ImageFileSetting", "FileName": "photo.png"}},
        {"SettingName": "2", "SettingType": {"TypeID": "ImageFileSetting", "FileName": "sub\/deep.png"}},
        {"SettingName": "3", "SettingType": {"TypeID": "ImageFileSetting", "FileName": "..\/..\/outside.png"}},
        {"SettingName": "4", "SettingType": {"TypeID": "ImageFileSetting", "FileName": "%1"}},
        {"SettingName": "5", "SettingType": {"TypeID": "VideoFileSetting", "FileName": "missing.mov"}},
        {"SettingName": "6", "SettingType": {"TypeID": "AssetFolderSetting", "FileName": "Feed"}},
        {"SettingName": "7", "SettingType": {"TypeID": "TextFileSetting", "FileName": "rows.txt"}},
        {"SettingName": "8", "SettingType": {"TypeID": "AudioFileSetting", "FileName": "linked.mp3"}},
        {"SettingName": "9", "SettingType": {"TypeID": "ImageFileSetting", "FileName": "Images\/..\/..\/outside.png"}}
      ]}]})")
                                    .arg(folder.filePath("outside.png").replace("/", "\\/"));
    // Each type looks in its own folder: images in Images, asset folders in Assets and texts in
    // Texts. The absolute path was inserted with escaped slashes, as in the other names.
    const QString scenePath = writeSceneFolder(
        folder, "S", description.toUtf8(),
        {{"Images/photo.png", "p"}, {"Images/sub/deep.png", "d"}, {"Assets/Feed/a.png", "a"}, {"Texts/rows.txt", "r"}});
    // None of the files above lies in Audios, so the folder has to be made before the link can be
    // placed in it.
    QDir(scenePath).mkpath("Audios");
    // The link's name lies properly inside Audios and only its target is outside, so checking the
    // name alone would let it through.
    ASSERT_TRUE(QFile::link(folder.filePath("outside.png"), scenePath + "/Audios/linked.mp3"));
    const Scene scene(scenePath);
    ASSERT_EQ(scene.cues.size(), 1u);
    QStringList resolved;
    for (const auto& setting : scene.cues[0]->settings) {
        const auto file = std::dynamic_pointer_cast<FileSetting>(setting->settingType);
        // Unresolved settings become "-", which keeps the list in step with the nine settings and
        // shows at once which of them was refused.
        resolved.append(file->isResolved() ? QDir(scenePath).relativeFilePath(file->path) : QString("-"));
    }
    // In order: a plain name, a subfolder, two escapes, a missing file, an asset folder, a text,
    // the link to the outside and an escape hidden behind "Images".
    EXPECT_EQ(resolved, (QStringList{"Images/photo.png", "Images/sub/deep.png", "-", "-", "-", "Assets/Feed",
                                     "Texts/rows.txt", "-", "-"}));

    // Calibrating every value writes nothing outside the scene folder.
    CalibrationContext context;
    context.calibration = {true, {0.5f, 0.5f, 0.5f, 1}};
    // The unresolved settings are calibrated too, because those are the ones that could leave a
    // file in a wrong place.
    for (const auto& setting : scene.cues[0]->settings) setting->settingType->calibrate(context);
    QStringList outer = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    outer.sort();
    EXPECT_EQ(outer, (QStringList{"S", "outside.png"}));
}

TEST(SceneTest, MovesAndRemovesCuesByIdentity) {
    testsupport::TempFolder folder;
    const QByteArray fourCues = R"({"Cues": [{"TypeTag": "Wait", "LabelTag": "A"}, {"TypeTag": "Wait", "LabelTag": "B"},
        {"TypeTag": "Wait", "LabelTag": "C"}, {"TypeTag": "Wait", "LabelTag": "D"}]})";
    // Joins the labels into one word, so that the order of the cues can be compared at a glance.
    auto labels = [](const Scene& scene) {
        QString text;
        for (const auto& cue : scene.cues) text += cue->labelTag;
        return text;
    };
    Scene down(writeSceneFolder(folder, "down", fourCues));
    // The target is the index the cue has afterwards: A is taken out, leaving BCD, and put in at
    // index 2, which gives BCAD.
    down.moveCue(0, 2);
    EXPECT_EQ(labels(down), "BCAD");
    Scene up(writeSceneFolder(folder, "up", fourCues));
    // Moving up follows the same rule: without D the list is ABC, and D at index 1 gives ADBC.
    up.moveCue(3, 1);
    EXPECT_EQ(labels(up), "ADBC");
    up.removeCue(0);
    EXPECT_EQ(labels(up), "DBC");
}

// Saves a description that lacks a version and has a contradictory number setting, then checks
// both the written JSON and a scene loaded from it again.
TEST(SceneTest, SaveWritesTheDescriptionBack) {
    testsupport::TempFolder folder;
    const QString path = writeSceneFolder(folder, "S", R"({"ExportDate": "2022\/07\/09", "UserID": "x",
        "GroupSettings": [{"GroupName": "g", "Settings": [{"SettingName": "N", "SettingType":
            {"TypeID": "NumberSetting", "Minimum": 5, "DefaultValue": 1}}]}],
        "Cues": [{"TypeTag": "Wait", "LabelTag": "L", "Settings": [{"SettingName": "T", "SettingType":
            {"TypeID": "TextSetting", "Text": "a\/b"}}]}]})");
    Scene scene(path);
    scene.cues[0]->selected = false;
    ASSERT_TRUE(scene.save());
    QFile file(path + "/output.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto written = foundation::parseJson(file.readAll());
    ASSERT_TRUE(written);
    const auto& top = written->toObject();
    // The missing version is written out as the text "0", which the gate accepts on the next load.
    EXPECT_EQ(top.string("ExportAppVersion"), "0");
    EXPECT_EQ(top.string("ExportDate"), "2022/07/09");
    EXPECT_EQ(top.string("UserID"), "x");
    const Scene reread(path);
    ASSERT_EQ(reread.cues.size(), 1u);
    EXPECT_FALSE(reread.cues[0]->selected);
    EXPECT_EQ(std::dynamic_pointer_cast<TextSetting>(reread.cues[0]->settings[0]->settingType)->text, "a/b");
    const auto number = std::dynamic_pointer_cast<NumberSetting>(reread.groupSettings[0]->settings[0]->settingType);
    // The file gave a minimum of 5 and a default of 1; the bound gives way to the default, so 1
    // comes back.
    EXPECT_EQ(number->minimum, 1);

    ::testing::internal::CaptureStderr();
    // Loading from a missing folder gives an empty scene, but saving does not create the folder:
    // it returns false and reports the error.
    Scene gone(folder.filePath("gone"));
    EXPECT_FALSE(gone.save());
    EXPECT_TRUE(QString::fromStdString(::testing::internal::GetCapturedStderr()).startsWith("save error:"));
}

// Uses EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
// void. After a failed parse the caller gets an empty object.
foundation::JsonObject descriptionOf(const QString& folder) {
    QFile file(folder + "/output.json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const auto parsed = foundation::parseJson(file.readAll());
    EXPECT_TRUE(parsed && parsed->isObject());
    return parsed ? parsed->toObject() : foundation::JsonObject{};
}

TEST(SceneTest, WriteBackKeepsWhatThePlayerDoesNotUnderstand) {
    testsupport::TempFolder folder;
    // Records and keys of a later authoring version around ones the player reads.
    const QByteArray original = R"({"Cues": [
        {"TypeTag": "HologramCall", "Future": [1, 2]},
        {"TypeTag": "Wait", "LabelTag": "A", "Selected": true, "Extra": {"k": "v"}, "Settings": [
            {"SettingName": "T", "SettingType": {"TypeID": "TextSetting", "Text": "t", "Font": "X"}, "CanEdit": true,
             "Hint": 3},
            {"SettingName": "F", "SettingType": {"TypeID": "AssetFolderSetting", "FileName": "f"}, "CanEdit": true},
            {"SettingName": "O", "SettingType": 4, "CanEdit": false},
            {"SettingName": "U", "SettingType": {"TypeID": "FileSetting", "FileName": "u.png"}, "CanEdit": true}]},
        {"TypeTag": "Wormhole"},
        {"TypeTag": "Progress", "LabelTag": "B", "Selected": true, "Settings": []},
        {"TypeTag": "Teleport", "Speed": 9},
        {"TypeTag": "Wait", "LabelTag": 5, "Selected": "yes", "Settings": 7},
        {"TypeTag": "Wait", "Settings": [{"SettingName": 3, "CanEdit": "no"}, {}]}],
      "GroupSettings": [{"TypeID": "GroupSetting", "GroupTypeID": "CallData", "GroupName": "g", "Settings": [],
                         "Colour": "red"}, {"TypeID": "GroupSetting", "GroupName": ["h"], "Settings": "x"}],
      "ExportAppVersion": "1016", "ExportDate": "2024\/05\/01", "UserID": "u", "Layout": {"Grid": true}})";
    const QString path = writeSceneFolder(folder, "S", original);
    ::testing::internal::CaptureStderr();
    Scene scene(path);
    // Read are the two labelled cues and the last two, whose fields have wrong types or are
    // missing. HologramCall, Wormhole and Teleport are not, but their places among the others are
    // remembered.
    ASSERT_EQ(scene.cues.size(), 4u);
    EXPECT_FALSE(scene.cues[0]->settings[1]->canEdit);  // never editable in the player, still written as read
    ASSERT_TRUE(scene.save());
    // Nothing was edited, so all the unread records and odd values must come back in place, and no
    // default value may be added to a cue that lacked the key.
    EXPECT_EQ(descriptionOf(path), testing::record(original.constData()));

    // Removing a cue keeps the unread records that followed it, after the cue before it.
    scene.cues[1]->selected = false;
    // Index 0 is the first cue that was read, not HologramCall, which stands before it in the
    // file; Progress, deselected just above, becomes index 0.
    scene.removeCue(0);
    ASSERT_TRUE(scene.save());
    ::testing::internal::GetCapturedStderr();
    const auto written = descriptionOf(path);
    QStringList tags;
    for (const auto& cue : *written.array("Cues")) tags.append(cue.toObject().string("TypeTag").value_or(""));
    // Wormhole followed the removed cue and now comes directly after HologramCall; the order of
    // the rest is unchanged.
    EXPECT_EQ(tags, (QStringList{"HologramCall", "Wormhole", "Progress", "Teleport", "Wait", "Wait"}));
    // The unread records count here, so Progress is at index 2 in the file although it is the
    // scene's first cue.
    EXPECT_EQ(written.array("Cues")->at(2).toObject().boolean("Selected"), false);
}

// Such descriptions must set a load error, which is what tells them from a scene that simply has
// no cues.
TEST(SceneTest, DescriptionThatIsNotAnObjectOrTooLargeIsALoadError) {
    testsupport::TempFolder folder;
    QByteArray padded = R"({"Cues": [{"TypeTag": "Wait"}]})";
    // The JSON in front is valid and trailing spaces would be allowed, so only the total size can
    // be the reason for the refusal.
    padded += QByteArray(Scene::maximumDescriptionSize, ' ');
    const QByteArray utf16 = QByteArray::fromHex("fffe7b0022004300") + QByteArray(R"({"Cues": []})");
    const std::pair<const char*, QByteArray> cases[] = {
        {"not a number", R"({"Cues": [{"TypeTag": "Wait", "N": NaN}]})"},
        {"utf-16", utf16},
        {"array", R"([{"Cues": [{"TypeTag": "Wait"}]}])"},
        {"too large", padded},
    };
    ::testing::internal::CaptureStderr();
    for (const auto& [name, bytes] : cases) {
        const Scene scene(writeSceneFolder(folder, name, bytes));
        EXPECT_TRUE(scene.loadError()) << name;
        EXPECT_TRUE(scene.cues.empty()) << name;
    }
    // Here output.json is a folder: it exists, but there is no description to read from it.
    QDir(folder.path()).mkpath("folder/output.json");
    EXPECT_TRUE(Scene(folder.filePath("folder")).loadError());
    ::testing::internal::GetCapturedStderr();
    // The counterpart to the cases above: an empty cue list is a proper scene and gives no error.
    EXPECT_FALSE(Scene(writeSceneFolder(folder, "fine", R"({"Cues": []})")).loadError());
}

// Cues of the given count, each holding settings of the given count and padding of the given bytes.
QByteArray describedCues(qint64 cues, qint64 settingsEach, qint64 paddingEach = 0) {
    // The smallest useful number setting; repeated often, it drives up the count of settings while
    // adding few bytes.
    const QByteArray setting = R"({"SettingName": "S", "SettingType": {"TypeID": "NumberSetting", "Value": 1}})";
    // The padding sits in one string value, so it makes the description longer without adding
    // settings or further values.
    QByteArray cue = R"({"TypeTag": "Wait", "Note": ")" + QByteArray(paddingEach, 'p') + R"(", "Settings": [)";
    for (qint64 i = 0; i < settingsEach; ++i) cue += (i ? "," : "") + setting;
    cue += "]}";
    QByteArray description = R"({"Cues": [)";
    for (qint64 i = 0; i < cues; ++i) description += (i ? "," : "") + cue;
    return description + "]}";
}

// The bound is on what a description unfolds into: a scene of large cues as the editor writes them loads
// at sizes a byte cap alone refused, and one of more cues, settings or values than the player can hold
// is refused however few bytes it takes.
TEST(SceneTest, DescriptionsAreBoundedByWhatTheyUnfoldInto) {
    testsupport::TempFolder folder;
    const struct {
        const char* name;
        QByteArray description;
        // Doubles as the expected outcome: a number means the scene loads with exactly that many
        // cues.
        std::optional<qsizetype> cues;  // none: refused
    } cases[] = {
        {"1300 cues of 7 KB", describedCues(1300, 4, 6800), 1300},
        {"as many cues as allowed", describedCues(scenefile::DescriptionBounds::maximumCues, 0), scenefile::DescriptionBounds::maximumCues},
        {"one cue too many", describedCues(scenefile::DescriptionBounds::maximumCues + 1, 0), std::nullopt},
        {"too many settings", describedCues(2, scenefile::DescriptionBounds::maximumSettings / 2 + 1), std::nullopt},
        {"too many values", R"({"Cues": [{"TypeTag": "Wait", "N": [)" + QByteArray("0,").repeated(scenefile::DescriptionBounds::maximumValues) + "0]}]}",
         std::nullopt},
    };
    ::testing::internal::CaptureStderr();
    for (const auto& c : cases) {
        const Scene scene(writeSceneFolder(folder, c.name, c.description));
        if (c.cues) {
            // The error text is read only when the check fails, which is exactly when there is
            // one, so the dereference cannot meet an empty value.
            EXPECT_FALSE(scene.loadError()) << c.name << ": " << scene.loadError()->toStdString();
            EXPECT_EQ(qsizetype(scene.cues.size()), *c.cues) << c.name;
        } else {
            EXPECT_TRUE(scene.loadError()) << c.name;
            // A description over a limit is refused whole, not cut down to the cues that would
            // still fit.
            EXPECT_TRUE(scene.cues.empty()) << c.name;
        }
    }
    const std::string lines = ::testing::internal::GetCapturedStderr();
    // The message has to name the limit, so that the performer's log says what to reduce.
    EXPECT_NE(lines.find("a scene may have at most 5000"), std::string::npos) << lines;
}

TEST(SceneTest, ManyGroupsLinkInLinearTime) {
    // With a linear search per reference this takes hours; the CPU limit turns that into a failure.
    testing::ScopedCpuTimeLimit limit(40);
    constexpr int groupCount = 80000;
    QByteArray description = R"({"GroupSettings": [)";
    for (int i = 0; i < groupCount; ++i) {
        // Padding to seven digits gives names of equal length, from "g0000000" to "g0079999".
        description += QByteArray(R"({"GroupName": "g)") + QByteArray::number(i).rightJustified(7, '0') + "\"}";
        // No comma follows the last group, because the text added after the loop begins with its
        // own.
        description += i + 1 < groupCount ? "," : "";
    }
    // A second group under the name of the very first one, at the far end of the list; a lookup
    // table that lets later entries overwrite earlier ones would return this one.
    description += R"(, {"GroupName": "g0000000", "GroupTypeID": "second"}], "Cues": [{"TypeTag": "Wait", "Settings": [)";
    // The references run backwards, so setting 0 asks for the last numbered group and setting
    // 79999 for the first.
    for (int i = groupCount - 1; i >= 0; --i) {
        description += QByteArray(R"({"SettingType": {"TypeID": "GroupSetting", "GroupName": "g)") +
                       QByteArray::number(i).rightJustified(7, '0') + "\"}},";
    }
    // One more reference, to a name that no group has; it also ends the list without a trailing
    // comma.
    description += R"({"SettingType": {"TypeID": "GroupSetting", "GroupName": "nobody"}}]}]})";
    testsupport::TempFolder folder;
    const Scene scene(writeSceneFolder(folder, "S", description));
    ASSERT_EQ(scene.cues.size(), 1u);
    const auto& settings = scene.cues[0]->settings;
    // 80000 numbered references and the one to "nobody" make 80001 settings.
    ASSERT_EQ(settings.size(), std::size_t(groupCount + 1));
    const auto groupOf = [&](std::size_t index) {
        return std::dynamic_pointer_cast<GroupReferenceSetting>(settings[index]->settingType)->groupSetting.lock();
    };
    EXPECT_EQ(groupOf(0)->groupName, "g0079999");
    EXPECT_EQ(groupOf(groupCount - 1), scene.groupSettings[0]);  // the first group of a name wins
    // Index 80000 is the reference to "nobody", which stays unlinked.
    EXPECT_FALSE(groupOf(groupCount));
}

// The files offered for selection are found by extension in the folder of each type, including its
// subfolders.
TEST(SceneTest, ListsSelectableFilesByExtension) {
    testsupport::TempFolder folder;
    const QString path = writeSceneFolder(folder, "S", "{}",
                                          {{"Images/a.JPG", "1"},
                                           {"Images/b.jpeg", "2"},
                                           {"Images/sub/c.png", "3"},
                                           {"Texts/t.txt", "4"},
                                           {"Texts/.h.txt", "5"},
                                           {"Videos/v.m4v", "6"},
                                           {"Audios/s.caf", "7"},
                                           {"Audios/s.ogg", "8"}});
    const Scene scene(path);
    QStringList images;
    for (const QString& image : scene.imageFiles()) images.append(QDir(path).relativeFilePath(image));
    images.sort();
    // The upper-case ".JPG" counts and the picture in the subfolder is found, but ".jpeg" is not
    // among the accepted extensions.
    EXPECT_EQ(images, (QStringList{"Images/a.JPG", "Images/sub/c.png"}));
    // The hidden file is left out although its extension is accepted.
    EXPECT_EQ(scene.textFiles(), QStringList{path + "/Texts/t.txt"});
    EXPECT_EQ(scene.videoFiles().size(), 1);
    EXPECT_EQ(scene.audioFiles(), QStringList{path + "/Audios/s.caf"});
}

// The folder and the loaded scene have to stay in step, because settings hold full paths that
// would otherwise point to the old folder.
TEST(SceneTest, RenameAndMoveFollowTheFolder) {
    testsupport::TempFolder folder;
    Scene scene(writeSceneFolder(folder, "Old", R"({"Cues": [{"TypeTag": "FullscreenImage", "Settings": [
        {"SettingName": "I", "SettingType": {"TypeID": "ImageFileSetting", "FileName": "p.png"}}]}]})",
                                 {{"Images/p.png", "p"}}));
    ASSERT_TRUE(scene.rename("New"));
    EXPECT_EQ(scene.name(), "New");
    const auto image = std::dynamic_pointer_cast<ImageFileSetting>(scene.cues[0]->settings[0]->settingType);
    // The setting now has the path below "New", so the scene need not be loaded again after a
    // rename.
    EXPECT_EQ(image->path, folder.filePath("New/Images/p.png"));
    // A name that leads to another folder is refused, so the scene is still at "New" for the
    // removal that follows.
    EXPECT_FALSE(scene.rename("../../elsewhere/x"));
    EXPECT_TRUE(scene.remove());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("New")));
}

}  // namespace
}  // namespace velkaro
