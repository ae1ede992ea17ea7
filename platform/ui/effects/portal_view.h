#pragma once

#include "platform/ui/views/view.h"

#include <QImage>

#include <cstdint>
#include <memory>

namespace ui {

// Paints another view's look where that view sits on screen, as seen from here: its position, transform
// and alpha followed, the source itself left showing. Clipped by a container, it shows the part of the
// source that lies beneath (a wallpaper behind a card). The source's picture is made once per change of
// its layers and shared by every portal onto it; a portal repaints only when that picture or its place
// relative to the source moves.
class PortalView : public View {
public:
    using View::View;
    void setSourceView(const std::shared_ptr<View>& source);

    void draw(QPainter& painter, const Rect& rect) override;
    void layerWillDisplay(const Layer& layer) override;

    // The number of source pictures made since the process began: what portals cost.
    static std::uint64_t picturesMade();

private:
    std::weak_ptr<View> source_;
    QImage picture_;
    QTransform sourceToHere_;
    double alpha_ = 0;
    std::uint64_t shown_ = 0;
};

}  // namespace ui
