/*
 * Lays the input bar, the app strip and the keyboard out in one full-screen area and moves them
 * together as the keyboard shows, hides or follows a finger. buildInterface has to run first: it
 * places the views, activates the constraints and takes the starting position without animation.
 * From then on a move of the bar comes down to changed or swapped constraints followed by
 * frameReport, which lays the content out, places the chevron and the microphone hint, and gives
 * the delegate the bar's frame. The bar and the keyboard outlive the controller, so building
 * resets the bar and the destructor lets go of both.
 */
#include "Velkaro/scenes/messages/input/messages_keyboard_controller.h"

#include "Velkaro/model/language.h"
#include "Velkaro/scenes/kit/typing_keyboard_configuration.h"
#include "Velkaro/scenes/messages/input/messages_input_look.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/weak_pointer.h"
#include "platform/ui/controls/text_field.h"
#include "platform/ui/gestures/pan_gesture_recognizer.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/make.h"
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_guide.h"
#include "platform/ui/views/window.h"

#include <algorithm>

namespace velkaro {

namespace {

// The app strip yields its 44 to the safe area's bottom while the keyboard is out.
constexpr float appStripSizePriority = 300;
constexpr float appStripSafeBottomPriority = 900;
constexpr double micHoverGap = 4;
constexpr double expandButtonLift = 4;
constexpr double emojiSearchFieldDarkWhite = 68 / 255.0;
constexpr double emojiSearchBarWhite = 237 / 255.0;
const ui::Point emojiSearchTextAdjustment{4, 0};
constexpr double plainGrey = 0.5;

}  // namespace

// Only creates the views. Nothing joins the context view before buildInterface, which also needs
// the keyboard and the input bar to be set by then.
MessageskeyboardController::MessageskeyboardController(const std::shared_ptr<ui::View>& contextView,
                                                       const std::shared_ptr<ui::PanGestureRecognizer>& panGestureRecognizer,
                                                       const std::shared_ptr<KvtMessagesKeyboardControllerDelegate>& delegate)
    : KvtMessagesKeyboardController(nullptr, contextView, panGestureRecognizer, delegate),
      areaView_(ui::make<MessagesKeyboardAreaView>()),
      textFieldStackView_(ui::make<ui::StackView>()),
      textFieldView_(ui::make<ui::View>()),
      textFieldBackgroundView_(ui::make<ui::View>()),
      expandButton_(ui::make<ui::Button>(ui::ButtonType::Custom)),
      micHoverView_(ui::make<ui::ImageView>()),
      pan_(panGestureRecognizer) {}

// Undoes what would otherwise outlast the controller. The constraints go before the layout guide
// they refer to, and restingBottom_ is switched off by itself because it is never part of
// constraints_. Removing the recorder also brings the hidden bar back for its next user.
MessageskeyboardController::~MessageskeyboardController() {
    if (panAction_) foundation::ifLive(pan_, [&](ui::PanGestureRecognizer& pan) { pan.removeAction(panAction_); });
    removeRecorderPanel();
    ui::LayoutConstraint::deactivate(constraints_);
    if (restingBottom_) restingBottom_->setActive(false);
    if (keyboardArea_) ui::removeLayoutGuide(areaView_, keyboardArea_);
    // The keyboard and the bar are the screen's; the next set-up's controller takes them into its own area.
    if (keyboardViewController) {
        keyboardViewController->didChangeMode = nullptr;
        keyboardViewController->emojiModeCallback = nullptr;
        keyboardViewController->didUpdateKeyboardFrame = nullptr;
    }
    // The sheet was inserted into the keyboard's own view, which lives on, so it would stay behind
    // there if only areaView_ were removed.
    if (keyboardPanel_) keyboardPanel_->removeFromSuperview();
    if (searchView_) searchView_->removeFromSuperview();
    areaView_->removeFromSuperview();
}

// --- building ---

void MessageskeyboardController::buildInterface(const ScreenLook& look, bool keyboardShown) {
    // setShowAppBar, emojiModeDidChange and the two sub icon methods return at once while look_ is
    // empty, so calling them before this point changes nothing.
    look_.emplace(look);
    const auto root = content();
    if (!root || !keyboardViewController || !messageInputView_) return;
    areaView_->setFrame(root->bounds());
    areaView_->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    root->addSubview(areaView_);
    // The keyboard's area comes before the bar: buildBar rests its column on the strip, brings the
    // keyboard and its picture to the front, and activates the constraints that both steps have
    // gathered.
    buildKeyboardArea();
    buildBar();
    foundation::ifLive(pan_, [&](ui::PanGestureRecognizer& pan) {
        panAction_ = pan.addTarget(std::static_pointer_cast<MessageskeyboardController>(shared_from_this()),
                                   &MessageskeyboardController::handlePanGesture);
    });
    keyboardViewController->didChangeMode = guarded([](MessageskeyboardController& controller) { controller.keyboardModeDidChange(); });
    keyboardViewController->emojiModeCallback = guarded([](MessageskeyboardController& controller, bool on) { controller.emojiModeDidChange(on); });
    // After the keyboard's own layout pass, not inside it.
    keyboardViewController->didUpdateKeyboardFrame = guarded([](MessageskeyboardController& controller) {
        foundation::DispatchQueue::main().async(controller.guarded([](MessageskeyboardController& later) { later.notifyFrameChange(); }));
    });
    // The height has to be right before the first layout, since hideLayout pushes the keyboard
    // down by exactly keyboardHeight().
    updateKeyboardHeight();
    // Straight into the place the keyboard had: a pass through the other one would move the list under it.
    isVisible_ = keyboardShown;
    keyboardShown ? showLayout() : hideLayout();
}

void MessageskeyboardController::buildKeyboardArea() {
    const auto& root = areaView_;
    const auto& keyboard = keyboardViewController->view();
    root->addSubview(keyboard);
    keyboard->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The keyboard's place, which the strip and the bar rest on; the keyboard itself leaves it only to
    // uncover the photo panel.
    keyboardArea_ = std::make_shared<ui::LayoutGuide>();
    ui::addLayoutGuide(root, keyboardArea_);
    const auto edges = ui::anchors(root), area = ui::anchors(keyboardArea_), keys = ui::anchors(keyboard), safe = ui::anchors(ui::safeAreaLayoutGuide(root));
    // The constant is how far the keyboard's area stands below the screen's edge: 0 shows the
    // keyboard, its full height hides it, and a drag sets the values between. The strip and the
    // bar hang from this area and follow.
    keyboardBottomSpace_ = area.bottom.constraintEqualTo(edges.bottom);
    keyboardHeight_ = area.height.constraintEqualToConstant(typingKeyboardHeight(*keyboardViewController));
    // At 0 the keys cover their area. moveKeyboardOffPanel sets the keyboard's height here, which
    // slides the keys alone down while the strip and the bar stay.
    keyboardOffPanel_ = keys.top.constraintEqualTo(area.top);
    constraints_.insert(constraints_.end(), {area.left.constraintEqualTo(edges.left), area.right.constraintEqualTo(edges.right), keyboardBottomSpace_,
                                             keyboardHeight_, keys.left.constraintEqualTo(area.left), keys.right.constraintEqualTo(area.right),
                                             keys.height.constraintEqualTo(area.height), keyboardOffPanel_});

    const auto& strip = appStrip_.view();
    root->addSubview(strip);
    strip->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto row = ui::anchors(strip);
    // Off until the set-up switches it on.
    appStripSize_ = row.height.constraintEqualToConstant(0);
    appStripSize_->setPriority(appStripSizePriority);
    // This keeps the bar off the bottom inset. Take a screen 844 high with an inset of 34, the
    // keyboard hidden and the strip off: the strip's bottom is at 844, but its top may be no lower
    // than 810, so it stretches to 34 against its weaker height of 0, and the bar rests at 810.
    // With the keyboard out the limit is met anyway and the strip's own height holds.
    appStripSafeBottom_ = row.top.constraintLessThanOrEqualTo(safe.bottom);
    appStripSafeBottom_->setPriority(appStripSafeBottomPriority);
    constraints_.insert(constraints_.end(), {appStripSize_, appStripSafeBottom_, row.left.constraintEqualTo(edges.left),
                                             row.right.constraintEqualTo(edges.right), row.bottom.constraintEqualTo(area.top)});

    const ScreenLook shown = *look_;
    keyboardPicture_ = std::make_unique<MessagesKeyboardPicture>(MessagesInputLook::forLook(shown.look()).keyboardPicture,
                                                                 [shown](const QString& name) { return shown.picture(shown.rawPicture(name)); });
    const auto& picture = keyboardPicture_->imageView();
    root->addSubview(picture);
    picture->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto over = ui::anchors(picture);
    // Tied to the keys rather than to their area, so that the picture goes along when the keys
    // slide off the photo panel.
    constraints_.insert(constraints_.end(), {over.left.constraintEqualTo(keys.left), over.right.constraintEqualTo(keys.right),
                                             over.top.constraintEqualTo(keys.top), over.bottom.constraintEqualTo(keys.bottom)});
    keyboard->setHidden(keyboardPicture_->isShown() || covered_);

    keyboardPanel_ = MessagesKeyboardPanel::make(MessagesInputLook::keyboardPanel(shown.look()), shown);
    if (keyboardPanel_) {
        // Index 0 puts the sheet behind the keyboard's other subviews.
        keyboard->insertSubview(keyboardPanel_, 0);
        keyboardPanel_->setFrame(keyboard->bounds());
        keyboardPanel_->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    }
}

void MessageskeyboardController::buildBar() {
    const auto& root = areaView_;
    const ScreenLook& shown = *look_;
    const auto& bar = messageInputView_;
    // A column over the app strip: the row holding the bar, its background reaching past the bar's top
    // and bottom.
    textFieldStackView_->setAxis(ui::LayoutAxis::Vertical);
    textFieldStackView_->addArrangedSubview(textFieldView_);
    textFieldStackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(textFieldStackView_);
    textFieldView_->addSubview(textFieldBackgroundView_);
    textFieldBackgroundView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    textFieldBackgroundView_->setUserInteractionEnabled(false);
    textFieldView_->addSubview(bar);
    // The bar is the screen's from step to step: nothing of the last controller's folding, margins or
    // recorder stays.
    bar->setHidden(false);
    barStyle_ = MessagesInputBarStyle::forLook(shown.look());
    inputBar_->setGeometry(barStyle_.geometry);
    inputBar_->setSideMargin(std::nullopt);
    inputBar_->setSubIconMargin(std::nullopt);
    inputBar_->setSubIconShift(0);
    inputBar_->setSubIconPicture({});
    inputBar_->subIcon()->setHidden(false);
    bar->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto edges = ui::anchors(root), column = ui::anchors(textFieldStackView_), rowEdges = ui::anchors(textFieldView_),
               ground = ui::anchors(textFieldBackgroundView_), input = ui::anchors(bar), strip = ui::anchors(appStrip_.view());
    // One of two rivals for the column's bottom: updateRestingConstraint trades it for
    // restingBottom_ on looks whose bar rests above the screen's edge.
    inputBottom_ = column.bottom.constraintEqualTo(strip.top);
    // The background is also pinned to the row's edges, so these two constants set the row's
    // height: the bar's own plus 4 above and 4 below. setRowReach changes them later.
    rowTop_ = ground.top.constraintEqualTo(input.top, -MessagesInputBar::rowMargin);
    rowBottom_ = ground.bottom.constraintEqualTo(input.bottom, MessagesInputBar::rowMargin);
    constraints_.insert(constraints_.end(),
                        {column.left.constraintEqualTo(edges.left), column.right.constraintEqualTo(edges.right), inputBottom_,
                         ground.left.constraintEqualTo(rowEdges.left), ground.right.constraintEqualTo(rowEdges.right),
                         ground.top.constraintEqualTo(rowEdges.top), ground.bottom.constraintEqualTo(rowEdges.bottom),
                         input.left.constraintEqualTo(rowEdges.left), input.right.constraintEqualTo(rowEdges.right),
                         input.height.constraintEqualToConstant(inputBar_->height()), rowTop_, rowBottom_});
    // Everything gathered in both build steps goes live here, once the keyboard, the strip and the
    // bar all stand under areaView_.
    ui::LayoutConstraint::activate(constraints_);

    ui::Image chevron = shown.optionalPicture(MessagesInputLook::expandPictureName(shown.look(), shown.isDark()));
    if (chevron.isNull()) {
        // Drawn from the symbol where the look's own chevron is not in the assets.
        ui::SymbolConfiguration small;
        small.pointSize = MessagesInputLook::expandButtonHeight * 0.6;
        chevron = ui::Symbol::image(QStringLiteral("chevron.right"), small).withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate);
    }
    expandButton_->setImage(shown.picture(chevron), ui::ControlStateNormal);
    expandButton_->setTintColor(shown.color(ui::Color{0.56, 0.56, 0.58, 1}));
    expandButton_->setHidden(true);
    expandButton_->addAction(lifetime_.token(), guarded([](MessageskeyboardController& controller, ui::Control&) { controller.expandSubIcons(); }),
                             ui::ControlEventTouchUpInside);
    root->addSubview(expandButton_);
    // The order gives the stacking: the keyboard over the column and the chevron, its picture over
    // the keyboard, and the microphone hint, added last, over both.
    root->bringSubviewToFront(keyboardViewController->view());
    root->bringSubviewToFront(keyboardPicture_->imageView());
    micHoverView_->setImage(shown.picture(shown.rawPicture(QStringLiteral("keyboard_mic_hover_os17"))));
    micHoverView_->setHidden(true);
    micHoverView_->setUserInteractionEnabled(false);
    root->addSubview(micHoverView_);
}

