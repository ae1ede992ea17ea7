#pragma once

#include "Velkaro/keyboard/keyboard_view_controller.h"

#include <QString>

namespace velkaro {

// The legacy keyboard: the controller with the cat banner and a screenshot of itself.
class Catboard : public KeyboardViewController {
public:
    static constexpr double screenshotDelay = 0.1;

    // screenshotFolder: where takeScreenshot writes "Screenshot-Portrait.png" or "Screenshot-Landscape.png".
    explicit Catboard(std::weak_ptr<CuePlayer> player = {}, QString screenshotFolder = {});

    std::shared_ptr<ExtraView> createBanner() override;
    void takeScreenshotDelay();
    // Nothing when the view has no size; a failed write is ignored.
    void takeScreenshot();

protected:
    void setUp() override;

private:
    QString screenshotFolder_;
};

}  // namespace velkaro
