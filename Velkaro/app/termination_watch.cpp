#include "Velkaro/app/termination_watch.h"

#include "Velkaro/model/diagnostics.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace velkaro {

namespace {

volatile std::sig_atomic_t receivedSignal = 0;
int wakePipe[2] = {-1, -1};

// All the handler may do: note the signal and wake the watchdog.
void noteSignal(int signal) {
    receivedSignal = signal;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(wakePipe[1], &byte, 1);
}

// What the watchdog reads; set on the main thread, which may be caught when the watchdog needs it.
struct ForcedEnd {
    std::mutex mutex;
    std::chrono::milliseconds grace{TerminationWatch::defaultGrace};
    bool quitsLoop = false;
    std::string folder;
    std::string line;
};

ForcedEnd& forcedEnd() {
    static ForcedEnd* const end = new ForcedEnd;
    return *end;
}

// Waits for a signal, tells the loop if asked to, and ends the process when the grace has passed
// without the program ending on its own.
void watch() {
    char byte = 0;
    while (::read(wakePipe[0], &byte, 1) != 1) {
        if (errno != EINTR) return;
    }
    auto& end = forcedEnd();
    std::chrono::milliseconds grace{};
    {
        const std::lock_guard lock(end.mutex);
        grace = end.grace;
        if (end.quitsLoop && QCoreApplication::instance())
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
    std::this_thread::sleep_for(grace);
    const std::lock_guard lock(end.mutex);
    if (!end.folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(end.folder, ignored);
    }
    if (!end.line.empty()) {
        [[maybe_unused]] const auto written = ::write(STDERR_FILENO, end.line.data(), end.line.size());
    }
    ::_exit(128 + receivedSignal);
}

// The watchdog thread lasts as long as the process: it may have to outlive whoever installed it.
void startWatchdogOnce() {
    static const bool started = [] {
        if (::pipe2(wakePipe, O_CLOEXEC) != 0) return false;
        std::thread(watch).detach();
        return true;
    }();
    static_cast<void>(started);
}

struct sigaction earlierInterrupt {}, earlierTerminate {};

void setHandler(void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

TerminationWatch::TerminationWatch(std::chrono::milliseconds grace) {
    startWatchdogOnce();
    {
        auto& end = forcedEnd();
        const std::lock_guard lock(end.mutex);
        end.grace = grace;
    }
    receivedSignal = 0;
    sigaction(SIGINT, nullptr, &earlierInterrupt);
    sigaction(SIGTERM, nullptr, &earlierTerminate);
    setHandler(noteSignal, SA_RESETHAND);
}

TerminationWatch::~TerminationWatch() {
    sigaction(SIGINT, &earlierInterrupt, nullptr);
    sigaction(SIGTERM, &earlierTerminate, nullptr);
    auto& end = forcedEnd();
    const std::lock_guard lock(end.mutex);
    end.quitsLoop = false;
    end.folder.clear();
}

bool TerminationWatch::requested() const { return receivedSignal != 0; }

void TerminationWatch::quitLoopOnRequest() {
    auto& end = forcedEnd();
    const std::lock_guard lock(end.mutex);
    end.quitsLoop = true;
}

void TerminationWatch::setForcedEnd(const QString& folder, const QString& reason) {
    auto& end = forcedEnd();
    const std::lock_guard lock(end.mutex);
    end.folder = QFile::encodeName(folder).toStdString();
    end.line = escapedControlCharacters(failureLine(reason)).toStdString() + '\n';
}

void TerminationWatch::holdOff() { setHandler(SIG_IGN, 0); }

}  // namespace velkaro