void MessageskeyboardController::setRowReach(double above, double below) {
    // The top constant is negative because it counts downwards from the bar's top: a reach of 10
    // above is stored as -10. Values already in place return early and spare the delegate a
    // report; before buildBar the call does nothing.
    if (!rowTop_ || !rowBottom_ || (rowTop_->constant() == -above && rowBottom_->constant() == below)) return;
    rowTop_->setConstant(-above);
    rowBottom_->setConstant(below);
    frameReport();
}

// --- the app strip and the keyboard's height ---

void MessageskeyboardController::setShowAppBar(bool on) {
    if (!look_) return;
    const ScreenLook& shown = *look_;
    const ui::Color ground = shown.isDark() ? ui::Color::white(43 / 255.0) : ui::Color(213 / 255.0, 214 / 255.0, 221 / 255.0);
    const ui::Image picture = shown.rawPicture(MessagesInputLook::appStripPictureName(shown.look(), shown.language().assetSuffix()));
    appStrip_.apply(on, shown.picture(picture), shown.color(ground));
    applyAppBar();
}

void MessageskeyboardController::applyAppBar() {
    const bool on = appStrip_.isOn();
    // With the strip on, its top must stay at least its own height above the safe area's bottom,
    // so the whole strip is clear of the inset while the keyboard is hidden.
    if (appStripSafeBottom_) appStripSafeBottom_->setConstant(on ? -MessagesAppStrip::height : 0);
    if (appStripSize_) appStripSize_->setConstant(on ? MessagesAppStrip::height : 0);
    // The bar may rest above the screen's edge only while the strip is off, so that choice is made
    // again before the new frame is reported.
    updateRestingConstraint(!isVisible_);
    frameReport();
}

