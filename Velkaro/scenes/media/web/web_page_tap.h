#pragma once

#include "Velkaro/cues/cue_settings.h"
#include "platform/ui/views/gesture_recognizer.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class TapGestureRecognizer;
class View;
}  // namespace ui

namespace velkaro {

// The tap on a web page that ends its step.
struct PageTap {
    int taps = 1;
    int touches = 1;

    // By "Tap Type to Continue": none when it is missing or "None"; a text outside the table keeps one tap
    // with one finger.
    static std::optional<PageTap> forSetting(const SettingRead& tapType);
};

// Lets the page scroll while the bars follow the finger: every recognizer recognises with any other.
class SimultaneousGestures : public ui::GestureRecognizerDelegate {
public:
    bool shouldRecognizeSimultaneously(ui::GestureRecognizer&, ui::GestureRecognizer&) override { return true; }
};

// Takes the earlier tap-to-continue recognizer off the page and puts the setting's on, calling action;
// gives the one now on the page, or none.
std::shared_ptr<ui::TapGestureRecognizer> replacePageTap(const std::shared_ptr<ui::View>& page,
                                                         const std::shared_ptr<ui::TapGestureRecognizer>& earlier,
                                                         std::optional<PageTap> tap,
                                                         const std::shared_ptr<SimultaneousGestures>& delegate,
                                                         std::function<void()> action);

}  // namespace velkaro
