#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace orbisk {

// The application's cue icons (drawn by tools/make_cue_icons into Orbisk/resources/CueIcons), as the
// cue classes name them.
class CueIcons {
public:
    static constexpr int pixelSize = 128;

    // The icon of that name; none when the application has no such picture.
    static std::optional<QImage> image(const QString& name);
    // Makes these the catalogue's images the cues look their icons up in.
    static void install();
};

}  // namespace orbisk
