#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace ui {
class ImageView;
class View;
}  // namespace ui

namespace velkaro {

class ScreenLook;

// The large named pictures of a screen that is kept while another one shows: let go when it leaves, by
// the screen and by the shared catalogue, and asked for again through the step's look before its next
// step plays. Only a picture that asking again gives back exactly is let go.
class KeptScreenPictures {
public:
    // Lets go of every named picture of at least minimumPixels pixels that the image views under root show.
    void letGo(const ui::View& root, const ScreenLook& look, qint64 minimumPixels);
    // Gives each view that was let go its picture again, found by name, unless it shows another by now.
    void askAgain(const ScreenLook& look);
    bool isEmpty() const { return letGo_.empty(); }

private:
    struct LetGo {
        // The screen's own view, living as long as the screen.
        std::shared_ptr<ui::ImageView> view;
        QString name;
        bool calibrated = false;
    };
    std::vector<LetGo> letGo_;
};

}  // namespace velkaro
