#pragma once

#include "platform/foundation/json.h"

#include <QString>

#include <optional>

namespace scenefile {

// What one scene's description may unfold into, shared by the program that writes scenes and the one that
// plays them, so that nothing is exported that the player refuses. Far above any real show (a few hundred
// cues of a few dozen settings each) and within what the player can prepare; the values bound the memory
// the parsed description takes, the bytes what is read to parse it.
struct DescriptionBounds {
    static constexpr qint64 maximumCues = 5'000;
    static constexpr qint64 maximumSettings = 250'000;
    static constexpr qint64 maximumValues = 4'000'000;
    static constexpr qint64 maximumBytes = qint64(96) << 20;

    // The description's keys the bounds count by.
    static inline const QString cuesKey = QStringLiteral("Cues");
    static inline const QString groupSettingsKey = QStringLiteral("GroupSettings");
    static inline const QString settingsKey = QStringLiteral("Settings");

    // Why a description is refused (too many cues, settings of cues and groups, or values); none within
    // the bounds.
    static std::optional<QString> fault(const foundation::JsonObject& description);
    // The same for a description's text of that many bytes.
    static std::optional<QString> byteFault(qint64 bytes);
};

}  // namespace scenefile
