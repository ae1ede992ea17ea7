#pragma once

#include "platform/ui/values/geometry.h"
#include "platform/ui/values/trait_collection.h"

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QVersionNumber>

#include <functional>
#include <optional>

namespace ui {

enum class DeviceOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The geometry of one imitated phone or tablet, portrait up.
struct DeviceProfile {
    QString modelIdentifier;
    UserInterfaceIdiom idiom = UserInterfaceIdiom::Phone;
    Size nativeSize;  // pixels
    double scale = 3;
    EdgeInsets safeAreaInsets;  // points, portrait
    bool dynamicIsland = false;

    Size screenSize() const { return {nativeSize.width / scale, nativeSize.height / scale}; }
    friend bool operator==(const DeviceProfile&, const DeviceProfile&) = default;
};

// What the imitated device is. It comes from a launch argument, a preference or the simulator
// variable, never from the machine the program runs on; tests set it freely.
class Device {
public:
    static Device& current();

    static const QList<DeviceProfile>& presets();
    static std::optional<DeviceProfile> preset(const QString& modelIdentifier);
    // The profile used when nothing names one: the newest phone.
    static DeviceProfile defaultProfile();
    // An identifier's profile: its preset, or for an unknown identifier the default geometry
    // under that identifier; an empty identifier gives the default profile.
    static DeviceProfile profileFor(const QString& modelIdentifier);
    // The identifier named by "--device ID" or "--device=ID" in the arguments, else the preference,
    // else "SIMULATOR_MODEL_IDENTIFIER" in the environment; empty when none names one.
    static QString chosenIdentifier(const QStringList& arguments, const QString& preference,
                                    const QProcessEnvironment& environment);

    const DeviceProfile& profile() const { return profile_; }
    // A profile set here counts as chosen; until then the device is the default profile, chosen by no one.
    void setProfile(const DeviceProfile& profile) {
        profile_ = profile;
        profileChosen_ = true;
    }
    // The identifier of the chosen profile; empty while none was chosen.
    QString chosenModelIdentifier() const { return profileChosen_ ? profile_.modelIdentifier : QString(); }
    // Back to no choice, keeping the profile.
    void forgetChosenProfile() { profileChosen_ = false; }

    // The player runs as the authoring program's preview child.
    bool isInlinePreview() const { return inlinePreview_; }
    void setInlinePreview(bool inlinePreview) { inlinePreview_ = inlinePreview; }

    const QString& modelIdentifier() const { return profile_.modelIdentifier; }
    UserInterfaceIdiom idiom() const { return profile_.idiom; }
    Size nativeSize() const { return profile_.nativeSize; }
    double scale() const { return profile_.scale; }
    bool hasDynamicIsland() const { return profile_.dynamicIsland; }
    // Screen size in points for the current orientation.
    Size screenSize() const;
    // Safe-area insets in points for the current orientation.
    EdgeInsets safeAreaInsets() const;

    DeviceOrientation orientation() const { return orientation_; }
    // Tells the observers when it changes.
    void setOrientation(DeviceOrientation orientation);
    int addOrientationObserver(std::function<void(DeviceOrientation)> observer);
    void removeOrientationObserver(int token);

    // The system version the program behaves as, independent of the imitated look.
    QVersionNumber systemVersion() const { return systemVersion_; }
    void setSystemVersion(const QVersionNumber& version) { systemVersion_ = version; }
    bool isSystemVersionAtLeast(int major) const { return systemVersion_.majorVersion() >= major; }

    bool reduceTransparency() const { return reduceTransparency_; }
    void setReduceTransparency(bool reduce) { reduceTransparency_ = reduce; }

private:
    DeviceProfile profile_ = defaultProfile();
    DeviceOrientation orientation_ = DeviceOrientation::Portrait;
    QVersionNumber systemVersion_{26, 0};
    bool reduceTransparency_ = false;
    bool profileChosen_ = false;
    bool inlinePreview_ = false;
    QList<std::pair<int, std::function<void(DeviceOrientation)>>> observers_;
    int nextObserverToken_ = 1;
};

// Sets the current device's profile for a scope (a test) and puts everything back afterwards.
class ScopedDevice {
public:
    explicit ScopedDevice(const DeviceProfile& profile);
    ~ScopedDevice();
    ScopedDevice(const ScopedDevice&) = delete;
    ScopedDevice& operator=(const ScopedDevice&) = delete;

private:
    DeviceProfile profile_;
    QString chosenIdentifier_;
    bool inlinePreview_;
    DeviceOrientation orientation_;
    QVersionNumber systemVersion_;
    bool reduceTransparency_;
};

}  // namespace ui
