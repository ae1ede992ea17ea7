#include "Velkaro/app/shell_status_bar.h"

#include "Velkaro/app/status_bar_chrome.h"
#include "Velkaro/engine/scene_player.h"
#include "platform/ui/controllers/view_controller.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/window.h"

#include <algorithm>


namespace velkaro {

namespace {

// The screen that decides the bar: the root, or the last screen presented full screen over it (a
// popover or sheet leaves the bar to the screen beneath).
std::shared_ptr<ui::ViewController> topScreen(std::shared_ptr<ui::ViewController> screen) {
    while (screen && screen->presentedViewController() &&
           screen->presentedViewController()->modalPresentationStyle() == ui::ModalPresentationStyle::FullScreen)
        screen = screen->presentedViewController();
    return screen;
}

StatusBarState::Content contentFor(ui::ViewController& screen, bool darkInterface) {
    const auto chosen = screen.statusBarStyleController();
    switch (chosen ? chosen->preferredStatusBarStyle() : ui::StatusBarStyle::Default) {
    case ui::StatusBarStyle::LightContent: return StatusBarState::Content::light;
    case ui::StatusBarStyle::DarkContent: return StatusBarState::Content::dark;
    case ui::StatusBarStyle::Default: break;
    }
    return darkInterface ? StatusBarState::Content::light : StatusBarState::Content::dark;
}

}  // namespace

QString ShellStatusBar::timeText(const QTime& time, const QLocale& locale) {
    QString text = locale.toString(time, QLocale::ShortFormat);
    for (const QString& half : {locale.amText(), locale.pmText()}) {
        if (!half.isEmpty()) text.remove(half);
    }
    // Some languages set the day half off with a narrow no-break space.
    return text.remove(QChar(0x202f)).trimmed();
}

QString ShellStatusBar::timeNow() { return timeText(QTime::currentTime(), QLocale::system()); }

Appearance ShellStatusBar::lookOfSystem(int majorVersion) {
    using enum Appearance;
    if (majorVersion >= 27) return os27;
    if (majorVersion == 26) return os26;
    constexpr Appearance numbered[] = {os9, os10, os11, os12, os13, os14, os15, os16, os17, os18};
    return numbered[std::clamp(majorVersion, 9, 18) - 9];
}

ShellStatusBar::ShellStatusBar(std::shared_ptr<ui::Window> window, std::shared_ptr<ui::ViewController> root, TimeText time)
    : window_(window), root_(std::move(root)), time_(std::move(time)), phone_(std::make_shared<ScenePlayer>()),
      host_(std::make_unique<ChromeStatusBarHost>()) {
    phone_->setAppearance(lookOfSystem(ui::Device::current().systemVersion().majorVersion()));
    if (window) window->addSubview(host_->view());
    refresh();
}

ShellStatusBar::~ShellStatusBar() { host_->view()->removeFromSuperview(); }

std::shared_ptr<ui::View> ShellStatusBar::view() const { return host_->view(); }
const std::shared_ptr<ScenePlayerStatusBarView>& ShellStatusBar::bar() const { return host_->bar(); }

void ShellStatusBar::refresh() {
    const auto window = window_.lock();
    const auto screen = topScreen(root_.lock());
    const auto& bar = host_->view();
    if (window && bar->superview() == window) window->bringSubviewToFront(bar);
    const auto hiding = screen ? screen->statusBarHiddenController() : nullptr;
    bar->setHidden(!screen || (hiding && hiding->prefersStatusBarHidden()));
    if (bar->isHidden()) return;
    // A screen in the dark style shows light text by default, as the phone's does.
    const auto content = contentFor(*screen, screen->view()->traitCollection().isDark());
    const QString time = time_();
    // Called often; the bar is written only when what it shows changes.
    if (shown_ && shown_->first == content && shown_->second == time) return;
    shown_.emplace(content, time);
    StatusBarState state;
    state.disableAnimation = true;
    state.statusBarStyle = content;
    phone_->setTime(time);
    host_->update(state, *phone_);
}

}  // namespace velkaro
