/*
 * Shows the inbox list under a navigation controller and refills it from each step. viewDidLoad
 * embeds the navigation controller and sets up its bars; play then hands the step's look,
 * callbacks, titles and messages to the list, builds the list's view and makes it the navigation's
 * root. The list reports back through callbacks that hold the screen weakly.
 */
#include "Velkaro/scenes/media/mail/email_list_scene_view_controller.h"

#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/media/mail/email_list_table_view_cell.h"
#include "Velkaro/scenes/media/mail/mail_pictures.h"
#include "Velkaro/uikit/view_constraints.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"

namespace velkaro {

using Screen = EmailListSceneViewController;

void Screen::registerScreen() {
    registerMailPictures();
    ui::StoryboardRegistry::shared().registerNib(EmailListTableViewCell::nibName, [] { return ui::make<EmailListTableViewCell>(); });
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<Screen>(); });
}

void Screen::viewDidLoad() {
    ScenePlayerViewController::viewDidLoad();
    addChild(mainNavigationController);
    mainViewController->setTitle(EmailListSceneMainViewController::defaultTitle);
    const auto navigation = mainNavigationController->view();
    view()->addSubview(navigation);
    view()->setBackgroundColor(screenLook().color(ui::Color::whiteColor()));
    const EmailListLook layout = buildLook();
    mainNavigationController->setToolbarHidden(!layout.navigationToolbar, false);
    // A positive navigationTop leaves that many points free above the navigation view and ends it
    // at the safe area's bottom; otherwise it fills the view to its edges.
    if (layout.navigationTop > 0) {
        navigation->setTranslatesAutoresizingMaskIntoConstraints(false);
        const auto own = ui::anchors(navigation), outer = ui::anchors(view());
        ui::LayoutConstraint::activate({own.top.constraintEqualTo(outer.top, layout.navigationTop)});
        pinToSuperview(navigation, pinLeft | pinRight);
        ui::LayoutConstraint::activate({own.bottom.constraintEqualTo(ui::anchors(ui::safeAreaLayoutGuide(view())).bottom)});
    } else {
        pinEdgesToSuperview(navigation);
    }
    // Ends the containment begun by addChild, once the child's view is in place.
    mainNavigationController->didMoveToParent(self<Screen>());
    const auto bar = mainNavigationController->navigationBar();
    bar->setPrefersLargeTitles(true);
    if (layout.largeTitleParagraph) {
        ui::TextAttributes large = bar->titleTextAttributes();
        large.paragraphStyle = layout.largeTitleParagraph;
        bar->setTitleTextAttributes(large);
    }
}

void Screen::viewDidLayoutSubviews() {
    ScenePlayerViewController::viewDidLayoutSubviews();
    // The bar keeps below the status bar whenever the screen's safe area arrives, and the page below the bar.
    mainNavigationController->layoutContainer();
    // Asks without loading: loading here could build the list before play has given it a look.
    if (const auto page = mainViewController->viewIfLoaded()) {
        page->setNeedsLayout();
        page->layoutIfNeeded();
    }
}

void Screen::play(const Step& step) {
    const auto& values = step.settings;
    auto& list = *mainViewController;
    list.useLook(step.look, step.screenLook);
    // The screen owns the list, so a strong capture here would keep both alive for good.
    list.didEndAction = foundation::guard(weakSelf<Screen>(), [](Screen& screen) { screen.callDidEndAction(); });
    list.calibrateRow = foundation::guard(weakSelf<Screen>(), [](Screen& screen, ui::View& row) { screen.calibrateView(row); });
    list.dataList.clear();
    // Without a Loop setting the list keeps the useLoop of the step before.
    if (const auto loop = values.loop.onIfSet()) list.useLoop = *loop;
    list.installRightButtons(step.screenLook);
    // Unlike the inbox title, the back title starts again from the default in each step, so a cue
    // without one shows iCloud even after a cue that set Mailboxes.
    list.backButtonTitle = defaultBackTitle;
    list.installBackButton(step.screenLook);
    if (values.inboxTitle) list.setTitle(values.inboxTitle.text());
    if (values.backButtonTitle) {
        list.backButtonTitle = values.backButtonTitle.text();
        list.installBackButton(step.screenLook);
    }
    if (const auto emails = values.emails.as<TextFileSetting>()) list.dataList = readEmailList(emails->path);
    // Reloaded after the messages are replaced, also when the cue gives none, so that the rows of
    // the step before do not stay.
    list.tableView->reloadData();
    // Built before the navigation shows it, so that it is built in this step's look.
    list.loadInLook(step.screenLook);
    mainNavigationController->setViewControllers({mainViewController}, false);
    mainNavigationController->toolbar()->setBarTintColor(step.screenLook.color(ui::Color::white(0.95)));
}

}  // namespace velkaro
