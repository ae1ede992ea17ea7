#pragma once

#include "platform/ui/bars/navigation_bar.h"
#include "platform/ui/controllers/presentation_controller.h"
#include "platform/ui/controllers/view_controller.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class BarButtonItem;
class Label;
class NavigationItem;
class Toolbar;

// A controller's navigation item, made on first use and kept with the controller.
std::shared_ptr<NavigationItem> navigationItem(ViewController& controller);

// What a navigation controller's toolbar shows while the controller is on top.
using ToolbarItems = std::vector<std::shared_ptr<BarButtonItem>>;
ToolbarItems toolbarItems(const ViewController& controller);
void setToolbarItems(ViewController& controller, ToolbarItems items);

// A stack of controllers showing the top one under an optional bar. Pushes and pops slide, fade
// through a layer transition, or cut; appear and disappear callbacks go to the old and the new top,
// exactly once each, and never when the top stays the same. The bar shows the controllers'
// navigation items (titled after them unless the items have titles); its back button pops.
class NavigationController : public ViewController, public NavigationBarDelegate {
public:
    // Push slides the new screen in from the right (back again on pop), PushLeft from the left;
    // CoverDown lowers the new screen over the old, UncoverUp lifts the old one off the new, CoverUp
    // raises the new one from below over the old.
    enum class TransitionKind { Push, PushLeft, CoverDown, UncoverUp, CoverUp, Fade, None };
    static constexpr double transitionDuration = 0.35;
    static constexpr double navigationBarHeight = NavigationBar::barHeight;

    explicit NavigationController(std::shared_ptr<ViewController> root = nullptr) : root_(std::move(root)) {}

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return stack_; }
    std::shared_ptr<ViewController> topViewController() const;
    // The top one, or what it presents.
    std::shared_ptr<ViewController> visibleViewController() const;

    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated);
    void pushViewController(const std::shared_ptr<ViewController>& controller, bool animated);
    std::shared_ptr<ViewController> popViewController(bool animated);
    std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);
    std::vector<std::shared_ptr<ViewController>> popToViewController(const std::shared_ptr<ViewController>& controller,
                                                                     bool animated);

    bool isNavigationBarHidden() const { return barHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated);
    const std::shared_ptr<NavigationBar>& navigationBar();
    // The bar along the bottom, above the safe area's bottom, showing the top controller's toolbar
    // items. Hidden until a screen shows it; shown, it slides in from below when animated and adds
    // its height to the content's bottom safe area.
    bool isToolbarHidden() const { return toolbarHidden_; }
    void setToolbarHidden(bool hidden, bool animated);
    const std::shared_ptr<Toolbar>& toolbar();
    // Shows the top controller's title in the bar.
    const std::shared_ptr<Label>& titleLabel();
    // Where the top controller's view goes.
    const std::shared_ptr<View>& contentView();

    TransitionKind transitionKind() const { return kind_; }
    void setTransitionKind(TransitionKind kind) { kind_ = kind; }
    bool isInTransition() const { return coordinator_ != nullptr; }
    std::shared_ptr<TransitionCoordinator> transitionCoordinator() const { return coordinator_; }

    void loadView() override;
    StatusBarStyle preferredStatusBarStyle() const override;
    unsigned supportedInterfaceOrientations() const override;
    // The top screen, unless it leaves the style to the navigation over a shown black bar.
    std::shared_ptr<ViewController> childForStatusBarStyle() const override;
    std::shared_ptr<ViewController> childForStatusBarHidden() const override { return topViewController(); }
    std::shared_ptr<ViewController> childForHomeIndicatorAutoHidden() const override { return topViewController(); }

    // Lays out bar and content for the bar's visibility.
    void layoutContainer();

    // The back button pops the top controller; the bar follows the stack.
    bool navigationBarShouldPopItem(NavigationBar& bar, NavigationItem& item) override;

protected:
    void setUp() override;
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;

private:
    enum class Direction { Forward, Backward };
    struct Motion {
        Rect newStart;
        Rect oldEnd;
        bool newOnTop;
    };
    Motion motion(Direction direction, const Rect& bounds) const;
    void replaceStack(std::vector<std::shared_ptr<ViewController>> controllers, bool animated, Direction direction);
    void finishRunningTransition();
    Rect contentFrame() const;
    void showStackInBar(bool animated);
    friend void setToolbarItems(ViewController&, ToolbarItems);
    void showToolbarItems();

    std::vector<std::shared_ptr<ViewController>> stack_;
    std::shared_ptr<ViewController> root_;  // until setUp() puts it on the stack
    std::shared_ptr<NavigationBar> bar_;
    std::shared_ptr<Toolbar> toolbar_;
    bool toolbarHidden_ = true;
    std::shared_ptr<View> content_;
    bool barHidden_ = false;
    TransitionKind kind_ = TransitionKind::Push;
    std::shared_ptr<TransitionCoordinator> coordinator_;
    std::function<void()> finishTransition_;
};

}  // namespace ui
