/*
 * Draws and animates a sheet of menu rows over a dimmed call screen. Rows, colours and geometry
 * come in through configure, which rebuilds the sheet for the current bounds and records
 * sheetFrame_. Presenting stores the opener's centre in origin_ and animates a progress from 0 to
 * 1, and dismissing animates it back; both frame and origin feed one transform shared by the sheet
 * and its rim. The bounds must therefore be set before configure runs, and configure must run
 * before present. Blurring the picture behind the sheet happens on another queue and comes back to
 * the main queue, where a stale result is dropped.
 */
#include "Velkaro/scenes/calls/progress/call_more_menu_view.h"

#include "Velkaro/scenes/kit/screen_metrics.h"
#include "Velkaro/uikit/image_helpers.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/make.h"

#include <QHash>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velkaro {

namespace {

constexpr double sheetInset = 8;
constexpr double sheetBottomInset = 8.33;
constexpr double separatorLeft = 86.33;
constexpr double separatorRightInset = 52.67;
constexpr double separatorGap = 23.33;
// Half of separatorGap, which puts the line in the middle of the gap.
constexpr double separatorOffset = 11.665;
constexpr double titleLeft = 86.33;
constexpr double presentDuration = 0.5;
constexpr double presentBounce = 0.2;
constexpr double dismissDuration = 0.2;
// Pairs with the 0.8 in applyPresentationTransform: the two must add up to 1, or the open sheet
// would not reach its full size.
constexpr double smallestScale = 0.2;
// The rim: how far in and out of the outline it reaches, and its glow, coverage and dark band.
constexpr double rimInside = -4.83;
constexpr double rimOutside = 1.42;
// Distances along the rim are in points from the outline, negative inside. The glow is full from
// here outwards and fades inwards, falling to about 0.37 of its strength 0.9 points deeper, at
// -1.23.
constexpr double glowStart = -0.33;
constexpr double glowFalloff = 0.9;
constexpr double bandCentre = 0.17;
// The inverse of the band's spread: 4 makes a bell curve with a standard deviation of a quarter
// point.
constexpr double bandSharpness = 4;
constexpr double darkLine = 0.76;
constexpr double lightLine = 0.3;
const ui::Color monogramGrey{0.24, 0.23, 0.33, 1};
const ui::Color recordRed{1, 0.23, 0.19, 1};

// The shortest text that still reads back as the same double, so two different sizes never give
// the same cache key.
QString shortest(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

QColor qtColor(const ui::Color& color) { return QColor::fromRgbF(color.red(), color.green(), color.blue(), color.alpha()); }

}  // namespace

// The subviews exist from construction on, but wiring them waits for setUp, because
// shared_from_this cannot be used inside a constructor.
CallMoreMenuView::CallMoreMenuView()
    : backdrop(ui::make<ui::View>()), sheet(ui::make<ui::View>()), sheetBackdrop(ui::make<ui::ImageView>()),
      sheetDim(ui::make<ui::View>()), sheetVeil(ui::make<ui::View>()), sheetEdge(ui::make<ui::ImageView>()) {}

// Stacks the dimming, the sheet and the rim from back to front. The rim is the sheet's sibling,
// not its child, because it reaches one point past the sheet, which clips its contents.
void CallMoreMenuView::setUp() {
    View::setUp();
    setBackgroundColor(ui::Color::clear());
    // Touches are accepted only between present and the next dismiss or hideImmediately, so the
    // closed menu, which still covers the screen, takes none.
    setUserInteractionEnabled(false);
    backdrop->setBackgroundColor(ui::Color::black().withAlpha(0.2));
    backdrop->setAlpha(0);
    addSubview(backdrop);
    sheet->setBackgroundColor(ui::Color::clear());
    sheet->layer()->setCornerRadius(cornerRadius);
    sheet->layer()->setCornerCurve(ui::CornerCurve::Continuous);
    sheet->setClipsToBounds(true);
    sheet->setAlpha(0);
    sheetBackdrop->setContentMode(ui::ContentMode::ScaleAspectFill);
    sheetDim->setBackgroundColor(ui::Color::black().withAlpha(0.2));
    sheetVeil->setBackgroundColor(ui::Color::white(1, 0.04));
    // Added from back to front: picture, dimming, white veil. The cast gives the list a single
    // element type.
    for (const auto& layer : {std::static_pointer_cast<ui::View>(sheetBackdrop), sheetDim, sheetVeil}) {
        layer->setUserInteractionEnabled(false);
        sheet->addSubview(layer);
    }
    addSubview(sheet);
    sheetEdge->setUserInteractionEnabled(false);
    sheetEdge->setAlpha(0);
    addSubview(sheetEdge);
    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    // The recognizer belongs to the menu as a whole; the row views have interaction turned off and
    // carry no actions of their own.
    tap->addAction(foundation::guard(std::static_pointer_cast<CallMoreMenuView>(shared_from_this()),
                                     [](CallMoreMenuView& menu, ui::GestureRecognizer&) { menu.didTap(); }));
    addGestureRecognizer(tap);
}

// The order matters: configure puts the separator before the third row, so the first two entries
// form the group above it. Alternative symbol names run from the preferred one to the fallbacks.
std::vector<CallMoreMenuView::Row> CallMoreMenuView::defaultRows(const QString& callerName) {
    using Symbol = Row::Symbol;
    return {
        {QStringLiteral("Add People"), std::nullopt, std::nullopt,
         Symbol{{QStringLiteral("person.fill.badge.plus"), QStringLiteral("person.badge.plus")}, {0.03, 0.71, 0.97, 1}, 0.55}},
        {QStringLiteral("Contact Card"), std::nullopt, std::nullopt, Row::Monogram{monogram(callerName)}},
        {QStringLiteral("Call Recording"), QStringLiteral("Transcribe and Summarize"), std::nullopt, Row::Record{}},
        {QStringLiteral("Live Translation"), QStringLiteral("Translate your voice as you speak"), QStringLiteral("BETA"),
         Symbol{{QStringLiteral("translate"), QStringLiteral("character.bubble.fill")}, {0.05, 0.83, 0.88, 1}, 0.56}},
        {QStringLiteral("Hold Assist"), QStringLiteral("Get notified to pick up"), std::nullopt,
         Symbol{{QStringLiteral("phone.pause.fill"), QStringLiteral("phone.badge.waveform.fill"), QStringLiteral("phone.fill")},
                {0.96, 0.56, 0.2, 1}, 0.52}},
        {QStringLiteral("Share Screen"), QStringLiteral("Share and remotely control"), std::nullopt,
         Symbol{{QStringLiteral("rectangle.inset.filled.and.person.filled"), QStringLiteral("person.crop.rectangle.fill")},
                {0.38, 0.37, 0.82, 1}, 0.54}},
        {QStringLiteral("SharePlay"), QStringLiteral("Watch, listen, and collaborate"), std::nullopt,
         Symbol{{QStringLiteral("shareplay")}, {0.2, 0.79, 0.29, 1}, 0.56}},
    };
}

// Only the first two words are looked at, and a word that does not start with a letter is not
// replaced by a later one: "Ana 2nd Lee" gives "A". Skipping empty parts keeps front() from being
// called on an empty word when spaces are doubled.
QString CallMoreMenuView::monogram(const QString& name) {
    QString initials;
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < std::min<qsizetype>(2, words.size()); ++i) {
        const QChar first = words[i].front();
        if (first.isLetter()) initials += first;
    }
    return initials.toUpper();
}

