#pragma once

#include "platform/foundation/lifetime.h"
#include "platform/ui/views/responder.h"
#include "platform/ui/values/trait_collection.h"
#include "platform/ui/views/view.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class NavigationController;
class PresentationController;
class TransitionCoordinator;
class ViewControllerTransitioningDelegate;

// One diagnostic line on stdout, flushed at once (controllers and the storyboard registry report here).
void logDiagnostic(const QString& line);

enum class StatusBarStyle { Default, LightContent, DarkContent };
enum class StatusBarAnimation { None, Fade, Slide };

// The platform's orientation values and masks.
enum class InterfaceOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 4, LandscapeRight = 3 };
enum InterfaceOrientationMask : unsigned {
    InterfaceOrientationMaskPortrait = 1u << 1,
    InterfaceOrientationMaskPortraitUpsideDown = 1u << 2,
    InterfaceOrientationMaskLandscapeRight = 1u << 3,
    InterfaceOrientationMaskLandscapeLeft = 1u << 4,
    InterfaceOrientationMaskLandscape = InterfaceOrientationMaskLandscapeLeft | InterfaceOrientationMaskLandscapeRight,
    InterfaceOrientationMaskAll = InterfaceOrientationMaskPortrait | InterfaceOrientationMaskPortraitUpsideDown |
                                  InterfaceOrientationMaskLandscape,
    InterfaceOrientationMaskAllButUpsideDown = InterfaceOrientationMaskPortrait | InterfaceOrientationMaskLandscape,
};

enum class ModalPresentationStyle { FullScreen, OverFullScreen, Custom };
enum class ModalTransitionStyle { CoverVertical, CrossDissolve };

// Owns a view made on first use and tells it through its life: load, appear and disappear (each
// exactly once per transition), layout, children, presentation and the preferences the chrome reads.
class ViewController : public Buildable, public Responder, public std::enable_shared_from_this<ViewController> {
public:
    using Completion = std::function<void()>;
    enum class Preference { StatusBarAppearance, HomeIndicatorAutoHidden, SupportedInterfaceOrientations };

    static constexpr double modalAnimationDuration = 0.5;

    ViewController();
    ~ViewController() override;
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // Loads the view on first use: loadView(), then viewDidLoad().
    const std::shared_ptr<View>& view();
    std::shared_ptr<View> viewIfLoaded() const { return view_; }
    bool isViewLoaded() const { return view_ != nullptr; }
    void setView(std::shared_ptr<View> view);
    void loadViewIfNeeded() { view(); }

    const QString& title() const { return title_; }
    virtual void setTitle(const QString& title) { title_ = title; }
    // The size a container or presentation controller should give the view; zero = no preference.
    Size preferredContentSize() const { return preferredContentSize_; }
    void setPreferredContentSize(Size size) { preferredContentSize_ = size; }

    // Everything scheduled for this screen binds to its lifetime: timers, delayed calls, display links,
    // control actions, notification observers. The lifetime ends when the controller is dismissed,
    // popped or removed from its parent, when its owner calls endLifetime(), and at the latest when
    // the controller goes away. Then all of it is cancelled, the children and the presented
    // controller end too, and the view tree drops its actions and animations
    // (View::dropDeferredWorkInTree), so no closure outlives the screen, even one that captures it.
    // Shown again, a controller starts a new lifetime; its controls stay without their old actions,
    // unless its owner ends its lifetime itself (setLifetimeEndedByOwner).
    foundation::LifetimeToken lifetime() const { return lifetime_->token(); }
    void endLifetime();
    // A controller its owner keeps to show again (a cached screen) keeps its lifetime when it is
    // popped, dismissed or removed from its parent, so it comes back with its actions and work;
    // the owner ends it with endLifetime() once it will not show it again.
    void setLifetimeEndedByOwner(bool endedByOwner) { lifetimeEndedByOwner_ = endedByOwner; }
    bool isLifetimeEndedByOwner() const { return lifetimeEndedByOwner_; }

    // Values other code hangs on a controller it does not own (held strongly).
    void setAssociatedObject(const QString& key, std::shared_ptr<void> value);
    std::shared_ptr<void> associatedObject(const QString& key) const { return associations_.value(key); }

