#pragma once

#include "Velkaro/cues/player_look.h"
#include "Velkaro/scenes/lockscreen/glassclock/glass_digit_style.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/values/font.h"

#include <QImage>
#include <QPainterPath>
#include <QRectF>

#include <functional>
#include <memory>
#include <vector>

namespace velkaro {

// The time drawn as glass digits over the wallpaper, in an image view that takes the time label's place.
// Rendering is slow: it runs on the one serial "glass-clock" worker and is cached under a key of everything it
// depends on, so an unchanged clock is never drawn twice; of several renders in flight only the newest shows.
class GlassClock : public std::enable_shared_from_this<GlassClock> {
public:
    using Completion = std::function<void(bool shown)>;
    using Renderer = std::function<QImage(const QPainterPath& outline, const QImage& wallpaper, const QRectF& wallpaperRect,
                                          const QRectF& canvasRect, double scale, const GlassDigitStyle& style)>;

    // What the clock is drawn from, read on the main thread.
    struct Scene {
        Appearance look = Appearance::os26;
        QString shortTime;
        QRectF labelRect;  // the time label's bounds in the screen's view
        ui::Font labelFont;
        QImage wallpaper;
        QRectF viewBounds;
        double scale = 3;
    };

    // place puts the view at a frame in points (the screen inserts, shows or hides it); renderer draws the digits.
    explicit GlassClock(std::function<void(const QRectF& frame)> place, Renderer renderer = {});

    const std::shared_ptr<ui::ImageView>& view() const { return view_; }
    const QString& key() const { return key_; }

    // Shows the scene's time in glass, now when it is cached, else once its render comes back; completion (on
    // the main thread) says whether the glass clock shows the current time or a newer render is under way.
    void update(const Scene& scene, Completion completion = {});

    // The worker every glass clock renders on.
    static foundation::DispatchQueue& renderQueue();

private:
    struct Job;
    void finish(const Job& job, const QImage& image);

    std::shared_ptr<ui::ImageView> view_;
    std::function<void(const QRectF&)> place_;
    Renderer renderer_;
    QString key_;
    // The key of the picture on show; key_ differs while its render is in flight.
    QString shownKey_;
    // Completions of later updates for the render in flight: they learn its outcome with it.
    std::vector<Completion> waiting_;
};

}  // namespace velkaro
