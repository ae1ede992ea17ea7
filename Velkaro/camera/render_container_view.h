#pragma once

#include "Velkaro/camera/render_view.h"
#include "platform/ui/layers/display_link.h"
#include "platform/ui/views/view.h"

#include <memory>

namespace velkaro {

// The one preview container that camera screens move into their views. It keeps the render view laid out
// to its latest frame's aspect while the container is resized or animated; a black blank view covers the
// picture while it is being replaced or laid out again.
class RenderContainerView : public ui::View {
public:
    void setUp() override;

    const std::shared_ptr<RenderView>& renderView() const { return renderView_; }
    void setRenderView(std::shared_ptr<RenderView> view);

    bool forceReload() const { return forceReload_; }
    void setForceReload(bool force);
    ui::ContentMode renderContentMode = ui::ContentMode::ScaleAspectFill;
    int needsToReload = 0;
    bool didReload = false;
    ui::Rect oldFrame;

    const std::shared_ptr<ui::View>& blankView() const { return blankView_; }
    bool hasReloadDisplayLink() const { return reloadDisplayLink_ != nullptr; }

    // Shows the blank view on a later turn of the main queue; safe from any thread.
    void showBlankView();
    void setNeedsReload();
    // Lays the render view out by renderContentMode, at once on the main thread, else queued there.
    void reloadRenderView();

private:
    void renderViewDidRenderFrame();
    void checkFrame();
    void layoutRenderView();
    void layoutScaleToFill();
    void layoutAspect(QSize texture, bool fill);
    void countDown();
    ui::Size containerSize() const;

    std::shared_ptr<RenderView> renderView_;
    std::shared_ptr<ui::View> blankView_;
    std::shared_ptr<ui::DisplayLink> reloadDisplayLink_;
    bool forceReload_ = false;
};

}  // namespace velkaro
