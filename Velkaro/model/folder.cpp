/*
 * Carries out the library's folder operations directly on disk: moving a scene in, deleting and
 * renaming. Only a move also updates the scene list in memory; after a removal or rename the
 * object still holds its old path, name and scenes.
 */
#include "Velkaro/model/folder.h"

#include "Velkaro/model/library_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace velkaro {

Folder::Folder(Kind kind, QString path, QString name) : path(std::move(path)), name(std::move(name)), kind_(kind) {}

bool Folder::moveScene(const std::shared_ptr<Scene>& scene) {
    const QString target = QDir(path).filePath(scene->name());
    // Moving onto another scene folder of the same name would list the scene under a path that is not its own.
    if (QFileInfo::exists(target) || !scene->moveTo(target)) return false;
    scenes.push_back(scene);
    // The name is read after the move, and the whole list is sorted again to keep it in library
    // order.
    std::sort(scenes.begin(), scenes.end(),
              [](const auto& a, const auto& b) { return nameLess(a->name(), b->name()); });
    return true;
}

void Folder::remove() const {
    switch (kind_) {
        case Kind::recents:
            return;
        case Kind::user:
            QDir(path).removeRecursively();
            return;
        case Kind::imported:
            for (const QString& entry : directoryEntries(path)) {
                const QString item = QDir(path).filePath(entry);
                // A link to a directory is deleted as a link, so the contents of its target stay.
                if (QFileInfo(item).isDir() && !QFileInfo(item).isSymLink()) {
                    QDir(item).removeRecursively();
                } else {
                    QFile::remove(item);
                }
            }
            return;
    }
}

void Folder::rename(const QString& newName) const {
    if (kind_ != Kind::user || !isPlainName(newName)) return;
    QDir().rename(path, QFileInfo(path).dir().filePath(newName));
}

}  // namespace velkaro
