#pragma once

#include "platform/foundation/lifetime.h"
#include "platform/ui/views/view.h"

#include <QString>
#include <QStringView>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {
class ScrollView;
}

namespace web {

class PageView;
struct LoadedPage;

// The values a web view reports changes of, by the names its observers use.
inline constexpr QStringView loadingKeyPath = u"loading";
inline constexpr QStringView estimatedProgressKeyPath = u"estimatedProgress";
// Observed as well, but they never change: the pages have no title, no address of their own and no history.
inline constexpr QStringView titleKeyPath = u"title";
inline constexpr QStringView urlKeyPath = u"URL";
inline constexpr QStringView canGoBackKeyPath = u"canGoBack";
inline constexpr QStringView canGoForwardKeyPath = u"canGoForward";

// A web view for the pages the player writes itself (see readPage): it shows them on its scroll view and
// refuses every other page, drawing nothing for it and logging one line. It runs no script and opens no
// network address and no file outside the base folder.
//
// Loading runs on the main queue, never inside the call: a load starts on a later turn ("loading" becomes
// true, the progress 0.1) and ends on a turn after that (the page shows, the progress becomes exactly 1.0,
// then "loading" false), so work an observer puts on the main queue at the start runs before the end.
// Each load ends once, also when its page is refused or its picture missing; a load replaced before it
// ended never ends, and "loading" stays true for the one that replaced it.
class WebView : public ui::View {
public:
    static constexpr double startingProgress = 0.1;

    WebView();
    explicit WebView(const ui::Rect& frame);
    ~WebView() override;

    // Replaces the page. The base address names the folder the page's pictures are read from.
    void loadHTMLString(const QString& html, const QUrl& baseURL);

    bool isLoading() const { return loading_; }
    double estimatedProgress() const { return progress_; }

    // The page scrolls here: content insets, momentum, its pan, edge effects. Screens may add their own
    // recognizers and set its delegate.
    std::shared_ptr<ui::ScrollView> scrollView() const;

    // Calls changed with the key path each time that value changes, until lifetime ends.
    void observe(QStringView keyPath, const foundation::LifetimeToken& lifetime,
                 std::function<void(const QString& keyPath)> changed);

    void layoutSubviews() override;

protected:
    void setUp() override;
    // The screen has ended: its observers go.
    void dropDeferredWork() override;

private:
    struct Observation;
    // Runs step on a later turn of the main queue while this view lives.
    void afterTurn(std::function<void(WebView&)> step);
    void startLoad(std::uint64_t load, const QString& html, const QUrl& baseURL);
    void finishLoad(std::uint64_t load, const QString& html, const QUrl& baseURL);
    void showLoaded(std::optional<LoadedPage> page);
    // The scroll view over the whole view, its content as large as the page at that width.
    void fitPage();
    void setLoading(bool loading);
    void setProgress(double progress);
    void changed(QStringView keyPath);

    bool loading_ = false;
    double progress_ = 0;
    std::uint64_t loads_ = 0;
    std::shared_ptr<ui::ScrollView> scroll_;
    std::shared_ptr<PageView> page_;
    std::vector<std::shared_ptr<Observation>> observations_;
};

}  // namespace web
