#pragma once

#include <QImage>
#include <QString>

namespace velkaro {

// The kit's named pictures: its own resources first registered with the player's assets, so a
// name no one draws is still counted as unresolved.
class KitAssets {
public:
    static inline const QString folder = QStringLiteral(":/velkaro/uikit/kit");
    static QImage image(const QString& name);
};

}  // namespace velkaro
