/*
 * Checks how file settings store, find, copy and export the path of a chosen file. Several tests
 * work on real files in a temporary folder, because decoding chooses between the relative and the
 * absolute location by whether a file exists there. The project folder comes from process-wide
 * state, which the tests set through a resolver or a reading scope and the fixture clears
 * afterwards. Cases that differ only in their data sit in tables and are traced by path, name or
 * type id when one fails.
 */
#include "Orbisk/model/file_setting.h"

#include "Orbisk/model/setting_test_support.h"
#include "testsupport/temp_folder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace orbisk;
using orbisk::testing::readHandWritten;
using orbisk::testing::roundTrip;
using foundation::JsonObject;
using foundation::KeyedArchiver;

namespace {
class FileSettingTest : public ::testing::Test {
protected:
    // Both settings are static, so a value left behind would reach the next test in the same
    // process. A resolver may also capture locals of the test body by reference, and those are
    // gone once the body ends.
    void TearDown() override {
        ProjectFolderContext::setReadingProjectFolder(std::nullopt);
        ProjectFolderContext::setOpenDocumentsResolver({});
    }

    // Reads an image setting archived with the given path keys while the project folder is `folder`.
    static std::shared_ptr<ImageFileSetting> readImage(const QString& folder, const std::optional<QString>& absolute,
                                                       const std::optional<QString>& relative) {
        // The scope is destroyed only after the return value is built, so the whole decoding runs
        // with the folder set.
        ReadingProjectFolderScope reading(folder);
        return readHandWritten<ImageFileSetting>("ImageFileSetting", [=](KeyedArchiver& coder) {
            // A key whose argument is nullopt is left out altogether, which differs from storing
            // an empty path.
            if (absolute) coder.encodeUrl("AuthoringPath", QUrl::fromLocalFile(*absolute));
            if (relative) coder.encodeString("AuthoringRelativePath", *relative);
        });
    }

    testsupport::TempFolder temp;
};
}  // namespace

TEST(FileSettingPaths, RelativePathTable) {
    struct Case {
        QString file, folder, expected;
    };
    // From /Users/a/show the file /Other/x.png shares only the root, so three folders are climbed:
    // ../../../Other/x.png. A trailing slash on the folder changes nothing, and equal paths give
    // an empty string. A file path that is already relative, or an empty folder, gives the file
    // path back unchanged.
    const Case cases[] = {
        {"/Users/a/show/media/x.png", "/Users/a/show", "media/x.png"},
        {"/Users/a/pics/x.png", "/Users/a/show", "../pics/x.png"},
        {"/Users/a/pics/x.png", "/", "Users/a/pics/x.png"},
        {"/Users/a/show/media/x.png", "/Users/a/show/", "media/x.png"},
        {"/Users/a/show", "/Users/a/show", ""},
        {"/Users/a", "/Users/a/show/deep", "../.."},
        {"/Other/x.png", "/Users/a/show", "../../../Other/x.png"},
        {"relative/x.png", "/Users/a", "relative/x.png"},
        {"/Users/a/x.png", "", "/Users/a/x.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.file + " in " + c.folder).toStdString());
        EXPECT_EQ(FileSetting::relativePath(c.file, c.folder), c.expected);
    }
}

TEST_F(FileSettingTest, ProjectMovedWithItsMediaFindsThemAtTheNewPlace) {
    const QString show = temp.filePath("show");
    const QString image = temp.write("show/media/x.png", "png");
    auto setting = ImageFileSetting::initWithAuthoringPath(QUrl::fromLocalFile(image));
    // The resolver knows the setting by address, so it answers only for this very object and not
    // for an equal copy.
    ProjectFolderContext::setOpenDocumentsResolver([&](const SettingType& value) -> std::optional<QString> {
        if (&value == setting.get()) return show;
        return std::nullopt;
    });
    EXPECT_EQ(setting->projectFolderPath(), show);
    // Archive while the resolver still answers: the relative path is then media/x.png. Against the
    // fallback folder "/" it would be the path from the root, which could not follow the move.
    const QByteArray archived = KeyedArchiver::archivedData(setting);
    ProjectFolderContext::setOpenDocumentsResolver({});

    // The rename needs its target's parent folder to exist. Afterwards the archived absolute path
    // points at nothing, so only the relative one can lead to the image.
    ASSERT_TRUE(QDir().mkpath(temp.filePath("moved")));
    ASSERT_TRUE(QDir().rename(show, temp.filePath("moved/show")));
    foundation::ClassRegistry registry;
    registerSettingClasses(registry);
    ReadingProjectFolderScope reading(temp.filePath("moved/show"));
    auto decoded = foundation::KeyedUnarchiver::unarchive(archived, registry);
    ASSERT_TRUE(decoded);
    auto read = std::dynamic_pointer_cast<ImageFileSetting>(*decoded);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->authoringPath(), QUrl::fromLocalFile(temp.filePath("moved/show/media/x.png")));
}

