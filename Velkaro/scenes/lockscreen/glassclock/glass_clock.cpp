/*
 * Draws the time as a picture on a worker queue and shows it from the main queue. update makes a
 * key from the scene, answers at once or joins the waiters when the key is unchanged, and
 * otherwise sends a Job to the worker; finish shows the result only if its key is still the
 * newest. The keys and the waiting list have no lock, so update belongs on the main thread, where
 * finish runs.
 */
#include "Velkaro/scenes/lockscreen/glassclock/glass_clock.h"

#include "Velkaro/scenes/lockscreen/glassclock/glass_clock_layout.h"
#include "Velkaro/scenes/lockscreen/glassclock/glass_digit_renderer.h"
#include "Velkaro/model/diagnostics.h"
#include "platform/foundation/lifetime.h"

namespace velkaro {

namespace {

// The digits' bounding box grown by this much on every side leaves room for the halo and the blur.
constexpr double canvasMargin = 16;

QString rectText(const QRectF& r) { return QStringLiteral("{{%1, %2}, {%3, %4}}").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

}  // namespace

// Carries what a render needs across the threads, so the worker does not touch the clock. The
// clock is held weakly, so a render in flight does not keep it alive.
struct GlassClock::Job {
    QPainterPath outline;
    QImage wallpaper;
    QRectF wallpaperRect;
    QRectF canvas;
    double scale;
    const GlassDigitStyle* style;
    std::weak_ptr<GlassClock> clock;
    Completion completion;
    QString key;
};

GlassClock::GlassClock(std::function<void(const QRectF&)> place, Renderer renderer)
    : view_(ui::make<ui::ImageView>()), place_(std::move(place)), renderer_(renderer ? std::move(renderer) : Renderer(renderGlassDigits)) {}

foundation::DispatchQueue& GlassClock::renderQueue() {
    // Made on first use and shared by all clocks; being serial, it runs one render at a time.
    static const std::shared_ptr<foundation::DispatchQueue> queue = foundation::DispatchQueue::makeSerial(QStringLiteral("glass-clock"));
    return *queue;
}

void GlassClock::update(const Scene& scene, Completion completion) {
    // Refers to completion, so it may be used only on paths where completion has not been moved
    // away.
    const auto done = [&](bool shown) {
        if (completion) completion(shown);
    };
    if (!GlassDigitStyle::drawsGlass(scene.look)) {
        view_->setHidden(true);
        return done(false);
    }
    if (scene.wallpaper.isNull()) return done(false);
    if (scene.labelRect.width() <= 1 || scene.labelRect.height() <= 1) return done(false);

    // The wallpaper by its pixels' own key: an object's address can come back for a new picture once freed.
    const QString key = QStringList{scene.shortTime, rectText(scene.labelRect), QString::number(scene.labelFont.pointSize()),
                                    QString::number(scene.wallpaper.cacheKey()),
                                    QStringLiteral("{%1, %2}").arg(scene.viewBounds.width()).arg(scene.viewBounds.height())}
                            .join(u'|');
    if (key == key_) {
        // Same key but not yet on show means its render is in flight, so the caller waits for that
        // one instead of starting another.
        if (shownKey_ != key) {
            if (completion) waiting_.push_back(std::move(completion));
            return;
        }
        if (!view_->image().isNull()) place_(view_->frame().toQt());
        return done(true);
    }
    key_ = key;
    // Those waiting for an older render learn that a newer one is under way.
    for (auto& waiting : std::exchange(waiting_, {})) waiting(true);

    const GlassClockSizes sizes = glassClockSizes(scene.look, scene.labelFont.capHeight());
    const ui::Font font = glassClockFont(scene.look, sizes.digitHeight);
    qsizetype unitsDrawn = 0;
    const QPainterPath glyphs =
        glassClockGlyphs(scene.shortTime, font, scene.look, sizes.digitHeight, false, {scene.viewBounds.width(), &unitsDrawn});
    // Only reported: the characters that fit are still drawn.
    if (unitsDrawn < scene.shortTime.size()) {
        writeDiagnosticLine(QStringLiteral("lock screen: the time is cut to its first %1 of %2 characters, which fit the screen")
                                .arg(unitsDrawn)
                                .arg(scene.shortTime.size()));
    }
    const QRectF glyphBox = glyphs.boundingRect();
    if (glyphBox.width() <= 1 || glyphBox.height() <= 1) {
        // No render will follow, so the key must go; if it stayed, the next equal scene would wait
        // for a result that never comes.
        key_.clear();
        view_->setHidden(true);
        return done(false);
    }
    Job job{
        .outline = placedGlassClockOutline(glyphs, scene.viewBounds, scene.labelRect, sizes.boxHeight),
        .wallpaper = scene.wallpaper,
        .wallpaperRect = glassClockWallpaperRect(scene.wallpaper.size(), scene.viewBounds),
        .canvas = {},
        .scale = scene.scale,
        .style = &GlassDigitStyle::forLook(scene.look),
        .clock = weak_from_this(),
        .completion = std::move(completion),
        .key = key,
    };
    // Needs the finished outline: a box of 200 by 80 becomes a canvas of 232 by 112.
    job.canvas = job.outline.boundingRect().adjusted(-canvasMargin, -canvasMargin, canvasMargin, canvasMargin);
    renderQueue().async([job = std::move(job), render = renderer_]() mutable {
        QImage image = render(job.outline, job.wallpaper, job.wallpaperRect, job.canvas, job.scale, *job.style);
        // Lets go of the wallpaper on the worker, before the job travels back.
        job.wallpaper = {};
        foundation::DispatchQueue::main().async([job = std::move(job), image = std::move(image)] {
            // Stays false when the guard finds the clock gone and skips the body.
            bool finished = false;
            foundation::guard(job.clock, [&](GlassClock& clock) {
                finished = true;
                clock.finish(job, image);
            })();
            // A clock gone meanwhile shows nothing; its waiter still hears so.
            if (!finished && job.completion) job.completion(false);
        });
    });
}

void GlassClock::finish(const Job& job, const QImage& image) {
    // If 9:42 was asked for while 9:41 was rendering, the 9:41 picture is dropped here and its
    // caller hears true.
    if (key_ != job.key) {  // a newer render is under way
        if (job.completion) job.completion(true);
        return;
    }
    // Emptied before the completions run, so one that calls update can add a waiter without
    // changing the list being walked.
    std::vector<Completion> done = std::exchange(waiting_, {});
    // The caller that started the render hears first, then the later ones in order.
    if (job.completion) done.insert(done.begin(), job.completion);
    const bool shown = !image.isNull();
    if (shown) {
        view_->setImage(ui::Image(image, image.devicePixelRatio()));
        shownKey_ = job.key;
        place_(job.canvas);
    } else {
        // A failed render forgets its key, so the next equal scene is tried again; the earlier
        // picture stays in the view.
        key_.clear();
    }
    // Runs last, when the picture, the keys and the place are already settled.
    for (const auto& completion : done) completion(shown);
}

}  // namespace velkaro
