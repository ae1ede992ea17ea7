/*
 * Checks the photo library through real files in a temporary folder, with the photo permission set
 * on a fake device service. Each test drives its saves through one fixture, which turns the
 * asynchronous completion into a returned outcome, and then counts the files in the library's
 * subfolders. The permission has to be set to authorized before a save can succeed. The counts
 * build up within a test, so the order of the saves matters, while a new fixture starts from an
 * empty library.
 */
#include "Velkaro/camera/photo_library.h"

#include "platform/devices/device_services.h"
#include "testsupport/file_size_limit.h"
#include "testsupport/main_loop.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using devices::AuthorizationStatus;
using devices::Permission;

// The fake is installed as the shared device services only for the fixture's lifetime, so the
// permission one test sets does not reach the next.
struct Library {
    Library() { devices::DeviceServices::setShared(services); }
    ~Library() { devices::DeviceServices::setShared(nullptr); }
    // Runs the main loop until the completion arrives, since completions come on the main queue
    // and would not run while the test thread merely blocked. If none comes, the expectation here
    // fails and the caller gets a default outcome, which reads as a failure with an empty error
    // and path.
    PhotoLibrary::Outcome wait(const std::function<void(PhotoLibrary::Completion)>& save) {
        std::optional<PhotoLibrary::Outcome> outcome;
        save([&](const PhotoLibrary::Outcome& result) { outcome = result; });
        EXPECT_TRUE(testsupport::runMainLoopUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(PhotoLibrary::Outcome{});
    }
    // Counts hidden files too, so a partial file left under a dot name would show up. A subfolder
    // that does not exist counts as 0.
    int files(const QString& subfolder) const {
        return int(QDir(QDir(library.folder()).filePath(subfolder)).entryList(QDir::Files | QDir::Hidden).size());
    }
    // Declared before the library, whose path is built from it during member initialization.
    testsupport::TempFolder folder;
    std::shared_ptr<devices::FakeDeviceServices> services = std::make_shared<devices::FakeDeviceServices>();
    PhotoLibrary library{folder.filePath("library")};
};

TEST(PhotoLibraryTest, SavesPhotosMoviesAndLivePhotosAsNewFiles) {
    Library fixture;
    fixture.services->setStatus(Permission::PhotoLibrary, AuthorizationStatus::Authorized);
    const QString movie = fixture.folder.write("temp.mov", "movie bytes");
    // Two rounds with the same bytes and the same movie must give two files in each subfolder; a
    // reused name would show as a count of 1.
    for (int round = 0; round < 2; ++round) {
        const auto photo = fixture.wait([&](auto done) { fixture.library.savePhoto("jpeg bytes", done); });
        ASSERT_TRUE(photo.success) << photo.error.toStdString();
        QFile saved(photo.path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), "jpeg bytes");
        EXPECT_TRUE(fixture.wait([&](auto done) { fixture.library.saveVideo(movie, done); }).success);
    }
    EXPECT_EQ(fixture.files(PhotoLibrary::photosFolderName()), 2) << "no asset replaces another";
    EXPECT_EQ(fixture.files(PhotoLibrary::moviesFolderName()), 2);
    EXPECT_TRUE(QFile::exists(movie)) << "the original stays";
    EXPECT_TRUE(fixture.wait([&](auto done) { fixture.library.saveLivePhoto("jpeg", movie, done); }).success);
    // One live photo makes two files, the photo and its movie, in the same subfolder.
    EXPECT_EQ(fixture.files(PhotoLibrary::livePhotosFolderName()), 2);
}

// A taken movie moves into the library whole, and is gone after the save whatever its outcome: refused, or
// with its completion never run because the player quit first.
TEST(PhotoLibraryTest, ATakenMovieLeavesNoFileBehind) {
    Library fixture;
    fixture.services->setStatus(Permission::PhotoLibrary, AuthorizationStatus::Authorized);
    const QString taken = fixture.folder.write(".saving-1.mov", "movie bytes");
    const auto saved = fixture.wait([&](auto done) { fixture.library.takeVideo(taken, done); });
    ASSERT_TRUE(saved.success) << saved.error.toStdString();
    QFile movie(saved.path);
    ASSERT_TRUE(movie.open(QIODevice::ReadOnly));
    EXPECT_EQ(movie.readAll(), "movie bytes");
    EXPECT_FALSE(QFile::exists(taken));

    const QString unwaited = fixture.folder.write(".saving-2.mov", "more bytes");
    // With an empty completion there is nothing to wait for on the main loop, so the test waits
    // for the thread pool instead. The file has to be gone by then, without the main loop having
    // run.
    fixture.library.takeVideo(unwaited, {});
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_FALSE(QFile::exists(unwaited));
    EXPECT_EQ(fixture.files(PhotoLibrary::moviesFolderName()), 2);

    fixture.services->setStatus(Permission::PhotoLibrary, AuthorizationStatus::Denied);
    const QString refused = fixture.folder.write(".saving-3.mov", "refused bytes");
    EXPECT_FALSE(fixture.wait([&](auto done) { fixture.library.takeVideo(refused, done); }).success);
    EXPECT_FALSE(QFile::exists(refused));
    EXPECT_EQ(fixture.files(PhotoLibrary::moviesFolderName()), 2);
}

