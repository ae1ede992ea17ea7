#pragma once

#include <QHash>
#include <QString>

namespace velkaro {

class CueRecord;
class Scene;

// Where each cue of a scene stands on the app's scene screen, told on a render's lines: its row, counted
// from the top from 1, and whether it is one of the set-up cues the export put ahead of the author's (the
// instruction sheet has no line for those).
class ListedCueRows {
public:
    ListedCueRows() = default;
    explicit ListedCueRows(const Scene& scene);

    // " [row 5]", " [row 1, set-up]"; empty for a cue the scene does not list.
    QString note(const CueRecord& cue) const;

private:
    QHash<const CueRecord*, qsizetype> rows_;
    qsizetype setUpCount_ = 0;
};

}  // namespace velkaro
