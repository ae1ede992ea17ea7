/*
 * Turns the kit's asset names into something usable: pictures through the shared catalog, texts
 * from a JSON table read at first use, sounds as resource URLs.
 */
#include "Velkaro/scenes/messages/kit/kvt_messages_assets.h"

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
    // An unreadable file, or one whose root isn't a JSON object, leaves the table empty, and
    // lookups then give empty strings.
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

QString kvt_localizedStringForKey(const QString& key) {
    static const QHash<QString, QString> table = loadStringTable();
    return table.value(key);
}

QUrl kvt_soundUrl(const QString& name) {
    // The folder already begins with a colon, which completes the scheme after "qrc".
    return QUrl(QStringLiteral("qrc") + kvt_assets::folder + QStringLiteral("/Sounds/") + name + QStringLiteral(".wav"));
}

}  // namespace velkaro