TEST_F(FileSettingTest, ReadingPrefersRelativeThenAbsoluteThenKeepsTheCandidate) {
    const QString project = temp.filePath("project");
    QDir().mkpath(project);
    const QString besideProject = temp.write("project/media/x.png", "png");
    const QString elsewhere = temp.write("elsewhere/y.png", "png");
    struct Case {
        const char* name;
        std::optional<QString> absolute, relative;
        std::optional<QString> expected;
    };
    // Where neither file exists, the relative candidate is kept, so the setting still says where
    // the file was expected; a missing absolute path with no relative one leaves no path at all. A
    // stored "../" is resolved in the result. In the last case mid(1) drops the leading slash, so
    // the path is looked up below the project folder rather than at the root.
    const Case cases[] = {
        {"relative found", elsewhere, QStringLiteral("media/x.png"), besideProject},
        {"absolute found", elsewhere, QStringLiteral("media/gone.png"), elsewhere},
        {"neither: relative candidate", temp.filePath("gone.png"), QStringLiteral("media/gone.png"),
         temp.filePath("project/media/gone.png")},
        {"no relative, absolute found", elsewhere, std::nullopt, elsewhere},
        {"no relative, absolute missing", temp.filePath("gone.png"), std::nullopt, std::nullopt},
        {"relative above the project", std::nullopt, QStringLiteral("../elsewhere/y.png"), elsewhere},
        {"path relative to the root", std::nullopt, elsewhere.mid(1), temp.filePath("project") + elsewhere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = readImage(project, c.absolute, c.relative);
        ASSERT_TRUE(read);
        if (c.expected) {
            EXPECT_EQ(read->authoringPath(), QUrl::fromLocalFile(*c.expected));
        } else {
            EXPECT_FALSE(read->authoringPath());
        }
    }
}

TEST_F(FileSettingTest, ProjectFolderComesFromTheReaderThenTheOpenDocuments) {
    auto setting = std::make_shared<AudioFileSetting>();
    EXPECT_EQ(setting->projectFolderPath(), QStringLiteral("/"));
    ProjectFolderContext::setOpenDocumentsResolver([](const SettingType&) { return std::optional<QString>("/docs"); });
    EXPECT_EQ(setting->projectFolderPath(), QStringLiteral("/docs"));
    {
        // The resolver stays installed inside the block, so this shows that the reading folder
        // outranks it; the check after the block shows that the end of the scope hands the lookup
        // back to the resolver.
        ReadingProjectFolderScope reading("/reading");
        EXPECT_EQ(setting->projectFolderPath(), QStringLiteral("/reading"));
    }
    EXPECT_EQ(setting->projectFolderPath(), QStringLiteral("/docs"));
}

TEST_F(FileSettingTest, ImageFlagsInTheArchiveAndInCopies) {
    EXPECT_TRUE(ImageFileSetting::initWithAuthoringPath(std::nullopt)->autoScale());
    // A missing flag key reads as false, so autoScale is off here although a new setting starts
    // with it on. The optional flag is not archived and keeps its initial true.
    auto withoutKeys = readImage("/", std::nullopt, std::nullopt);
    ASSERT_TRUE(withoutKeys);
    EXPECT_FALSE(withoutKeys->autoScale());
    EXPECT_FALSE(withoutKeys->allowsUserImage());
    EXPECT_TRUE(withoutKeys->optional());

    auto capture = std::make_shared<ScreenCaptureImageFileSetting>();
    capture->setAuthoringPath(QUrl::fromLocalFile("/a/shot.png"));
    // Both flags get the opposite of their initial values, so the copy below can show that it
    // resets them.
    capture->setAllowsUserImage(true);
    capture->setAutoScale(false);
    auto read = roundTrip<ScreenCaptureImageFileSetting>(capture);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->allowsUserImage());
    EXPECT_FALSE(read->autoScale());
    EXPECT_TRUE(read->useNextScreen());

    // The capture class has no copyValue of its own and uses the one of ImageFileSetting, so its
    // copy is a plain image setting.
    auto copy = capture->copyValue();
    EXPECT_EQ(copy->typeID(), QStringLiteral("ImageFileSetting"));
    auto image = std::dynamic_pointer_cast<ImageFileSetting>(copy);
    EXPECT_EQ(image->authoringPath(), capture->authoringPath());
    EXPECT_FALSE(image->allowsUserImage());
    EXPECT_TRUE(image->autoScale());
}