void MessageskeyboardController::showPanelOpenPictures(bool open) {
    if (!look_ || !inputBar_) return;
    const ScreenLook& shown = *look_;
    const Appearance look = shown.look();
    const QString closedName = MessagesInputLook::appStripPictureName(look, shown.language().assetSuffix());
    // A look whose "_on" pictures are not drawn keeps its closed ones.
    const auto orClosed = [&shown](const QString& name, const QString& closed) {
        const ui::Image on = shown.optionalPicture(name);
        return shown.picture(on.isNull() ? shown.rawPicture(closed) : on);
    };
    const QString stripName = open ? MessagesInputLook::appStripOnPictureName(look, shown.language().assetSuffix(), shown.isDark()) : closedName;
    appStrip_.setPicture(orClosed(stripName, closedName));
    const bool onIcon = open && MessagesInputLook::forLook(look).panelOnSubIcon;
    // An empty image gives the bar its look's own icon back, so closing the panel needs no memory
    // of what was shown before.
    inputBar_->setSubIconPicture(onIcon ? orClosed(MessagesInputLook::subIconOnPictureName, MessagesInputLook::subIconPictureName) : ui::Image());
}

void MessageskeyboardController::keyboardModeDidChange() {
    if (keyboardPicture_) keyboardPicture_->keyboardModeDidChange(*keyboardViewController, contentWidth());
    updateKeyboardHeight();
    notifyFrameChange();
}

