/*
 * Stores each frame and its size before running the hook, because the container's relayout reads
 * that size.
 */
#include "Velkaro/camera/render_view.h"

#include "platform/ui/layers/layer.h"

namespace velkaro {

void RenderView::showFrame(const QImage& frame) {
    frame_ = frame;
    frameSize_ = frame.size();
    layer()->setContentsGravity(ui::ContentsGravity::Resize);
    layer()->setContents(frame);
    if (didRenderFrame) didRenderFrame();
}

}  // namespace velkaro