// Works out every pixel from its signed distance to the rounded outline, then lays a black band
// over a white highlight. The cache is a plain QHash without a lock that keeps its entries until
// the process ends, so calls must stay on one thread.
ui::Image CallMoreMenuView::rimImage(double width, double height, double radius, double scale) {
    // The key carries the scale too, so phones of another scale in one run never share a rim.
    static QHash<QString, ui::Image> cache;
    const QString key = shortest(width) + QLatin1Char('x') + shortest(height) + QLatin1Char('@') + shortest(radius) +
                        QLatin1Char('/') + shortest(scale);
    if (const auto found = cache.constFind(key); found != cache.constEnd()) return *found;

    // The picture is one point larger than the sheet on each side, to hold the part of the rim
    // outside the outline. The frame that configure gives sheetEdge has to match this margin.
    const int pixelWidth = static_cast<int>(std::round((width + 2) * scale));
    const int pixelHeight = static_cast<int>(std::round((height + 2) * scale));
    // A zero or negative size or scale ends here with an empty image, before anything is divided
    // by the scale, and is not cached.
    if (pixelWidth <= 0 || pixelHeight <= 0) return {};
    QImage pixels(pixelWidth, pixelHeight, QImage::Format_RGBA8888_Premultiplied);
    if (pixels.isNull()) return {};
    pixels.fill(Qt::transparent);
    const double halfStraightX = width / 2 - radius, halfStraightY = height / 2 - radius;
    // Rows away from the top and bottom reach the rim only near the sides: the middle span is skipped.
    const double sideBand = halfStraightX + radius + rimInside - 1 / scale;
    for (int row = 0; row < pixelHeight; ++row) {
        // The pixel's centre in points, measured from the middle of the picture. At scale 3 and
        // height 100, row 4 gives 4.5 / 3 - 51 = -49.5, half a point inside the top edge.
        const double y = (row + 0.5) / scale - (height + 2) / 2;
        const double qy = std::abs(y) - halfStraightY;
        auto* line = reinterpret_cast<uchar*>(pixels.scanLine(row));
        const bool nearTopOrBottom = qy > radius + rimInside - 1 / scale;
        for (int column = 0; column < pixelWidth; ++column) {
            const double x = (column + 0.5) / scale - (width + 2) / 2;
            if (!nearTopOrBottom && std::abs(x) < sideBand) {
                column = std::max(column, static_cast<int>(std::floor(((width + 2) / 2 + sideBand) * scale)) - 1);
                continue;
            }
            const double qx = std::abs(x) - halfStraightX;
            const double outX = std::max(qx, 0.0), outY = std::max(qy, 0.0);
            const double root = std::sqrt(outX * outX + outY * outY);
            // The signed distance to the rounded rectangle: zero on the outline, negative inside.
            // Along a straight side one of qx and qy decides it; in a corner it is the distance
            // from the arc's centre less the radius.
            const double d = std::min(std::max(qx, qy), 0.0) + root - radius;
            if (!(d > rimInside && d < rimOutside)) continue;
            // How far the outline faces up or down: 1 along the top and bottom, 0 along the sides,
            // about 0.71 halfway round a corner. Where root is zero there is no direction to
            // measure, so the nearer edge decides and the division is avoided.
            const double k = root > 0 ? outY / std::max(root, 0.000001) : (qy >= qx ? 1.0 : 0.0);
            const double facing = std::pow(std::clamp(k, 0.0, 1.0), 1.5);
            const double glow = d >= glowStart ? 1 : std::exp(-(glowStart - d) / glowFalloff);
            // Softens the highlight's edge over one pixel: at scale 3 it is full at -1/6 of a
            // point, half on the outline and gone at +1/6.
            const double coverage = std::clamp(0.5 - scale * d, 0.0, 1.0);
            const double bandDistance = (d - bandCentre) * bandSharpness;
            const double band = std::exp(-bandDistance * bandDistance / 2);
            // The dark band weakens as the outline turns up or down, while the highlight below
            // grows, so the sides come out dark and the top and bottom light.
            const double a1 = band * darkLine * (1 - facing);
            const double a2 = coverage * lightLine * facing * glow;
            // The opacity of black at a1 over white at a2. Black adds no colour, so the
            // premultiplied channels are just the white that shows through, (1 - a1) * a2, which
            // can never exceed the alpha.
            const double alpha = 1 - (1 - a1) * (1 - a2);
            if (!(alpha > 0.002)) continue;
            const auto channel = [](double value) { return static_cast<uchar>(std::clamp(value, 0.0, 255.0)); };
            const uchar light = channel((1 - a1) * a2 * 255);
            uchar* pixel = line + static_cast<std::ptrdiff_t>(column) * 4;
            pixel[0] = pixel[1] = pixel[2] = light;
            pixel[3] = channel(alpha * 255);
        }
    }
    const ui::Image rim(pixels, scale);
    cache.insert(key, rim);
    return rim;
}

