#pragma once

#include "Velkaro/model/scene.h"

#include <QString>

#include <memory>
#include <vector>

namespace velkaro {

// One section of the scene library: a user folder, or the built-in "Recents" or "Imported".
class Folder {
public:
    enum class Kind { recents, user, imported };

    Folder(Kind kind, QString path, QString name);

    Kind kind() const { return kind_; }

    // Moves the scene's folder into this folder; refuses when a scene of that name is already there.
    bool moveScene(const std::shared_ptr<Scene>& scene);
    // A user folder goes with everything in it; "Imported" deletes its scenes but keeps the scenes directory;
    // "Recents" holds no scenes of its own and deletes nothing.
    void remove() const;
    // Renames a user folder's directory; the caller rebuilds the folder list.
    void rename(const QString& newName) const;

    QString path;
    QString name;
    std::vector<std::shared_ptr<Scene>> scenes;
    bool isOpening = false;
    bool canEdit = true;
    bool canEditContents = true;

private:
    Kind kind_;
};

}  // namespace velkaro
