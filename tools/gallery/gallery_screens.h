#pragma once

// The toolkit gallery: one screen per feature group at the current device's size, for people to
// look at (ui-gallery) and for tests that compare ways of painting them.

#include "platform/ui/views/view.h"

#include <QString>

#include <memory>
#include <vector>

namespace gallery {

struct Screen {
    QString name;
    std::shared_ptr<ui::View> root;
    std::shared_ptr<void> owner;  // keeps the screen's data sources alive
};

// Every screen that stands still, built afresh.
std::vector<Screen> stillScreens();
// A card that springs in: advance the clock to see it move.
Screen animationScreen();

}  // namespace gallery
