/*
 * Keeps one scene on disk as a file and the folder unpacked from it, both named from the context
 * number. Unpacking clears both names, writes the bytes, makes the folder and hands the two to the
 * installer; the first step that fails ends it with a line of text. The sweep works from names
 * alone: it first goes by frame files, then by scenes that have none.
 */
#include "Velkaro/app/inline_scene_files.h"

#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/model/scene_installer.h"
#include "platform/foundation/inline_frame_buffer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velkaro {

namespace {

const QString scenePrefix = QStringLiteral("InlineScene-");
const QString sceneExtension = QStringLiteral(".vkoscene");

QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// A link is removed as itself; only a real folder is emptied.
void removePath(const QString& path) {
    const QFileInfo info(path);
    // isDir() follows links, so a link to a folder has to be caught first. A missing path ends in
    // QFile::remove, whose failure is ignored.
    if (info.isSymLink() || !info.isDir()) QFile::remove(path);
    else QDir(path).removeRecursively();
}

bool writeAll(int fd, const QByteArray& bytes) {
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        // A signal before any byte was written is no failure; a short write goes on from where it
        // stopped.
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) return false;
        written += step;
    }
    return true;
}

}  // namespace

InlineSceneFiles::InlineSceneFiles(QString folder, std::uint32_t context) : folder_(std::move(folder)), context_(context) {}

QString InlineSceneFiles::sceneFolder() const { return QDir(folder_).filePath(scenePrefix + QString::number(context_)); }

QString InlineSceneFiles::sceneFile() const { return sceneFolder() + sceneExtension; }

std::expected<QString, QString> InlineSceneFiles::unpack(const QByteArray& bytes) const {
    remove();
    const QString file = sceneFile();
    const QByteArray encodedFile = QFile::encodeName(file);
    // O_EXCL turns a name that came back since remove() into an error instead of opening it.
    const int fd = ::open(encodedFile.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return std::unexpected(QStringLiteral("cannot write ") + file + QStringLiteral(": ") + errnoText());
    const bool written = writeAll(fd, bytes);
    // Read before close, which may change errno.
    const QString failure = errnoText();
    ::close(fd);
    if (!written) return std::unexpected(QStringLiteral("cannot write ") + file + QStringLiteral(": ") + failure);
    const QString folder = sceneFolder();
    // Fails on an existing name, so the scene is never unpacked over other content.
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
        return std::unexpected(QStringLiteral("cannot create ") + folder + QStringLiteral(": ") + errnoText());
    const auto unpacked = SceneInstaller(SceneFileCoordinator::shared()).unpackSceneFile(file, folder);
    if (!unpacked) return std::unexpected(unpacked.error().message);
    return folder;
}

void InlineSceneFiles::remove() const {
    removePath(sceneFile());
    removePath(sceneFolder());
}

void InlineSceneFiles::sweepAbandoned(const QString& folder) {
    const QDir dir(folder);
    // System also lists broken links, which Files and Dirs leave out.
    const auto entries = QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QString& name : dir.entryList(entries)) {
        const auto context = foundation::InlineFrameBuffer::contextOfFileName(name);
        // If a sweep ends between these two removals, the scene has no frame file and a later
        // sweep's second loop takes it.
        if (context && foundation::InlineFrameBuffer::removeIfAbandoned(dir.filePath(name))) InlineSceneFiles(folder, *context).remove();
    }
    // A child writes its frame file before any scene and removes it last: a scene without one is left over.
    for (const QString& name : dir.entryList(entries)) {
        if (!name.startsWith(scenePrefix)) continue;
        // Both "InlineScene-42" and "InlineScene-42.vkoscene" give "42".
        const QString number = name.mid(scenePrefix.size()).chopped(name.endsWith(sceneExtension) ? sceneExtension.size() : 0);
        bool ok = false;
        const uint context = number.toUInt(&ok);
        // Only the exact spelling of a context passes: "007" reads as 7 but is skipped, since it
        // would be judged by another context's frame file.
        if (!ok || QString::number(context) != number) continue;
        if (!QFileInfo(dir.filePath(foundation::InlineFrameBuffer::fileName(context))).exists()) removePath(dir.filePath(name));
    }
}

}  // namespace velkaro
