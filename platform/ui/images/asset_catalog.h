#pragma once

#include "platform/ui/images/image.h"
#include "platform/ui/values/trait_collection.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

namespace ui {

// Named pictures from folders (Qt resource folders such as ":/velkaro/assets", or plain ones).
// A name resolves to "<name>@3x.png", "<name>@2x.png", "<name>.png", "<name>.svg", "<name>.jpg",
// "<name>.jpeg" or "<name>.gif" in the first folder that has one; with dark traits "<name>_dark" is
// tried first. Anything else gives an empty image, never a failure. Safe on any thread.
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
    // Drops the decoded picture of a name (every scale, and its dark variant) for a caller that keeps its
    // own smaller copy; the next ask decodes it again.
    void forget(const QString& name);

private:
    Image load(const QString& name, double displayScale) const;

    mutable QMutex mutex_;
    QStringList folders_;
    mutable QHash<QString, Image> cache_;
};

}  // namespace ui
