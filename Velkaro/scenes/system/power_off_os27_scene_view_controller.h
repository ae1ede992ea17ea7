#pragma once

#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/cues/system_screen_cues.h"
#include "Velkaro/scenes/kit/scene_screen.h"
#include "Velkaro/scenes/system/gleam_label.h"
#include "Velkaro/scenes/system/note_line.h"
#include "Velkaro/scenes/system/power_off_os27_look.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/effects/visual_effect_view.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_constraint.h"

#include <memory>
#include <optional>

namespace ui {
class GestureRecognizer;
}

namespace velkaro {

// The power-off screen of the looks after os26: power, Medical ID and emergency sliders whose knobs swell
// when pressed and turn to glass as they are dragged, two grey note lines and a cancel button. A knob let
// go at its end or the cancel button ends the step; while the power knob travels everything but the power
// slider fades to black and its track turns to the powering-off artwork.
class PowerOffSceneOS27ViewController : public SceneScreen<PowerOffCue::Settings, PowerOffOS27Look> {
public:
    // Made for the power-off key by the older screen's registration, which picks a screen by look.
    static inline const QString& sceneKey = scene_keys::powerOff;

    // One slider's views and state; the screen drives it.
    class Slider {
    public:
        std::shared_ptr<ui::View> track;
        std::shared_ptr<ui::ImageView> background;
        std::shared_ptr<GleamLabel> label;
        std::shared_ptr<ui::View> knob;
        std::shared_ptr<ui::ImageView> knobImageView;
        std::shared_ptr<ui::VisualEffectView> glassView;
        std::shared_ptr<ui::ImageView> glassRimView;
        std::shared_ptr<ui::ImageView> glassIconView;
        std::optional<ui::Color> glassTint;
        double progress = 0;
        bool isHeld = false;
        bool isGlass = false;
        double dragStartX = 0;
        ui::LayoutConstraintPtr knobCenterX, knobWidth, knobHeight;

        Slider();
        // Builds the slider's views in the container.
        void installInView(const std::shared_ptr<ui::View>& container);
        // How far the knob's centre travels on the track.
        double travel() const;
    };

    PowerOffSceneOS27ViewController() : SceneScreen(PowerOffCue::settingsTable()) {}

    Slider powerSlider, medicalSlider, sosSlider;
    std::shared_ptr<ui::Button> cancelButton;
    std::shared_ptr<NoteLine> findableLine;
    std::shared_ptr<NoteLine> slideToCallLine;
    std::shared_ptr<ui::ImageView> poweringOffBackground;
    std::shared_ptr<ui::View> backdropDimView;
    std::shared_ptr<ui::View> fadeView;

    void viewDidLoad() override;

    void resetSliders();
    void setSliderProgress(Slider& slider, double value);
    void didPressKnob(ui::GestureRecognizer& press);
    void activateGlass(Slider& slider);
    void didTapCancel(ui::Control&) { callDidEndAction(); }

protected:
    void setUp() override;
    void play(const Step& step) override;

private:
    void addNoteLine(const std::shared_ptr<NoteLine>& line, const QString& text, const Slider& under, const PowerOffOS27Look::NotePlace& place);
    void placeAtShareOfHeight(const ui::LayoutAnchor& anchor, double share);
    Slider* sliderOfKnob(const ui::View* knob);
    // The knob's artwork back, then the glass away unless the knob turned to glass again meanwhile.
    void leaveGlass(Slider& slider);
};

}  // namespace velkaro
