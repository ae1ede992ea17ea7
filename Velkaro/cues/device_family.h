#pragma once

#include "platform/ui/values/device.h"

#include <QString>

#include <optional>

namespace velkaro {

// The tests that decide which phone geometry a screen draws, from the imitated device's idiom, native
// screen size and model identifier (such as "iPhone17,1"). Nothing is cached: each test reads the
// profile it is given.
class DeviceFamily {
public:
    explicit DeviceFamily(const ui::DeviceProfile& profile = ui::Device::current().profile()) : profile_(profile) {}

    // The major and minor numbers of a phone identifier; absent when unreadable or not a phone's.
    struct IdentifierNumbers {
        std::optional<qint64> major;
        std::optional<qint64> minor;
    };
    static std::optional<IdentifierNumbers> phoneNumbers(const QString& identifier);

    bool isIPad() const;
    bool hasDynamicIsland() const;
    bool isIphoneX() const;
    bool isIphoneNormal() const;
    bool isIphoneLegacy() const { return isIphoneNormal(); }
    bool hasNotch() const;
    bool isIphoneDuo() const;
    bool isIphone13() const;
    bool isIphoneXMax() const;
    bool isNewIPad() const;
    bool isIphonePlus() const;
    bool isIphoneSE1() const;

    bool isIphonePro() const;
    bool isIphone14Pro() const;
    bool isIphone14ProMaxAndLater() const;
    bool isIphone15Pro() const;
    bool isIphone15ProMax() const;
    bool isIphone16Pro() const;
    bool isIphone17() const;
    bool isIphone17Pro() const;
    bool isIphoneAir() const;

private:
    bool isPhone() const;
    double nativeHeight() const;
    double nativeWidth() const;
    std::optional<IdentifierNumbers> numbers() const { return phoneNumbers(profile_.modelIdentifier); }

    ui::DeviceProfile profile_;
};

}  // namespace velkaro