// Paints a round icon in points on a bitmap of screen pixels: at scale 3, 42.67 points make 128
// pixels. Colours go through calibrate_, so configure must have stored it first.
ui::Image CallMoreMenuView::iconPicture(const Row::Icon& icon) const {
    const double scale = currentMetrics<ScreenMetrics>().scale;
    const int side = static_cast<int>(std::round(iconSide * scale));
    QImage pixels(side, side, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    const QRectF square(0, 0, iconSide, iconSide);
    const QColor white = qtColor(calibrate_(ui::Color::white(1, 1)));
    if (const auto* symbol = std::get_if<Row::Symbol>(&icon)) {
        painter.setBrush(qtColor(calibrate_(symbol->color)));
        painter.drawEllipse(square);
        // Takes the first name the symbol set knows and stops. If it knows none, the coloured
        // circle stays bare.
        for (const QString& name : symbol->names) {
            if (!ui::Symbol::exists(name)) continue;
            const ui::Image glyph = ui::Symbol::image(name, {symbol->scale * iconSide, ui::FontWeight::Semibold}, scale);
            QImage tinted = glyph.pixels().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter fill(&tinted);
            // SourceIn keeps the glyph's alpha and replaces its colour, so the shape turns white
            // with its soft edges intact.
            fill.setCompositionMode(QPainter::CompositionMode_SourceIn);
            fill.fillRect(tinted.rect(), white);
            // Painting on tinted must be finished before the other painter reads it as a source.
            fill.end();
            const ui::Size size = glyph.size();
            // The target uses the glyph's size in points while tinted holds pixels, so under the
            // painter's scale the glyph lands centred at screen resolution.
            painter.drawImage(QRectF((iconSide - size.width) / 2, (iconSide - size.height) / 2, size.width, size.height), tinted);
            break;
        }
    } else if (const auto* letters = std::get_if<Row::Monogram>(&icon)) {
        painter.setBrush(qtColor(calibrate_(monogramGrey)));
        painter.drawEllipse(square);
        // The circle was drawn without a pen, but text is drawn with one, so it has to be set
        // again here.
        painter.setPen(white);
        painter.setFont(ui::Font::systemFont(0.42 * iconSide, ui::FontWeight::Medium).qFont());
        painter.drawText(square, Qt::AlignCenter, letters->initials);
    } else {
        const double line = 0.075 * iconSide;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(white, line));
        // A stroke is centred on its path. Moving the path in by half the line, 1.6 of 3.2 points,
        // keeps the ring's outer edge inside the bitmap.
        painter.drawEllipse(square.adjusted(line / 2, line / 2, -line / 2, -line / 2));
        painter.setPen(Qt::NoPen);
        painter.setBrush(qtColor(calibrate_(recordRed)));
        // The red dot starts about 6.83 points in, leaving some 3.6 points of space inside the
        // ring.
        const double inset = 0.16 * iconSide;
        painter.drawEllipse(square.adjusted(inset, inset, -inset, -inset));
    }
    painter.end();
    return ui::Image(pixels, scale);
}

