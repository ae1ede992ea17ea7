#pragma once

#include <QString>
#include <QVariantMap>

namespace velkaro {

// The progress notifications of scene preparation; the dictionary travels as the user information.
struct SetupProgress {
    static const QString beginStack;  // "ScenePlayerSetupProgressBeginStack", {"Total": n}
    static const QString progress;    // "ScenePlayerSetupProgress", {"Message": text[, "Progress": 0]}
    static const QString endStack;    // "ScenePlayerSetupProgressEndStack"
    static const QString totalKey;
    static const QString messageKey;
    static const QString progressKey;

    static void postBegin(qsizetype total);
    static void postStep(const QString& message);
    static void postScreenshotStep(const QString& message);
    static void postEnd();
};

}  // namespace velkaro
