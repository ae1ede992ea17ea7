/*
 * Shows a captured picture between two black bars and hands a picture on when the send button is
 * tapped. The constructor fetches the icons, showCapturedPicture supplies the language, pictures
 * and closing action, viewDidLoad builds the views and each layout pass places them by hand. The
 * language has to arrive before the view loads, because the button and label texts are read once
 * there. The picture on screen and the one handed on are kept separately.
 */
#include "Velkaro/scenes/messages/input/messages_camera_preview26_view_controller.h"

#include "Velkaro/camera/screen/camera_screen_look.h"
#include "Velkaro/model/language.h"
#include "platform/ui/controllers/navigation_controller.h"
#include "platform/ui/images/symbol.h"
#include "Velkaro/scenes/messages/input/messages_input_look.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/layers/make.h"

namespace velkaro {

namespace {

constexpr double barInset = 24;
constexpr double sendSide = 42;
constexpr double sendTop = 32;
constexpr double edgeGap = 20;
constexpr double labelGap = 8;
const ui::Color yellow(1, 214 / 255.0, 10 / 255.0);
const ui::Color grey(142 / 255.0, 142 / 255.0, 147 / 255.0);

std::shared_ptr<ui::Label> labelWith(const QString& text) {
    auto label = ui::make<ui::Label>();
    label->setText(text);
    label->setTextColor(grey);
    label->setFont(ui::Font::systemFont(14));
    label->setTextAlignment(ui::TextAlignment::Center);
    return label;
}

}  // namespace

MessagesCameraPreview26ViewController::MessagesCameraPreview26ViewController(const ScreenLook& shown) {
    // Comes first so that the pictures are registered before the two below are asked for. The look
    // itself is not kept, so both icons are stored for viewDidLoad to use later.
    registerCameraScreenPictures();
    editPicture_ = shown.rawPicture(previewEditPicture);
    markupPicture_ = shown.rawPicture(previewMarkupPicture);
}

// Only the original is drawn; the sent picture waits in image until done passes it on. A call
// after the view has loaded still replaces the picture and the action, but not the titles already
// set.
void MessagesCameraPreview26ViewController::showCapturedPicture(const std::shared_ptr<const Language>& language, std::optional<QImage> original,
                                                                std::optional<QImage> sent, EndAction action) {
    language_ = language;
    didEndAction = std::move(action);
    image = std::move(sent);
    setOriginalImage(std::move(original));
}

// The camera hands its words over before the preview loads; English until then.
const Language& MessagesCameraPreview26ViewController::language() const {
    // Static, so the returned reference stays valid after the call.
    static const EnglishLanguage english;
    if (language_) return *language_;
    return english;
}

void MessagesCameraPreview26ViewController::setOriginalImage(std::optional<QImage> picture) {
    originalImage = std::move(picture);
    // Before the view loads there is no image view and the picture is only stored. An absent or
    // null picture clears what was shown.
    if (imageView_) imageView_->setImage(originalImage && !originalImage->isNull() ? ui::Image(*originalImage) : ui::Image());
}

void MessagesCameraPreview26ViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(ui::Color::black());
    imageView_ = ui::make<ui::ImageView>();
    imageView_->setContentMode(ui::ContentMode::ScaleAspectFill);
    imageView_->setClipsToBounds(true);
    // Shows a picture that was handed over before the view existed. The setter takes its argument
    // by value, so passing the member to its own setter works on a copy.
    setOriginalImage(originalImage);
    topBar_ = ui::make<ui::View>();
    bottomBar_ = ui::make<ui::View>();
    for (const auto& bar : {topBar_, bottomBar_}) bar->setBackgroundColor(ui::Color::black());
    // Added before both bars, so they lie over the picture where they overlap.
    root->addSubview(imageView_);
    root->addSubview(topBar_);

    // Neither bar button has an action: the performer only sends.
    retakeButton_ = ui::make<ui::Button>(ui::ButtonType::System);
    retakeButton_->setTitle(QStringLiteral("Retake"), ui::ControlStateNormal);
    retakeButton_->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
    retakeButton_->setTintColor(ui::Color::whiteColor());
    retakeButton_->titleLabel()->setFont(ui::Font::systemFont(18));
    doneButton_ = ui::make<ui::Button>(ui::ButtonType::System);
    doneButton_->setTitle(language().text(Language::Text::done), ui::ControlStateNormal);
    doneButton_->setTitleColor(yellow, ui::ControlStateNormal);
    doneButton_->titleLabel()->setFont(ui::Font::systemFont(18, ui::FontWeight::Semibold));
    topBar_->addSubview(retakeButton_);
    topBar_->addSubview(doneButton_);
    root->addSubview(bottomBar_);

