/*
 * Resolves picture names to decoded images and keeps the results within a byte bound. A lookup
 * goes through load(), which answers from the cache or walks the files that candidateFiles() finds
 * in the folder listings, decodes the first usable one and stores it. One mutex guards folders,
 * listings, cache and counters; decoding happens without it, so load() must look at the cache
 * again before storing. Misses are remembered as well.
 */
#include "platform/ui/images/asset_catalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

struct Candidate {
    const char* suffix;
    double scale;  // 0: vector, drawn at the display scale
};

// File systems stamp changes with a coarse clock: a file written just after a listing may carry the
// same time of change as the folder had when it was listed.
constexpr qint64 racyChangeMs = 2000;

// The order is the preference within a folder: "@3x.png" wins over an ".svg" beside it. Scale is
// pixels per point.
constexpr Candidate candidates[] = {
    {"@3x.png", 3}, {"@2x.png", 2}, {".png", 1}, {".svg", 0}, {".jpg", 1}, {".jpeg", 1}, {".gif", 1},
};

// A name that stays within its folder.
bool isPlainName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1String("..")) && !name.contains(QLatin1Char('/'));
}

qint64 decodedBytes(const Image& image) { return image.isNull() ? 0 : qint64(image.pixels().sizeInBytes()); }

Image loadVector(const QString& path, double displayScale) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) return {};
    const QSizeF size = renderer.defaultSize();
    // The drawing is laid out in its own units and scaled by Image::drawn: 8 x 4 at display scale
    // 2 gives 16 x 8 pixels.
    return Image::drawn({size.width(), size.height()}, displayScale, false,
                        [&](QPainter& painter) { renderer.render(&painter, QRectF(QPointF(0, 0), size)); });
}

}  // namespace

AssetCatalog& AssetCatalog::shared() {
    static AssetCatalog catalog;
    return catalog;
}

void AssetCatalog::addFolder(const QString& folder) {
    QMutexLocker lock(&mutex_);
    if (folders_.contains(folder)) return;
    folders_.append(folder);
    // Names remembered as resolving to nothing may exist in the new folder, so the cache starts
    // over, and the byte count with it.
    cache_.clear();
    keptBytes_ = 0;
}

QStringList AssetCatalog::folders() const {
    QMutexLocker lock(&mutex_);
    return folders_;
}

// The reference points into listings_: use it under the lock and before the next call, which may
// insert.
const QSet<QString>& AssetCatalog::filesIn(const QString& folder) const {
    auto it = listings_.find(folder);
    if (it != listings_.end() && it->settled) return it->files;
    // Read before the files are listed: a write in between then leaves an older time on record,
    // and the folder is listed again.
    const QDateTime changed = QFileInfo(folder).lastModified();
    // A folder changed at 10.0 s and listed at 11.0 s is only 1000 ms apart, so the next ask lists
    // it again; listed at 13.0 s, it is reused until its time moves.
    if (it != listings_.end() && it->changed == changed && changed.msecsTo(it->listedAt) > racyChangeMs) return it->files;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // Resource folders never change; a plain one is listed again when its time of change moves, or while
    // that time is too close to the listing to tell a later write from an earlier one.
    const bool settled = folder.startsWith(QLatin1Char(':'));
    return listings_.insert(folder, {QSet<QString>(names.begin(), names.end()), changed, QDateTime::currentDateTimeUtc(), settled})
        .value()
        .files;
}

Image AssetCatalog::load(const QString& name, double displayScale) const {
    if (!isPlainName(name)) return {};
    {
        QMutexLocker lock(&mutex_);
        if (auto it = cache_.find(name); it != cache_.end()) {
            // Once a picture file is known for the name, the display scale no longer matters. An
            // entry that was let go falls through to decoding.
            if (it->file) {
                if (auto kept = take(*it->file)) return *kept;
            } else if (auto drawn = it->byScale.find(displayScale); drawn != it->byScale.end()) {
                if (auto kept = take(*drawn)) return *kept;
            }
        }
    }
    // Decoded outside the lock.
    Image found;
    bool fromPictureFile = false;
    // A file that fails to decode leaves found empty, and the next candidate gets its turn, in
    // later folders too.
    for (const CandidateFile& file : candidateFiles(name)) {
        if (!found.isNull()) break;
        fromPictureFile = file.scale != 0;
        found = fromPictureFile ? Image::fromFile(file.path, file.scale) : loadVector(file.path, displayScale);
    }
    found = found.withAssetName(name);
    QMutexLocker lock(&mutex_);
    // A picture file decodes the same at every display scale: one decode serves them all.
    Resolved& resolved = cache_[name];
    // A miss is stored under its display scale even if a picture file was tried, so file is set by
    // a successful decode alone.
    Entry& entry = !fromPictureFile || found.isNull() ? resolved.byScale[displayScale]
                   : resolved.file                  ? *resolved.file
                                                    : resolved.file.emplace();
    // Another thread may have decoded it meanwhile: the first one kept stays the one handed out.
    if (auto kept = take(entry)) return *kept;
    // Storing comes before trimming, so a picture larger than the whole bound is let go at once;
    // the caller still gets it through found.
    keep(entry, found);
    letGoPastBound();
    return found;
}

