#pragma once

#include "platform/ui/views/view.h"

#include <cstdint>
#include <memory>

namespace ui {

// Shows another view's look where that view sits on screen, as seen from here: its position, transform
// and alpha followed, the source itself left showing. Clipped by a container, it shows the part of the
// source that lies beneath (a wallpaper behind a card). The source's picture is made once per change of
// its layers and shared by every portal onto it. It is the contents of a sublayer placed over the source:
// a portal that moves over a still source moves nothing the renderer draws, which lays the picture's
// pixels on as they are.
class PortalView : public View {
public:
    explicit PortalView(const Rect& frame = {});
    void setSourceView(const std::shared_ptr<View>& source);

    void layerWillDisplay(const Layer& layer) override;

    // The number of source pictures made since the process began: what portals cost.
    static std::uint64_t picturesMade();

private:
    std::weak_ptr<View> source_;
    std::shared_ptr<Layer> picture_;
};

}  // namespace ui
