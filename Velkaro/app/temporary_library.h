#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace velkaro {

// The throwaway library a headless run installs its scene into, in the system's temporary folder as
// "velkaro-library-<process>-XXXXXX". A run that crashes runs no destructor: the next run sweeps what
// runs of this user that are no longer alive left.
struct TemporaryLibrary {
    static const QString prefix;  // "velkaro-library-"

    // Sweeps first; a folder that is not valid when it could not be made.
    static std::unique_ptr<QTemporaryDir> create(const QString& folder);
    static void sweepAbandoned(const QString& folder);
};

}  // namespace velkaro
