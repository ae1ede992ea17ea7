#pragma once

#include <QString>

namespace velkaro {

// The kit's own pictures, under one resource folder; registered with the asset catalogue once, before
// the first is looked up.
struct SceneKitPictures {
    static inline const QString folder = QStringLiteral(":/velkaro/scenes/kit");
    static void registerFolder();
};

}  // namespace velkaro
