/*
 * Describes the status bar of one rendered picture as a line of tab-separated fields. lineFor()
 * takes the places of the time and the right-hand icons from the live view tree, reads the
 * brightness around the time from the picture's pixels, and walks the tree for texts and buttons
 * that overlap those places. The picture and the tree must therefore show the same moment, and the
 * picture must cover the window's full width, since the scale comes from comparing the two widths.
 * The report gathers such lines until writeInto() saves them.
 */
#include "Velkaro/app/status_bar_report.h"

#include "Velkaro/app/status_bar_chrome.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/views/window.h"

#include <QDir>
#include <QFile>

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

namespace velkaro {

namespace {

// The ring around the time's text that counts as what lies under it, in points.
constexpr double ringGap = 0.5;
// At scale 3 the gap is 1.5 pixels and the ring 6 pixels wide.
constexpr double ringWidth = 2;
// A view under the bar's items by less than this in either direction only touches them, in points.
constexpr double touchingOverlap = 2;

// Undoes the sRGB curve for a channel from 0 to 1, so that brightness can be added and mixed
// linearly: 0.5 becomes about 0.21.
double channelLuminance(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(double red, double green, double blue) {
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * channelLuminance(red) + 0.7152 * channelLuminance(green) + 0.0722 * channelLuminance(blue);
}

double luminance(QRgb pixel) { return luminance(qRed(pixel) / 255.0, qGreen(pixel) / 255.0, qBlue(pixel) / 255.0); }

// Whether the view and every view above it show: none hidden, none all but transparent.
bool isShown(const std::shared_ptr<const ui::View>& view) {
    // One hidden or nearly transparent ancestor is enough to hide the view, so the walk goes up to
    // the top of the tree.
    for (auto at = view; at; at = at->superview()) {
        if (at->isHidden() || at->alpha() < 0.05) return false;
    }
    return true;
}

QString className(const ui::View& view) {
    // Taken through a reference to a polymorphic type, so this names the view's actual class and
    // not the base.
    const char* mangled = typeid(view).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // Copied into the QString before the buffer is freed. If demangling fails, the mangled name is
    // used, and freeing a null pointer does nothing.
    QString name = QString::fromLatin1(status == 0 && plain ? plain : mangled);
    std::free(plain);
    // Keeps what follows the last "::", so "velkaro::DeviceCutoutView" becomes "DeviceCutoutView".
    return name.section(QStringLiteral("::"), -1);
}

// Each number is scaled and rounded by itself: a rect at 10.5,20 of 30 by 12 points gives
// "32,60,90,36" at scale 3.
QString pixels(const ui::Rect& rect, double scale) {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(std::lround(rect.minX() * scale))
        .arg(std::lround(rect.minY() * scale))
        .arg(std::lround(rect.width() * scale))
        .arg(std::lround(rect.height() * scale));
}

// The middle brightness of the picture in the ring around the rect (in points), none when the ring
// lies off the picture.
std::optional<double> ringLuminance(const QImage& frame, const ui::Rect& rect, double scale) {
    // Negative insets grow the rect. For one starting at x 100, the inner edge lies at 99.5 and
    // the outer at 97.5.
    const ui::Rect inner = rect.insetBy(-ringGap, -ringGap), outer = rect.insetBy(-ringGap - ringWidth, -ringGap - ringWidth);
    std::vector<double> found;
    // Rounded outwards to whole pixels and then cut to the picture, so pixel() is never asked for
    // a point outside it. A rect wholly outside leaves the range empty.
    const int left = std::max(0, int(std::floor(outer.minX() * scale))), right = std::min(frame.width(), int(std::ceil(outer.maxX() * scale)));
    const int top = std::max(0, int(std::floor(outer.minY() * scale))), bottom = std::min(frame.height(), int(std::ceil(outer.maxY() * scale)));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // The pixel's centre is turned back into points for the test; whatever lies within the
            // text and its gap is left out.
            if (inner.contains({(x + 0.5) / scale, (y + 0.5) / scale})) continue;
            found.push_back(luminance(frame.pixel(x, y)));
        }
    }
    // Must come before the middle is read, which needs at least one value.
    if (found.empty()) return std::nullopt;
    const auto middle = found.begin() + std::ptrdiff_t(found.size() / 2);
    // Only the middle element has to be in its sorted place, so a full sort is not needed. With an
    // even count it is the upper of the two: the third of four.
    std::nth_element(found.begin(), middle, found.end());
    return *middle;
}

// What a view shows that a bar's content would: a text, or a button's picture or title (none for a
// button that shows neither).
std::optional<QString> contentOf(const std::shared_ptr<ui::View>& view) {
    if (const auto button = std::dynamic_pointer_cast<ui::Button>(view)) {
        if (button->currentImage().isNull() && button->currentTitle().isEmpty()) return std::nullopt;
        // A button with only a picture gives an empty title, which still counts as content, unlike
        // nullopt.
        return button->currentTitle();
    }
    const auto label = std::dynamic_pointer_cast<ui::Label>(view);
    if (label && !label->text().trimmed().isEmpty()) return label->text();
    return std::nullopt;
}

// The texts and buttons that show over the items, without looking into the bar itself or into a
// button's own title.
void collectUnder(const std::shared_ptr<ui::View>& view, const ui::View& window, const ui::View& bar, ui::Rect clip,
                  const std::vector<ui::Rect>& items, double scale, QStringList& found) {
    // Returning here skips everything below the view as well, so children of a hidden view are not
    // reported.
    if (view.get() == &bar || view->isHidden() || view->alpha() < 0.05) return;
    const ui::Rect frame = view->convertRect(view->bounds(), &window);
    // The clip is passed by value, so narrowing it affects this view and its descendants but not
    // its siblings.
    if (view->clipsToBounds()) clip = clip.intersected(frame);
    if (clip.isEmpty()) return;
    if (const auto content = contentOf(view)) {
        const ui::Rect shown = frame.intersected(clip);
        const bool over = std::ranges::any_of(items, [&shown](const ui::Rect& item) {
            const ui::Rect overlap = shown.intersected(item);
            // Both directions must reach the limit: an overlap 30 points wide and 1.5 high is only
            // a touch.
            return overlap.width() >= touchingOverlap && overlap.height() >= touchingOverlap;
        });
        // simplified() turns tabs and line breaks into single spaces, so a view's text cannot
        // break the line into extra fields. Only the first 24 characters are kept.
        if (over) found << className(*view) + QStringLiteral(" '") + content->simplified().left(24) + QStringLiteral("' ") + pixels(shown, scale);
        // Stops at the button even when it overlaps nothing, so its inner label is not reported as
        // a separate text.
        if (std::dynamic_pointer_cast<ui::Button>(view)) return;
    }
    for (const auto& child : view->subviews()) collectUnder(child, window, bar, clip, items, scale, found);
}

}  // namespace

