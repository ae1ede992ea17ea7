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
// Decoded pictures are kept up to a bound of decoded bytes, the least recently asked let go first and
// decoded again on the next ask. Letting go of a picture someone else still holds frees nothing until
// they let go too.
class AssetCatalog {
public:
    static inline const QString darkSuffix = QStringLiteral("_dark");
    static constexpr qint64 defaultByteBound = qint64(32) << 20;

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

    // The decoded bytes kept at most; lowering it lets go of pictures at once.
    void setByteBound(qint64 bytes);
    qint64 byteBound() const;
    // The decoded bytes kept now.
    qint64 keptBytes() const;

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

    // One decoded picture, or the knowledge that the name resolves to nothing; empty once let go.
    struct Entry {
        Image image;
        bool resolvedToNothing = false;
        quint64 lastAsked = 0;
    };
    // What a name resolved to: a picture file once for every display scale, a drawing (or nothing) per scale.
    struct Resolved {
        std::optional<Entry> file;
        QHash<double, Entry> byScale;
    };

    // What the entry resolved to, none once let go; the caller holds mutex_.
    std::optional<Image> take(Entry& entry) const;
    void keep(Entry& entry, const Image& image) const;
    void release(Entry& entry) const;
    // Lets go of the least recently asked pictures until the bound holds; the caller holds mutex_.
    void letGoPastBound() const;

    mutable QMutex mutex_;
    QStringList folders_;
    mutable QHash<QString, Resolved> cache_;
    qint64 byteBound_ = defaultByteBound;
    mutable qint64 keptBytes_ = 0;
    mutable quint64 asks_ = 0;
    mutable QHash<QString, FolderListing> listings_;
};

}  // namespace ui