// Builds one row at the origin; configure then moves it to its place. The title's frame is settled
// before the badge is made, because the badge is placed from it.
std::shared_ptr<ui::View> CallMoreMenuView::makeRowView(const Row& row, double width) const {
    auto view = ui::make<ui::View>(ui::Rect(0, 0, width, rowHeight));
    view->setBackgroundColor(ui::Color::clear());
    view->setUserInteractionEnabled(false);
    auto icon = ui::make<ui::ImageView>(iconPicture(row.icon));
    icon->setFrame({31.335, 11.33, iconSide, iconSide});
    view->addSubview(icon);
    auto title = ui::make<ui::Label>();
    title->setFont(ui::Font::systemFont(17, ui::FontWeight::Semibold));
    title->setTextColor(calibrate_(ui::Color::white(1, 1)));
    title->setText(row.title);
    title->sizeToFit();
    const ui::Size titleSize = title->bounds().size;
    const bool hasDetail = row.detail && !row.detail->isEmpty();
    // With a detail the title ends about a point above the row's middle, 32.665, and the detail
    // starts at 34; alone it is centred. A title 20 high gets its top at 12 or at 23. Rounding
    // keeps the text on whole points.
    const double titleTop = hasDetail ? std::round(32.665 - titleSize.height - 1) : std::round((rowHeight - titleSize.height) / 2);
    title->setFrame({titleLeft, titleTop, titleSize.width, titleSize.height});
    view->addSubview(title);
    if (hasDetail) {
        auto detail = ui::make<ui::Label>();
        detail->setFont(ui::Font::systemFont(15));
        detail->setTextColor(calibrate_(ui::Color::white(1, 0.6)));
        detail->setText(*row.detail);
        detail->sizeToFit();
        detail->setFrame({titleLeft, 34, detail->bounds().width(), detail->bounds().height()});
        view->addSubview(detail);
    }
    if (row.badge && !row.badge->isEmpty()) {
        auto badge = ui::make<ui::Label>();
        badge->setFont(ui::Font::systemFont(11, ui::FontWeight::Semibold));
        badge->setTextColor(calibrate_(ui::Color::white(1, 0.75)));
        badge->setTextAlignment(ui::TextAlignment::Center);
        badge->setText(*row.badge);
        badge->sizeToFit();
        const ui::Rect titleFrame = title->frame();
        // Six points of room on either side of the text, and a height of 20 centred on the title.
        badge->setFrame({titleFrame.maxX() + 8, titleFrame.midY() - 10, badge->bounds().width() + 12, 20});
        badge->setBackgroundColor(calibrate_(ui::Color::white(1, 0.2)));
        badge->layer()->setCornerRadius(6);
        badge->setClipsToBounds(true);
        view->addSubview(badge);
    }
    return view;
}

