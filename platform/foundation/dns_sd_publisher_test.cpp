/*
 * Runs the real Avahi publisher, so the expected outcome depends on the machine. Reports come
 * through the main queue, and the tests turn the event loop to receive them. One test waits for an
 * outcome, the other destroys the publisher and checks for silence.
 */
#include "platform/foundation/dns_sd_publisher.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

namespace foundation {
namespace {

// Against the system's daemon: announced where it runs, one failure report (never a hang or a crash)
// where it does not.
TEST(DnsSdPublisherTest, SystemPublisherReportsOnceWhetherOrNotTheDaemonRuns) {
    // The daemon's socket decides whether success or failure is expected below.
    const bool daemonRuns = QFileInfo::exists(QStringLiteral("/run/avahi-daemon/socket"));
    auto publisher = DnsSdPublisher::makeSystem();
    std::optional<DnsSdState> reported;
    QString name;
    publisher->publish({QStringLiteral("_vkovk._tcp"), QStringLiteral("VelkaroMacTest"), 40123},
                       [&](DnsSdState state, const QString& published) {
                           reported = state;
                           name = published;
                       });
    const QDeadlineTimer deadline(20000);
    while (!reported && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(reported);
    EXPECT_EQ(*reported, daemonRuns ? DnsSdState::Published : DnsSdState::Failed);
    if (daemonRuns) {
        // Only the start is compared, because a name collision on the network adds a suffix.
        EXPECT_TRUE(name.startsWith(QStringLiteral("VelkaroMacTest")));
    }
    publisher->withdraw();
}

TEST(DnsSdPublisherTest, GonePublisherReportsNothing) {
    bool reported = false;
    {
        auto publisher = DnsSdPublisher::makeSystem();
        publisher->publish({QStringLiteral("_vkovk._tcp"), QStringLiteral("VelkaroMacGone"), 40124},
                           [&](DnsSdState, const QString&) { reported = true; });
    }
    // Without a daemon the failure was already queued inside publish. This turn gives it the
    // chance to arrive, and its link to the destroyed publisher has to stop it.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(reported);
}

}  // namespace
}  // namespace foundation
