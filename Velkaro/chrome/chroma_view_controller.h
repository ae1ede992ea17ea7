#pragma once

#include "Velkaro/chrome/chroma_keys.h"
#include "platform/ui/controllers/view_controller.h"

#include <QString>

#include <functional>
#include <memory>

namespace ui {
class StackView;
}

namespace velkaro {

class SliderParentView;
class SliderParentView2;

// Six vertical sliders that set the chroma-key screen's colour and tracking markers; the panel shows
// the key colour as its background and stores every value the moment it changes. While it is shown the
// library is held in portrait, except on the phone that folds open.
class ChromaViewController : public ui::ViewController, public ChromaScreenOpener {
public:
    static inline const QString& storyboardName = ChromaScreen::storyboardName;
    static inline const QString& chromaScreenIdentifier = ChromaScreen::identifier;

    ChromaViewController();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void applyChromaValues();
    // Opens the chroma-key screen when the app registers one; nothing otherwise.
    void presentChromaScreen();
    // Runs closeAction: the chroma-key screen this panel opened has closed.
    void chromaScreenDidClose() override;

    // Set by whoever shows the panel over a scene, to take it down again; none from the library.
    std::function<void()> closeAction;
    // Set by the key chord: the panel opens the chroma-key screen as soon as it appears.
    bool opensChromaScreen = false;

    const std::shared_ptr<ui::StackView> stackView;
    const std::shared_ptr<SliderParentView> redView, greenView, blueView, trackView;
    const std::shared_ptr<SliderParentView2> trackSizeView;
    const std::shared_ptr<SliderParentView> brightView;
};

}  // namespace velkaro