// Can be called again at any time, open or closed. calibrate must hold a function, since calling
// an empty std::function throws, and it is stored before the rows are built because they use it.
void CallMoreMenuView::configure(const std::vector<Row>& rows, const ui::Image& backdropImage, Calibration calibrate) {
    rows_ = rows;
    calibrate_ = std::move(calibrate);
    // Replaces a blur that has already arrived. blurBackdrop will not blur the same picture twice,
    // so a caller who wants to keep the blur passes blurredBackdrop() here.
    sheetBackdrop->setImage(backdropImage);
    // Walks a copy of the list, since the loop removes views from the sheet. The three backing
    // layers stay.
    for (const auto& view : std::vector(sheet->subviews())) {
        if (view != sheetBackdrop && view != sheetDim && view != sheetVeil) view->removeFromSuperview();
    }
    const double width = bounds().width() - 2 * sheetInset;
    const double scale = currentMetrics<ScreenMetrics>().scale;
    double y = sheetPadding;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The separator appears only when there is a third row. Two rows end at 17.67 + 2 * 65.33
        // = 148.33, the line goes to round(159.995) = 160, and the third row starts at 171.66. The
        // line is one screen pixel thick.
        if (i == 2) {
            auto separator = ui::make<ui::View>(
                ui::Rect(separatorLeft, std::round(y + separatorOffset), width - separatorLeft - separatorRightInset, 1 / scale));
            separator->setBackgroundColor(calibrate_(ui::Color::white(1, 0.3)));
            separator->setUserInteractionEnabled(false);
            sheet->addSubview(separator);
            y += separatorGap;
        }
        auto row = makeRowView(rows[i], width);
        row->setFrame({0, y, width, rowHeight});
        sheet->addSubview(row);
        y += rowHeight;
    }
    const double height = rows.empty() ? 2 * sheetPadding : y + sheetPadding;
    // A closed menu leaves the sheet shrunk with an enlarged radius. Both go back to full size
    // before the new frame is set and before the picture's position is converted below; present
    // shrinks the sheet again itself.
    sheet->layer()->setTransform(ui::Transform3D::identity());
    sheet->layer()->setCornerRadius(cornerRadius);
    sheetFrame_ = {sheetInset, bounds().height() - sheetBottomInset - height, width, height};
    sheet->setFrame(sheetFrame_);
    sheetEdge->layer()->setTransform(ui::Transform3D::identity());
    for (const auto& view : {backdrop, sheet, std::static_pointer_cast<ui::View>(sheetEdge)}) view->setAlpha(isPresented_ ? 1 : 0);
    sheetEdge->setFrame(sheetFrame_.insetBy(-1, -1));
    sheetEdge->setImage(rimImage(width, height, cornerRadius, scale));
    // The menu's whole bounds in the sheet's coordinates, so the picture lines up with the screen
    // behind it and the sheet acts as a window onto it. This needs the sheet's final frame.
    sheetBackdrop->setFrame(convertRect(bounds(), sheet.get()));
    sheetDim->setFrame(sheet->bounds());
    sheetVeil->setFrame(sheet->bounds());
    // Sent back one after another, so the last one, the picture, ends up lowest and the rows
    // follow from index 3.
    for (const auto& view : {sheetVeil, sheetDim, std::static_pointer_cast<ui::View>(sheetBackdrop)}) sheet->sendSubviewToBack(view);
    backdrop->setFrame(bounds());
}

