#pragma once

#include "platform/ui/images/image.h"

#include <QString>

namespace velkaro {

// The pictures of the banners, pop-ups and island charging (drawn by tools/make_chrome_assets) from the
// program's resources. A name without a picture gives an empty image and is counted among the
// player's unresolved pictures.
class ChromeAssets {
public:
    static inline const QString folder = QStringLiteral(":/velkaro/chrome/overlays");

    static ui::Image image(const QString& name, double scale = 3);
    static bool contains(const QString& name);
};

}  // namespace velkaro
