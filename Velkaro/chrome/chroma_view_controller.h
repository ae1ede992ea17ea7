#pragma once

#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/values/color.h"

#include <QString>

#include <memory>

namespace ui {
class StackView;
}

namespace velkaro {

class SliderParentView;
class SliderParentView2;

// The chroma-key panel's preferences, shared with the full-screen chroma-key screen.
struct ChromaKeys {
    static inline const QString red = QStringLiteral("chromaSliderRed");
    static inline const QString green = QStringLiteral("chromaSliderGreen");
    static inline const QString blue = QStringLiteral("chromaSliderBlue");
    static inline const QString bright = QStringLiteral("chromaSliderBright");
    static inline const QString track = QStringLiteral("chromaSliderTrack");
    static inline const QString trackSize = QStringLiteral("chromaSliderTrackSize");
};
// Registers their defaults (75, 75, 75 percent colour, 100 brightness, 30 marker opacity, 60 marker size).
void registerChromaDefaults();
// The key colour of percentages: each channel × brightness ÷ 10000.
ui::Color chromaKeyColor(double red, double green, double blue, double bright);

// Six vertical sliders that set the chroma-key screen's colour and tracking markers; the panel shows
// the key colour as its background and stores every value the moment it changes. While it is shown the
// library is held in portrait, except on the phone that folds open.
class ChromaViewController : public ui::ViewController {
public:
    static inline const QString storyboardName = QStringLiteral("Main");
    static inline const QString chromaScreenIdentifier = QStringLiteral("ChromaMain");

    ChromaViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void applyChromaValues();
    // Opens the chroma-key screen when the app registers one; nothing otherwise.
    void presentChromaScreen();

    const std::shared_ptr<ui::StackView> stackView;
    const std::shared_ptr<SliderParentView> redView, greenView, blueView, trackView;
    const std::shared_ptr<SliderParentView2> trackSizeView;
    const std::shared_ptr<SliderParentView> brightView;
};

}  // namespace velkaro
