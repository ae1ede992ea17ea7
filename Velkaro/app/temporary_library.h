#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace velkaro {

// The throwaway library a headless run installs its scene into, in the system's temporary folder as
// "velkaro-library-<process>-XXXXXX", removed when it goes. The run holds a lock on a file in it while
// it lives; a run that crashes runs no destructor, but the system drops its lock, so the next run sweeps
// every unlocked folder of this user, whatever process now carries the number in its name.
class TemporaryLibrary {
public:
    static const QString prefix;  // "velkaro-library-"

    // Sweeps first; a library that is not valid when its folder could not be made and locked.
    static std::unique_ptr<TemporaryLibrary> create(const QString& folder);
    static void sweepAbandoned(const QString& folder);

    ~TemporaryLibrary();
    TemporaryLibrary(const TemporaryLibrary&) = delete;
    TemporaryLibrary& operator=(const TemporaryLibrary&) = delete;

    bool isValid() const { return lock_ >= 0; }
    QString path() const { return isValid() ? folder_->path() : QString(); }

private:
    TemporaryLibrary() = default;

    std::unique_ptr<QTemporaryDir> folder_;
    int lock_ = -1;
};

}  // namespace velkaro
