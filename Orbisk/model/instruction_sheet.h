#pragma once

#include <QString>

namespace orbisk {

class Scene;

// The performer's plain-text sheet: a header naming the scene (from its scene-data group),
// one line per top-level cue (label tag, TAB, summary) and the closing hint. LF line ends,
// no final line end.
QString instructionsText(const Scene& scene);

}  // namespace orbisk
