#include "contract/scene_comparison.h"

#include "Orbisk/cues/call_cues.h"
#include "Orbisk/cues/control_cues.h"
#include "Orbisk/cues/cue_declaration.h"
#include "Orbisk/cues/cue_registration_core.h"
#include "Orbisk/cues/facetime_cues.h"
#include "Orbisk/cues/system_screen_cues.h"
#include "Orbisk/model/asset_folder_setting.h"
#include "Orbisk/model/cue_folder.h"
#include "Orbisk/model/file_setting.h"
#include "Orbisk/model/group_setting.h"
#include "Orbisk/model/plain_settings.h"
#include "Orbisk/model/scene.h"
#include "Orbisk/model/scene_description.h"
#include "Orbisk/model/table_data_setting.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/group_setting.h"
#include "Velkaro/model/scene_installer.h"
#include "Velkaro/model/test_scene_fixture.h"
#include "Velkaro/model/value_settings.h"
#include "scenefile/scene_file_container.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <zlib.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace contract {
namespace {

// A list cue as the catalogue has it: no core cue class carries a plain text file.
class TextListCue : public orbisk::Cue {
public:
    static constexpr QLatin1String archiveName{"ContractTextListCue"};
    QString exportTypeTag() const override { return QStringLiteral("EditableList"); }
    QString archiveClassName() const override { return archiveName; }
    void setupSettings() override {
        Cue::setupSettings();
        orbisk::declareSettings(*this, {orbisk::declare::textFile("Text List")});
    }
};

template <class Value>
std::shared_ptr<Value> authored(const orbisk::Cue& cue, const QString& name) {
    auto value = std::dynamic_pointer_cast<Value>(cue.settingNamed(name));
    EXPECT_NE(value, nullptr) << name.toStdString();
    return value;
}

void choose(const orbisk::Cue& cue, const QString& name, const QString& path) {
    if (auto file = authored<orbisk::FileSetting>(cue, name)) file->setAuthoringPath(QUrl::fromLocalFile(path));
}

QStringList fileNames(const QStringList& paths) {
    QStringList names;
    for (const auto& path : paths) names << QFileInfo(path).fileName();
    return names;
}

QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) files << QDir(folder).relativeFilePath(walk.next());
    files.sort();
    return files;
}

class SceneRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override {
        orbisk::registerCoreCueClasses();
        orbisk::CueClasses::registerCueClass(orbisk::cueClassOf<TextListCue>(TextListCue::archiveName));
        buildScene();
    }

    // Unique cues; a wait cue; a folder with two calls sharing one group; then a cue for each
    // remaining kind of value, every file chosen from the media folder.
    void buildScene() {
        scene = orbisk::Scene::make();
        const orbisk::CuePtr wait = orbisk::makeCue<orbisk::DelayCue>();
        wait->setLabelTag("start/1");
        const orbisk::CuePtr incoming = orbisk::makeCue<orbisk::IncomingCallCue>();
        incoming->setLabelTag("ring");
        const orbisk::CuePtr progress = orbisk::makeCue<orbisk::CallInProgressCue>();
        const orbisk::CuePtr instructions = orbisk::makeCue<orbisk::InstructionsCue>();
        const orbisk::CuePtr overlay = orbisk::makeCue<orbisk::OverlayImageCue>();
        const orbisk::CuePtr faceTime = orbisk::makeCue<orbisk::FaceTimeCue>();
        const orbisk::CuePtr areas = orbisk::makeCue<orbisk::TapToAdvanceMultipleOverlayCue>();
        const orbisk::CuePtr home = orbisk::makeCue<orbisk::HomeScreenCue>();
        const orbisk::CuePtr list = orbisk::CueClasses::find(TextListCue::archiveName)->make();
        for (const auto& cue : {wait, incoming, progress, instructions, overlay, faceTime, areas, home, list}) {
            scene->insertCues(cue);
        }
        auto folder = orbisk::CueFolder::make();
        folder->setScene(scene);
        folder->setCues({incoming, progress});
        scene->root()->setCues({wait, folder, instructions, overlay, faceTime, areas, home, list});

        authored<orbisk::FloatSetting>(*wait, "Delay seconds")->setDefaultValue(2.5f);
        authored<orbisk::SwitchSetting>(*wait, "After previous cue")->setIsOn(true);
        auto callGroup = scene->groupSettingManager()->groupSettingNamed("call 1");
        ASSERT_NE(callGroup, nullptr);
        std::dynamic_pointer_cast<orbisk::TextSetting>(callGroup->settingTypeNamed("Caller name"))
            ->setText("Ann/Bob");
        std::dynamic_pointer_cast<orbisk::FileSetting>(callGroup->settingTypeNamed("BubbleProfilePic"))
            ->setAuthoringPath(QUrl::fromLocalFile(media.write("people/ann.png", "ann")));
        std::dynamic_pointer_cast<orbisk::FileSetting>(callGroup->settingTypeNamed("Custom Ringtone"))
            ->setAuthoringPath(QUrl::fromLocalFile(media.write("sounds/ring.m4a", "ring")));
        authored<orbisk::TextSetting>(*instructions, "Text")->setText("Tap / then swipe");
        authored<orbisk::NumberSetting>(*instructions, "Font Size")->setDefaultValue(42);
        choose(*overlay, "Image", media.write(QString::fromUtf8("pictures/Café ☕.png"), "photo"));
        authored<orbisk::ImageFileSetting>(*overlay, "Image")->setAllowsUserImage(true);
        authored<orbisk::ImageFileSetting>(*overlay, "Image")->setAutoScale(false);
        authored<orbisk::EnumSetting>(*overlay, "Tap Action")->setSelectedTitle("Goto Next Cue");
        authored<orbisk::FloatSetting>(*overlay, "Animation Image Frame Rate")->setDefaultValue(24.5f);
        for (const char* frame : {"1.png", "2.png", "3.png"}) media.write(QStringLiteral("Intro/") + frame, frame);
        choose(*overlay, "Intro Animation Images", media.filePath("Intro"));
        authored<orbisk::OrderedAssetFolderSetting>(*overlay, "Intro Animation Images")
            ->setOrder({"3.png", "1.png", "2.png"});
        choose(*faceTime, "In Progress Video File", media.write("clips/call.mp4", "video"));
        authored<orbisk::ColorSetting>(*faceTime, "Solid Color")
            ->setColor(orbisk::ColorValue::rgb(0.25, 0.5, 0.75, 0.8));
        media.write("Areas/left.png", "left");
        media.write("Areas/deep/right.png", "right");
        choose(*areas, "Area Image Folder", media.filePath("Areas"));
        authored<orbisk::TableDataSetting>(*areas, "Area Image List")->importText("left.png\tintro/a\nright\tloop");
        choose(*home, "Launch Image", media.write("pictures/launch.png", "launch"));
        authored<orbisk::ScreenCaptureImageFileSetting>(*home, "Launch Image")->setUseNextScreen(false);
        choose(*list, "Text List", media.write("texts/names.txt", "Ann\tBob\nCleo\tDan\n"));
    }

    std::expected<QString, velkaro::InstallAlert> install(const QString& sceneFile, const QString& name) {
        return installer.installScene(sceneFile, QDir(library.coordinator.scenesDirectory).filePath(name));
    }

    // What the player must hold beyond the generic comparison: linked groups, resolved files,
    // table rows and the ordered list.
    void expectPlayable(const velkaro::Scene& loaded) {
        EXPECT_FALSE(loaded.isExpired);
        EXPECT_EQ(loaded.exportAppVersion, orbisk::orbiskBuildVersion().toLongLong());
        QStringList tags;
        for (const auto& cue : loaded.cues) tags << cue->typeTag();
        ASSERT_EQ(tags, (QStringList{"Settings", "SetTheme", "Color", "Wait", "Incoming", "Progress", "Instructions",
                                     "OverlayImage", "FaceTime", "TapToAdvanceMultipleOverlay", "HomeScreen", "EditableList"}));
        const auto& cues = loaded.cues;
        EXPECT_EQ(cues[3]->labelTag, "start/1");
        using velkaro::settingValue;
        const auto delay = settingValue<velkaro::FloatSetting>(cues[3]->settings, "Delay seconds");
        const auto incomingCall = settingValue<velkaro::GroupReferenceSetting>(cues[4]->settings, "Call data");
        const auto progressCall = settingValue<velkaro::GroupReferenceSetting>(cues[5]->settings, "Call data");
        const auto text = settingValue<velkaro::TextSetting>(cues[6]->settings, "Text");
        const auto image = settingValue<velkaro::ImageFileSetting>(cues[7]->settings, "Image");
        const auto intro =
            settingValue<velkaro::OrderedAssetFolderSetting>(cues[7]->settings, "Intro Animation Images");
        const auto video = settingValue<velkaro::VideoFileSetting>(cues[8]->settings, "In Progress Video File");
        const auto areaFolder = settingValue<velkaro::AssetFolderSetting>(cues[9]->settings, "Area Image Folder");
        const auto table = settingValue<velkaro::TextFileSetting>(cues[9]->settings, "Area Image List");
        const auto launch = settingValue<velkaro::ScreenCaptureImageFileSetting>(cues[10]->settings, "Launch Image");
        const auto names = settingValue<velkaro::TextFileSetting>(cues[11]->settings, "Text List");
        ASSERT_TRUE(delay && incomingCall && progressCall && text && image && intro && video && areaFolder && table &&
                    launch && names);

        EXPECT_FLOAT_EQ(delay->defaultValue, 2.5f);
        const auto group = incomingCall->groupSetting.lock();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group, progressCall->groupSetting.lock());
        const auto groupValues = group->settingsByName();
        const auto caller = std::dynamic_pointer_cast<velkaro::TextSetting>(groupValues.at("Caller name"));
        const auto bubble = std::dynamic_pointer_cast<velkaro::ImageFileSetting>(groupValues.at("BubbleProfilePic"));
        const auto ringtone = std::dynamic_pointer_cast<velkaro::AudioFileSetting>(groupValues.at("Custom Ringtone"));
        ASSERT_TRUE(caller && bubble && ringtone);
        EXPECT_EQ(caller->text, "Ann/Bob");
        EXPECT_EQ(bubble->path, loaded.path() + "/Images/ann.png");
        EXPECT_EQ(ringtone->path, loaded.path() + "/Audios/ring.m4a");
        EXPECT_EQ(text->text, "Tap / then swipe");

        EXPECT_EQ(image->path, loaded.path() + QString::fromUtf8("/Images/Café ☕.png"));
        EXPECT_TRUE(QFileInfo(image->path).isFile());
        EXPECT_TRUE(image->allowsUserImage);
        EXPECT_FALSE(image->isAutoImageScalingEnabled);
        EXPECT_EQ(fileNames(intro->fileURLs()), (QStringList{"3.png", "1.png", "2.png"}));
        EXPECT_EQ(video->path, loaded.path() + "/Videos/call.mp4");
        EXPECT_EQ(areaFolder->fileURLNamed("left"), loaded.path() + "/Assets/Areas/left.png");
        EXPECT_TRUE(QFileInfo(loaded.path() + "/Assets/Areas/deep/right.png").isFile());
        EXPECT_EQ(table->lines(), (std::vector<QStringList>{{"left.png", "intro/a"}, {"right", "loop"}}));
        EXPECT_EQ(launch->path, loaded.path() + "/Images/launch.png");
        EXPECT_FALSE(launch->useNextScreen);
        EXPECT_EQ(names->lines(), (std::vector<QStringList>{{"Ann", "Bob"}, {"Cleo", "Dan"}}));
    }

    testsupport::TempFolder media;
    testsupport::TempFolder work;
    velkaro::testing::TestLibrary library;
    velkaro::SceneInstaller installer{library.coordinator};
    std::shared_ptr<orbisk::Scene> scene;
    AuthoringExport exporter;
};