void MessageskeyboardController::emojiModeDidChange(bool on) {
    if (!look_ || !keyboardViewController) return;
    const ScreenLook& shown = *look_;
    // Three cases follow. Looks without a search bar clear the backgrounds so that the sheet shows
    // through; the others get a search bar on the first switch to emoji and lose it on the switch
    // back. A repeated "on" finds searchView_ set and keeps the bar it has.
    emojiMode_ = on;
    const auto& keys = keyboardViewController->view();
    const auto& strip = appStrip_.view();
    if (on && !MessagesInputLook::forLook(shown.look()).emojiSearchBar) {
        // The emoji page lies on the look's sheet.
        if (keyboardViewController->emojiView) keyboardViewController->emojiView->setBackgroundColor(ui::Color::clear());
        keys->setBackgroundColor(ui::Color::clear());
    } else if (on && !searchView_) {
        searchView_ = ui::make<ui::SearchBar>();
        searchView_->setUserInteractionEnabled(false);
        searchView_->setSearchBarStyle(ui::SearchBarStyle::Minimal);
        searchView_->setSearchTextPositionAdjustment(emojiSearchTextAdjustment);
        const auto& field = searchView_->searchTextField();
        searchView_->setPlaceholder(shown.language().text(Language::Text::searchEmoji));
        const ui::Color grey = shown.color(ui::Color::white(plainGrey));
        field->placeholderLabel()->setTextColor(grey);
        if (shown.isDark()) {
            field->setBackgroundColor(shown.color(ui::Color::white(emojiSearchFieldDarkWhite)));
            if (const auto& magnifier = field->leftView()) magnifier->setTintColor(grey);
        } else {
            field->setBackgroundColor(shown.color(ui::Color::whiteColor()));
            searchView_->setBarTintColor(keys->backgroundColor());
        }
        // Placed inside the strip, so it moves with the strip and needs no constraints to the
        // keyboard.
        strip->addSubview(searchView_);
        searchView_->setTranslatesAutoresizingMaskIntoConstraints(false);
        const auto bar = ui::anchors(searchView_), edges = ui::anchors(strip), safe = ui::anchors(ui::safeAreaLayoutGuide(strip));
        ui::LayoutConstraint::activate({bar.left.constraintEqualTo(safe.left), bar.right.constraintEqualTo(safe.right),
                                        bar.top.constraintEqualTo(edges.top), bar.bottom.constraintEqualTo(edges.bottom)});
        searchView_->setBackgroundColor(shown.color(ui::Color::white(emojiSearchBarWhite)));
    } else if (!on && searchView_) {
        searchView_->removeFromSuperview();
        searchView_.reset();
    }
    if (appStrip_.isOn()) {
        // The strip takes the keyboard's colour whichever way the mode went. Its app picture hides
        // while the emoji page is up, where the search bar may take its room.
        strip->setBackgroundColor(keys->backgroundColor());
        appStrip_.imageView()->setHidden(on);
    }
}

