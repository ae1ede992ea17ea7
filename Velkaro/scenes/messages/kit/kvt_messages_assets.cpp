#include "Velkaro/scenes/messages/kit/kvt_messages_assets.h"

#include "Velkaro/engine/player_assets.h"
#include "platform/ui/images/asset_catalog.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

namespace velkaro {

namespace {
QHash<QString, QString> loadStringTable() {
    QFile file(kvt_assets::folder + QStringLiteral("/") + kvt_assets::stringTable + QStringLiteral(".json"));
    QHash<QString, QString> table;
    if (!file.open(QIODevice::ReadOnly)) return table;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = object.begin(); it != object.end(); ++it) table.insert(it.key(), it.value().toString());
    return table;
}
}  // namespace

void registerMessageKitAssets() {
    static const bool added = [] {
        ui::AssetCatalog::shared().addFolder(kvt_assets::imagesFolder);
        return true;
    }();
    (void)added;
}

ui::Image kvt_bubbleImageFromBundleWithName(const QString& name) {
    registerMessageKitAssets();
    const ui::Image image = ui::AssetCatalog::shared().image(name);
    if (image.isNull()) PlayerAssets::recordUnresolved(name);
    return image;
}

ui::Image kvt_bubbleCompactImage() { return kvt_bubbleImageFromBundleWithName(kvt_assets::bubbleMin); }
ui::Image kvt_bubbleCompactTaillessImage() { return kvt_bubbleImageFromBundleWithName(kvt_assets::bubbleMinTailless); }
ui::Image kvt_bubbleCompactTypingImage() { return kvt_bubbleImageFromBundleWithName(kvt_assets::bubbleMinTyping); }
ui::Image kvt_defaultAccessoryImage() { return kvt_bubbleImageFromBundleWithName(kvt_assets::clip); }
ui::Image kvt_defaultTypingIndicatorImage() { return kvt_bubbleImageFromBundleWithName(kvt_assets::typing); }
ui::Image kvt_defaultPlayImage() { return kvt_bubbleImageFromBundleWithName(kvt_assets::play); }
ui::Image kvt_defaultPauseImage() { return kvt_bubbleImageFromBundleWithName(kvt_assets::pause); }

QString kvt_localizedStringForKey(const QString& key) {
    static const QHash<QString, QString> table = loadStringTable();
    return table.value(key);
}

QUrl kvt_soundUrl(const QString& name) {
    return QUrl(QStringLiteral("qrc") + kvt_assets::folder + QStringLiteral("/Sounds/") + name + QStringLiteral(".wav"));
}

}  // namespace velkaro
