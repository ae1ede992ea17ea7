#include "Velkaro/engine/player_assets.h"

#include "platform/ui/images/asset_catalog.h"

#include <QMutex>
#include <QSet>

#include <algorithm>

namespace velkaro {

namespace {

struct Misses {
    QMutex mutex;
    QSet<QString> names;
};

Misses& misses() {
    static Misses recorded;
    return recorded;
}

}  // namespace

QImage PlayerAssets::image(const QString& name) {
    const QImage picture = ui::AssetCatalog::shared().image(name).pixels();
    if (picture.isNull()) {
        QMutexLocker lock(&misses().mutex);
        misses().names.insert(name);
    }
    return picture;
}

QStringList PlayerAssets::unresolvedNames() {
    QMutexLocker lock(&misses().mutex);
    QStringList names(misses().names.begin(), misses().names.end());
    std::sort(names.begin(), names.end());
    return names;
}

void PlayerAssets::clearUnresolvedNames() {
    QMutexLocker lock(&misses().mutex);
    misses().names.clear();
}

}  // namespace velkaro