void MessageskeyboardController::updateKeyboardHeight() {
    if (!keyboardViewController) return;
    // The picture is updated first, so that whatever it changes on the keyboard is already in the
    // height measured next.
    if (keyboardPicture_) keyboardPicture_->updateKeyboardHeight(*keyboardViewController, contentWidth());
    const double height = typingKeyboardHeight(*keyboardViewController);
    if (!keyboardHeight_ || keyboardHeight_->constant() == height) return;
    // A hidden keyboard stays wholly below the edge at its new height; a dragged one where the finger holds it.
    if (keyboardBottomSpace_ && keyboardBottomSpace_->constant() == keyboardHeight_->constant() && keyboardBottomSpace_->constant() != 0)
        keyboardBottomSpace_->setConstant(height);
    // Written only after the comparison above, which needs the old height. A keyboard of 291
    // hidden at 291 gets 335 in both constants when its height becomes 335; a fully shown one
    // keeps its bottom space of 0 and just grows upwards.
    keyboardHeight_->setConstant(height);
    // Keys that have left the panel must stay a full height down. With the old, smaller offset a
    // band of them would show over the panel's bottom.
    if (movedOffPanel_ && keyboardOffPanel_) keyboardOffPanel_->setConstant(height);
}

std::optional<double> MessageskeyboardController::contentWidth() const {
    const auto root = content();
    return root ? std::optional(root->frame().size.width) : std::nullopt;
}

double MessageskeyboardController::keyboardHeight() const {
    // The constant is preferred to the view's frame, which follows only at the next layout pass.
    // The frame serves before the build, and without a keyboard the height is 0.
    if (keyboardHeight_) return keyboardHeight_->constant();
    return keyboardViewController ? keyboardViewController->view()->frame().size.height : 0;
}

void MessageskeyboardController::setKeyboardCovered(bool covered) {
    // Remembered by itself so that buildKeyboardArea can honour a cover asked for before the
    // keyboard was placed. Uncovering still leaves the keys hidden where their picture stands in
    // for them.
    covered_ = covered;
    if (keyboardViewController) keyboardViewController->view()->setHidden(covered_ || (keyboardPicture_ && keyboardPicture_->isShown()));
}

void MessageskeyboardController::moveKeyboardOffPanel(bool off, double duration, Completion completion) {
    // A call that has nothing to move still runs its completion, at once, so a caller can rely on
    // it to go on.
    if (!keyboardOffPanel_ || movedOffPanel_ == off) {
        if (completion) completion();
        return;
    }
    // Set before the animation starts, so that a repeated call is recognised and a change of
    // height during the slide keeps the keys off the panel.
    movedOffPanel_ = off;
    keyboardOffPanel_->setConstant(off ? keyboardHeight() : 0);
    const auto move = guarded([](MessageskeyboardController& controller) { controller.layoutContent(); });
    if (duration <= 0) {
        move();
        if (completion) completion();
        return;
    }
    // The completion runs whether or not the animation reached its end, as its flag is ignored.
    ui::View::animate(duration, move, [completion = std::move(completion)](bool) {
        if (completion) completion();
    });
}

