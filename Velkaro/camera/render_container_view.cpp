/*
 * Keeps a render view sized to its container and decides when a black cover over it may go. Each
 * rendered frame queues a check and, while relayouts are pending, lays the view out again. Every
 * finished layout lowers needsToReload, and the one that uses up the count sets didReload, which
 * lets the next check hide the cover. A check that finds the view's frame changed starts the count
 * again, so the cover goes only after a steady series. Layout runs on the main thread.
 */
#include "Velkaro/camera/render_container_view.h"

#include "platform/foundation/dispatch.h"
#include "platform/ui/layers/layer.h"

#include <QCoreApplication>
#include <QThread>

namespace velkaro {

namespace {

// Relayouts a new picture or a new frame gets before the blank view may go.
constexpr int reloadCount = 5;
// The fill layout's extra height while relayouts are pending, so no edge shows during a resize.
constexpr double pendingFillExtraHeight = 40;

// False when there is no application object, so the caller then queues its work.
bool onMainThread() { return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread(); }

}  // namespace

void RenderContainerView::setUp() {
    View::setUp();
    blankView_ = ui::make<ui::View>();
}

void RenderContainerView::setRenderView(std::shared_ptr<RenderView> view) {
    const auto previous = std::exchange(renderView_, std::move(view));
    if (renderView_) {
        // Weak because the container owns the render view, which owns this hook: a strong pointer
        // would keep both alive for good.
        std::weak_ptr<RenderContainerView> weak = std::static_pointer_cast<RenderContainerView>(shared_from_this());
        renderView_->didRenderFrame = [weak] {
            if (const auto container = weak.lock()) container->renderViewDidRenderFrame();
        };
    }
    needsToReload = reloadCount;
    if (previous && previous != renderView_) previous->removeFromSuperview();
    if (renderView_) {
        addSubview(renderView_);
        // Added after the render view so that it lies on top of it.
        addSubview(blankView_);
        blankView_->setFrame(bounds());
        blankView_->setBackgroundColor(ui::Color::black());
    }
    setClipsToBounds(true);
}

void RenderContainerView::setForceReload(bool force) {
    // Without this return, a repeated true would replace a display link that is still running.
    if (force == forceReload_) return;
    forceReload_ = force;
    if (force) {
        std::weak_ptr<RenderContainerView> weak = std::static_pointer_cast<RenderContainerView>(shared_from_this());
        reloadDisplayLink_ = ui::DisplayLink::create(weak, [weak](ui::DisplayLink&) {
            if (const auto container = weak.lock()) container->reloadRenderView();
        });
        reloadDisplayLink_->start();
    } else if (reloadDisplayLink_) {
        reloadDisplayLink_->invalidate();
        reloadDisplayLink_.reset();
    }
}

void RenderContainerView::showBlankView() {
    // Queued even on the main thread; the work keeps the container until it has run.
    auto self = std::static_pointer_cast<RenderContainerView>(shared_from_this());
    foundation::DispatchQueue::main().async([self] { self->blankView_->setHidden(false); });
}

void RenderContainerView::setNeedsReload() {
    if (!renderView_ || renderView_->currentFrameSize()) return;
    // Takes the present frame as the known one, so the next check restarts the count only if the
    // view has moved since.
    oldFrame = renderView_->frame();
    needsToReload = 1;
}

void RenderContainerView::reloadRenderView() {
    if (onMainThread()) {
        layoutRenderView();
        return;
    }
    std::weak_ptr<RenderContainerView> weak = std::static_pointer_cast<RenderContainerView>(shared_from_this());
    foundation::DispatchQueue::main().async([weak] {
        if (const auto container = weak.lock()) container->layoutRenderView();
    });
}

// The check is queued first, yet on the main thread the relayout below runs at once, so the check
// already sees the new frame.
void RenderContainerView::renderViewDidRenderFrame() {
    std::weak_ptr<RenderContainerView> weak = std::static_pointer_cast<RenderContainerView>(shared_from_this());
    foundation::DispatchQueue::main().async([weak] {
        if (const auto container = weak.lock()) container->checkFrame();
    });
    if ((forceReload_ || needsToReload >= 1) && renderView_ && renderView_->currentFrameSize()) reloadRenderView();
}

void RenderContainerView::checkFrame() {
    const ui::Rect frame = renderView_ ? renderView_->frame() : ui::Rect();
    if (!renderView_ || frame != oldFrame) {
        // A move during pending relayouts is expected and only clears the background; a move with
        // none pending brings the cover back.
        if (forceReload_ || needsToReload > 0) {
            setBackgroundColor(ui::Color::clear());
        } else {
            blankView_->setHidden(false);
        }
        needsToReload = reloadCount;
        oldFrame = frame;
    }
    if (!blankView_->isHidden() && didReload) {
        blankView_->setHidden(true);
        // Cleared so that the next cover has to wait for a new series of relayouts.
        didReload = false;
    }
}

void RenderContainerView::layoutRenderView() {
    switch (renderContentMode) {
    case ui::ContentMode::ScaleToFill: layoutScaleToFill(); return;
    case ui::ContentMode::ScaleAspectFit:
    case ui::ContentMode::ScaleAspectFill:
        if (!renderView_ || !renderView_->currentFrameSize()) return;
        layoutAspect(*renderView_->currentFrameSize(), renderContentMode == ui::ContentMode::ScaleAspectFill);
        return;
    default: return;
    }
}

void RenderContainerView::layoutScaleToFill() {
    if (!renderView_) return;
    renderView_->setFrame(bounds());
    if (const auto parent = superview()) parent->layoutIfNeeded();
    blankView_->setFrame(renderView_->frame());
    countDown();
}

// During an animation the frame already holds the end value, so the presentation layer gives the
// size now on screen.
ui::Size RenderContainerView::containerSize() const {
    if (layer()->hasAnimations()) return layer()->presentationLayer()->frame().size;
    return frame().size;
}

void RenderContainerView::layoutAspect(QSize texture, bool fill) {
    if (!renderView_ || texture.isEmpty()) return;
    const ui::Size container = containerSize();
    const double width = container.width;
    const double height = fill && (forceReload_ || needsToReload > 0) ? container.height + pendingFillExtraHeight : container.height;
    const double tw = texture.width(), th = texture.height();
    const double byWidth = width / tw, byHeight = height / th;
    ui::Size size{width, height};
    // Fit takes the smaller scale, fill the larger.
    if (fill ? byHeight > byWidth : byWidth > byHeight) {
        size = {tw * byHeight, height};
    } else if (fill ? byHeight < byWidth : byWidth < byHeight) {
        size = {width, th * byWidth};
    }
    // Returns before the count-down, so a pass that placed nothing does not use up a relayout.
    if (size.width == 0 || size.height == 0) return;
    const ui::Rect area = bounds();
    // The offsets turn negative where fill overflows: 884 in 844 gives -20, and clipping cuts 20
    // off the top and the bottom.
    renderView_->setFrame({(area.width() - size.width) / 2, (area.height() - size.height) / 2, size.width, size.height});
    blankView_->setFrame(renderView_->frame());
    if (fill) renderView_->layoutIfNeeded();
    if (const auto parent = superview()) parent->layoutIfNeeded();
    countDown();
}

// From 5, the fifth call takes the count from 1 to 0 and sets didReload. The count has no floor:
// under forced reload it goes below zero, and each further call sets didReload again.
void RenderContainerView::countDown() {
    const int before = needsToReload;
    needsToReload = before - 1;
    if (before <= 1) didReload = true;
}

}  // namespace velkaro
