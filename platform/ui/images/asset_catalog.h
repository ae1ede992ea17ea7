#pragma once

#include "platform/ui/images/image.h"
#include "platform/ui/values/trait_collection.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace ui {

// Named pictures from folders (Qt resource folders such as ":/velkaro/assets", or plain ones).
// A name resolves to "<name>@3x.png", "<name>@2x.png", "<name>.png", "<name>.svg", "<name>.jpg",
// "<name>.jpeg" or "<name>.gif" in the first folder that has one; with dark traits "<name>_dark" is
// tried first. Anything else gives an empty image, never a failure. Safe on any thread.
// Each folder's file names are read once; a plain folder is read again when its time of change moves,
// so files written to it later are found (resource folders never change).
class AssetCatalog {
public:
    static inline const QString darkSuffix = QStringLiteral("_dark");

    static AssetCatalog& shared();

    void addFolder(const QString& folder);
    QStringList folders() const;

    Image image(const QString& name, const TraitCollection& traits = {}) const;
    // The first of several names that resolves: how screens state their fallbacks.
    Image firstImage(const QStringList& names, const TraitCollection& traits = {}) const;
    bool contains(const QString& name) const;
    // Whether a folder holds a file the name would resolve to, without decoding it: a cheap first test
    // for a caller that reads many names.
    bool listsFileFor(const QString& name) const;
    // Drops the decoded picture of a name (every scale, and its dark variant) for a caller that keeps its
    // own smaller copy; the next ask decodes it again.
    void forget(const QString& name);

private:
    struct FolderListing {
        QSet<QString> files;
        QDateTime changed;
        QDateTime listedAt;
        bool settled = false;  // never listed again
    };

    Image load(const QString& name, double displayScale) const;
    // Names the files of folder holds; the caller holds mutex_.
    const QSet<QString>& filesIn(const QString& folder) const;
    // The files a name may resolve to, by folder, best first; scale 0 for a drawing.
    struct CandidateFile {
        QString path;
        double scale = 0;
    };
    std::vector<CandidateFile> candidateFiles(const QString& name) const;

    // What a name resolved to: a picture file once for every display scale, a drawing (or nothing) per scale.
    struct Resolved {
        std::optional<Image> file;
        QHash<double, Image> byScale;
    };

    mutable QMutex mutex_;
    QStringList folders_;
    mutable QHash<QString, Resolved> cache_;
    mutable QHash<QString, FolderListing> listings_;
};

}  // namespace ui
