/*
 * Holds the table of imitated devices, picks one from the launch settings and answers for its
 * geometry in the current orientation. The usual path is chosenIdentifier, then profileFor, then
 * setProfile on the shared instance from current. Profiles are stored portrait up, and screenSize
 * and safeAreaInsets turn them on each call, so nothing has to be recomputed when the orientation
 * changes. ScopedDevice saves that shared state and restores it.
 */
#include "platform/ui/values/device.h"

namespace ui {

namespace {

// Takes the size in points and stores pixels: 375 by 812 at scale 3 becomes 1125 by 2436. The
// tablets in the table are written in pixels directly.
DeviceProfile phone(const char* id, double width, double height, double scale, double top, double bottom, bool island) {
    return {QString::fromLatin1(id), UserInterfaceIdiom::Phone, {width * scale, height * scale}, scale,
            {top, 0, bottom, 0}, island};
}

// This identifier must stay in the preset table, since defaultProfile dereferences the lookup
// without a check.
const QString inlinePreviewIdentifier = QStringLiteral("iPhone19,3");
const QString simulatorVariable = QStringLiteral("SIMULATOR_MODEL_IDENTIFIER");
const QString deviceArgument = QStringLiteral("--device");

}  // namespace

const QList<DeviceProfile>& Device::presets() {
    static const QList<DeviceProfile> list = {
        phone("iPhone8,1", 375, 667, 2, 20, 0, false),    // home button
        phone("iPhone8,2", 414, 736, 3, 20, 0, false),    // home button, Plus
        phone("iPhone12,8", 375, 667, 2, 20, 0, false),   // home button, second generation
        phone("iPhone10,3", 375, 812, 3, 44, 34, false),  // notch, 2436 px
        phone("iPhone11,6", 414, 896, 3, 44, 34, false),  // notch, Max
        phone("iPhone14,2", 390, 844, 3, 47, 34, false),  // notch
        phone("iPhone15,2", 393, 852, 3, 59, 34, true),   // Dynamic Island
        phone("iPhone15,3", 430, 932, 3, 59, 34, true),   // Dynamic Island, Max
        phone("iPhone16,1", 393, 852, 3, 59, 34, true),   // Dynamic Island
        phone("iPhone16,2", 430, 932, 3, 59, 34, true),   // Dynamic Island, Max
        phone("iPhone17,2", 440, 956, 3, 62, 34, true),   // Dynamic Island, Max
        phone("iPhone19,3", 440, 956, 3, 62, 34, true),   // the inline preview's phone
        {QStringLiteral("iPad13,4"), UserInterfaceIdiom::Pad, {1668, 2388}, 2, {24, 0, 20, 0}, false},
        {QStringLiteral("iPad7,5"), UserInterfaceIdiom::Pad, {1536, 2048}, 2, {20, 0, 0, 0}, false},
    };
    return list;
}

std::optional<DeviceProfile> Device::preset(const QString& modelIdentifier) {
    for (const auto& profile : presets())
        if (profile.modelIdentifier == modelIdentifier) return profile;
    return std::nullopt;
}

DeviceProfile Device::defaultProfile() { return *preset(inlinePreviewIdentifier); }

DeviceProfile Device::profileFor(const QString& modelIdentifier) {
    QString id = modelIdentifier.trimmed();
    if (id.isEmpty()) return defaultProfile();
    if (auto known = preset(id)) return *known;
    // An unknown phone such as "iPhone99,9" keeps its own identifier on the default geometry.
    DeviceProfile profile = defaultProfile();
    profile.modelIdentifier = id;
    if (id.startsWith(QLatin1String("iPad"))) {
        // Assigning the whole tablet profile overwrites the identifier, so it has to be set again
        // afterwards.
        profile = *preset(QStringLiteral("iPad13,4"));
        profile.modelIdentifier = id;
    }
    return profile;
}

QString Device::chosenIdentifier(const QStringList& arguments, const QString& preference,
                                 const QProcessEnvironment& environment) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The first match wins. A "--device" with nothing after it is passed over, and the search
        // goes on to the preference and the environment.
        if (argument == deviceArgument && i + 1 < arguments.size()) return arguments[i + 1].trimmed();
        // The extra 1 skips the equals sign, so "--device=iPhone8,1" gives "iPhone8,1".
        if (argument.startsWith(deviceArgument + u'=')) return argument.mid(deviceArgument.size() + 1).trimmed();
    }
    if (!preference.trimmed().isEmpty()) return preference.trimmed();
    return environment.value(simulatorVariable).trimmed();
}

Device& Device::current() {
    static Device device;
    return device;
}

Size Device::screenSize() const {
    Size portrait = profile_.screenSize();
    bool landscape = orientation_ == DeviceOrientation::LandscapeLeft || orientation_ == DeviceOrientation::LandscapeRight;
    return landscape ? Size{portrait.height, portrait.width} : portrait;
}

EdgeInsets Device::safeAreaInsets() const {
    const EdgeInsets& p = profile_.safeAreaInsets;
    switch (orientation_) {
    case DeviceOrientation::Portrait: return p;
    // Turned by half, each edge takes the inset of the opposite one: top 59 and bottom 34 become
    // top 34 and bottom 59.
    case DeviceOrientation::PortraitUpsideDown: return {p.bottom, p.right, p.top, p.left};
    case DeviceOrientation::LandscapeLeft:
    case DeviceOrientation::LandscapeRight:
        if (profile_.idiom == UserInterfaceIdiom::Pad) return {p.top, 0, p.bottom, 0};
        // A phone with a notch or island keeps it clear on both sides; the status bar goes away.
        if (p.bottom > 0) return {0, p.top, 21, p.top};
        return {};
    }
    return p;
}

void Device::setOrientation(DeviceOrientation orientation) {
    if (orientation == orientation_) return;
    orientation_ = orientation;
    // Observers may add or remove observers while being called, so the loop runs over a copy. One
    // removed during the pass is still called in that pass. The new orientation is already stored,
    // so observers that ask for screenSize get the turned size.
    auto observers = observers_;
    for (const auto& [token, observer] : observers) observer(orientation);
}

int Device::addOrientationObserver(std::function<void(DeviceOrientation)> observer) {
    observers_.append({nextObserverToken_, std::move(observer)});
    // Returns the number just stored with the observer and moves on, so a token isn't handed out
    // again after its observer is removed.
    return nextObserverToken_++;
}

void Device::removeOrientationObserver(int token) {
    observers_.removeIf([token](const auto& entry) { return entry.first == token; });
}

ScopedDevice::ScopedDevice(const DeviceProfile& profile) {
    Device& device = Device::current();
    profile_ = device.profile();
    // Has to be read before setProfile below, which marks the profile as chosen.
    chosenIdentifier_ = device.chosenModelIdentifier();
    inlinePreview_ = device.isInlinePreview();
    orientation_ = device.orientation();
    systemVersion_ = device.systemVersion();
    reduceTransparency_ = device.reduceTransparency();
    device.setProfile(profile);
}

ScopedDevice::~ScopedDevice() {
    Device& device = Device::current();
    device.setProfile(profile_);
    // setProfile has just marked the old profile as chosen, so an earlier state without a choice
    // is put back here.
    if (chosenIdentifier_.isEmpty()) device.forgetChosenProfile();
    device.setInlinePreview(inlinePreview_);
    // Observers still registered are called here if the orientation changed, and they find the old
    // profile already in place.
    device.setOrientation(orientation_);
    device.setSystemVersion(systemVersion_);
    device.setReduceTransparency(reduceTransparency_);
}

}  // namespace ui
