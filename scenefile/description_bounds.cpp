/*
 * Counts what a parsed description holds and words the reason when a count passes its bound. The
 * list sizes are checked first, as they need no walk of the whole tree. The byte check needs only
 * a length, so it can be made before parsing.
 */
#include "scenefile/description_bounds.h"

namespace scenefile {

namespace {

// A missing list counts as 0, and records that are not objects or have no settings list add
// nothing.
qint64 settingsOfRecords(const std::vector<foundation::JsonValue>* records) {
    qint64 settings = 0;
    if (!records) return settings;
    for (const auto& record : *records) {
        if (!record.isObject()) continue;
        if (const auto* list = record.toObject().array(DescriptionBounds::settingsKey)) settings += qint64(list->size());
    }
    return settings;
}

// Every value of the tree, itself included, as a reader counts them; stops counting past limit.
qint64 valuesOf(const foundation::JsonValue& value, qint64 limit) {
    // Each nested call gets only what is left of the limit. With limit 3, an array of five numbers
    // counts 1 for itself, then 2, 3, 4, and stops there: enough to show the limit was passed.
    qint64 count = 1;
    if (value.isArray()) {
        for (const auto& element : value.toArray()) {
            if (count > limit) break;
            count += valuesOf(element, limit - count);
        }
    } else if (value.isObject()) {
        for (const auto& [key, member] : value.toObject().entries()) {
            if (count > limit) break;
            count += valuesOf(member, limit - count);
        }
    }
    return count;
}

}  // namespace

std::optional<QString> DescriptionBounds::fault(const foundation::JsonObject& description) {
    const auto* cues = description.array(cuesKey);
    const qint64 cueCount = cues ? qint64(cues->size()) : 0;
    if (cueCount > maximumCues) return QStringLiteral("The scene has %1 cues; a scene may have at most %2.").arg(cueCount).arg(maximumCues);
    const qint64 settings = settingsOfRecords(cues) + settingsOfRecords(description.array(groupSettingsKey));
    if (settings > maximumSettings)
        return QStringLiteral("The scene has %1 settings; a scene may have at most %2.").arg(settings).arg(maximumSettings);
    // Starts at 1 for the description object itself.
    qint64 values = 1;
    for (const auto& [key, member] : description.entries()) values += valuesOf(member, maximumValues);
    if (values > maximumValues) return QStringLiteral("The scene's description holds more than %1 values.").arg(maximumValues);
    return std::nullopt;
}

std::optional<QString> DescriptionBounds::byteFault(qint64 bytes) {
    if (bytes <= maximumBytes) return std::nullopt;
    return QStringLiteral("The scene's description takes %1 MB; a scene may take at most %2 MB.").arg(bytes >> 20).arg(maximumBytes >> 20);
}

}  // namespace scenefile
