#include "platform/ui/images/asset_catalog.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace ui {

namespace {

struct Candidate {
    const char* suffix;
    double scale;  // 0: vector, drawn at the display scale
};

constexpr Candidate candidates[] = {
    {"@3x.png", 3}, {"@2x.png", 2}, {".png", 1}, {".svg", 0}, {".jpg", 1}, {".jpeg", 1}, {".gif", 1},
};

Image loadVector(const QString& path, double displayScale) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) return {};
    const QSizeF size = renderer.defaultSize();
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
    cache_.clear();
}

QStringList AssetCatalog::folders() const {
    QMutexLocker lock(&mutex_);
    return folders_;
}

Image AssetCatalog::load(const QString& name, double displayScale) const {
    if (name.isEmpty() || name.contains(QLatin1String("..")) || name.contains(QLatin1Char('/'))) return {};
    const QString key = name + QLatin1Char('@') + QString::number(displayScale);
    {
        QMutexLocker lock(&mutex_);
        if (auto it = cache_.constFind(key); it != cache_.constEnd()) return *it;
    }
    Image found;
    for (const QString& folder : folders()) {
        for (const Candidate& candidate : candidates) {
            const QString path = QDir(folder).filePath(name + QLatin1String(candidate.suffix));
            if (!QFile::exists(path)) continue;
            found = candidate.scale == 0 ? loadVector(path, displayScale) : Image::fromFile(path, candidate.scale);
            if (!found.isNull()) break;
        }
        if (!found.isNull()) break;
    }
    found = found.withAssetName(name);
    QMutexLocker lock(&mutex_);
    cache_.insert(key, found);
    return found;
}

Image AssetCatalog::image(const QString& name, const TraitCollection& traits) const {
    if (traits.isDark()) {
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

bool AssetCatalog::contains(const QString& name) const { return !load(name, 1).isNull(); }

void AssetCatalog::forget(const QString& name) {
    const QString plain = name + QLatin1Char('@');
    const QString dark = name + darkSuffix + QLatin1Char('@');
    QMutexLocker lock(&mutex_);
    cache_.removeIf([&](const auto& entry) { return entry.key().startsWith(plain) || entry.key().startsWith(dark); });
}

}  // namespace ui