TEST_F(FileSettingTest, TakeValueTakesThePathFromAnyFileSetting) {
    ImageFileSetting image;
    image.setAutoScale(false);
    AudioFileSetting audio(QUrl::fromLocalFile("/a/song.m4a"));
    // An audio setting has no image flags to give, so only the path changes and autoScale stays
    // off.
    image.takeValue(audio);
    EXPECT_EQ(image.authoringPath(), audio.authoringPath());
    EXPECT_FALSE(image.autoScale());

    ImageFileSetting source;
    source.setAllowsUserImage(true);
    // Another image setting gives its flags as well, and its missing path clears the one taken
    // from the audio setting.
    image.takeValue(source);
    EXPECT_FALSE(image.authoringPath());
    EXPECT_TRUE(image.allowsUserImage());
    EXPECT_TRUE(image.autoScale());
}

TEST_F(FileSettingTest, ClassesRecordsEntriesAndCells) {
    // The blank checks that records and entries carry the plain file name and not the
    // percent-encoded form of the URL.
    const QUrl file = QUrl::fromLocalFile("/media/take 1.mov");
    auto capture = std::make_shared<ScreenCaptureImageFileSetting>();
    capture->setAuthoringPath(file);
    struct Case {
        SettingTypePtr value;
        JsonObject record;
        scenefile::EntryMap entries;
        QString cell, kind;
        QString copiedType;
    };
    // Entries stay empty for two reasons: the plain FileSetting has no entry folder, and the last
    // video setting has a folder but no file. The audio setting keeps the general "File" kind
    // because it does not override selectionKind.
    const Case cases[] = {
        {std::make_shared<FileSetting>(file), {{"TypeID", "FileSetting"}, {"FileName", "take 1.mov"}}, {}, "FileSetting", "File", ""},
        {ImageFileSetting::initWithAuthoringPath(file),
         {{"TypeID", "ImageFileSetting"}, {"FileName", "take 1.mov"}, {"AllowUserImage", false}, {"IsAutoImageScalingEnabled", true}},
         {{"Images/take 1.mov", "/media/take 1.mov"}}, "ImageFileSetting", "Image", "ImageFileSetting"},
        {capture,
         {{"TypeID", "ScreenCaptureImageFileSetting"}, {"FileName", "take 1.mov"}, {"AllowUserImage", false},
          {"IsAutoImageScalingEnabled", true}, {"UseNextScreen", true}},
         {{"Images/take 1.mov", "/media/take 1.mov"}}, "ScreenCaptureImageFileSetting", "Image", "ImageFileSetting"},
        {std::make_shared<AudioFileSetting>(file), {{"TypeID", "AudioFileSetting"}, {"FileName", "take 1.mov"}},
         {{"Audios/take 1.mov", "/media/take 1.mov"}}, "FileSetting", "File", "AudioFileSetting"},
        {std::make_shared<VideoFileSetting>(file), {{"TypeID", "VideoFileSetting"}, {"FileName", "take 1.mov"}},
         {{"Videos/take 1.mov", "/media/take 1.mov"}}, "FileSetting", "Video", "VideoFileSetting"},
        {std::make_shared<TextFileSetting>(file), {{"TypeID", "TextFileSetting"}, {"FileName", "take 1.mov"}},
         {{"Texts/take 1.mov", "/media/take 1.mov"}}, "FileSetting", "Text", "TextFileSetting"},
        {std::make_shared<VideoFileSetting>(), {{"TypeID", "VideoFileSetting"}, {"FileName", ""}}, {}, "FileSetting", "Video",
         "VideoFileSetting"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value->typeID().toStdString());
        EXPECT_EQ(c.value->exportDictionary(), c.record);
        EXPECT_EQ(c.value->assetFiles(), c.entries);
        EXPECT_EQ(c.value->cellIdentifier(), c.cell);
        EXPECT_EQ(std::dynamic_pointer_cast<FileSetting>(c.value)->selectionKind(), c.kind);
        auto copy = c.value->copyValue();
        EXPECT_EQ(copy->typeID(), c.copiedType);
        // The plain FileSetting has no copyValue of its own and its copy reports an empty type id,
        // so the path is compared only where the copy is a file setting.
        if (auto copiedFile = std::dynamic_pointer_cast<FileSetting>(copy)) {
            EXPECT_EQ(copiedFile->authoringPath(), std::dynamic_pointer_cast<FileSetting>(c.value)->authoringPath());
            // This compares pointers: the copy must be a separate object, so that editing one
            // leaves the other alone.
            EXPECT_NE(copy, c.value);
        }
    }
}

TEST_F(FileSettingTest, ArchiveWithoutFileWritesNoPath) {
    auto read = roundTrip<VideoFileSetting>(std::make_shared<VideoFileSetting>());
    ASSERT_TRUE(read);
    // Having no file survives the round trip as nullopt, not as an empty URL.
    EXPECT_FALSE(read->authoringPath());
}
