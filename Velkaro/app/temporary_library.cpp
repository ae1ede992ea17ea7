#include "Velkaro/app/temporary_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velkaro {

const QString TemporaryLibrary::prefix = QStringLiteral("velkaro-library-");

namespace {

// A sweep of another run may remove a folder between its making and its locking: a few more tries.
constexpr int creationAttempts = 4;
// The lock is a file of its own: installs lock the library's folder itself while they run.
const QString lockFileName = QStringLiteral(".running");
// A library's folder while its run removes it, a name no sweep looks at.
const QString removedPrefix = QStringLiteral("velkaro-removed-");

// The library's lock file locked for this process (made when make is true), or -1 when another holds
// it, or it or its folder is gone.
int lockedLibrary(const QString& path, bool make) {
    const QByteArray file = QFile::encodeName(QDir(path).filePath(lockFileName));
    const int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (make ? O_CREAT | O_EXCL : 0);
    const int descriptor = ::open(file.constData(), flags, 0600);
    if (descriptor < 0) return -1;
    struct stat info {};
    // Removed by a sweep that locked it first: no link is left to it.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 || ::fstat(descriptor, &info) != 0 || info.st_nlink == 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

std::unique_ptr<TemporaryLibrary> TemporaryLibrary::create(const QString& folder) {
    sweepAbandoned(folder);
    std::unique_ptr<TemporaryLibrary> library(new TemporaryLibrary);
    const QString pattern = QDir(folder).filePath(prefix + QString::number(::getpid()) + QStringLiteral("-XXXXXX"));
    for (int attempt = 0; attempt < creationAttempts && !library->isValid(); ++attempt) {
        library->folder_ = std::make_unique<QTemporaryDir>(pattern);
        if (library->folder_->isValid()) library->lock_ = lockedLibrary(library->folder_->path(), true);
    }
    return library;
}

TemporaryLibrary::~TemporaryLibrary() {
    // Taken out of the sweeps' sight while still locked, then removed: a sweep that met the folder half
    // gone, its lock file among the first removed, would lock it anew and leave that file in the way.
    if (folder_ && lock_ >= 0) {
        const QFileInfo place(folder_->path());
        const QString removed = place.dir().filePath(removedPrefix + place.fileName().mid(prefix.size()));
        if (QDir().rename(place.filePath(), removed)) {
            folder_->setAutoRemove(false);
            QDir(removed).removeRecursively();
        }
    }
    folder_.reset();
    if (lock_ >= 0) ::close(lock_);
}

void TemporaryLibrary::sweepAbandoned(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList({prefix + u'*'}, QDir::Dirs | QDir::NoSymLinks | QDir::Hidden)) {
        const QString rest = name.mid(prefix.size());
        bool ok = false;
        const qint64 process = rest.left(rest.indexOf(u'-')).toLongLong(&ok);
        if (!ok || process <= 0) continue;
        const QString path = dir.filePath(name);
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || info.st_uid != ::getuid()) continue;
        // A living run holds its lock; a lock free is a run gone, and so is a folder without one (a run
        // that died before it locked, or one of an older version). The sweep takes the lock itself before
        // it removes anything, making it where there is none: a run that makes its lock meanwhile finds
        // it taken and tries another folder, and never loses one it was given.
        int lock = lockedLibrary(path, false);
        if (lock < 0 && !QFileInfo::exists(QDir(path).filePath(lockFileName))) lock = lockedLibrary(path, true);
        if (lock < 0) continue;
        QDir(path).removeRecursively();
        ::close(lock);
    }
}

}  // namespace velkaro