TEST_F(SceneRoundTripTest, BothFormsInstallAndLoadAsAuthored) {
    for (const bool legacy : {false, true}) {
        const QString name = legacy ? "Legacy show" : "Show";
        const QString file = work.filePath(name + ".vkoscene");
        ASSERT_TRUE(exporter.write(file, *scene, legacy));
        const auto installed = install(file, name);
        ASSERT_TRUE(installed) << installed.error().message.toStdString();
        // The writer escapes every solidus; the player reads the texts unescaped.
        QFile description(*installed + "/output.json");
        ASSERT_TRUE(description.open(QIODevice::ReadOnly));
        EXPECT_TRUE(description.readAll().contains(R"("Ann\/Bob")"));
        const velkaro::Scene loaded(*installed);
        expectSameScene(*scene, loaded);
        expectPlayable(loaded);
    }
    EXPECT_TRUE(exporter.errors->messages.isEmpty());
    EXPECT_EQ(library.coordinator.recents().names(), (QStringList{"Legacy show", "Show"}));
    EXPECT_EQ(filesBelow(library.coordinator.scenesDirectory + "/Show"),
              filesBelow(library.coordinator.scenesDirectory + "/Legacy show"));
}

TEST_F(SceneRoundTripTest, PlayersSavedSceneExportsAndReimports) {
    const QString file = work.filePath("Show.vkoscene");
    ASSERT_TRUE(exporter.write(file, *scene, false));
    const auto installed = install(file, "Show");
    ASSERT_TRUE(installed);
    // The performer's save writes the description back before the scene is shared.
    const velkaro::Scene played(*installed);
    ASSERT_TRUE(played.save());
    const auto bareZip = library.coordinator.exportScene(played);
    ASSERT_TRUE(bareZip);
    const auto again = install(*bareZip, "Again");
    QFile::remove(*bareZip);
    ASSERT_TRUE(again) << again.error().message.toStdString();
    EXPECT_EQ(filesBelow(*again), filesBelow(*installed));
    const velkaro::Scene loaded(*again);
    expectSameScene(*scene, loaded);
    expectPlayable(loaded);
    EXPECT_EQ(library.coordinator.recents().names(), (QStringList{"Again", "Show"}));
}

