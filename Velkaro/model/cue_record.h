#pragma once

#include "Velkaro/model/setting.h"
#include "platform/imaging/packed_picture.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace velkaro {

// The common part of every cue of a scene: its type tag, the performer's label, whether it is selected and
// its settings. The cue types build on it; until they exist a scene holds these records as its cues.
class CueRecord {
public:
    virtual ~CueRecord() = default;

    // The common reading of a cue record ("LabelTag", "Selected", "Settings"); typeTag as given.
    CueRecord(QString typeTag, const foundation::JsonObject& record);

    // A record whose "TypeTag" is one the player knows; none for a missing, non-text or unknown tag.
    static std::shared_ptr<CueRecord> fromDictionary(const foundation::JsonObject& record);
    // Every cue type tag the player knows.
    static const QStringList& knownTypeTags();

    const QString& typeTag() const { return typeTag_; }
    // The record as read with "Selected", "TypeTag", "LabelTag" and "Settings" written over it; keys the
    // player does not know stay as they were.
    virtual foundation::JsonObject toDictionary() const;

    QString labelTag;
    bool selected = true;
    SettingList settings;
    // The cue's own screen as preparation pictured it, packed until shown.
    imaging::PackedPicture screenshot;

private:
    QString typeTag_;
    foundation::JsonObject readRecord_;
};

// Turns a cue record of the scene description into a cue; none drops the record.
using CueMaker = std::function<std::shared_ptr<CueRecord>(const foundation::JsonObject& record)>;

}  // namespace velkaro
