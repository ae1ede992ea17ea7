/*
 * Drives a PreparationLine with posted progress and a clock set by hand, and compares the exact
 * bytes that reach the other end of a pseudo-terminal or pipe. Reading drains the channel, so each
 * expectation sees only what was written since the one before. The order of posts, clock changes
 * and updates therefore matters throughout the test.
 */
#include "Velkaro/app/preparation_line.h"

#include "Velkaro/engine/setup_progress.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Both ends of a pseudo-terminal or of a pipe; reads what was written so far without waiting.
struct Channel {
    int writeEnd = -1, readEnd = -1;
    static Channel terminal() {
        Channel channel;
        // O_NOCTTY keeps the pseudo-terminal from becoming the test process's controlling
        // terminal.
        channel.readEnd = posix_openpt(O_RDWR | O_NOCTTY);
        // On failure writeEnd is still -1, which the test asserts on before using the channel.
        if (channel.readEnd < 0 || grantpt(channel.readEnd) != 0 || unlockpt(channel.readEnd) != 0) return channel;
        channel.writeEnd = open(ptsname(channel.readEnd), O_RDWR | O_NOCTTY);
        // What is written comes back as it was: no line-end translation.
        struct termios raw {};
        if (channel.writeEnd >= 0 && tcgetattr(channel.writeEnd, &raw) == 0) {
            cfmakeraw(&raw);
            tcsetattr(channel.writeEnd, TCSANOW, &raw);
        }
        return channel;
    }
    static Channel pipe() {
        int ends[2] = {-1, -1};
        if (::pipe(ends) != 0) return {};
        // The system call gives the read end first, while Channel holds the write end first.
        return {ends[1], ends[0]};
    }
    ~Channel() {
        for (const int end : {writeEnd, readEnd})
            if (end >= 0) close(end);
    }
    QByteArray written() const {
        // The write end is still open, so a blocking read would wait for ever once the data ran
        // out; non-blocking, it returns -1 and ends the loop.
        fcntl(readEnd, F_SETFL, fcntl(readEnd, F_GETFL) | O_NONBLOCK);
        QByteArray bytes;
        char buffer[512];
        for (ssize_t count; (count = read(readEnd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, count);
        return bytes;
    }
};

// A preparation as the player posts it: a range for the whole, inside it one for the pass over the cues,
// then one for the screens' views.
TEST(PreparationLineTest, TellsALongPreparationOnATerminalInOneLineAndNothingElsewhere) {
    const Channel terminal = Channel::terminal();
    ASSERT_GE(terminal.writeEnd, 0) << "no pseudo-terminal";
    qint64 now = 0;
    PreparationLine line(terminal.writeEnd, [&now] { return now; });
    SetupProgress::postBegin(2);
    SetupProgress::postBegin(3);
    SetupProgress::postStep(QStringLiteral("Setup For A"));
    // At 0 ms update returns before composing anything, yet the step has been counted: that is why
    // "Setup For B" comes out as 2 of 3.
    line.update();
    EXPECT_EQ(terminal.written(), "") << "quiet within the first second";

    now = 1500;
    SetupProgress::postStep(QStringLiteral("Setup For B"));
    line.update();
    EXPECT_EQ(terminal.written(), "\rVelkaro: preparing 2 of 3 (Setup For B), 1 s\x1b[K");
    line.update();
    EXPECT_EQ(terminal.written(), "") << "the same line is not written again";
    now = 2100;
    line.update();
    EXPECT_EQ(terminal.written(), "\rVelkaro: preparing 2 of 3 (Setup For B), 2 s\x1b[K") << "a long step still counts its time";
    // This brings the inner range to 3 of 3 before it is closed. The range opened next starts from
    // zero, so its first step reads 1 of 2, while the outer range has counted no step of its own.
    SetupProgress::postStep(QStringLiteral("Setup For C"));
    SetupProgress::postEnd();
    SetupProgress::postBegin(2);
    SetupProgress::postStep(QStringLiteral("Load View for Wait"));
    line.update();
    EXPECT_EQ(terminal.written(), "\rVelkaro: preparing 1 of 2 (Load View for Wait), 2 s\x1b[K");
    SetupProgress::postEnd();
    line.finish();
    EXPECT_EQ(terminal.written(), "\r\x1b[K");
    line.update();
    EXPECT_EQ(terminal.written(), "");
    SetupProgress::postEnd();

    const Channel pipe = Channel::pipe();
    // 5000 ms is well past the quiet second, so the silence can come only from the pipe not being
    // a terminal.
    PreparationLine piped(pipe.writeEnd, [] { return qint64(5000); });
    SetupProgress::postBegin(1);
    SetupProgress::postStep(QStringLiteral("Setup For A"));
    SetupProgress::postEnd();
    piped.update();
    piped.finish();
    EXPECT_EQ(pipe.written(), "");
}

}  // namespace
}  // namespace velkaro