// --- showing and hiding ---

void MessageskeyboardController::layoutContent() {
    const auto root = content();
    if (!root) return;
    // The first pass settles what is pending; the marks then force a second one, which would
    // otherwise have nothing to do. Called inside an animation block, these passes are what make
    // changed constants move smoothly instead of jumping at a later layout.
    root->layoutIfNeeded();
    root->setNeedsUpdateConstraints();
    root->setNeedsLayout();
    root->layoutIfNeeded();
}

void MessageskeyboardController::frameReport() {
    const auto root = content();
    if (!root || !messageInputView_) return;
    // The order counts: placeOverlays and barFrame read frames that are only right after the
    // layout, and the delegate hears last, once everything stands in place.
    layoutContent();
    placeOverlays();
    if (const auto listener = delegate()) listener->keyboardDidChangeFrame(*this, barFrame());
}

ui::Rect MessageskeyboardController::barFrame() const {
    // Empty until buildBar has put the background into its row. Afterwards a row from 500 to 548
    // gives just that, while a recorder of 120 on the same bottom stretches the answer to 428 to
    // 548.
    const auto row = textFieldBackgroundView_->superview();
    if (!row) return {};
    const ui::Rect ground = row->convertRect(textFieldBackgroundView_->frame(), areaView_.get());
    // The recorder stands taller than the row it replaces: the list keeps clear of it too.
    return recorderPanel_ ? ground.united(recorderPanel_->frame()) : ground;
}

void MessageskeyboardController::notifyFrameChange() {
    updateKeyboardHeight();
    frameReport();
}

void MessageskeyboardController::placeOverlays() {
    const auto root = content();
    if (!root || !inputBar_) return;
    appStrip_.layOutPicture();
    const auto icon = inputBar_->subIcon();
    const ui::Rect bar = barFrame();
    if (icon && icon->superview()) {
        // The chevron shares the icon's right edge. An icon 84 wide, folded away to -47, ends at
        // 37, so the chevron spans 11 to 37 and stays on the screen.
        const ui::Rect iconFrame = icon->superview()->convertRect(icon->frame(), areaView_.get());
        const double bottom = bar.maxY() - MessagesInputBar::rowMargin - inputBar_->fieldBottomInset() - expandButtonLift;
        expandButton_->setFrame({iconFrame.maxX() - MessagesInputLook::expandButtonWidth, bottom - MessagesInputLook::expandButtonHeight,
                                 MessagesInputLook::expandButtonWidth, MessagesInputLook::expandButtonHeight});
    }
    const auto& caret = inputBar_->caret();
    const ui::Size hint = micHoverView_->image().size();
    if (caret && caret->superview()) {
        // The caret lies deeper in the bar's views, so its frame is brought into the area's
        // coordinates before the hint is centred over it.
        const ui::Rect at = caret->superview()->convertRect(caret->frame(), areaView_.get());
        micHoverView_->setFrame({at.midX() - hint.width / 2, at.minY() - micHoverGap - hint.height, hint.width, hint.height});
    }
}

void MessageskeyboardController::showLayout() {
    // Either the bar's sides move, on an os27 phone, or the sub icon alone. Both come before
    // frameReport, so one layout takes in the margin and the keyboard's place together.
    if (look_ && MessagesInputLook::sideMargin(look_->look(), true)) applySideMargins(true);
    else applySubIconMargin(true);
    if (keyboardBottomSpace_) keyboardBottomSpace_->setConstant(0);
    frameReport();
}

void MessageskeyboardController::hideLayout() {
    if (look_ && MessagesInputLook::sideMargin(look_->look(), false)) applySideMargins(false);
    else applySubIconMargin(false);
    // Puts the top of the keyboard's area on the screen's bottom edge, from where the strip's safe
    // area rule lifts the bar.
    if (keyboardBottomSpace_) keyboardBottomSpace_->setConstant(keyboardHeight());
    frameReport();
}

void MessageskeyboardController::slide(bool animated, void (MessageskeyboardController::*layout)(), Completion completion, bool reportAfterwards) {
    if (!animated) {
        (this->*layout)();
        return;
    }
    // The layout step runs inside the animation block, where its own forced layout pass makes the
    // constraints' changes animate.
    ui::View::animate(slideDuration, guarded([layout](MessageskeyboardController& controller) { (controller.*layout)(); }),
                      guarded([completion = std::move(completion), reportAfterwards](MessageskeyboardController& controller, bool) {
                          if (completion) completion();
                          if (!reportAfterwards) return;
                          // The extra report waits for a later turn of the main queue, after the
                          // completion, so that it includes whatever the completion changed.
                          // showKeyboard asks for it; hideKeyboard does not.
                          foundation::DispatchQueue::main().async(controller.guarded([](MessageskeyboardController& later) { later.frameReport(); }));
                      }));
}

