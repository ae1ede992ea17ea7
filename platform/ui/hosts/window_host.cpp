/*
 * Shows a view tree in a raster window and feeds the window's input back to it. Mouse and key
 * events become TouchInput and KeyInput for the installed handlers, and a frame is rendered after
 * each delivery; once shown, a display link renders on its ticks too. Rendering lays out the root,
 * lets the window follow its size, draws into the image the renderer keeps and asks for a repaint
 * of the damaged parts, which paintEvent then copies to the window. Drawing and input share one
 * scale, fit(), so a touch lands on the point that was drawn there.
 */
#include "platform/ui/hosts/window_host.h"

#include "platform/foundation/clock.h"
#include "platform/ui/values/device.h"
#include "platform/ui/layers/display_link.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/rendering/frame_renderer.h"
#include "platform/ui/views/view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRasterWindow>

#include <cmath>

namespace ui {

namespace {

// Presses closer than this in time and space count as one multi-tap.
constexpr double multiTapInterval = 0.35;
constexpr double multiTapDistance = 10;
constexpr int mouseTouchIdentifier = 1;

}  // namespace

class WindowHost::HostWindow : public QRasterWindow {
public:
    HostWindow(std::shared_ptr<View> root, Size size) : root_(std::move(root)), size_(size) {
        resize(int(std::ceil(size.width)), int(std::ceil(size.height)));
        // A root inside another view keeps the frame it has there; one without a superview takes
        // the window's size, with no animation from its old frame.
        if (root_ && !root_->superview()) View::performWithoutAnimation([&] { root_->setFrame(Rect(Point{}, size_)); });
    }
    std::shared_ptr<View> root_;
    Size size_;
    std::function<void(const TouchInput&)> touchHandler;
    std::function<bool(const KeyInput&)> keyHandler;
    std::shared_ptr<DisplayLink> link_;
    FrameRenderer renderer_;
    foundation::Lifetime lifetime_;  // ends first: the link stops with the window

    // Brings the frame up to date and asks the window system to show only what changed.
    void renderFrame() {
        if (!root_) return;
        // Layout may change the root's bounds, which followRootSize() reads, and a resize there
        // changes size_ and fit(), which the render call uses: the order matters.
        root_->layoutIfNeeded();
        followRootSize();
        const double ratio = devicePixelRatio();
        renderer_.render(*root_->layer(), size_, fit() * ratio, Color::black());
        // Damage is in device pixels, update() takes window units. Rounding outwards keeps partly
        // covered units: at ratio 2, pixels 3 to 7 are units 1.5 to 3.5 and repaint 1 to 4.
        for (const QRect& damaged : renderer_.damage()) update(QRectF(QRectF(damaged).topLeft() / ratio, QRectF(damaged).size() / ratio).toAlignedRect());
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // The frame carries the scale it was rendered at, so a resized window or a new pixel ratio
        // is noticed here and rendered again before painting.
        if (renderer_.frame().isNull() || renderer_.frame().devicePixelRatio() != fit() * devicePixelRatio()) renderFrame();
        QPainter painter(this);
        const QImage& frame = renderer_.frame();
        // A second image over the same bytes: the kept frame has ratio fit() * devicePixelRatio(),
        // but one frame pixel must cover one device pixel here.
        QImage shown(frame.constBits(), frame.width(), frame.height(), frame.bytesPerLine(), frame.format());
        shown.setDevicePixelRatio(devicePixelRatio());
        // The window keeps what it showed: only the asked-for region is copied from the frame.
        QRegion outside = event->region() - QRect(QPoint(0, 0), shown.deviceIndependentSize().toSize());
        // fit() takes the smaller scale, so the other axis may have room left: 100 x 200 points in
        // a 100 x 300 window leave 100 units below the frame.
        for (const QRect& r : outside) painter.fillRect(r, Qt::black);
        painter.setClipRegion(event->region());
        painter.drawImage(QPointF(0, 0), shown);
    }

