#pragma once

#include "platform/ui/controllers/view_controller.h"

#include <memory>

namespace velkaro {

class ChromaMainView;

// The chroma-key screen the panel opens full screen: one ChromaMainView over the whole display, without
// status bar or home indicator. Its close, or the Escape key, dismisses it and tells the panel.
class ChromaMainViewController : public ui::ViewController {
public:
    // Registers it under the name the panel opens it by.
    static void registerScreen();

    std::shared_ptr<ChromaMainView> chromaView;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    bool shouldAutorotate() const override { return false; }
    bool prefersStatusBarHidden() const override { return true; }
    bool prefersHomeIndicatorAutoHidden() const override { return true; }
    bool canBecomeFirstResponder() const override { return true; }
    void pressesBegan(const std::vector<ui::Press>& presses, const ui::Event& event) override;

    // Dismisses this screen and lets the controller that opened it know.
    void close();
};

}  // namespace velkaro
