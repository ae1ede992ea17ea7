#include "Velkaro/model/decoded_image_cache.h"

#include "Velkaro/model/diagnostics.h"
#include "platform/imaging/shown_picture.h"

#include <QDateTime>
#include <QFileInfo>

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>

namespace velkaro {

namespace {

struct FileIdentity {
    QString path;
    qint64 size = 0;
    qint64 changed = 0;  // ms since the epoch

    static FileIdentity of(const QString& path) {
        const QFileInfo info(path);
        return {path, info.size(), info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch()};
    }
    bool operator<(const FileIdentity& other) const {
        return std::tie(path, size, changed) < std::tie(other.path, other.size, other.changed);
    }
};

struct Store {
    std::mutex mutex;
    int scopes = 0;
    quint64 preparation = 0;
    qsizetype bytes = 0;
    std::map<FileIdentity, QImage> pictures;
    // The files left out past the bound: the first is named, the others counted when the scope ends.
    std::set<QString> refused;
};

Store& store() {
    static Store shared;
    return shared;
}

// Kept at the size it is shown: a scene of a few dozen huge pictures must not hold gigabytes.
QImage decodeFile(const QString& path) { return imaging::readShownPictureFile(path); }

// Past the bound a picture is left out: the first one with its name, and the others only counted, so
// a scene of a thousand large pictures says it in two lines.
void refuse(Store& shared, const QString& path) {
    if (!shared.refused.insert(path).second || shared.refused.size() > 1) return;
    writeDiagnosticLineOnce(QStringLiteral("%1 is left out: the scene's pictures already take %2 MB")
                                .arg(QFileInfo(path).fileName())
                                .arg(DecodedImageCache::byteLimit >> 20));
}

}  // namespace

DecodedImageCache::Scope::Scope() {
    const std::lock_guard lock(store().mutex);
    if (store().scopes++ == 0) ++store().preparation;
}

DecodedImageCache::Scope::~Scope() {
    auto& shared = store();
    const std::lock_guard lock(shared.mutex);
    if (--shared.scopes > 0) return;
    if (shared.refused.size() > 1) {
        writeDiagnosticLine(QStringLiteral("%1 more pictures are left out past the scene's %2 MB")
                                .arg(shared.refused.size() - 1)
                                .arg(byteLimit >> 20));
    }
    shared.refused.clear();
    shared.pictures.clear();
    shared.bytes = 0;
}

std::optional<quint64> DecodedImageCache::preparation() {
    const std::lock_guard lock(store().mutex);
    return store().scopes > 0 ? std::optional(store().preparation) : std::nullopt;
}

QImage DecodedImageCache::decode(const QString& path) {
    if (path.isEmpty()) return {};
    auto& shared = store();
    std::optional<FileIdentity> identity;
    {
        const std::lock_guard lock(shared.mutex);
        if (shared.scopes == 0) return decodeFile(path);
        identity = FileIdentity::of(path);
        if (const auto found = shared.pictures.find(*identity); found != shared.pictures.end()) return found->second;
    }
    // A picture that cannot fit is refused on its header, without the tens of milliseconds of decoding it.
    const qsizetype announced = imaging::announcedShownBytes(path);
    {
        const std::lock_guard lock(shared.mutex);
        if (shared.scopes > 0 && shared.bytes + announced > byteLimit) {
            refuse(shared, path);
            return {};
        }
    }
    // Decoded outside the lock: another thread may decode the same file meanwhile, and one of them is kept.
    QImage picture = decodeFile(path);
    const std::lock_guard lock(shared.mutex);
    if (shared.scopes == 0 || picture.isNull()) return picture;
    if (const auto found = shared.pictures.find(*identity); found != shared.pictures.end()) return found->second;
    // The passes walk the cues in one order, so the pictures kept are the first ones, found again.
    if (shared.bytes + picture.sizeInBytes() > byteLimit) {
        refuse(shared, path);
        return {};
    }
    shared.pictures.emplace(*identity, picture);
    shared.bytes += picture.sizeInBytes();
    return picture;
}

}  // namespace velkaro