// Copies of a QImage share a cache key until one is changed, so the key tells whether this is the
// picture already in hand. A null picture leaves everything as it was.
void CallMoreMenuView::blurBackdrop(const QImage& background) {
    if (background.isNull() || background.cacheKey() == backdropSource_.cacheKey()) return;
    backdropSource_ = background;
    // Forgets the old blur at once, though the sheet goes on showing its present picture until the
    // new one arrives.
    blurredBackdrop_ = ui::Image();
    const auto weak = std::weak_ptr<CallMoreMenuView>(std::static_pointer_cast<CallMoreMenuView>(shared_from_this()));
    // The worker gets the picture and a weak pointer, so a running blur does not keep the menu
    // alive. The menu itself is touched only in the block sent to the main queue.
    blurQueue_->async([weak, background] {
        QImage blurred = gaussianBlurredPixels(background, backdropBlurSigma);
        foundation::DispatchQueue::main().async(foundation::guard(weak, [source = background.cacheKey(), blurred = std::move(blurred),
                                                                     scale = background.devicePixelRatio()](CallMoreMenuView& menu) {
            // A newer picture may have been handed in while this blur ran; its key then differs
            // and the late result is dropped.
            if (menu.backdropSource_.cacheKey() != source) return;
            menu.blurredBackdrop_ = ui::Image(blurred, scale);
            menu.sheetBackdrop->setImage(menu.blurredBackdrop_);
        }));
    });
}

