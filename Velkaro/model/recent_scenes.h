#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace foundation {
class Preferences;
}

namespace velkaro {

// The names of the recently imported scenes, most recent first, kept in the preferences.
class RecentScenes {
public:
    static const QString recentScenesKey;       // "RecentScenes"
    static const QString recentSceneAmountKey;  // "RecentSceneAmount"
    static constexpr qint64 defaultAmount = 5;

    // Over the standard preferences, whichever are installed when the list is read or written.
    RecentScenes() = default;
    explicit RecentScenes(foundation::Preferences& preferences);

    // Registers the amount's default.
    void registerDefaults();
    // Missing, or of another type, reads as empty.
    QStringList names() const;
    // A negative stored amount counts as 0.
    qint64 amount() const;

    // The name goes to the front (a known one moves there, so the scene just imported is the first of
    // the list); then the list is trimmed to the amount.
    void recordImport(const QString& sceneName);
    // A renamed scene keeps its place under its new name.
    void rename(const QString& oldName, const QString& newName);
    // Drops the names for which keep says no.
    void retain(const std::function<bool(const QString& name)>& keep);
    void setAmount(qint64 amount);

private:
    void store(QStringList names);
    foundation::Preferences& preferences() const;

    foundation::Preferences* preferences_ = nullptr;
};

}  // namespace velkaro
