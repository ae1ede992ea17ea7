#include "Velkaro/model/recent_scenes.h"

#include "Velkaro/model/library_names.h"
#include "platform/foundation/preferences.h"

#include <algorithm>

namespace velkaro {

const QString RecentScenes::recentScenesKey = QStringLiteral("RecentScenes");
const QString RecentScenes::recentSceneAmountKey = QStringLiteral("RecentSceneAmount");

RecentScenes::RecentScenes(foundation::Preferences& preferences) : preferences_(&preferences) {}

foundation::Preferences& RecentScenes::preferences() const {
    return preferences_ ? *preferences_ : foundation::Preferences::standard();
}

void RecentScenes::registerDefaults() { preferences().registerDefaults({{recentSceneAmountKey, defaultAmount}}); }

QStringList RecentScenes::names() const {
    const QVariant stored = preferences().value(recentScenesKey);
    // An INI store gives a list of one name back as that name.
    if (stored.typeId() == QMetaType::QString) return {stored.toString()};
    if (stored.typeId() != QMetaType::QStringList && stored.typeId() != QMetaType::QVariantList) return {};
    QStringList names;
    for (const QVariant& name : stored.toList()) {
        if (name.typeId() != QMetaType::QString) return {};
        names.append(name.toString());
    }
    return names;
}

qint64 RecentScenes::amount() const {
    bool isNumber = false;
    const qint64 stored = preferences().value(recentSceneAmountKey).toLongLong(&isNumber);
    if (!isNumber) return defaultAmount;
    return std::max<qint64>(stored, 0);
}

void RecentScenes::recordImport(const QString& sceneName) {
    QStringList list = names();
    list.removeIf([&](const QString& name) { return sameName(name, sceneName); });
    list.prepend(sceneName);
    store(std::move(list));
}

void RecentScenes::rename(const QString& oldName, const QString& newName) {
    QStringList list = names();
    for (QString& name : list) {
        if (sameName(name, oldName)) name = newName;
    }
    list.removeDuplicates();
    store(std::move(list));
}

void RecentScenes::retain(const std::function<bool(const QString& name)>& keep) {
    QStringList list = names();
    list.removeIf([&](const QString& name) { return !keep(name); });
    store(std::move(list));
}

void RecentScenes::setAmount(qint64 newAmount) {
    preferences().setValue(recentSceneAmountKey, newAmount);
    store(names());
}

void RecentScenes::store(QStringList list) {
    const qint64 limit = amount();
    while (list.size() > limit) list.removeLast();
    preferences().setValue(recentScenesKey, list);
    preferences().sync();
}

}  // namespace velkaro
