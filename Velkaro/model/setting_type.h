#pragma once

#include "Velkaro/model/calibration_context.h"
#include "platform/foundation/json.h"

#include <QString>

#include <memory>

namespace velkaro {

// Root of the setting value family; the class says what the value is and how it is read and written back.
class SettingType {
public:
    virtual ~SettingType() = default;

    // The record's "TypeID" as read; names the value's class and its row view in the settings list.
    QString typeID;

    virtual QString editorTypeID() const { return typeID; }
    // The complete value record, "TypeID" included.
    virtual foundation::JsonObject toDictionary() const;
    // Drops media prepared for a performance.
    virtual void clearCache() {}
    // Prepares colour-calibrated media before a performance.
    virtual void calibrate(const CalibrationContext& context) {}

    // The value object chosen by the record's "TypeID"; none for an empty record, a missing or non-text
    // "TypeID", or an unknown one (which is written as one diagnostic line).
    static std::shared_ptr<SettingType> fromDictionary(const foundation::JsonObject& record);

protected:
    SettingType() = default;
};

}  // namespace velkaro
