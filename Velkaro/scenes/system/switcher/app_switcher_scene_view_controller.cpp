#include "Velkaro/scenes/system/switcher/app_switcher_scene_view_controller.h"

#include "Velkaro/cues/cue_asset_folder.h"
#include "Velkaro/cues/data_file_text.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/engine/screen_host.h"
#include "Velkaro/model/asset_folder_setting.h"
#include "Velkaro/model/decoded_image_cache.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/system/home/home_icon_entry.h"
#include "Velkaro/scenes/system/switcher/app_switcher_collection_view_cell.h"
#include "Velkaro/uikit/image_helpers.h"
#include "Velkaro/uikit/player_blur_style.h"
#include "platform/foundation/dispatch.h"
#include "platform/ui/controllers/shared_element_transition.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/views/window.h"

namespace velkaro {

namespace {

using Transition = ui::SharedElementTransition;

// The picture a data file names, by file name with or without its extension; none when no file matches
// or it does not load.
ui::Image pictureNamed(const AssetFolderSetting& folder, const QString& name) {
    const auto url = name.isEmpty() ? std::nullopt : folder.fileURLNamed(name);
    return pictureAt(url).value_or(ui::Image());
}

}  // namespace

QImage AppSwitcherSceneViewController::homeModeBackground(const QImage& snapshot) {
    // The blur works at one pixel a point. The snapshot is shared with the screen that shows it, so setting
    // its ratio would copy all of it: the blur reads the same pixels through a view at ratio 1 instead.
    const QImage pixels(snapshot.constBits(), snapshot.width(), snapshot.height(), snapshot.bytesPerLine(), snapshot.format());
    QImage blurred = gaussianBlurredPixels(pixels, AppSwitcherLook::homeBlurSigma);
    blurred.setDevicePixelRatio(snapshot.devicePixelRatio());
    return blurred;
}

void AppSwitcherSceneViewController::registerScreen() {
    AppSwitcherCollectionViewCell::registerNib();
    SceneScreenRegistry::registerScreen(sceneKey, [](velkaro::Appearance) { return ui::make<AppSwitcherSceneViewController>(); });
}

void AppSwitcherSceneViewController::viewDidLoad() {
    SceneScreen::viewDidLoad();
    view()->setBackgroundColor(ui::Color::clear());
    initialVC = ui::make<AppSwitcherInitialViewController>();
    listVC = ui::make<AppSwitcherListViewController>();
    finalVC = ui::make<AppSwitcherFinalViewController>();
    navi = ui::make<ui::NavigationController>(initialVC);
    addChild(navi);
    view()->addSubview(navi->view());
    navi->didMoveToParent(shared_from_this());
    navi->view()->setBackgroundColor(ui::Color::clear());
    navi->setNavigationBarHidden(true, false);
}

void AppSwitcherSceneViewController::viewDidLayoutSubviews() {
    SceneScreen::viewDidLayoutSubviews();
    navi->view()->setFrame(view()->bounds());
}

void AppSwitcherSceneViewController::play(const Step& step) {
    const auto& settings = step.settings;
    listVC = ui::make<AppSwitcherListViewController>();
    listVC->screenSize = step.metrics.screenSize;
    finalVC = ui::make<AppSwitcherFinalViewController>();
    listPushed_ = false;
    // The initial screen shows again below: what it hands on to is set once all is ready.
    if (initialVC->isViewLoaded()) initialVC->didEndAction = nullptr;
    const auto folder = settings.assetFiles.as<AssetFolderSetting>();
    const auto appData = settings.appData.as<TextFileSetting>();
    const auto dockData = settings.dockData.as<TextFileSetting>();
    if (!folder || !appData || !dockData) return;
    if (const auto home = settings.useHomeAnimation.onIfSet()) homeMode = *home;
    ui::View::performWithoutAnimation([&] { navi->setViewControllers({initialVC}, false); });
    initialVC->loadViewIfNeeded();

    apps.clear();
    // Shots and icons are shared by the lines naming one file, and bounded together as a scene's pictures are.
    const DecodedImageCache::Scope bounded;
    for (const QString& line : homeFileLines(appData.get())) {
        // A short line leaves the fields it lacks empty.
        const QStringList fields = line.split(u'\t');
        apps.push_back(std::make_shared<AppSwitcherApp>(AppSwitcherApp{fieldAt(fields, 0), fieldAt(fields, 1),
                                                                       pictureNamed(*folder, fieldAt(fields, 2)),
                                                                       pictureNamed(*folder, fieldAt(fields, 3))}));
    }

    const QImage homeImage = step.host.homeImage();
    listVC->loadViewIfNeeded();
    if (homeMode) {
        // The screen shown now, as the cards come in over it: the root's, since this screen is not yet in a window.
        const QImage current = step.host.shownPicture();
        initialVC->imageView->setImage(current.isNull() ? ui::Image() : ui::Image(current, current.devicePixelRatio()));
        listVC->backgroundImageView->setImage({});
        if (!current.isNull()) {
            // The blur takes too long for the main thread.
            const auto list = std::weak_ptr(listVC);
            foundation::DispatchQueue::global().async([current, list] {
                const QImage blurred = homeModeBackground(current);
                foundation::DispatchQueue::main().async(foundation::guard(list, [blurred](AppSwitcherListViewController& shown) {
                    shown.backgroundImageView->setImage(ui::Image(blurred, blurred.devicePixelRatio()));
                }));
            });
        }
    } else {
        initialVC->imageView->setImage(apps.empty() ? ui::Image() : apps.front()->screenshot);
        initialVC->backgroundImageView->setImage(ui::Image(homeImage));
        listVC->backgroundImageView->setImage(ui::Image(homeImage));
    }
    listVC->apps = apps;
    listVC->calibrated = [look = step.screenLook](const ui::Color& color) { return look.color(color); };

    Transition::setEnabled(*initialVC, true);
    Transition::setEnabled(*navi, true);
    navi->setTransitionKind(ui::NavigationController::TransitionKind::Fade);
    finalVC->loadViewIfNeeded();
    initialVC->backgroundImageView->setImage(ui::Image(homeImage));
    finalVC->backgroundImageView->setImage(ui::Image(homeImage));
    applyHomeWallpaper();
    listVC->useHomeMode = homeMode;

    std::vector<HomeDockLine> dock;
    for (const QString& line : homeFileLines(dockData.get())) {
        const ui::Image icon = pictureNamed(*folder, line.section(u'\t', 0, 0));
        if (icon.isNull()) dock.emplace_back(HomeDockEmptySlot{});
        else dock.emplace_back(HomeIconEntry{.image = icon});
    }
    for (const auto& dockView : {listVC->dockView, initialVC->dockView}) {
        dockView->fill(dock, step.look.dockItemSize, ui::Color(1, 0, 0));
        dockView->setupLayout(step.look.dockShape);
        applyPlayerBlurStyle(*dockView->effectView, step.look.look, step.screenLook.isDark());
    }

    initialVC->didEndAction = foundation::guard(weakSelf<AppSwitcherSceneViewController>(),
                                                [](AppSwitcherSceneViewController& screen) { screen.pushList(); });
    listVC->didEndAction = foundation::guard(
        weakSelf<AppSwitcherSceneViewController>(),
        [](AppSwitcherSceneViewController& screen, const std::shared_ptr<AppSwitcherApp>& chosen) {
            if (!chosen) {
                screen.callDidEndAction();
                return;
            }
            screen.finalVC->imageView->setImage(chosen->screenshot);
            screen.navi->pushViewController(screen.finalVC, true);
        });
    finalVC->didEndAction = foundation::guard(weakSelf<AppSwitcherSceneViewController>(), [](AppSwitcherSceneViewController& screen) {
        screen.after<AppSwitcherSceneViewController>(0, [](AppSwitcherSceneViewController& later) { later.callDidEndAction(); });
    });
    // Outside home mode the picture shrinks into the first card again.
    Transition::setIdentifier(*initialVC->imageView, homeMode ? QString() : AppSwitcherInitialViewController::imageIdentifier);
    // Set up again while it shows, the initial screen does not appear anew to hand on.
    if (initialVC->viewIfLoaded() && initialVC->view()->window()) pushList();
}

void AppSwitcherSceneViewController::pushList() {
    if (listPushed_ || !listVC->isViewLoaded()) return;
    listPushed_ = true;
    Transition::setEnabled(*listVC, true);
    auto& cards = *listVC->collectionView;
    cards.reloadData();
    // The first card stands at the right-hand end, where the carousel opens.
    listVC->view()->setFrame(view()->bounds());
    listVC->view()->layoutIfNeeded();
    if (!apps.empty()) cards.scrollToItem({0, 0}, ui::CollectionViewScrollPosition::CenteredHorizontally, false);
    after<AppSwitcherSceneViewController>(0, [list = listVC](AppSwitcherSceneViewController& screen) {
        // A later set-up has a list of its own.
        if (screen.listVC == list) screen.navi->pushViewController(list, true);
    });
}

}  // namespace velkaro
