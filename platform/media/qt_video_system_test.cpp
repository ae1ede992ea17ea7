#include "platform/media/qt_video_system.h"

#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace media {
namespace {

// Reads per thread; VK_MEDIA_STRESS_ROUNDS raises it to hunt a rare hang by hand.
int rounds() {
    const int asked = qEnvironmentVariableIntValue("VK_MEDIA_STRESS_ROUNDS");
    return asked > 0 ? asked : 5;
}

// Many reads at once, each of a player given its source on a thread of its own while others decode:
// every one comes back, and every one finds the clip's picture.
TEST(QtVideoSystemTest, ReadsOnManyThreadsAtOnceEachFindThePicture) {
    const QtVideoSystem system;
    const QUrl clips[] = {QUrl::fromLocalFile(testsupport::testdataPath(QStringLiteral("media/media_files/Clips/sea.mov"))),
                          QUrl::fromLocalFile(testsupport::testdataPath(QStringLiteral("instagram/media/waves.mov"))),
                          QUrl::fromLocalFile(testsupport::testdataPath(QStringLiteral("social/media/tiktok_1.mov")))};
    const VideoTracks first = system.readTracks(clips[0]);
    if (!first.playable) GTEST_SKIP() << "no decoder for the clips' video on this machine";
    constexpr int threadCount = 4;
    std::atomic<int> found = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < rounds(); ++round) {
                const VideoTracks tracks = system.readTracks(clips[(round + t) % 3]);
                if (tracks.playable && !tracks.naturalSize.isEmpty()) ++found;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(found, threadCount * rounds());
}

}  // namespace
}  // namespace media
