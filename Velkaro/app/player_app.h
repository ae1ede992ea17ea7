#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace ui {
class FileDialog;
}

namespace velkaro {

class AppDelegate;
class SceneFileCoordinator;

// The player as an app: a window of the device's screen showing the library root.
struct PlayerApp {
    // The preference naming the imitated device when no "--device" does.
    static const QString deviceKey;  // "DeviceModelIdentifier"

    // The storyboard "Interface": its initial screen is the app's navigation controller over the library
    // root, "OpenScene" the screen of the scene the library opened.
    static void registerInterface(SceneFileCoordinator& coordinator, const std::shared_ptr<AppDelegate>& delegate,
                                  std::shared_ptr<ui::FileDialog> dialog);
    // Uses the device the arguments, the preference or the environment name.
    static void chooseDevice(const QStringList& arguments);
    // Inside a QApplication: launches and runs until the window closes; the exit code.
    static int run(const QStringList& arguments);
};

}  // namespace velkaro
