#pragma once

#include "Velkaro/cues/cue_settings.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controls/progress_view.h"
#include "platform/web/web_view.h"

#include <functional>
#include <memory>

namespace velkaro {

// The page a web or news screen waits for. The set-up that asked for it finishes once a load has ended;
// after each load's end the page stands and, the loading delay later, the root's cover picture (the
// screen as the cue before left it) may go. A loading line, when given, follows each load and hides at
// its end.
class PageLoad {
public:
    static constexpr double defaultLoadingDelay = 0.3;

    PageLoad() = default;
    PageLoad(const PageLoad&) = delete;
    PageLoad& operator=(const PageLoad&) = delete;

    // Watches the page for as long as this lives; `stands` gets the loading delay after each load's end.
    void watch(const std::shared_ptr<web::WebView>& page, std::function<void(double delay)> stands,
               const std::shared_ptr<ui::ProgressView>& loadingLine = nullptr);
    // The next load's end finishes this set-up; it replaces one still waiting, so only the newest finishes.
    void finishWith(std::function<void()> finish) { finish_ = std::move(finish); }
    // A set-up without the setting keeps the delay of the cue before.
    void readDelay(const SettingRead& delay);
    double loadingDelay() const { return delay_; }
    // A set-up still waits for its page.
    bool isWaiting() const { return finish_ != nullptr; }

private:
    void loadingChanged(const web::WebView& page);
    void progressChanged(const web::WebView& page);

    // The screen's own loading line; this lives no longer than the screen.
    std::shared_ptr<ui::ProgressView> loadingLine_;
    std::function<void(double delay)> stands_;
    std::function<void()> finish_;
    double delay_ = defaultLoadingDelay;
    // Last, so that the observations go before what they reach.
    foundation::Lifetime observing_;
};

}  // namespace velkaro
