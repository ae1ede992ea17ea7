#include "Velkaro/app/temporary_library.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace velkaro {

const QString TemporaryLibrary::prefix = QStringLiteral("velkaro-library-");

std::unique_ptr<QTemporaryDir> TemporaryLibrary::create(const QString& folder) {
    sweepAbandoned(folder);
    return std::make_unique<QTemporaryDir>(QDir(folder).filePath(prefix + QString::number(::getpid()) + QStringLiteral("-XXXXXX")));
}

void TemporaryLibrary::sweepAbandoned(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList({prefix + u'*'}, QDir::Dirs | QDir::NoSymLinks | QDir::Hidden)) {
        const QString rest = name.mid(prefix.size());
        bool ok = false;
        const qint64 process = rest.left(rest.indexOf(u'-')).toLongLong(&ok);
        if (!ok || process <= 0 || process == ::getpid()) continue;
        struct stat info {};
        const QString path = dir.filePath(name);
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || info.st_uid != ::getuid()) continue;
        // Only a run that is gone: a living one (or another process of that number) keeps its folder.
        if (::kill(pid_t(process), 0) == 0 || errno != ESRCH) continue;
        QDir(path).removeRecursively();
    }
}

}  // namespace velkaro