TEST(PhotoLibraryTest, RefusalsAndMissingDataSaveNothingAndSaySo) {
    Library fixture;
    const QString movie = fixture.folder.write("temp.mov", "movie bytes");
    // An undecided permission is refused just like a denied or restricted one, and each refusal
    // must carry an error text.
    for (const auto status : {AuthorizationStatus::Denied, AuthorizationStatus::Restricted, AuthorizationStatus::NotDetermined}) {
        fixture.services->setStatus(Permission::PhotoLibrary, status);
        const auto refused = fixture.wait([&](auto done) { fixture.library.savePhoto("jpeg", done); });
        EXPECT_FALSE(refused.success) << int(status);
        EXPECT_FALSE(refused.error.isEmpty());
    }
    fixture.services->setStatus(Permission::PhotoLibrary, AuthorizationStatus::Authorized);
    EXPECT_FALSE(fixture.wait([&](auto done) { fixture.library.savePhoto({}, done); }).success);
    EXPECT_FALSE(fixture.wait([&](auto done) { fixture.library.saveVideo(fixture.folder.filePath("none.mov"), done); }).success);
    // Half a live photo is none.
    EXPECT_FALSE(fixture.wait([&](auto done) { fixture.library.saveLivePhoto("jpeg", fixture.folder.filePath("none.mov"), done); }).success);
    EXPECT_EQ(fixture.files(PhotoLibrary::photosFolderName()), 0);
    EXPECT_EQ(fixture.files(PhotoLibrary::livePhotosFolderName()), 0);
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

// A disk that fills during a save: the saves fail, each kind said once as no space, and the library holds
// only the whole files saved before, so it reads as it did.
TEST(PhotoLibraryTest, AFullDiskSavesNothingHalfAndSaysSo) {
    Library fixture;
    fixture.services->setStatus(Permission::PhotoLibrary, AuthorizationStatus::Authorized);
    // 256 KiB is four times the limit set below, so a big photo or movie cannot fit, while the 4
    // bytes of the live photo's JPEG can. The live photo then fails on its movie, and the count of
    // 0 at the end shows that its photo half was not left behind.
    const QByteArray big(256 * 1024, 'm');
    // Written before the limit applies, as is the first photo, which must still be the only one at
    // the end.
    const QString movie = fixture.folder.write("temp.mov", big);
    ASSERT_TRUE(fixture.wait([&](auto done) { fixture.library.savePhoto("jpeg bytes", done); }).success);
    ::testing::internal::CaptureStderr();
    {
        const testsupport::ScopedFileSizeLimit full(64 * 1024);
        EXPECT_FALSE(fixture.wait([&](auto done) { fixture.library.savePhoto(big, done); }).success);
        EXPECT_FALSE(fixture.wait([&](auto done) { fixture.library.saveVideo(movie, done); }).success);
        EXPECT_FALSE(fixture.wait([&](auto done) { fixture.library.saveLivePhoto("jpeg", movie, done); }).success);
        // A second shot on the full disk says nothing more.
        EXPECT_FALSE(fixture.wait([&](auto done) { fixture.library.savePhoto(big, done); }).success);
    }
    const QString said = QString::fromStdString(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(said, QStringLiteral("photo library: the photo is not saved: no space left on the disk\n"
                                   "photo library: the movie is not saved: no space left on the disk\n"
                                   "photo library: the live photo is not saved: no space left on the disk\n"));
    EXPECT_EQ(fixture.files(PhotoLibrary::photosFolderName()), 1);
    EXPECT_EQ(fixture.files(PhotoLibrary::moviesFolderName()), 0);
    EXPECT_EQ(fixture.files(PhotoLibrary::livePhotosFolderName()), 0);
    // Room again: the library takes the next save as before.
    EXPECT_TRUE(fixture.wait([&](auto done) { fixture.library.saveVideo(movie, done); }).success);
    EXPECT_EQ(fixture.files(PhotoLibrary::moviesFolderName()), 1);
}

}  // namespace
}  // namespace velkaro
