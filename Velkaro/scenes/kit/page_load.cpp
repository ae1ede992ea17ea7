/*
 * Turns a page's loading and progress changes into calls: a load's end runs the waiting finish
 * once, then passes the current delay to the stands callback.
 */
#include "Velkaro/scenes/kit/page_load.h"

#include <utility>

namespace velkaro {

void PageLoad::watch(const std::shared_ptr<web::WebView>& page, std::function<void(double delay)> stands,
                     const std::shared_ptr<ui::ProgressView>& loadingLine) {
    loadingLine_ = loadingLine;
    stands_ = std::move(stands);
    // Weak, so that the callback kept for the page does not own the page.
    const std::weak_ptr<web::WebView> watched = page;
    page->observe(web::loadingKeyPath, observing_.token(),
                  foundation::guard(watched, [this](web::WebView& shown, const QString&) { loadingChanged(shown); }));
    // progressChanged uses the line without a check, so progress is observed only when one is
    // given.
    if (loadingLine) {
        page->observe(web::estimatedProgressKeyPath, observing_.token(),
                      foundation::guard(watched, [this](web::WebView& shown, const QString&) { progressChanged(shown); }));
    }
}

void PageLoad::readDelay(const SettingRead& delay) {
    if (const auto seconds = delay.numberIfSet()) delay_ = *seconds;
}

void PageLoad::loadingChanged(const web::WebView& page) {
    if (page.isLoading()) {
        if (loadingLine_) {
            loadingLine_->setHidden(false);
            // Unanimated, so a line left full by an earlier load does not run backwards.
            loadingLine_->setProgress(0, false);
            loadingLine_->setNeedsDisplay();
        }
        return;
    }
    // Emptied before the call, so a finish set from inside it is kept for the next load's end.
    if (auto finish = std::exchange(finish_, nullptr)) finish();
    if (stands_) stands_(delay_);
}

void PageLoad::progressChanged(const web::WebView& page) {
    const double progress = page.estimatedProgress();
    loadingLine_->setProgress(progress, true);
    if (progress == 1.0) loadingLine_->setHidden(true);
}

}  // namespace velkaro
