/*
 * Indexes a scene's cues by address, so a cue's row is found without a search and a copy of a
 * listed cue gets no note.
 */
#include "Velkaro/app/listed_cue_rows.h"

#include "Velkaro/model/scene.h"

namespace velkaro {

ListedCueRows::ListedCueRows(const Scene& scene) : setUpCount_(scene.setUpCueCount()) {
    rows_.reserve(qsizetype(scene.cues.size()));
    for (qsizetype row = 0; row < qsizetype(scene.cues.size()); ++row) rows_.insert(scene.cues[std::size_t(row)].get(), row);
}

QString ListedCueRows::note(const CueRecord& cue) const {
    const auto row = rows_.constFind(&cue);
    if (row == rows_.constEnd()) return {};
    // With two set-up cues, index 1 gives " [row 2, set-up]" and index 2 gives " [row 3]".
    return QStringLiteral(" [row %1%2]").arg(*row + 1).arg(*row < setUpCount_ ? QStringLiteral(", set-up") : QString());
}

}  // namespace velkaro