// Does nothing once the menu counts as closed, so a dismissal that is still fading runs on.
void CallMoreMenuView::hideImmediately() {
    if (!isPresented_) return;
    isPresented_ = false;
    setUserInteractionEnabled(false);
    for (const auto& view : {backdrop, sheet, std::static_pointer_cast<ui::View>(sheetEdge)}) {
        // Running animations go first, so none of them can carry on over the values set here.
        view->layer()->removeAllAnimations();
        view->setAlpha(0);
    }
    applyPresentationTransform(0);
}

void CallMoreMenuView::present(const ui::View& from, bool bounces) {
    if (isPresented_) return;
    isPresented_ = true;
    setUserInteractionEnabled(true);
    const ui::Rect fromBounds = from.bounds();
    // The opener's centre in the menu's own coordinates, stored because dismiss later shrinks the
    // sheet back to the same point.
    origin_ = from.convertPoint({fromBounds.midX(), fromBounds.midY()}, this);
    // Puts the sheet at its starting point outside any animation, so the growth below begins at
    // the opener.
    applyPresentationTransform(0);
    sheet->setAlpha(0);
    sheetEdge->setAlpha(0);
    const auto weak = std::weak_ptr<CallMoreMenuView>(std::static_pointer_cast<CallMoreMenuView>(shared_from_this()));
    const auto grow = foundation::guard(weak, [](CallMoreMenuView& menu) { menu.setPresentationProgress(1); });
    if (bounces) {
        ui::View::animateWithBounce(presentDuration, presentBounce, 0, 0, grow);
    } else {
        ui::View::animate(presentDuration, 0,
                          ui::AnimationOptionCurveEaseOut | ui::AnimationOptionBeginFromCurrentState | ui::AnimationOptionAllowUserInteraction,
                          grow);
    }
}

// The state changes before the animation starts, and didDismiss is called right away rather than
// when the fade ends. It is also called when the menu was already closed, so a handler must cope
// with repeated calls.
void CallMoreMenuView::dismiss() {
    if (isPresented_) {
        isPresented_ = false;
        setUserInteractionEnabled(false);
        const auto weak = std::weak_ptr<CallMoreMenuView>(std::static_pointer_cast<CallMoreMenuView>(shared_from_this()));
        ui::View::animate(dismissDuration, 0, ui::AnimationOptionCurveEaseIn | ui::AnimationOptionBeginFromCurrentState,
                          foundation::guard(weak, [](CallMoreMenuView& menu) { menu.setPresentationProgress(0); }));
    }
    if (didDismiss) didDismiss();
}

void CallMoreMenuView::didTap() { dismiss(); }

// The end state that present and dismiss animate to: opacity and transform together, with 0 closed
// and 1 open.
void CallMoreMenuView::setPresentationProgress(double progress) {
    for (const auto& view : {backdrop, sheet, std::static_pointer_cast<ui::View>(sheetEdge)}) view->setAlpha(progress);
    applyPresentationTransform(progress);
}

// Scales first and moves afterwards, so the shift is in unscaled points. At 0 the sheet is a fifth
// of its size and centred on origin_; at 0.5 it has scale 0.6 and is halfway there; at 1 the
// transform is the identity. The rim shares the sheet's centre, so the same transform keeps the
// two aligned.
void CallMoreMenuView::applyPresentationTransform(double progress) {
    const double scale = 0.8 * progress + smallestScale;
    const ui::Point centre = sheetFrame_.center();
    const ui::AffineTransform transform = ui::AffineTransform::scale(scale, scale).concatenating(
        ui::AffineTransform::translation((origin_.x - centre.x) * (1 - progress), (origin_.y - centre.y) * (1 - progress)));
    sheet->setTransform(transform);
    sheetEdge->setTransform(transform);
    // The transform shrinks the radius too, so dividing by the scale keeps it at 42.67 on screen:
    // at scale 0.2 it is set to 213.35. The lower bound avoids dividing by zero or a negative
    // scale.
    sheet->layer()->setCornerRadius(cornerRadius / std::max(scale, 0.01));
}

}  // namespace velkaro