void MessageskeyboardController::showKeyboard(bool animated, Completion completion) {
    // A keyboard held part of the way down still counts as visible, because a drag leaves
    // isVisible_ alone until hideKeyboard runs.
    if (isVisible_) return;
    slide(animated, &MessageskeyboardController::showLayout, std::move(completion), true);
    if (inputBar_) inputBar_->caret()->startTimer();
    isVisible_ = true;
    animateContentLayout();
}

void MessageskeyboardController::hideKeyboard(bool animated, Completion completion) {
    // Not refused when the keyboard is hidden already: the same constants are set once more and
    // the caret stays still.
    slide(animated, &MessageskeyboardController::hideLayout, std::move(completion), false);
    if (inputBar_) inputBar_->caret()->stopBlinking();
    isVisible_ = false;
    animateContentLayout();
}

void MessageskeyboardController::animateContentLayout() {
    if (!MessagesInputLook::animatesContentLayout()) return;
    ui::View::animate(slideDuration, guarded([](MessageskeyboardController& controller) {
        if (const auto root = controller.content()) root->layoutIfNeeded();
    }));
}

void MessageskeyboardController::applySideMargins(bool keyboardVisible) {
    if (!look_ || !inputBar_) return;
    const auto margin = MessagesInputLook::sideMargin(look_->look(), keyboardVisible);
    if (!margin) return;
    inputBar_->setSideMargin(*margin);
    // The state is passed on rather than read from isVisible_, which showKeyboard and hideKeyboard
    // change only after the slide has been started.
    updateRestingConstraint(!keyboardVisible);
}

void MessageskeyboardController::applySubIconMargin(bool keyboardVisible) {
    if (!look_ || !inputBar_) return;
    if (const auto margin = MessagesInputLook::subIconMargin(look_->look(), keyboardVisible)) inputBar_->setSubIconMargin(*margin);
}

void MessageskeyboardController::updateRestingConstraint(bool keyboardHidden) {
    const auto root = content();
    // Only looks with a side margin, the os27 family on a phone, ever swap the bottom constraint;
    // for the others inputBottom_ stays active throughout.
    if (!look_ || !restsOnScreenEdge || !root || !inputBottom_ || !MessagesInputLook::sideMargin(look_->look(), !keyboardHidden)) return;
    if (!restingBottom_) {
        // The field's bottom so far above the screen's edge; the bar's row reaches below its field.
        const double constant = -(MessagesInputLook::restingFieldBottom - MessagesInputBar::rowMargin - inputBar_->fieldBottomInset());
        restingBottom_ = ui::anchors(textFieldStackView_).bottom.constraintEqualTo(ui::anchors(areaView_).bottom, constant);
    }
    const bool rests = keyboardHidden && !appStrip_.isOn();
    if (rests) {
        // In both directions one constraint goes off before the other comes on; with both active
        // the column's bottom would be bound to two places at once.
        inputBottom_->setActive(false);
        restingBottom_->setActive(true);
    } else {
        restingBottom_->setActive(false);
        inputBottom_->setActive(true);
    }
}

// --- the sub icons ---

void MessageskeyboardController::collapseSubIcons(bool animated) {
    // Does nothing in custom mode or for looks from os17 on, whose sub icons do not fold.
    if (isCustomMode || !look_ || !inputBar_ || !MessagesInputLook::forLook(look_->look()).subIconsCollapse) return;
    collapsed_ = true;
    const auto fold = guarded([](MessageskeyboardController& controller) {
        // The shift is 15 − (−47) = 62 to the left, and the field takes the room this frees.
        controller.inputBar_->setSubIconShift(MessagesInputLook::collapsedSubIconShift);
        controller.inputBar_->subIcon()->setHidden(true);
        controller.expandButton_->setHidden(false);
        // The bar is marked so that its field is laid out anew within this pass. placeOverlays
        // comes last because the chevron's place is taken from the icon's new frame.
        controller.messageInputView_->setNeedsLayout();
        controller.layoutContent();
        controller.placeOverlays();
    });
    animated ? ui::View::animate(slideDuration, fold) : fold();
    inputBar_->updateCaretPosition();
}

