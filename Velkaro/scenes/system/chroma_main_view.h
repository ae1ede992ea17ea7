#pragma once

#include "Velkaro/scenes/kit/tracking_marks.h"
#include "platform/ui/views/view.h"

#include <functional>

namespace ui {
class GestureRecognizer;
}

namespace velkaro {

// One flat key colour over the whole display with five tracking marks, so a camera filming the phone can
// key the display out and follow its corners. Colour, mark size and transparency are the chroma-key
// panel's preferences, read once when the view is made. One finger in the top-left corner hides or shows
// the marks; a finger in each top corner closes the view.
class ChromaMainView : public ui::View {
public:
    // The corner squares the gestures are read in, in points.
    static constexpr double cornerSquare = 100;

    using ui::View::View;

    TrackingMarks marks;
    // The marks' side, and their alpha from the transparency in percent.
    double size = 100;
    double tracksAlpha = 1;
    bool hideTracks = false;
    // Set by whoever shows the view; run when it is closed from within.
    std::function<void()> closeAction;

    // Reads the preferences and applies them: the key colour, the marks' size, insets and alpha.
    void setupTracks();

protected:
    void setUp() override;

private:
    void toggleTracks(ui::GestureRecognizer& tap);
    void closeView(ui::GestureRecognizer& tap);
};

}  // namespace velkaro