    // The glass send button needs a system of 26 or later; this preview only shows on one.
    if (!MessagesInputLook::hasGlassSendButton()) return;
    sendButton_ = ui::make<ui::Button>(ui::ButtonType::System);
    auto glass = ui::ButtonConfiguration::prominentGlass();
    glass.image = ui::Symbol::image(QStringLiteral("arrow.up"), {16, ui::FontWeight::Bold, ui::SymbolScale::Medium});
    glass.baseBackgroundColor = ui::Color::systemBlue();
    sendButton_->setConfiguration(glass);
    sendButton_->setTintColor(ui::Color::whiteColor());
    // Needs the controller to be owned by a shared_ptr by the time its view loads. The cast gives
    // back the concrete type, which the closure needs to call done.
    const auto self = std::static_pointer_cast<MessagesCameraPreview26ViewController>(shared_from_this());
    sendButton_->addTarget(self, QStringLiteral("done:"), ui::ControlEventTouchUpInside,
                           foundation::guard(self, [](MessagesCameraPreview26ViewController& preview, ui::Control&) { preview.done(); }));
    editIcon_ = ui::make<ui::ImageView>(editPicture_);
    markupIcon_ = ui::make<ui::ImageView>(markupPicture_);
    editLabel_ = labelWith(language().text(Language::Text::edit));
    markupLabel_ = labelWith(language().text(Language::Text::markup));
    for (const auto& part : std::initializer_list<std::shared_ptr<ui::View>>{sendButton_, editIcon_, editLabel_, markupIcon_, markupLabel_})
        bottomBar_->addSubview(part);
}

void MessagesCameraPreview26ViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    // A layout pass before viewDidLoad has nothing to place. The image view is checked on behalf
    // of the bars and their two buttons, which are made in the same call.
    if (!imageView_) return;
    const ui::Rect area = view()->bounds();
    // Full height but moved up by 10, so the picture ends 10 points above the bottom edge, where
    // the bottom bar lies.
    imageView_->setFrame({0, -10, area.width(), area.height()});
    topBar_->setFrame({0, 0, area.width(), topBarHeight});
    bottomBar_->setFrame({0, area.height() - bottomBarHeight, area.width(), bottomBarHeight});
    // Sized before placing, because the right button's position depends on its width: in an area
    // 390 wide, a button 50 wide starts at 390 - 24 - 50 = 316.
    for (const auto& button : {retakeButton_, doneButton_}) button->sizeToFit();
    retakeButton_->setFrame({{barInset, barInset}, retakeButton_->frame().size});
    doneButton_->setFrame({{area.width() - barInset - doneButton_->frame().width(), barInset}, doneButton_->frame().size});
    // Stands for the icons and labels too: viewDidLoad makes all five parts or none of them.
    if (!sendButton_) return;
    sendButton_->setFrame({area.width() - edgeGap - sendSide, sendTop, sendSide, sendSide});
    editIcon_->setFrame({edgeGap, sendTop, sendSide, sendSide});
    // Starts at 20 * 2 + 42 = 82, which leaves 20 points after the first icon, ending at 62.
    markupIcon_->setFrame({edgeGap * 2 + sendSide, sendTop, sendSide, sendSide});
    for (const auto& [icon, label] : {std::pair{editIcon_, editLabel_}, std::pair{markupIcon_, markupLabel_}}) {
        label->sizeToFit();
        const ui::Size size = label->frame().size;
        // Centred under its icon: the first icon has its middle at 41, so a label 30 wide starts
        // at 26, with its top at 32 + 42 + 8 = 82.
        label->setFrame({icon->frame().midX() - size.width / 2, icon->frame().maxY() + labelGap, size.width, size.height});
    }
}

// Without a navigation controller nothing happens, not even the closing action. Otherwise the
// action runs before the dismissal starts, and it receives an empty optional if no picture to send
// was supplied.
void MessagesCameraPreview26ViewController::done() {
    const auto navigation = navigationController();
    if (!navigation) return;
    if (didEndAction) didEndAction(image);
    navigation->dismiss(true);
}

}  // namespace velkaro
