#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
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

QByteArray describedBy(const QString& versionPart, const QString& datePart) {
    return QStringLiteral(R"({%1 %2 "Cues": [{"TypeTag": "Wait"}]})").arg(versionPart, datePart).toUtf8();
}

TEST(SceneTest, VersionGateTable) {
    struct Case {
        const char* version;  // nullptr: no key
        const char* date;     // nullptr: no key
        bool expired;
        qint64 exportAppVersion;
    };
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
        const Scene scene(writeSceneFolder(folder, QString::number(index++), describedBy(versionPart, datePart)));
        EXPECT_EQ(scene.isExpired, c.expired) << (c.version ? c.version : "none") << " " << (c.date ? c.date : "none");
        EXPECT_EQ(scene.exportAppVersion, c.exportAppVersion) << (c.version ? c.version : "none");
        EXPECT_EQ(scene.cues.size(), 1u);
    }
}

TEST(SceneTest, MissingOrBrokenDescriptionGivesAnEmptyScene) {
    testsupport::TempFolder folder;
    const Scene missing(folder.filePath("none"));
    EXPECT_TRUE(missing.cues.empty());
    EXPECT_FALSE(missing.isExpired);
    EXPECT_EQ(missing.exportAppVersion, 0);
    ::testing::internal::CaptureStdout();
    const Scene broken(writeSceneFolder(folder, "broken", "{\"Cues\": ["));
    EXPECT_FALSE(::testing::internal::GetCapturedStdout().empty());
    EXPECT_TRUE(broken.cues.empty());
    const Scene fragment(writeSceneFolder(folder, "fragment", "\"text\""));
    EXPECT_TRUE(fragment.cues.empty());
}

TEST(SceneTest, LoadsCuesInOrderAndLinksGroupsByName) {
    testsupport::TempFolder folder;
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
    ASSERT_EQ(scene.cues.size(), 2u);
    EXPECT_EQ(scene.cues[0]->typeTag(), "Incoming");
    EXPECT_EQ(scene.cues[1]->labelTag, "B");
    EXPECT_FALSE(scene.cues[1]->selected);
    const auto call = std::dynamic_pointer_cast<GroupReferenceSetting>(scene.cues[0]->settings[0]->settingType);
    EXPECT_EQ(call->groupSetting.lock(), scene.groupSettings[0]);
    const auto lost = std::dynamic_pointer_cast<GroupReferenceSetting>(scene.cues[0]->settings[1]->settingType);
    EXPECT_FALSE(lost->groupSetting.lock());

    const Scene oddCues(writeSceneFolder(folder, "T", R"({"Cues": [{"TypeTag": "Wait"}, "Wait"]})"));
    EXPECT_TRUE(oddCues.cues.empty());
}

TEST(SceneTest, ResolvesFileNamesOnlyInsideTheirSubfolder) {
    testsupport::TempFolder folder;
    folder.write("outside.png", "secret");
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
    const QString scenePath = writeSceneFolder(
        folder, "S", description.toUtf8(),
        {{"Images/photo.png", "p"}, {"Images/sub/deep.png", "d"}, {"Assets/Feed/a.png", "a"}, {"Texts/rows.txt", "r"}});
    QDir(scenePath).mkpath("Audios");
    ASSERT_TRUE(QFile::link(folder.filePath("outside.png"), scenePath + "/Audios/linked.mp3"));
    const Scene scene(scenePath);
    ASSERT_EQ(scene.cues.size(), 1u);
    QStringList resolved;
    for (const auto& setting : scene.cues[0]->settings) {
        const auto file = std::dynamic_pointer_cast<FileSetting>(setting->settingType);
        resolved.append(file->isResolved() ? QDir(scenePath).relativeFilePath(file->path) : QString("-"));
    }
    EXPECT_EQ(resolved, (QStringList{"Images/photo.png", "Images/sub/deep.png", "-", "-", "-", "Assets/Feed",
                                     "Texts/rows.txt", "-", "-"}));

    // Calibrating every value writes nothing outside the scene folder.
    CalibrationContext context;
    context.calibration = {true, {0.5f, 0.5f, 0.5f, 1}};
    for (const auto& setting : scene.cues[0]->settings) setting->settingType->calibrate(context);
    QStringList outer = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    outer.sort();
    EXPECT_EQ(outer, (QStringList{"S", "outside.png"}));
}

TEST(SceneTest, MovesAndRemovesCuesByIdentity) {
    testsupport::TempFolder folder;
    const QByteArray fourCues = R"({"Cues": [{"TypeTag": "Wait", "LabelTag": "A"}, {"TypeTag": "Wait", "LabelTag": "B"},
        {"TypeTag": "Wait", "LabelTag": "C"}, {"TypeTag": "Wait", "LabelTag": "D"}]})";
    auto labels = [](const Scene& scene) {
        QString text;
        for (const auto& cue : scene.cues) text += cue->labelTag;
        return text;
    };
    Scene down(writeSceneFolder(folder, "down", fourCues));
    down.moveCue(0, 2);
    EXPECT_EQ(labels(down), "BCAD");
    Scene up(writeSceneFolder(folder, "up", fourCues));
    up.moveCue(3, 1);
    EXPECT_EQ(labels(up), "ADBC");
    up.removeCue(0);
    EXPECT_EQ(labels(up), "DBC");
}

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
    EXPECT_EQ(top.string("ExportAppVersion"), "0");
    EXPECT_EQ(top.string("ExportDate"), "2022/07/09");
    EXPECT_EQ(top.string("UserID"), "x");
    const Scene reread(path);
    ASSERT_EQ(reread.cues.size(), 1u);
    EXPECT_FALSE(reread.cues[0]->selected);
    EXPECT_EQ(std::dynamic_pointer_cast<TextSetting>(reread.cues[0]->settings[0]->settingType)->text, "a/b");
    const auto number = std::dynamic_pointer_cast<NumberSetting>(reread.groupSettings[0]->settings[0]->settingType);
    EXPECT_EQ(number->minimum, 1);

    ::testing::internal::CaptureStdout();
    Scene gone(folder.filePath("gone"));
    EXPECT_FALSE(gone.save());
    EXPECT_TRUE(QString::fromStdString(::testing::internal::GetCapturedStdout()).startsWith("save error:"));
}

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
    EXPECT_EQ(images, (QStringList{"Images/a.JPG", "Images/sub/c.png"}));
    EXPECT_EQ(scene.textFiles(), QStringList{path + "/Texts/t.txt"});
    EXPECT_EQ(scene.videoFiles().size(), 1);
    EXPECT_EQ(scene.audioFiles(), QStringList{path + "/Audios/s.caf"});
}

TEST(SceneTest, RenameAndMoveFollowTheFolder) {
    testsupport::TempFolder folder;
    Scene scene(writeSceneFolder(folder, "Old", R"({"Cues": [{"TypeTag": "FullscreenImage", "Settings": [
        {"SettingName": "I", "SettingType": {"TypeID": "ImageFileSetting", "FileName": "p.png"}}]}]})",
                                 {{"Images/p.png", "p"}}));
    ASSERT_TRUE(scene.rename("New"));
    EXPECT_EQ(scene.name(), "New");
    const auto image = std::dynamic_pointer_cast<ImageFileSetting>(scene.cues[0]->settings[0]->settingType);
    EXPECT_EQ(image->path, folder.filePath("New/Images/p.png"));
    EXPECT_FALSE(scene.rename("../../elsewhere/x"));
    EXPECT_TRUE(scene.remove());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("New")));
}

}  // namespace
}  // namespace velkaro
