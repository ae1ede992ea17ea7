#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <expected>

namespace velkaro {

// The scene one preview child plays, in the player's runtime folder under its own context:
// "InlineScene-<context>.vkoscene" and its unpacked folder "InlineScene-<context>", so two previews
// never share them. Both are made anew for every scene, exclusively: a link or a file planted at either
// name is taken away, never followed.
class InlineSceneFiles {
public:
    InlineSceneFiles(QString folder, std::uint32_t context);

    QString sceneFile() const;
    QString sceneFolder() const;

    // Writes the scene file and unpacks it into a fresh folder; the folder, or the line to show.
    std::expected<QString, QString> unpack(const QByteArray& bytes) const;
    // Both names go.
    void remove() const;

    // What children of this user that are no longer running left in folder: their frame files and
    // their scenes.
    static void sweepAbandoned(const QString& folder);

private:
    QString folder_;
    std::uint32_t context_;
};

}  // namespace velkaro