double StatusBarReport::contrastRatio(double first, double second) {
    // Sorting the two makes the order of the arguments irrelevant. White on black gives 1.05 /
    // 0.05, which is 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QString StatusBarReport::lineFor(const QString& picture, const QImage& frame, const ScenePlayerRootViewController& root) {
    QStringList fields{picture};
    const auto host = std::dynamic_pointer_cast<ChromeStatusBarHost>(root.statusBar());
    const auto rootView = root.viewIfLoaded();
    const auto window = rootView ? rootView->window() : nullptr;
    // Without this kind of host, a window or a picture there is nothing to measure; the width
    // check also guards the division below.
    if (!host || !window || frame.isNull() || window->bounds().width() <= 0) return (fields << QStringLiteral("hidden")).join(u'\t');
    // A picture 1170 pixels wide of a 390-point window gives 3.
    const double scale = frame.width() / window->bounds().width();
    const auto& bar = *host->bar();
    const auto& time = bar.timeLabel;
    // A time of spaces only, as update() writes for a blank one, counts as hidden.
    const bool timeShown = isShown(time) && !time->text().trimmed().isEmpty();
    const bool barShown = isShown(host->bar());
    fields << (barShown && timeShown ? QStringLiteral("shown") : QStringLiteral("hidden"));
    // A bar that shows without its time goes on, because its icons can still have something under
    // them.
    if (!barShown) return fields.join(u'\t');

    std::vector<ui::Rect> items;
    if (isShown(bar.rightStackView)) items.push_back(bar.rightStackView->convertRect(bar.rightStackView->bounds(), window.get()));
    if (timeShown) {
        const ui::Rect clock = time->convertRect(time->bounds(), window.get());
        items.push_back(clock);
        fields << QStringLiteral("clock=") + pixels(clock, scale);
        // Resolved with the label's own traits, so the colour is the one for the setting it is
        // drawn in.
        const ui::Color ink = time->textColor().resolved(time->traitCollection());
        if (const auto under = ringLuminance(frame, clock, scale)) {
            // A glyph drawn see-through mixes with what lies under it.
            const double glyph = luminance(ink.red(), ink.green(), ink.blue());
            // White ink at half opacity over black is seen as 0.5, for a contrast of 0.55 / 0.05,
            // or 11.
            const double seen = glyph * ink.alpha() + *under * (1 - ink.alpha());
            fields << QStringLiteral("contrast=%1").arg(contrastRatio(seen, *under), 0, 'f', 2);
        }
    }
    QStringList under;
    // The host's container is passed as the bar to skip, which leaves out the cut-out along with
    // the bar itself.
    collectUnder(rootView, *window, *host->view(), window->bounds(), items, scale, under);
    if (!under.isEmpty()) fields << QStringLiteral("under=") + under.join(QStringLiteral("; "));
    return fields.join(u'\t');
}

std::expected<void, QString> StatusBarReport::writeInto(const QString& folder) const {
    QFile file(QDir(folder).filePath(fileName));
    // An earlier report in the folder is overwritten. The folder must already exist, since opening
    // a file does not create it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return std::unexpected(QStringLiteral("cannot write ") + file.fileName());
    for (const QString& line : lines_) file.write((line + u'\n').toUtf8());
    return {};
}

}  // namespace velkaro
