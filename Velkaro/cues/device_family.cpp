/*
 * Answers from two sources: the profile's idiom, screen size and island flag, and the numbers in
 * its model identifier. The tests built on phoneNumbers do not require the phone idiom, and a
 * number that cannot be read fails the comparisons made on it. Many of the major-number checks are
 * lower bounds, so later models pass too and one device can satisfy several tests.
 */
#include "Velkaro/cues/device_family.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace velkaro {

namespace {

const QString phonePrefix = QStringLiteral("iPhone");
const QString padPrefix = QStringLiteral("iPad");

// An optional sign and decimal digits only, within 32 bits: no model number is larger.
std::optional<qint64> strictInteger(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    qsizetype start = (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
    if (start == text.size()) return std::nullopt;
    // Checked by hand because toInt would also accept surrounding spaces, as in " 17"; toInt then
    // catches values beyond 32 bits.
    for (qsizetype index = start; index < text.size(); ++index) {
        if (text[index] < u'0' || text[index] > u'9') return std::nullopt;
    }
    bool ok = false;
    const qint32 value = text.toInt(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

bool oneOf(const std::optional<qint64>& value, std::initializer_list<qint64> choices) {
    return value && std::find(choices.begin(), choices.end(), *value) != choices.end();
}

bool atLeast(const std::optional<qint64>& value, qint64 bound) { return value && *value >= bound; }

}  // namespace

std::optional<DeviceFamily::IdentifierNumbers> DeviceFamily::phoneNumbers(const QString& identifier) {
    if (!identifier.startsWith(phonePrefix)) return std::nullopt;
    // split keeps empty parts here, so first() and last() have an element even for a bare
    // "iPhone". Without a comma they are the same element: "iPhone18" gives 18 for both numbers.
    const QStringList parts = identifier.mid(phonePrefix.size()).split(u',');
    const auto major = strictInteger(parts.first());
    // Without a major number the minor one names no phone ("iPhone,3").
    if (!major) return IdentifierNumbers{};
    return IdentifierNumbers{major, strictInteger(parts.last())};
}

bool DeviceFamily::isPhone() const { return profile_.idiom == ui::UserInterfaceIdiom::Phone; }
double DeviceFamily::nativeHeight() const { return profile_.nativeSize.height; }
double DeviceFamily::nativeWidth() const { return profile_.nativeSize.width; }

bool DeviceFamily::isIPad() const { return profile_.idiom == ui::UserInterfaceIdiom::Pad; }

bool DeviceFamily::hasDynamicIsland() const { return isPhone() && profile_.dynamicIsland; }

bool DeviceFamily::isIphoneX() const {
    if (!isPhone()) return false;
    if (hasDynamicIsland()) return true;
    // Taking the longer side makes orientation irrelevant: 2556 by 1179 matches just as 1179 by
    // 2556 does. A size that is not listed still counts if the island flag is set, as that was
    // tested first.
    const double longer = std::max(nativeWidth(), nativeHeight());
    for (const double side : {2436.0, 2688.0, 1792.0, 2532.0, 2778.0, 2340.0, 2556.0, 2796.0}) {
        if (longer == side) return true;
    }
    return false;
}

bool DeviceFamily::isIphoneNormal() const { return isPhone() && !isIphoneX(); }

// isIphoneLegacy is the complement of isIphoneX among phones, so this leaves those that isIphoneX
// accepts by size alone: without an island, a height of 2532 means a notch and 1334 does not.
bool DeviceFamily::hasNotch() const { return isPhone() && !hasDynamicIsland() && !isIphoneLegacy(); }

bool DeviceFamily::isIphoneDuo() const { return profile_.modelIdentifier == QStringLiteral("iPhone19,4"); }

bool DeviceFamily::isIphone13() const {
    const auto parsed = numbers();
    // The major number has no upper bound, so the island flag is what keeps out a later
    // "iPhone16,2".
    return parsed && atLeast(parsed->major, 14) && oneOf(parsed->minor, {2, 3}) && !hasDynamicIsland();
}

bool DeviceFamily::isIphoneXMax() const {
    if (!isPhone()) return false;
    const double height = nativeHeight();
    // Heights beyond the listed ones can pass by identifier: "iPhone17,2" at 2868 is accepted by
    // isIphone14ProMaxAndLater.
    return height == 2688 || height == 2778 || height == 2796 || isIphone14ProMaxAndLater() || isIphoneAir();
}

bool DeviceFamily::isNewIPad() const {
    if (!isIPad()) return false;
    const QString& identifier = profile_.modelIdentifier;
    if (identifier.startsWith(padPrefix)) {
        const QStringList parts = identifier.mid(padPrefix.size()).split(u',', Qt::SkipEmptyParts);
        // Skipping empty parts can leave no parts, as for a bare "iPad", so first() needs the
        // check. A number below 14 does not settle the answer: "iPad13,4" still passes by its
        // height of 2388.
        if (!parts.isEmpty() && atLeast(strictInteger(parts.first()), 14)) return true;
    }
    const double height = nativeHeight();
    return height == 2388 || height == 2732 || height == 2360;
}

bool DeviceFamily::isIphonePlus() const { return isPhone() && nativeHeight() == 2208; }

bool DeviceFamily::isIphoneSE1() const {
    // isIphoneNormal takes in every phone that isIphoneX rejects, so 750 by 1334 passes as well as
    // 640 by 1136.
    return isPhone() && ((nativeHeight() == 1136 && nativeWidth() == 640) || isIphoneNormal());
}

bool DeviceFamily::isIphonePro() const {
    const auto parsed = numbers();
    return parsed && oneOf(parsed->minor, {2, 3});
}

bool DeviceFamily::isIphone14Pro() const {
    const auto parsed = numbers();
    // At major 15 the minor number decides, so "iPhone15,4" fails. From 16 on the minor is
    // ignored, even an unreadable one as in "iPhone17,2a".
    return parsed && (atLeast(parsed->major, 16) || (parsed->major == 15 && oneOf(parsed->minor, {2, 3})));
}

bool DeviceFamily::isIphone14ProMaxAndLater() const {
    const auto parsed = numbers();
    return parsed && atLeast(parsed->major, 15) && parsed->minor == 2 && nativeHeight() >= 2796;
}

bool DeviceFamily::isIphone15Pro() const {
    const auto parsed = numbers();
    return parsed && atLeast(parsed->major, 16) && oneOf(parsed->minor, {1, 2, 4});
}

bool DeviceFamily::isIphone15ProMax() const {
    const auto parsed = numbers();
    return parsed && atLeast(parsed->major, 16) && parsed->minor == 2;
}

bool DeviceFamily::isIphone16Pro() const {
    const auto parsed = numbers();
    return parsed && atLeast(parsed->major, 17) && oneOf(parsed->minor, {1, 2, 4});
}

bool DeviceFamily::isIphone17() const {
    const auto parsed = numbers();
    return parsed && atLeast(parsed->major, 18);
}

bool DeviceFamily::isIphone17Pro() const {
    const auto parsed = numbers();
    return parsed && atLeast(parsed->major, 18) && oneOf(parsed->minor, {1, 2});
}

bool DeviceFamily::isIphoneAir() const {
    const auto parsed = numbers();
    return parsed && atLeast(parsed->major, 18) && parsed->minor == 4;
}

}  // namespace velkaro