    // Hooks.
    // The default makes a plain view of the device's screen size that reports layout passes back.
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) {}
    virtual void viewDidAppear(bool animated) {}
    virtual void viewWillDisappear(bool animated) {}
    virtual void viewDidDisappear(bool animated) {}
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    // Before the view takes a new size; the default passes it on to the children.
    virtual void viewWillTransitionToSize(Size size, TransitionCoordinator& coordinator);
    virtual void willMoveToParent(const std::shared_ptr<ViewController>& parent) {}
    virtual void didMoveToParent(const std::shared_ptr<ViewController>& parent) {}

    // Appearance, driven by containers and presentation; repeated calls in the same direction are ignored.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    bool isAppeared() const { return appearance_ == Appearance::Appeared; }
    // Resizes the view (animated over the coordinator's duration), telling this controller and its
    // children first.
    void transitionToSize(Size size, bool animated);
    static constexpr double sizeTransitionDuration = 0.3;
    // Puts the view into container at its bounds and runs the appear callbacks.
    void showAsRoot(const std::shared_ptr<View>& container);

    // Containment. addChild calls willMoveToParent; the caller adds the child's view and then calls
    // didMoveToParent. removeFromParent calls didMoveToParent(null) after the caller's willMoveToParent(null).
    void addChild(const std::shared_ptr<ViewController>& child);
    void removeFromParent();
    std::shared_ptr<ViewController> parent() const { return parent_.lock(); }
    const std::vector<std::shared_ptr<ViewController>>& children() const { return children_; }
    std::shared_ptr<NavigationController> navigationController() const;

    // Preferences.
    virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::Default; }
    virtual bool prefersStatusBarHidden() const { return false; }
    virtual StatusBarAnimation preferredStatusBarUpdateAnimation() const { return StatusBarAnimation::Fade; }
    virtual bool prefersHomeIndicatorAutoHidden() const { return false; }
    virtual unsigned supportedInterfaceOrientations() const { return InterfaceOrientationMaskAllButUpsideDown; }
    virtual bool shouldAutorotate() const { return true; }
    virtual InterfaceOrientation preferredInterfaceOrientationForPresentation() const { return InterfaceOrientation::Portrait; }
    // A container may let a child decide.
    virtual std::shared_ptr<ViewController> childForStatusBarStyle() const { return nullptr; }
    virtual std::shared_ptr<ViewController> childForStatusBarHidden() const { return nullptr; }
    virtual std::shared_ptr<ViewController> childForHomeIndicatorAutoHidden() const { return nullptr; }
    // Follows the child links (and presented full-screen controllers) to the controller whose answer counts.
    std::shared_ptr<ViewController> statusBarStyleController();
    std::shared_ptr<ViewController> statusBarHiddenController();
    std::shared_ptr<ViewController> homeIndicatorController();
    void setNeedsStatusBarAppearanceUpdate();
    void setNeedsUpdateOfHomeIndicatorAutoHidden();
    void setNeedsUpdateOfSupportedInterfaceOrientations();
    // Whoever draws the chrome listens here (one listener for the process; null removes it).
    static void setPreferenceUpdateHandler(std::function<void(ViewController&, Preference)> handler);

    UserInterfaceStyle overrideUserInterfaceStyle() const { return overrideStyle_; }
    void setOverrideUserInterfaceStyle(UserInterfaceStyle style);

    // Modal presentation.
    ModalPresentationStyle modalPresentationStyle() const { return presentationStyle_; }
    void setModalPresentationStyle(ModalPresentationStyle style) { presentationStyle_ = style; }
    ModalTransitionStyle modalTransitionStyle() const { return transitionStyle_; }
    void setModalTransitionStyle(ModalTransitionStyle style) { transitionStyle_ = style; }
    std::shared_ptr<ViewControllerTransitioningDelegate> transitioningDelegate() const { return transitioningDelegate_.lock(); }
    void setTransitioningDelegate(std::weak_ptr<ViewControllerTransitioningDelegate> delegate) {
        transitioningDelegate_ = std::move(delegate);
    }
    // The completion runs once the presented view is in place (at once when not animated).
    void present(const std::shared_ptr<ViewController>& controller, bool animated, Completion completion = {});
    // On the presenter or the presented one; the completion runs once the dismissal is over.
    void dismiss(bool animated, Completion completion = {});
    std::shared_ptr<ViewController> presentedViewController() const { return presented_; }
    std::shared_ptr<ViewController> presentingViewController() const { return presenting_.lock(); }
    std::shared_ptr<PresentationController> presentationController() const { return presentation_; }
    bool isBeingPresented() const { return beingPresented_; }
    bool isBeingDismissed() const { return beingDismissed_; }

    // Responder.
    std::shared_ptr<Responder> nextResponder() const override;

protected:
    std::shared_ptr<Responder> sharedResponder() override { return shared_from_this(); }
    // A plain view that reports its layout passes to this controller; loadView overrides start from it.
    std::shared_ptr<View> makeControllerView(const Rect& frame);
    // Appearing or appeared: the state in which children that join should appear as well.
    bool isOnScreen() const { return appearance_ == Appearance::Appearing || appearance_ == Appearance::Appeared; }
    // The children that appear and disappear with this controller; containers narrow it.
    virtual std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const { return children_; }

private:
    friend class PresentationController;
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };
    void notifyPreference(Preference preference);
    void finishPresentation(const std::shared_ptr<ViewController>& controller, const Completion& completion);
    void finishDismissal(const Completion& completion);

    std::unique_ptr<foundation::Lifetime> lifetime_ = std::make_unique<foundation::Lifetime>();
    std::shared_ptr<View> view_;
    QString title_;
    Size preferredContentSize_;
    QHash<QString, std::shared_ptr<void>> associations_;
    std::weak_ptr<ViewController> parent_;
    std::vector<std::shared_ptr<ViewController>> children_;
    Appearance appearance_ = Appearance::Disappeared;
    bool appearanceAnimated_ = false;
    UserInterfaceStyle overrideStyle_ = UserInterfaceStyle::Unspecified;
    ModalPresentationStyle presentationStyle_ = ModalPresentationStyle::FullScreen;
    ModalTransitionStyle transitionStyle_ = ModalTransitionStyle::CoverVertical;
    std::weak_ptr<ViewControllerTransitioningDelegate> transitioningDelegate_;
    std::shared_ptr<ViewController> presented_;
    std::weak_ptr<ViewController> presenting_;
    std::shared_ptr<PresentationController> presentation_;
    bool beingPresented_ = false;
    bool beingDismissed_ = false;
    bool lifetimeEndedByOwner_ = false;
};

}  // namespace ui