    void mousePressEvent(QMouseEvent* event) override { deliverMouse(event, TouchPhase::Began); }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons() & Qt::LeftButton) deliverMouse(event, TouchPhase::Moved);
    }
    void mouseReleaseEvent(QMouseEvent* event) override { deliverMouse(event, TouchPhase::Ended); }
    void keyPressEvent(QKeyEvent* event) override { deliverKey(event, true); }
    void keyReleaseEvent(QKeyEvent* event) override { deliverKey(event, false); }

private:
    // A root of its own that changed size (a window that turned) gets a window of its new shape at the
    // same scale.
    void followRootSize() {
        const Size size = root_->bounds().size;
        // An empty size is passed over because fit() divides by it.
        if (root_->superview() || size == size_ || size.isEmpty()) return;
        // Read before size_ changes, since fit() depends on it.
        const double scale = fit();
        size_ = size;
        resize(int(std::ceil(size.width * scale)), int(std::ceil(size.height * scale)));
    }

    double fit() const { return std::min(width() / size_.width, height() / size_.height); }

    void deliverMouse(QMouseEvent* event, TouchPhase phase) {
        // Qt reports no button for a move, so the left button is checked in mouseMoveEvent
        // instead.
        if (event->button() != Qt::LeftButton && phase != TouchPhase::Moved) return;
        Point location{event->position().x() / fit(), event->position().y() / fit()};
        double now = foundation::Clock::shared().now();
        if (phase == TouchPhase::Began) {
            // Each press is measured against the one before it, in root points. Presses at 0, 0.3
            // and 0.6 seconds on one spot count 1, 2, 3; another at 1.0 comes 0.4 later and counts
            // 1. Moves and releases repeat the count of their press.
            bool near = std::hypot(location.x - lastPress_.x, location.y - lastPress_.y) <= multiTapDistance;
            tapCount_ = near && now - lastPressTime_ <= multiTapInterval ? tapCount_ + 1 : 1;
            lastPress_ = location;
            lastPressTime_ = now;
        }
        // The handler runs before the render, so what it changes shows without waiting for the
        // next tick.
        if (touchHandler) touchHandler({mouseTouchIdentifier, phase, location, now, tapCount_});
        renderFrame();
    }

    void deliverKey(QKeyEvent* event, bool pressed) {
        KeyInput input{event->key(), event->modifiers(), event->text(), pressed, event->isAutoRepeat(),
                       event->nativeScanCode()};
        if (!keyHandler || !keyHandler(input)) event->ignore();
        renderFrame();
    }

    // Far off in place and time, so the first press cannot continue a multi-tap.
    Point lastPress_{-1e9, -1e9};
    double lastPressTime_ = -1e9;
    int tapCount_ = 0;
};

WindowHost::WindowHost(std::shared_ptr<View> root, Size size)
    : window_(std::make_unique<HostWindow>(std::move(root), size.isEmpty() ? Device::current().screenSize() : size)) {}

WindowHost::~WindowHost() = default;

const std::shared_ptr<View>& WindowHost::root() const { return window_->root_; }
QWindow* WindowHost::window() const { return window_.get(); }

void WindowHost::show() {
    window_->show();
    // Showing the window again keeps the link it has, so frames are not rendered twice per tick.
    if (!window_->link_) {
        HostWindow* target = window_.get();
        window_->link_ = DisplayLink::create(window_->lifetime_.token(), [target](DisplayLink&) { target->renderFrame(); });
        window_->link_->start();
    }
}

void WindowHost::requestUpdate() { window_->renderFrame(); }

void WindowHost::setTouchHandler(std::function<void(const TouchInput&)> handler) { window_->touchHandler = std::move(handler); }
void WindowHost::setKeyHandler(std::function<bool(const KeyInput&)> handler) { window_->keyHandler = std::move(handler); }

}  // namespace ui
