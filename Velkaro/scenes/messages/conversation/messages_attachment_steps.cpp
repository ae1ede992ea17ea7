/*
 * Drives what a message needs beyond typed text in the messages scene: pictures picked from a
 * library panel, a camera shot or a recorded voice message. Presses and taps look up the next
 * outgoing message and move it one stage further, such as menu, then camera, then picture in the
 * strip. Panel, recorder, menu and camera share the screen's layout pass, so most changes set a
 * flag and then ask for layout. installViews comes first, then reset, which builds the panel and
 * the menu that the other methods use without asking whether they exist. Delayed work and
 * callbacks reach this object through a weak pointer to the screen, and drop out once it is gone.
 */
#include "Velkaro/scenes/messages/conversation/messages_attachment_steps.h"

#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/screen/messages_camera_view_controller.h"
#include "Velkaro/cues/cue_player.h"
#include "Velkaro/engine/screen_host.h"
#include "Velkaro/engine/status_bar_host.h"
#include "Velkaro/scenes/kit/screen_look.h"
#include "Velkaro/scenes/messages/conversation/messages_audio_item.h"
#include "Velkaro/scenes/messages/conversation/messages_photo_rows.h"
#include "Velkaro/scenes/messages/conversation/messages_scene_view_controller.h"
#include "Velkaro/scenes/messages/input/messages_camera_preview26_view_controller.h"
#include "Velkaro/scenes/messages/input/messages_camera_preview_view_controller.h"
#include "Velkaro/cues/messages_cue.h"
#include "Velkaro/uikit/image_helpers.h"
#include "platform/foundation/answering_guard.h"
#include "platform/foundation/lifetime.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/weak_pointer.h"

#include <QFile>

