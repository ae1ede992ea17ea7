/*
 * Looks a picture up by name in the shared asset catalogue, then tries the caller's fallback, and
 * records the name when both come back null. The record is one process-wide set behind a mutex, so
 * names can be added, listed and cleared from several threads.
 */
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

ui::Image PlayerAssets::asset(const QString& name, const std::function<ui::Image(const QString&)>& fallback) {
    ui::Image picture = ui::AssetCatalog::shared().image(name);
    if (picture.isNull() && fallback) picture = fallback(name);
    if (picture.isNull()) recordUnresolved(name);
    return picture;
}

void PlayerAssets::recordUnresolved(const QString& name) {
    QMutexLocker lock(&misses().mutex);
    misses().names.insert(name);
}

QStringList PlayerAssets::unresolvedNames() {
    QMutexLocker lock(&misses().mutex);
    // QSet has no defined order, so the copy is sorted to give the same list for the same names.
    QStringList names(misses().names.begin(), misses().names.end());
    std::sort(names.begin(), names.end());
    return names;
}

void PlayerAssets::clearUnresolvedNames() {
    QMutexLocker lock(&misses().mutex);
    misses().names.clear();
}

}  // namespace velkaro
