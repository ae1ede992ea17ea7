#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>

namespace media::testing {

// Rounds of a stress test; VK_MEDIA_STRESS_ROUNDS raises it to hunt a rare hang by hand.
inline int stressRounds(int fallback) {
    const int asked = qEnvironmentVariableIntValue("VK_MEDIA_STRESS_ROUNDS");
    return asked > 0 ? asked : fallback;
}

// Counts, while it lives, the players left behind caught in their decoders, as they tell on stderr.
class LeftBehindPlayers {
public:
    LeftBehindPlayers() : previous_(qInstallMessageHandler(count)) { counted() = 0; }
    ~LeftBehindPlayers() { qInstallMessageHandler(previous_); }
    LeftBehindPlayers(const LeftBehindPlayers&) = delete;
    LeftBehindPlayers& operator=(const LeftBehindPlayers&) = delete;

    int count() const { return counted(); }

private:
    static std::atomic<int>& counted() {
        static std::atomic<int> players = 0;
        return players;
    }
    static void count(QtMsgType, const QMessageLogContext&, const QString& message) {
        if (message.contains(QStringLiteral("left behind"))) ++counted();
    }

    QtMessageHandler previous_;
};

}  // namespace media::testing