// A zip made entry by entry, so names no writer of ours would produce reach the installer.
void writeHostileArchive(const QString& path, const std::vector<std::pair<QString, QByteArray>>& entries) {
    QuaZip archive(path);
    archive.setDataDescriptorWritingEnabled(false);
    ASSERT_TRUE(archive.open(QuaZip::mdCreate));
    const QByteArray password = scenefile::archivePassword().toUtf8();
    for (const auto& [name, bytes] : entries) {
        const auto crc = static_cast<quint32>(
            crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uInt>(bytes.size())));
        QuaZipFile entry(&archive);
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name), password.constData(), crc));
        ASSERT_EQ(entry.write(bytes), bytes.size());
        entry.close();
        ASSERT_EQ(entry.getZipError(), ZIP_OK);
    }
    archive.close();
    ASSERT_EQ(archive.getZipError(), ZIP_OK);
}

TEST(HostileSceneFileTest, EntriesLeadingOutInstallNothingOutsideTheLibrary) {
    const QString absoluteTarget = QStringLiteral("/tmp/evil");
    const QFileInfo before(absoluteTarget);
    const bool existedBefore = before.exists();
    const QDateTime modifiedBefore = before.lastModified();

    testsupport::TempFolder work;
    velkaro::testing::TestLibrary library;
    const QString archive = work.filePath("hostile.zip");
    ASSERT_NO_FATAL_FAILURE(writeHostileArchive(archive, {{"output.json", velkaro::testing::oneCueDescription()},
                                                          {"../evil", "parent"},
                                                          {"../../evil", "grandparent"},
                                                          {absoluteTarget, "absolute"}}));
    QuaZip written(archive);
    ASSERT_TRUE(written.open(QuaZip::mdUnzip));
    EXPECT_EQ(written.getFileNameList(), (QStringList{"output.json", "../evil", "../../evil", absoluteTarget}));
    written.close();
    const QString file = work.filePath("hostile.vkoscene");
    ASSERT_TRUE(scenefile::writeSceneFile(archive, file, scenefile::SceneFileForm::current));

    velkaro::SceneInstaller installer(library.coordinator);
    const auto installed = installer.installScene(file, library.coordinator.scenesDirectory + "/Hostile");
    ASSERT_TRUE(installed) << installed.error().message.toStdString();
    EXPECT_EQ(filesBelow(*installed), QStringList{"output.json"});
    EXPECT_EQ(velkaro::Scene(*installed).cues.size(), 1u);

    const QFileInfo after(absoluteTarget);
    EXPECT_EQ(after.exists(), existedBefore);
    if (existedBefore) {
        EXPECT_EQ(after.lastModified(), modifiedBefore);
    }
    EXPECT_EQ(filesBelow(library.documents.path()).filter("evil"), QStringList{});
    EXPECT_EQ(filesBelow(work.path()), (QStringList{"hostile.vkoscene", "hostile.zip"}));
}

}  // namespace
}  // namespace contract
