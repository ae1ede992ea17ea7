#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace velkaro {

// The player's named pictures. Every name asked for that resolves to no picture is remembered, so the
// tooling can list what the drawing still lacks.
class PlayerAssets {
public:
    static QImage image(const QString& name);
    static QStringList unresolvedNames();
    static void clearUnresolvedNames();
};

}  // namespace velkaro