// An empty image is an answer here, a remembered miss; nullopt means the entry must be decoded.
// asks_ serves as the clock for recency.
std::optional<Image> AssetCatalog::take(Entry& entry) const {
    if (!entry.image.isNull()) {
        entry.lastAsked = ++asks_;
        return entry.image;
    }
    if (entry.resolvedToNothing) return Image();
    return std::nullopt;
}

// The entry must hold no picture, or its bytes would stay counted; load() makes sure by calling
// take() first.
void AssetCatalog::keep(Entry& entry, const Image& image) const {
    entry.resolvedToNothing = image.isNull();
    entry.image = image;
    entry.lastAsked = ++asks_;
    keptBytes_ += decodedBytes(image);
}

// The entry stays in place without being marked as a miss, so the next take() leads to a new
// decode.
void AssetCatalog::release(Entry& entry) const {
    keptBytes_ -= decodedBytes(entry.image);
    entry.image = {};
}

void AssetCatalog::letGoPastBound() const {
    while (keptBytes_ > byteBound_) {
        Entry* oldest = nullptr;
        const auto consider = [&](Entry& entry) {
            // Entries without pixels free nothing and are skipped. With a bound of 800 and three
            // pictures of 400 bytes, one goes and the loop stops at exactly 800.
            if (decodedBytes(entry.image) > 0 && (!oldest || entry.lastAsked < oldest->lastAsked)) oldest = &entry;
        };
        for (Resolved& resolved : cache_) {
            if (resolved.file) consider(*resolved.file);
            for (Entry& drawn : resolved.byScale) consider(drawn);
        }
        if (!oldest) return;
        release(*oldest);
    }
}

void AssetCatalog::setByteBound(qint64 bytes) {
    QMutexLocker lock(&mutex_);
    byteBound_ = std::max<qint64>(0, bytes);
    letGoPastBound();
}

qint64 AssetCatalog::byteBound() const {
    QMutexLocker lock(&mutex_);
    return byteBound_;
}

qint64 AssetCatalog::keptBytes() const {
    QMutexLocker lock(&mutex_);
    return keptBytes_;
}

Image AssetCatalog::image(const QString& name, const TraitCollection& traits) const {
    if (traits.isDark()) {
        // If there is no dark variant, the miss is cached, and later dark lookups at this scale
        // skip the search.
        Image dark = load(name + darkSuffix, traits.displayScale);
        if (!dark.isNull()) return dark;
    }
    return load(name, traits.displayScale);
}

Image AssetCatalog::firstImage(const QStringList& names, const TraitCollection& traits) const {
    for (const QString& name : names) {
        Image found = image(name, traits);
        if (!found.isNull()) return found;
    }
    return {};
}

// Decodes, so a broken file counts as absent, unlike in listsFileFor(). A picture file decoded
// here serves later asks at every scale, a drawing those at scale 1.
bool AssetCatalog::contains(const QString& name) const { return !load(name, 1).isNull(); }

bool AssetCatalog::listsFileFor(const QString& name) const { return isPlainName(name) && !candidateFiles(name).empty(); }

std::vector<AssetCatalog::CandidateFile> AssetCatalog::candidateFiles(const QString& name) const {
    std::vector<CandidateFile> found;
    QMutexLocker lock(&mutex_);
    // Folders come before suffixes: a ".gif" in the first folder is tried before an "@3x.png" in
    // the second.
    for (const QString& folder : folders_) {
        const QSet<QString>& files = filesIn(folder);
        for (const Candidate& candidate : candidates) {
            const QString file = name + QLatin1String(candidate.suffix);
            if (files.contains(file)) found.push_back({QDir(folder).filePath(file), candidate.scale});
        }
    }
    return found;
}

void AssetCatalog::forget(const QString& name) {
    QMutexLocker lock(&mutex_);
    for (const QString& key : {name, name + darkSuffix}) {
        const auto it = cache_.find(key);
        if (it == cache_.end()) continue;
        // Released before erasing so that keptBytes_ drops too; otherwise pictures would be let go
        // too early. Erasing also drops a remembered miss.
        if (it->file) release(*it->file);
        for (Entry& drawn : it->byScale) release(drawn);
        cache_.erase(it);
    }
}

}  // namespace ui