namespace velkaro {

namespace {

// 64 << 20 is 67,108,864 bytes. useCameraFile compares with "greater than", so a file of exactly
// this size is still read.
constexpr qint64 shotFileByteLimit = 64 << 20;
const QString cameraShotName = QStringLiteral("camera");
const QString fillerPictureName = QStringLiteral("messages_library_dummy");
// Filler tiles are named by number, "_d1", "_d2" and so on. The strip and the panel match pictures
// by name, so each tile needs its own.
const QString fillerName = QStringLiteral("_d");
// The menu items the camera and the voice message go on from.
const QString cameraItemKey = QStringLiteral("camera");
const QString audioItemKey = QStringLiteral("audio");
// Scale of the attach button halfway through its pop: below 1 it shrinks, above 1 it grows.
// popSubIcon picks one by the look.
constexpr double popShrink = 0.75, popGrowth = 1.4;

}  // namespace

ScreenLook MessagesAttachmentSteps::screenLook() const { return ScreenLook::of(screen_); }

// The recorder and the strip exist from construction on, so isRecorderVisible and hideRecorder can
// use recorder_ without a null check. The panel and the menu depend on the look and wait for
// reset.
MessagesAttachmentSteps::MessagesAttachmentSteps(MessagesSceneViewController& screen)
    : screen_(screen), recorder_(ui::make<AudioRecordViewController>()), strip_(MessagesAttachmentStrip::make()) {}

MessagesInputLook MessagesAttachmentSteps::inputLook() const { return MessagesInputLook::forLook(screenLook().look()); }

void MessagesAttachmentSteps::installViews() {
    const auto& stripView = strip_->collectionView();
    stripView->setHidden(true);
    screen_.view()->addSubview(stripView);
    // The strip outlives single runs, so its delete callback is set once here and finds the steps
    // through the screen each time instead of holding this object.
    strip_->didDelete = foundation::guard(screen_.weakSelf<MessagesSceneViewController>(), [](MessagesSceneViewController& screen, const Attachment& removed) {
        screen.attachmentSteps().didDeleteAttachment(removed);
    });
}

// Brings everything back to the start of a run. The order matters: clearAttachments needs
// storedPlaceholder_ to give the input bar its own text back, and hideRecorder must take the old
// recorder's view off the screen before recorder_ is replaced below.
void MessagesAttachmentSteps::reset() {
    clearAttachments();
    hideRecorder();
    dismissCamera();
    sentAudio_.reset();
    // A pop still under way checks this flag when its delay ends, so clearing it keeps that pop
    // from opening the panel in the new run.
    runningPop_ = false;
    storedPlaceholder_.clear();
    panelPlaceholder_.reset();
    const ScreenLook shown = screenLook();
    const Appearance look = shown.look();
    const bool dark = shown.isDark();
    const auto calibrated = [&shown](const QString& name) { return shown.picture(shown.rawPicture(name)); };
    strip_->deleteImage = calibrated(inputLook().deletePictureName);
    strip_->livePhotoImage = calibrated(QStringLiteral("messages_attachment_livephoto"));
    const ui::Color ground = dark ? ui::Color::black() : ui::Color::whiteColor();
    stripColor_ = inputLook().clearStrip ? ui::Color::clear() : shown.color(ground);
    // The panel is made for the look and mode of this run.
    if (panel_) {
        // The old panel leaves both the view tree and the controller tree before its pointer is
        // replaced; otherwise the screen would go on holding it.
        panel_->view()->removeFromSuperview();
        panel_->removeFromParent();
    }
    panel_ = ui::make<MessagesMediaInputViewController>(shown, inputLook());
    screen_.addChild(panel_);
    panel_->loadViewIfNeeded();
    panel_->view()->setHidden(true);
    // The panel takes no touches of its own. Its selections are set from code, by
    // addAttachmentImage and clearSelection.
    panel_->view()->setUserInteractionEnabled(false);
    screen_.view()->addSubview(panel_->view());
    // Set directly and not through setAttachmentVisible, which would also change the input bar's
    // placeholder and the keyboard's pictures.
    attachmentVisible_ = false;
    panelSettled_ = false;
    // A fresh recorder for the step's look, its pictures as the player shows them.
    recorder_ = ui::make<AudioRecordViewController>(AudioRecordStyle::of(look), shown);
    // The menu is made for one look, so it is replaced like the panel. It covers the whole screen
    // view and stays hidden until a camera or voice step opens it.
    if (attachmentPopupView_) attachmentPopupView_->removeFromSuperview();
    attachmentPopupView_ = ui::make<AttachmentPopupView>(look);
    const auto& root = screen_.view();
    root->addSubview(attachmentPopupView_);
    attachmentPopupView_->setFrame(root->bounds());
    attachmentPopupView_->setAutoresizingMask(ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight);
    attachmentPopupView_->setBackgroundColor(ui::Color::clear());
    attachmentPopupView_->setupItems(shown);
    attachmentPopupView_->setHidden(true);
    attachmentPopupView_->backgroundBlurView->setEffect(ui::BlurEffect::withStyle(dark ? ui::BlurEffectStyle::Dark : ui::BlurEffectStyle::Light));
    attachmentPopupView_->didTap = foundation::guard(screen_.weakSelf<MessagesSceneViewController>(), [](MessagesSceneViewController& screen) {
        screen.attachmentSteps().handleAttachmentMenuTap();
    });
}

// Leaves the panel with the performer's own pictures first, then the cue's library pictures, then
// the fillers. Own pictures are put in at index 0, so both loops run backwards: with messages
// holding a1, a2 and b1, the inserts go b1, a2, a1 and the panel reads a1, a2, b1.
void MessagesAttachmentSteps::fillPanel(const MessagesCue& cue) {
    panel_->removeAllLibraryImages();
    for (const auto& picture : cue.attachmentImages) panel_->addLibraryImage(picture.image, picture.name, MessagesMediaInputViewController::append);
    // The performer's own pictures at the front, in the script's order.
    for (auto message = cue.messages.rbegin(); message != cue.messages.rend(); ++message) {
        // Null entries and messages from other people are passed over; just the performer's
        // pictures belong in this library.
        if (!*message || (*message)->name != cue.userName) continue;
        for (auto entry = (*message)->images.rbegin(); entry != (*message)->images.rend(); ++entry)
            if (entry->image && !entry->image->isNull()) panel_->addLibraryImage(*entry->image, entry->imageName, 0);
    }
    const ScreenLook shown = screenLook();
    for (int i = 1; i <= fillerPictureCount; ++i)
        panel_->addLibraryImage(shown.picture(shown.rawPicture(fillerPictureName + QString::number(i))), fillerName + QString::number(i),
                                MessagesMediaInputViewController::append);
}

// --- the input bar's pictures ---

bool MessagesAttachmentSteps::addAttachmentImage(const ui::Image& image, const QString& name, bool animated) {
    // The answer tells whether this call did something. False means the picture is already in the
    // strip, so the caller can try the next one. True means the press is used up, even where it
    // merely unfolded the icons or opened the panel and the picture still has to be added by a
    // later call.
    if (strip_->contains(name)) return false;
    const auto& keyboard = screen_.keyboardController();
    // This is the one branch that puts the picture in the strip. The branches below prepare the
    // panel, and the same picture comes round again on the next press.
    if (attachmentVisible_) {
        panel_->selectLibraryImage(name);
        strip_->append({image, name});
        refreshStrip();
        // Only up to os16 the icons fold; the strip scrolls once this turn's pictures are all in.
        if (keyboard) keyboard->collapseSubIcons(false);
        foundation::DispatchQueue::main().async(foundation::guard(screen_.weakSelf<MessagesSceneViewController>(), [](MessagesSceneViewController& screen) {
            screen.attachmentSteps().strip_->scrollToLast();
        }));
        return true;
    }
    // Folded icons hide the attach button, so this press unfolds them and the panel waits for the
    // next one.
    if (keyboard && keyboard->subIconsCollapsed()) {
        keyboard->expandSubIcons();
        return true;
    }
    const MessagesInputLook look = inputLook();
    if (look.opening == MessagesInputLook::PanelOpening::atOnce) {
        showAttachmentPanel(animated);
        return true;
    }
    // A press during the pop counts as handled but starts neither a second pop nor a second
    // delayed opening.
    if (runningPop_) return true;
    if (!animated) {
        showAttachmentPanel(false);
        return true;
    }
    runningPop_ = true;
    popSubIcon(look.popDuration, look.popGrowsDisc);
    // The delay equals the whole pop, so the panel opens as the button is back at its normal size.
    // If reset or another path cleared runningPop_ meanwhile, nothing opens.
    screen_.after<MessagesSceneViewController>(look.popDuration, [](MessagesSceneViewController& screen) {
        auto& steps = screen.attachmentSteps();
        if (!steps.runningPop_) return;
        steps.runningPop_ = false;
        steps.showAttachmentPanel(true);
    });
    return true;
}

// Runs two animations of half the duration each, the second started by the end of the first. With
// a duration of 0.3 and grows set, the button reaches 1.4 after 0.15 and is back at 1 after 0.3.
void MessagesAttachmentSteps::popSubIcon(double duration, bool grows) {
    const auto icon = screen_.inputView->attachButton();
    const double scale = grows ? popGrowth : popShrink;
    ui::View::animate(duration / 2, [icon, scale] { icon->setTransform(ui::AffineTransform::scale(scale, scale)); }, [icon, duration](bool) {
        ui::View::animate(duration / 2, [icon] { icon->setTransform(ui::AffineTransform::identity()); });
    });
}

// attachmentVisible_ must be set before the layout runs, since layoutAttachments reads it to
// choose between the panel's open and closed place. The panel is unhidden first too, so that the
// slide can be seen.
void MessagesAttachmentSteps::showAttachmentPanel(bool animated) {
    panel_->clearSelection();
    setAttachmentVisible(true);
    panel_->view()->setHidden(false);
    panel_->collectionView->reloadData();
    const auto weak = screen_.weakSelf<MessagesSceneViewController>();
    // Forcing the layout inside the animation block is what makes the new frames move; a layout
    // left for later would jump to them.
    const auto slide = foundation::guard(weak, [](MessagesSceneViewController& screen) {
        screen.view()->setNeedsLayout();
        screen.view()->layoutIfNeeded();
    });
    // The keys go once the panel is wholly in their place.
    const auto settle = foundation::guard(weak, [](MessagesSceneViewController& screen, bool) {
        auto& steps = screen.attachmentSteps();
        // The panel may have been closed while it slid in, and then it must not count as settled.
        // The second test keeps a late completion from laying out again.
        if (!steps.attachmentVisible_ || steps.panelSettled_) return;
        steps.panelSettled_ = true;
        screen.view()->setNeedsLayout();
        screen.view()->layoutIfNeeded();
    });
    // In these looks the panel lies under the keyboard. It is laid out in its open place at once,
    // and the keyboard sliding away uncovers it. Without a keyboard there is nothing to wait for,
    // so it settles straight away.
    if (inputLook().keyboardMovesOffPanel) {
        slide();
        if (const auto& keyboard = screen_.keyboardController())
            keyboard->moveKeyboardOffPanel(true, animated ? MessageskeyboardController::slideDuration : 0, [settle] { settle(true); });
        else settle(true);
        return;
    }
    if (animated) {
        ui::View::animate(panelSlideDuration, slide, settle);
    } else {
        slide();
        settle(true);
    }
}

// The reverse of showAttachmentPanel: the flag falls first, the layout then moves the panel down,
// and the view is hidden at the end so that it stays visible while it slides. Pictures already in
// the strip stay there.
void MessagesAttachmentSteps::hideAttachmentPanel(bool animated) {
    if (!attachmentVisible_) return;
    panel_->clearSelection();
    setAttachmentVisible(false);
    panelSettled_ = false;
    if (const auto& keyboard = screen_.keyboardController(); keyboard && inputLook().keyboardMovesOffPanel)
        keyboard->moveKeyboardOffPanel(false, animated ? panelSlideDuration : 0);
    const auto weak = screen_.weakSelf<MessagesSceneViewController>();
    const auto slide = foundation::guard(weak, [](MessagesSceneViewController& screen) {
        screen.view()->setNeedsLayout();
        screen.view()->layoutIfNeeded();
    });
    const auto hidePanel = foundation::guard(weak, [](MessagesSceneViewController& screen, bool) {
        auto& steps = screen.attachmentSteps();
        // If the panel was opened again during the slide, attachmentVisible_ is true once more and
        // hiding it here would blank an open panel.
        if (!steps.attachmentVisible_) steps.panel_->view()->setHidden(true);
    });
    if (animated) {
        ui::View::animate(panelSlideDuration, slide, hidePanel);
    } else {
        slide();
        hidePanel(true);
    }
}

// Closes without a slide, and takes the recorder away as well. panelSettled_ is cleared even when
// the panel was already closed, so the next opening can settle anew.
void MessagesAttachmentSteps::closeAttachmentPanel() {
    if (attachmentVisible_) {
        panel_->clearSelection();
        setAttachmentVisible(false);
        panel_->view()->setHidden(true);
    }
    panelSettled_ = false;
    if (isRecorderVisible()) hideRecorder();
    screen_.view()->setNeedsLayout();
}

void MessagesAttachmentSteps::setAttachmentVisible(bool visible) {
    // Without this return a second call with true would save the placeholder again, perhaps after
    // it had been changed, and the first text would be lost.
    if (attachmentVisible_ == visible) return;
    attachmentVisible_ = visible;
    if (!inputLook().panelOnPictures) return;
    const auto& input = screen_.inputView;
    if (visible) {
        // Kept in an optional, so an empty placeholder is also saved and put back. This is apart
        // from storedPlaceholder_, where empty text means that nothing is stored.
        panelPlaceholder_ = input->placeholderLabel()->text();
    } else if (panelPlaceholder_) {
        // The exchange empties the optional as it restores the text, so one saved text is put back
        // one time.
        input->setPlaceholder(*std::exchange(panelPlaceholder_, std::nullopt));
    }
    if (const auto& keyboard = screen_.keyboardController()) keyboard->showPanelOpenPictures(visible);
}

// An empty strip returns early, which spares the input bar and the layout a needless refresh.
void MessagesAttachmentSteps::clearAttachments() {
    if (attachmentImages().empty()) return;
    strip_->clear();
    refreshStrip();
}

// A shot replaces whatever the strip held, so a camera message carries one picture. All shots
// share one name, and clearing first keeps that name from standing there twice.
void MessagesAttachmentSteps::attachShot(const ui::Image& picture) {
    strip_->clear();
    strip_->append({picture, cameraShotName});
    refreshStrip();
}

// The strip and the library are tied by picture name alone. Each library tile of that name loses
// its selection number, then the visible tiles and the input bar follow.
void MessagesAttachmentSteps::didDeleteAttachment(const Attachment& removed) {
    for (auto& picture : panel_->libraryImages)
        if (picture.name == removed.name) picture.selectedIndex = 0;
    panel_->refreshVisibleSelections();
    refreshStrip();
}

// Brings the input bar in line with the strip; call it after each change to the strip's pictures.
// Going from none to one picture saves the placeholder and shows the comment text, going from one
// to two changes no text, and going back to none restores the saved one.
void MessagesAttachmentSteps::refreshStrip() {
    const bool attached = !attachmentImages().empty();
    const auto& input = screen_.inputView;
    // An empty storedPlaceholder_ doubles as the sign that the text has not been swapped. Without
    // this test a second picture would save the comment text as if it were the original.
    if (attached && storedPlaceholder_.isEmpty()) {
        storedPlaceholder_ = input->placeholderLabel()->text();
        input->setPlaceholder(screenLook().language().addCommentOrSend());
    } else if (!attached && !storedPlaceholder_.isEmpty()) {
        input->setPlaceholder(std::exchange(storedPlaceholder_, QString()));
    }
    input->positionView()->setHidden(attached);
    // With a picture attached the message can go out without any typed text.
    input->setSendableWithoutText(attached);
    strip_->collectionView()->setHidden(!attached);
    screen_.view()->setNeedsLayout();
}

// Places the strip on top of the input bar and the panel in the keyboard's area, then puts the
// views in order. With barTop at 500 and a strip height of 120, the strip starts at 380 and ends
// where the bar begins.
void MessagesAttachmentSteps::layoutAttachments(double barTop, double width, const ui::Rect& keyboardArea) {
    const auto& root = screen_.view();
    const double height = attachmentHeight();
    const auto& stripView = strip_->collectionView();
    stripView->setFrame({0, barTop - height, width, height});
    stripView->setBackgroundColor(stripColor_);
    // Front to back from the last: the strip, the panel (from os26 under the keyboard instead), the recorder, the menu.
    std::vector<std::shared_ptr<ui::View>> front{stripView};
    const MessagesInputLook look = inputLook();
    if (panel_) {
        // A closed panel is pushed down by the full height of the keyboard area, an open one by
        // the look's own offset. For an area from 500 with height 300, closed puts the top at 800
        // and open puts it at 500 plus openBottom.
        const double below = attachmentVisible_ ? look.openBottom : keyboardArea.height();
        panel_->view()->setFrame({keyboardArea.minX(), keyboardArea.minY() + below, keyboardArea.width(), keyboardArea.height()});
        // The screen's layout pass lays it out with the other marked views.
        panel_->view()->setNeedsLayout();
        if (!look.keyboardMovesOffPanel) front.push_back(panel_->view());
    }
    if (attachmentPopupView_) front.push_back(attachmentPopupView_);
    // Reordered only when out of order: a new order of the screen's views has its constraints solved anew.
    const auto& shown = root->subviews();
    // Compares the tail of the subviews with the wanted order. Bringing each view to the front in
    // turn leaves the last of them on top, so for strip, panel, menu the menu ends up highest.
    if (shown.size() < front.size() || !std::equal(front.begin(), front.end(), shown.end() - std::ptrdiff_t(front.size())))
        for (const auto& view : front) root->bringSubviewToFront(view);
    if (const auto& keyboard = screen_.keyboardController(); panel_ && keyboard && look.keyboardMovesOffPanel) {
        const auto at = std::find(shown.begin(), shown.end(), keyboard->areaView());
        // The panel has to lie directly beneath the keyboard's area for the keyboard to cover and
        // uncover it. It is inserted again just when some other view, or none, is there.
        if (at == shown.begin() || *(at - 1) != panel_->view()) root->insertSubviewBelow(panel_->view(), keyboard->areaView());
    }
    strip_->reload();
}

// --- targets ---

std::shared_ptr<MessageRecord> MessagesAttachmentSteps::target() const {
    // This looks ahead: the next outgoing message may come while somebody else's message is still
    // current. Methods that answer a press therefore also ask isCurrentMessageOutgoing. The result
    // is null when no outgoing message is left, and callers check for that.
    const auto index = screen_.nextOutgoingIndex();
    return index ? screen_.messages[*index] : nullptr;
}

// False in a single case: the current message is the performer's own camera message and has no
// picture yet.
bool MessagesAttachmentSteps::readyToSend() const {
    const auto message = screen_.currentMessage();
    return !message || !message->camera || !screen_.isOutgoing(*message) || !message->images.empty();
}

// Does one step per call and returns true once nothing is left to attach. With two pictures, a
// closed panel and unfolded icons, the first call opens the panel, the second and third add a
// picture each, and the fourth returns true. False also stands for having no target message.
bool MessagesAttachmentSteps::attachScriptImages(bool animated) {
    const auto message = target();
    if (!message) return false;
    if (!message->hasImage()) return true;
    for (const auto& entry : message->images) {
        if (!entry.image || entry.image->isNull()) continue;
        if (addAttachmentImage(*entry.image, entry.imageName, animated)) return false;
    }
    // A message without pictures of its own can ask for the last one: its own lastImage goes
    // first, then the photo kept in the host's shared state. With neither, there is nothing to
    // attach and the result is true.
    if (message->images.empty() && message->needsLastImage) {
        const QImage kept = screen_.host()->sharedState().lastPhoto();
        const std::optional<ui::Image> last =
            message->lastImage ? message->lastImage : (!kept.isNull() ? std::optional(ui::Image(kept)) : std::nullopt);
        if (last && addAttachmentImage(*last, message->lastImageName, animated)) return false;
    }
    return true;
}

// True means the press was used here; false leaves it to the caller, as for a plain text message.
// Audio is tested before camera and camera before pictures, so a message with several of these
// follows the first.
bool MessagesAttachmentSteps::handlePress() {
    const auto message = target();
    if (!message || !screen_.isCurrentMessageOutgoing()) return false;
    if (message->audio) {
        if (!isRecorderVisible()) showAudioRecorderForMessage(true);
        return true;
    }
    if (message->camera) {
        if (message->images.empty()) {
            showCameraForMessage();
            return true;
        }
        // The shot is in. A message with text lets the press through so typing can go on, while
        // one without text keeps it.
        return !message->isText;
    }
    if (isPhotoTarget(*message)) {
        if (!attachScriptImages(true)) return true;
        // All in: a text message types on, one without text waits for send.
        return !message->isText;
    }
    return false;
}

// Three answers: true when a press is needed to go on, false when a camera or voice message needs
// none right now, and no value when this class has no say.
std::optional<bool> MessagesAttachmentSteps::awaitsPress() const {
    const auto message = target();
    if (!message || !screen_.isCurrentMessageOutgoing()) return std::nullopt;
    if (isPhotoTarget(*message)) {
        // Counts instead of comparing names: with three drawable pictures and one in the strip,
        // another press is due. At three of three the question is left open for typing or sending.
        if (attachmentImages().size() < drawablePictures(*message, std::nullopt).size()) return true;
        return std::nullopt;
    }
    if (message->audio || (message->camera && message->images.empty())) {
        const bool pending = message->audio ? !isRecorderVisible() : !camera_;
        // Once: a press while the menu opens would start its opening again.
        return pending && usesMenuGate() && attachmentPopupView_->alpha() == 0;
    }
    return std::nullopt;
}

// Names the control a finger should reach for at the current stage of a voice or camera message.
// No value means there is no such control yet, for example while the menu or the camera is still
// on its way in.
std::optional<AwaitedTouch> MessagesAttachmentSteps::awaitedTouch() const {
    const auto message = target();
    if (!message || !screen_.isCurrentMessageOutgoing()) return std::nullopt;
    if (message->audio) {
        // Stop, then the same button sends.
        if (isRecorderVisible()) return AwaitedTouch::tapReaching(*recorder_->stopButton);
        return menuItemTouch(audioItemKey);
    }
    if (!message->camera || !message->images.empty()) return std::nullopt;
    return camera_ ? cameraTouch() : menuItemTouch(cameraItemKey);
}

std::optional<AwaitedTouch> MessagesAttachmentSteps::menuItemTouch(const QString& key) const {
    if (!usesMenuGate() || !attachmentPopupView_->isOpen()) return std::nullopt;
    const auto item = attachmentPopupView_->item(key);
    // The menu takes the tap wherever it lands; the finger goes to the item the step stands for.
    return item ? AwaitedTouch::tapReaching(*item, *attachmentPopupView_) : std::nullopt;
}

// The view on top of the camera's stack tells the stage: the camera itself wants its shutter, a
// preview wants its send control. Until the stack has appeared there is nothing to aim at.
std::optional<AwaitedTouch> MessagesAttachmentSteps::cameraTouch() const {
    if (!cameraNavigation_ || !cameraNavigation_->isAppeared()) return std::nullopt;
    const auto shown = cameraNavigation_->topViewController();
    if (shown == camera_) return AwaitedTouch::tapReaching(*camera_->takeButton());
    if (const auto preview = std::dynamic_pointer_cast<MessagesCameraPreview26ViewController>(shown))
        return AwaitedTouch::tapReaching(*preview->sendButton());
    // Sending, the older preview waits for the library, which keeps its own time.
    if (const auto preview = std::dynamic_pointer_cast<MessagesCameraPreviewViewController>(shown); preview && !preview->isSending())
        return AwaitedTouch::tapReaching(*preview->sendImageView);
    return std::nullopt;
}

// Does the same work as handlePress for a tap on the attach button, but goes on to type by itself:
// once the pictures of a text message are all in, the tap types the next characters and releases
// their keys.
void MessagesAttachmentSteps::handleAttachmentButton() {
    const auto message = target();
    if (!message) return;
    if (message->audio) {
        showAudioRecorderForMessage(true);
    } else if (message->camera && message->images.empty()) {
        showCameraForMessage();
    } else if (isPhotoTarget(*message) && attachScriptImages(true) && message->isText) {
        screen_.typeNextCharacters();
        screen_.releaseTypedKeys();
    }
}

// Touches on the small icons count just for the performer's current message, and just if it has
// something to attach; with plain text they do nothing.
void MessagesAttachmentSteps::handleSubIconTouch() {
    const auto message = screen_.currentMessage();
    if (!message || !screen_.isCurrentMessageOutgoing()) return;
    if (message->audio || message->camera || isPhotoTarget(*message)) handleAttachmentButton();
}

void MessagesAttachmentSteps::didTapAudioMessageButton() {
    if (!MessagesInputLook::usesAudioMessageButton(screenLook().look())) return;
    // An enabled send button or a scene still being set up makes the tap do nothing. Past this
    // point a message without attachments simply brings up the keyboard.
    if (screen_.inputView->sendButton()->isEnabled() || screen_.isSettingUp) return;
    const auto message = target();
    // The keyboard's own attachment panel is never open here, so a voice message skips the menu.
    if (message && message->audio) {
        showAudioRecorderForMessage(false);
        return;
    }
    if (message && (message->camera || isPhotoTarget(*message))) {
        handleAttachmentButton();
        return;
    }
    screen_.showKeyboard(true);
}

void MessagesAttachmentSteps::handleAttachmentMenuTap() {
    const auto message = target();
    if (message && message->audio) {
        showAudioRecorderForMessage(true);
    } else {
        // Each target that is not a voice message goes to the camera path, a missing one included.
        // openCamera then returns early, so such a tap does no more than close the menu.
        showCameraForMessage();
    }
}

bool MessagesAttachmentSteps::usesMenuGate() const { return inputLook().attachmentMenuGate; }

void MessagesAttachmentSteps::setStatusBarVisible(bool visible) { screen_.setStatusBarHiddenForStep(!visible); }

void MessagesAttachmentSteps::showCameraForMessage() {
    // The first action opens the menu; the next one (a press or a tap on it) goes on.
    if (usesMenuGate()) {
        setStatusBarVisible(false);
        attachmentPopupView_->setHidden(false);
        // show answers true when this call opened the menu, and the step stops there. On the next
        // call the menu is already up, and the code goes on to close it and open the camera.
        if (attachmentPopupView_->show(screen_.inputView->attachButton())) return;
    }
    setStatusBarVisible(true);
    attachmentPopupView_->hide();
    openCamera();
}

// camera_ doubles as the sign that a camera is open, so a second call while one is up does
// nothing.
void MessagesAttachmentSteps::openCamera() {
    const auto message = target();
    if (!message || camera_) return;
    const auto front = MessagesCameraController::shared();
    // The camera controller is shared and keeps the side used last, so it is switched just when
    // the message wants the other one.
    if (front && message->frontCamera != front->isFrontCamera()) front->switchCamera();
    screen_.startupKeyboard = false;
    const ScreenLook look = screenLook();
    camera_ = ui::make<MessagesCameraViewController>(CameraScreenContext{look.followingKit(), look.sharedLanguage(), screen_.host()});
    const auto weak = screen_.weakSelf<MessagesSceneViewController>();
    camera_->isMessagesMode = true;
    camera_->skipPreview = skipPreviewForCamera;
    // The second function answers when the screen is gone: the caller needs a return value, and
    // gets a null controller.
    camera_->makeNewerPreview = foundation::guard(
        weak, [](MessagesSceneViewController& screen) -> std::shared_ptr<ui::ViewController> {
            return ui::make<MessagesCameraPreview26ViewController>(screen.attachmentSteps().screenLook());
        },
        []() -> std::shared_ptr<ui::ViewController> { return nullptr; });
    camera_->loadViewIfNeeded();
    camera_->buildInterface();
    // The camera sits in its own navigation stack: the os26 looks push the picture's preview onto it.
    cameraNavigation_ = ui::make<MessagesCameraNavigationController>(camera_);
    cameraNavigation_->setNavigationBarHidden(true, false);
    cameraNavigation_->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
    // Results come back on the main queue, and only to the screen that opened the camera.
    const std::weak_ptr<MessagesCameraViewController> opened = camera_;
    // The os26 preview sends its picture through the shot action too, so only the older looks without
    // "Skip Preview" take the saved file.
    if (skipPreviewForCamera || MessagesInputLook::usesNewerCameraPreview(screenLook().look())) {
        // The camera is captured weakly because it owns this callback, and a strong pointer would
        // keep it alive through itself. refersTo drops a shot from a camera that was dismissed or
        // replaced while the call waited in the queue. An empty shot leaves the camera open.
        camera_->didTakeShotAction = [weak, opened](std::optional<QImage> shot) {
            foundation::DispatchQueue::main().async(foundation::guard(weak, [opened, shot](MessagesSceneViewController& screen) {
                if (!shot || !foundation::refersTo(opened, screen.attachmentSteps().camera_)) return;
                screen.attachmentSteps().useCameraShot(*shot);
            }));
        };
    } else {
        cameraNavigation_->didFinishCallback = [weak, opened](const QString& file) {
            foundation::DispatchQueue::main().async(foundation::guard(weak, [opened, file](MessagesSceneViewController& screen) {
                if (!foundation::refersTo(opened, screen.attachmentSteps().camera_)) return;
                screen.attachmentSteps().useCameraFile(file);
            }));
        };
    }
    // The camera covers the whole screen, the status bar too.
    setStatusBarVisible(false);
    screen_.present(cameraNavigation_, true);
    camera_->startPreview(true);
    if (const auto host = screen_.host(); host->calibrates()) camera_->applyCalibratedColors(host->calibrationColor());
}

// Can be called at any time, since without a camera it returns at once. camera_ is cleared before
// the stack is dismissed, so results still queued no longer match and are dropped.
void MessagesAttachmentSteps::dismissCamera() {
    if (!camera_) return;
    camera_.reset();
    setStatusBarVisible(true);
    const auto navigation = std::exchange(cameraNavigation_, nullptr);
    // The os26 preview closes the stack itself as it sends.
    if (navigation && navigation->presentingViewController() && !navigation->isBeingDismissed()) navigation->dismiss(true);
}

// An empty picture returns before anything changes and the camera stays open for another try.
// Otherwise the camera closes even if the target is no longer a camera message; the shot is then
// kept in the shared state but not attached.
void MessagesAttachmentSteps::useCameraShot(const QImage& shot) {
    if (shot.isNull() || shot.width() <= 0 || shot.height() <= 0) return;
    const ui::Image picture(shot);
    screen_.host()->sharedState().keepTakenPhoto(shot);
    screen_.hideKeyboard(false);
    const auto message = target();
    if (message && message->camera) {
        // Filling the message's images is what moves the flow on: handlePress, readyToSend and
        // awaitedTouch all take an empty list to mean that the shot is still to come.
        message->setImages(picture, cameraShotName);
        attachShot(picture);
    }
    dismissCamera();
}

// The camera pointers are cleared before the file is read. If reading fails, the message still has
// no images and camera_ is null, so the next press can open a new camera.
void MessagesAttachmentSteps::useCameraFile(const QString& path) {
    // The camera closed its own stack as it reported the file.
    camera_.reset();
    cameraNavigation_.reset();
    setStatusBarVisible(true);
    QFile file(path);
    // The size is tested before readAll, so an oversized file is not loaded into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > shotFileByteLimit) return;
    const QImage shot = QImage::fromData(file.readAll());
    // An unreadable file attaches nothing: the message waits for another shot.
    if (shot.isNull() || shot.width() <= 0 || shot.height() <= 0) return;
    // As a shot, but the player's last photo stays.
    const auto message = target();
    if (!message || !message->camera) return;
    screen_.hideKeyboard(false);
    message->setImages(ui::Image(shot), cameraShotName);
    attachShot(ui::Image(shot));
}

// --- the recorder ---

bool MessagesAttachmentSteps::isRecorderVisible() const { return recorder_->isViewLoaded() && recorder_->view()->superview(); }

// The recording is cancelled and its callback dropped first, so a recorder on its way out cannot
// finish the message. If its view was never loaded, it was never shown, and the keyboard and the
// view tree are left alone.
void MessagesAttachmentSteps::hideRecorder() {
    recorder_->cancel();
    recorder_->didSendCallback = nullptr;
    if (!recorder_->isViewLoaded()) return;
    // The bar comes back in the panel's place.
    if (const auto& keyboard = screen_.keyboardController()) keyboard->hideAudioRecorder();
    recorder_->view()->removeFromSuperview();
    recorder_->removeFromParent();
}

// With fromPress set and a look that has the menu, the first call opens the menu and the second
// shows the recorder. Without fromPress the menu and the status bar are left out altogether.
void MessagesAttachmentSteps::showAudioRecorderForMessage(bool fromPress) {
    const auto message = target();
    if (!message) return;
    recorder_->didSendCallback = foundation::guard(screen_.weakSelf<MessagesSceneViewController>(), [](MessagesSceneViewController& screen) {
        // The recorder goes away before the message is finished, so the screen has its input bar
        // back when typingIsDone runs.
        screen.attachmentSteps().hideRecorder();
        screen.typingIsDone(true, false);
    });
    if (fromPress && !isRecorderVisible() && usesMenuGate()) {
        setStatusBarVisible(false);
        attachmentPopupView_->setHidden(false);
        if (attachmentPopupView_->show(screen_.inputView->attachButton())) return;
    }
    if (!isRecorderVisible()) {
        screen_.addChild(recorder_);
        recorder_->view()->setBackgroundColor(screen_.messagesViewController->pageColor);
        if (const auto& keyboard = screen_.keyboardController()) keyboard->showAudioRecorder(recorder_->view(), recorder_->style().panelHeight());
        else screen_.view()->addSubview(recorder_->view());
        // Recording starts once the view has its place, and inside the visibility test, so a
        // repeated call does not restart a running recording.
        recorder_->startRecording(message->audioDuration);
        screen_.view()->setNeedsLayout();
        screen_.view()->layoutIfNeeded();
    }
    if (fromPress) {
        setStatusBarVisible(true);
        attachmentPopupView_->hide();
    }
}

// --- the sent voice row ---

namespace {

// Other kinds of media fail the cast and are left as they are. Growth in points and the bottom
// flag are separate, so a sent voice row can take them in two stages.
void growVoice(KvtMessageMediaData& media, double points, bool bottom) {
    auto* voice = dynamic_cast<MessagesAudioItem*>(&media);
    if (!voice) return;
    voice->expand(points);
    if (bottom) voice->setAudioBottomExpand(true);
}

}  // namespace

// Incoming voice rows, and sent ones posted quietly, get their full size at once. A sent row
// posted normally is just remembered, weakly, and holdsFlowForSentAudio grows it later.
void MessagesAttachmentSteps::didPostRow(const std::shared_ptr<KvtMessage>& row, bool outgoing, bool quiet) {
    const auto media = row ? row->media() : nullptr;
    if (!std::dynamic_pointer_cast<MessagesAudioItem>(media)) return;
    if (!outgoing) {
        growVoice(*media, MessagesAudioItem::incomingExpand, true);
    } else if (quiet) {
        growVoice(*media, MessagesAudioItem::sentExpand, true);
    } else {
        sentAudio_ = media;
    }
}

// Answers true one time per remembered row, since the exchange empties sentAudio_. The caller then
// waits, and finishSentAudio takes the flow up again through didSendMessageDelay.
bool MessagesAttachmentSteps::holdsFlowForSentAudio() {
    if (sentAudio_.expired()) return false;
    const std::weak_ptr<KvtMessageMediaData> row = std::exchange(sentAudio_, {});
    screen_.after<MessagesSceneViewController>(sentAudioExpandDelay, [row](MessagesSceneViewController& screen) {
        screen.attachmentSteps().expandSentAudioRow(row);
    });
    return true;
}

void MessagesAttachmentSteps::expandSentAudioRow(const std::weak_ptr<KvtMessageMediaData>& row) {
    // A reset or a new run dropped the row: nothing grows and the flow is that run's.
    foundation::guard(row, [this, row](KvtMessageMediaData& audio) { expandSentAudio(audio, row); })();
}

// First stage: the row grows without its bottom part, and two timers start together. The finish
// delay is added to the scroll delay for that reason: with 0.2 and 0.3 the scroll comes at 0.2 and
// the finish at 0.5.
void MessagesAttachmentSteps::expandSentAudio(KvtMessageMediaData& audio, const std::weak_ptr<KvtMessageMediaData>& row) {
    growVoice(audio, MessagesAudioItem::sentExpand, false);
    screen_.messagesViewController->collectionView()->reloadData();
    screen_.after<MessagesSceneViewController>(sentAudioScrollDelay, [](MessagesSceneViewController& screen) {
        screen.messagesViewController->scrollToBottom(true);
    });
    screen_.after<MessagesSceneViewController>(sentAudioScrollDelay + sentAudioFinishDelay, [row](MessagesSceneViewController& screen) {
        screen.attachmentSteps().finishSentAudioRow(row);
    });
}

// The row is looked up again because it may have been dropped while the timer ran. In that case
// the flow is not taken up from here.
void MessagesAttachmentSteps::finishSentAudioRow(const std::weak_ptr<KvtMessageMediaData>& row) {
    foundation::guard(row, [this](KvtMessageMediaData& audio) { finishSentAudio(audio); })();
}

// Second stage: no more points, just the bottom flag. The list is reloaded before it scrolls so
// that the scroll goes by the row's new size, and the flow moves on last.
void MessagesAttachmentSteps::finishSentAudio(KvtMessageMediaData& audio) {
    growVoice(audio, 0, true);
    screen_.messagesViewController->collectionView()->reloadData();
    screen_.messagesViewController->scrollToBottom(true);
    screen_.didSendMessageDelay(false);
}

}  // namespace velkaro
