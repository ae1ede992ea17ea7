#pragma once

#include "platform/ui/images/image.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace velkaro {

// The status bar's pictures from the program's resources, drawn at the given pixel scale. A name
// without a picture gives an empty image.
class StatusBarAssets {
public:
    static inline const QString folder = QStringLiteral(":/velkaro/chrome/statusbar");

    static ui::Image image(const QString& name, double scale);
    // The first candidate that has a picture; empty when none has.
    static ui::Image firstImage(const QStringList& candidates, double scale);
    static bool contains(const QString& name);
    // Told the name of every picture asked for that has none (the tooling lists them); main thread.
    static void setMissingPictureObserver(std::function<void(const QString&)> observer);
};

}  // namespace velkaro