void MessageskeyboardController::expandSubIcons() {
    if (isCustomMode || !look_ || !inputBar_ || !MessagesInputLook::forLook(look_->look()).subIconsCollapse) return;
    collapsed_ = false;
    // The mirror of the fold, under the same conditions but with no unanimated form.
    ui::View::animate(slideDuration, guarded([](MessageskeyboardController& controller) {
        controller.inputBar_->setSubIconShift(0);
        controller.inputBar_->subIcon()->setHidden(false);
        controller.expandButton_->setHidden(true);
        controller.messageInputView_->setNeedsLayout();
        controller.layoutContent();
        controller.placeOverlays();
    }));
    inputBar_->updateCaretPosition();
}

// --- the recorder ---

void MessageskeyboardController::showAudioRecorder(const std::shared_ptr<ui::View>& panel, double height) {
    // One recorder at a time: a second panel is ignored until hideAudioRecorder has taken the
    // first away.
    if (recorderPanel_ || !panel || !messageInputView_) return;
    recorderPanel_ = panel;
    areaView_->addSubview(panel);
    panel->setTranslatesAutoresizingMaskIntoConstraints(false);
    const auto edges = ui::anchors(areaView_), row = ui::anchors(textFieldView_), own = ui::anchors(panel);
    // The panel stands on the row's bottom, so one taller than the row grows upwards; a negative
    // height counts as 0.
    recorderConstraints_ = {own.left.constraintEqualTo(edges.left), own.right.constraintEqualTo(edges.right),
                            own.bottom.constraintEqualTo(row.bottom), own.height.constraintEqualToConstant(std::max(0.0, height))};
    ui::LayoutConstraint::activate(recorderConstraints_);
    // Hidden rather than removed, so the bar's constraints go on holding the row that the
    // recorder's bottom is tied to.
    messageInputView_->setHidden(true);
    frameReport();
}

void MessageskeyboardController::hideAudioRecorder() {
    if (!recorderPanel_) return;
    removeRecorderPanel();
    frameReport();
}

void MessageskeyboardController::removeRecorderPanel() {
    // Reports no frame, which lets the destructor use it without calling the delegate;
    // hideAudioRecorder adds the report.
    if (!recorderPanel_) return;
    ui::LayoutConstraint::deactivate(recorderConstraints_);
    recorderConstraints_.clear();
    // Only the panel this controller placed leaves: another may hold it by now.
    if (recorderPanel_->superview() == areaView_) recorderPanel_->removeFromSuperview();
    recorderPanel_.reset();
    if (messageInputView_) messageInputView_->setHidden(false);
}

// --- the drag ---

void MessageskeyboardController::setIgnoresListInsets(bool ignores) {
    foundation::guard(messagesViewController, [ignores](KvtMessagesViewController& list) { list.ignoreUpdateInsets = ignores; })();
}

void MessageskeyboardController::handlePanGesture(ui::GestureRecognizer& recognizer) {
    const auto root = content();
    if (!root || !root->window() || !isVisible_) return;
    const auto* pan = dynamic_cast<const ui::PanGestureRecognizer*>(&recognizer);
    if (!pan) return;
    switch (recognizer.state()) {
    case ui::GestureRecognizerState::Changed: {
        isPanning_ = true;
        // The list is told to ignore inset updates for as long as the finger moves the keyboard;
        // settle lifts this again.
        setIgnoresListInsets(true);
        const double travel = pan->translation(root->window().get()).y;
        // The travel counts from the start of the gesture, so it is set, not added. For a keyboard
        // of 335, a travel of -40 gives 0, 120 gives 120 and 400 stops at 335.
        if (keyboardBottomSpace_) keyboardBottomSpace_->setConstant(std::clamp(travel, 0.0, std::max(0.0, keyboardHeight())));
        frameReport();
        break;
    }
    case ui::GestureRecognizerState::Ended:
    case ui::GestureRecognizerState::Cancelled:
    case ui::GestureRecognizerState::Failed: {
        // Shared by both endings. The list accepts insets again before the last report goes out,
        // otherwise that report would still fall under the drag's exemption.
        const auto settle = guarded([](MessageskeyboardController& controller) {
            controller.setIgnoresListInsets(false);
            controller.isPanning_ = false;
            ui::View::animate(slideDuration, controller.guarded([](MessageskeyboardController& later) { later.frameReport(); }));
        });
        // The direction at release decides, not the keyboard's position: moving up brings it back,
        // while moving down or standing still at 0 hides it.
        if (pan->velocity(root.get()).y < 0) {
            // showLayout is called directly because isVisible_ is still true here and showKeyboard
            // would return without moving anything.
            ui::View::animate(slideDuration, guarded([](MessageskeyboardController& controller) { controller.showLayout(); }),
                              [settle](bool) { settle(); });
        } else {
            hideKeyboard(true, settle);
        }
        break;
    }
    default:
        break;
    }
}

}  // namespace velkaro
