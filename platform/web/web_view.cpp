/*
 * Loads a page in two steps on the main queue, shows it in a scroll view and tells observers about
 * loading and progress. Each load takes a number from loads_, and a step whose number is no longer
 * the latest gives up, which is how a newer load replaces an older one. finishLoad reads the page
 * and its pictures and hands the result to the page view; the scroll view's own layout then has
 * the page place the part in view.
 */
#include "platform/web/web_view.h"

#include "platform/foundation/dispatch.h"
#include "platform/imaging/shown_picture.h"
#include "platform/ui/scrolling/scroll_view.h"
#include "platform/web/page_folder.h"
#include "platform/web/page_reader.h"
#include "platform/web/page_view.h"

#include <cstdio>

namespace web {

namespace {

// The scroll view a page lies in: each time it lays out, the page shows the part in view.
class PageScrollView : public ui::ScrollView {
public:
    explicit PageScrollView(std::shared_ptr<PageView> page) : page_(std::move(page)) {}

    void layoutSubviews() override {
        ScrollView::layoutSubviews();
        page_->showPart(bounds());
    }

protected:
    void setUp() override {
        ScrollView::setUp();
        addSubview(page_);
    }

private:
    std::shared_ptr<PageView> page_;
};

// A developer's note, on standard error: standard output carries the programs' results.
void logRefusal(const PageRefusal& refusal) {
    std::fprintf(stderr, "WebView refused a page: %s\n", refusal.reason.toUtf8().constData());
    std::fflush(stderr);
}

// The page read, its files found inside the base folder and its pictures decoded, each once.
std::expected<LoadedPage, PageRefusal> loadPage(const QString& html, const QUrl& baseURL) {
    const auto page = readPageText(html);
    if (!page) return std::unexpected(page.error());
    const auto folder = PageFolder::fromBaseURL(baseURL);
    if (!folder) return std::unexpected(folder.error());
    const auto picture = folder->locate(page->imageSource);
    if (!picture) return std::unexpected(picture.error());
    std::optional<QString> logo;
    if (page->header && page->header->logoSource) {
        const auto found = folder->locate(*page->header->logoSource);
        if (!found) return std::unexpected(found.error());
        logo = *found;
    }
    LoadedPage loaded{*page, {}, {}};
    if (*picture) loaded.picture = imaging::readShownPictureFile(**picture);
    // A logo that is the same file as the picture shares its decoded image.
    if (logo) loaded.logo = logo == *picture ? loaded.picture : imaging::readShownPictureFile(*logo);
    return loaded;
}

}  // namespace

// An observer and what ends it. A null changed marks an observation that has ended but is still in
// the list.
struct WebView::Observation {
    QString keyPath;
    std::shared_ptr<std::function<void(const QString&)>> changed;
    foundation::LifetimeBinding binding;
};

WebView::WebView() = default;
WebView::WebView(const ui::Rect& frame) : View(frame) {}
WebView::~WebView() = default;

void WebView::setUp() {
    View::setUp();
    // Made before the scroll view, which takes the page and adds it as a subview in its own setUp.
    page_ = ui::make<PageView>();
    scroll_ = ui::make<PageScrollView>(page_);
    scroll_->setFrame(bounds());
    addSubview(scroll_);
}

std::shared_ptr<ui::ScrollView> WebView::scrollView() const { return scroll_; }

void WebView::loadHTMLString(const QString& html, const QUrl& baseURL) {
    // With two calls in one turn, both steps are queued as loads 1 and 2; the first finds loads_
    // at 2 and returns without telling anyone.
    const std::uint64_t load = ++loads_;
    afterTurn([load, html, baseURL](WebView& view) { view.startLoad(load, html, baseURL); });
}

void WebView::afterTurn(std::function<void(WebView&)> step) {
    // shared_from_this needs the view to be owned by a shared pointer already, so this cannot be
    // used from a constructor.
    foundation::DispatchQueue::main().async(
        foundation::guard(std::static_pointer_cast<WebView>(shared_from_this()), std::move(step)));
}

void WebView::startLoad(std::uint64_t load, const QString& html, const QUrl& baseURL) {
    if (load != loads_) return;
    // An observer told of a change may start another load: that one carries on instead.
    setLoading(true);
    if (load == loads_) setProgress(startingProgress);
    if (load != loads_) return;
    afterTurn([load, html, baseURL](WebView& view) { view.finishLoad(load, html, baseURL); });
}

void WebView::finishLoad(std::uint64_t load, const QString& html, const QUrl& baseURL) {
    if (load != loads_) return;
    auto loaded = loadPage(html, baseURL);
    if (!loaded) logRefusal(loaded.error());
    // A refused page clears the one shown before, and the load still runs to its end below.
    showLoaded(loaded ? std::optional<LoadedPage>(std::move(*loaded)) : std::nullopt);
    setProgress(1.0);
    // An observer told of the 1.0 may have called loadHTMLString; loading then stays true for that
    // load.
    if (load == loads_) setLoading(false);
}

void WebView::showLoaded(std::optional<LoadedPage> page) {
    page_->showPage(std::move(page));
    fitPage();
    // A new page starts at its top.
    scroll_->setContentOffset(scroll_->minimumContentOffset());
    // showPart runs only from the scroll view's layout, so a pass is requested even if the frame
    // and offset came out unchanged.
    scroll_->setNeedsLayout();
}

void WebView::dropDeferredWork() { observations_.clear(); }

void WebView::layoutSubviews() {
    View::layoutSubviews();
    fitPage();
}

// Used both on layout and after a load, since the page's height depends on the width as well as on
// the page. Without a page the content is 0 high.
void WebView::fitPage() {
    scroll_->setFrame(bounds());
    const double width = bounds().width();
    const double height = page_->heightAt(width);
    scroll_->setContentSize({width, height});
    View::performWithoutAnimation([&] { page_->setFrame({0, 0, width, height}); });
}

void WebView::setLoading(bool loading) {
    // A load that replaces a running one finds the value already true, so observers are not told
    // twice.
    if (loading == loading_) return;
    loading_ = loading;
    changed(loadingKeyPath);
}

void WebView::setProgress(double progress) {
    if (progress == progress_) return;
    // Stored before observers are told, so one that asks for estimatedProgress gets the new value.
    progress_ = progress;
    changed(estimatedProgressKeyPath);
}

void WebView::observe(QStringView keyPath, const foundation::LifetimeToken& lifetime,
                      std::function<void(const QString& keyPath)> changed) {
    // Ended observations are cleared out here, when the next one is added, and not at the moment
    // their lifetime ends.
    std::erase_if(observations_, [](const auto& observation) { return !observation->changed; });
    auto observation = std::make_shared<Observation>();
    observation->keyPath = keyPath.toString();
    observation->changed = std::make_shared<std::function<void(const QString&)>>(std::move(changed));
    // Weak, because the observation owns the binding: a strong pointer in the callback could keep
    // the observation alive through itself.
    observation->binding = lifetime.bind([weak = std::weak_ptr<Observation>(observation)] {
        if (const auto ending = weak.lock()) ending->changed.reset();
    });
    observations_.push_back(std::move(observation));
}

void WebView::changed(QStringView keyPath) {
    // An observer may end its lifetime, observe anew or let go of this view while it is told.
    const auto keep = shared_from_this();
    // A copy of the list, as observe and dropDeferredWork may change the original during the loop.
    // Observers added meanwhile hear only of later changes.
    const auto observations = observations_;
    for (const auto& observation : observations) {
        if (observation->keyPath != keyPath) continue;
        // Holding the function by its own shared pointer keeps it alive while it runs, even if it
        // ends its lifetime and changed is reset.
        if (const auto call = observation->changed) (*call)(observation->keyPath);
    }
}

}  // namespace web
