/*
 * Shows a photo just taken, keeps its bytes in a file and, on send, saves them to the photo
 * library before closing the camera. showCapturedMedia loads the view, draws the picture and
 * writes the file; done reads that file back and gives it to the library, whose answer leads to
 * finish on the main queue. finish passes the path to the navigation stack's callback or deletes
 * the file, then dismisses the stack. writtenPhoto_ holds a path only while the file is this
 * controller's to delete, and removeWrittenPhoto is where it gets deleted.
 */
#include "Velkaro/scenes/messages/input/messages_camera_preview_view_controller.h"

#include "Velkaro/camera/photo_library.h"
#include "Velkaro/camera/screen/messages_camera_navigation_controller.h"
#include "Velkaro/model/language.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/lifetime.h"
#include "platform/ui/controllers/storyboard_registry.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/images/symbol.h"
#include "platform/ui/layers/make.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

namespace velkaro {

namespace {

constexpr double barInset = 20;
constexpr double sendArrowSize = 20;
// 64 << 20 is 67,108,864 bytes. A larger photo is neither decoded for showing nor read back for
// saving.
constexpr qint64 photoByteLimit = 64 << 20;

bool writeAtomically(const QString& path, const QByteArray& data) {
    // QSaveFile writes to a temporary file and renames it into place on commit, so a reader never
    // meets half a photo. A short write counts as failure and skips the commit.
    QSaveFile file(path);
    // A failed write leaves no file; done then reports nothing but still closes.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

}  // namespace

void MessagesCameraPreviewViewController::registerScreen() {
    ui::StoryboardRegistry::shared().registerController(storyboardName, identifier, [] {
        return ui::make<MessagesCameraPreviewViewController>();
    });
}

// Covers the ends that do not delete the file themselves, such as a retake. After a hand-over
// writtenPhoto_ is empty and nothing is deleted.
MessagesCameraPreviewViewController::~MessagesCameraPreviewViewController() { removeWrittenPhoto(); }

void MessagesCameraPreviewViewController::removeWrittenPhoto() {
    // The path is cleared as it is taken, so a second call does nothing.
    if (const auto path = std::exchange(writtenPhoto_, std::nullopt)) QFile::remove(*path);
}

void MessagesCameraPreviewViewController::loadView() {
    ui::ViewController::loadView();
    photoAreaView = ui::make<ui::View>();
    sendImageView = ui::make<ui::ImageView>();
    imageView = ui::make<ui::ImageView>();
    topBar_ = ui::make<ui::View>();
    bottomBar_ = ui::make<ui::View>();
    retakeButton_ = ui::make<ui::Button>(ui::ButtonType::System);
    cancelButton_ = ui::make<ui::Button>(ui::ButtonType::System);
}

void MessagesCameraPreviewViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(ui::Color::black());
    photoAreaView->setBackgroundColor(ui::Color::black());
    root->addSubview(photoAreaView);
    // Both picture views fill the same area; showCapturedMedia shows the one that fits the shot
    // and hides the other.
    imageView->setHidden(true);
    imageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    imageView->setClipsToBounds(true);
    photoAreaView->addSubview(imageView);
    livePhotoView = ui::make<ui::ImageView>();
    livePhotoView->setContentMode(ui::ContentMode::ScaleAspectFit);
    photoAreaView->addSubview(livePhotoView);

    for (const auto& bar : {topBar_, bottomBar_}) {
        bar->setBackgroundColor(ui::Color::black());
        root->addSubview(bar);
    }
    // Without a language from showCapturedMedia before loading, the titles are English.
    const std::shared_ptr<const Language> language = language_ ? language_ : std::make_shared<EnglishLanguage>();
    cancelButton_->setTitle(language->cancel(), ui::ControlStateNormal);
    retakeButton_->setTitle(QStringLiteral("Retake"), ui::ControlStateNormal);
    for (const auto& button : {cancelButton_, retakeButton_}) {
        button->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
        button->titleLabel()->setFont(ui::Font::systemFont(18));
    }
    topBar_->addSubview(cancelButton_);
    bottomBar_->addSubview(retakeButton_);
    // The controls belong to this controller, so their actions hold it weakly. A strong pointer
    // would form a cycle, and the destructor would never get to remove the file.
    const auto self = weakPreview();
    cancelButton_->addAction(lifetime(), foundation::guard(self, [](MessagesCameraPreviewViewController& preview, ui::Control&) { preview.cancel(); }),
                             ui::ControlEventTouchUpInside);
    retakeButton_->addAction(lifetime(), foundation::guard(self, [](MessagesCameraPreviewViewController& preview, ui::Control&) { preview.retake(); }),
                             ui::ControlEventTouchUpInside);

    // A white arrow on a blue disc.
    sendImageView->setImage(ui::Symbol::image(QStringLiteral("arrow.up"), {sendArrowSize, ui::FontWeight::Bold, ui::SymbolScale::Medium}));
    sendImageView->setTintColor(ui::Color::whiteColor());
    sendImageView->setBackgroundColor(ui::Color::systemBlue());
    sendImageView->layer()->setCornerRadius(sendSide / 2);
    sendImageView->setClipsToBounds(true);
    sendImageView->setContentMode(ui::ContentMode::Center);
    // The send arrow is an image view rather than a button, so it has to take touches itself for
    // the tap recognizer.
    sendImageView->setUserInteractionEnabled(true);
    bottomBar_->addSubview(sendImageView);
    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    tap->addAction(lifetime(), foundation::guard(self, [](MessagesCameraPreviewViewController& preview, ui::GestureRecognizer&) { preview.done(); }));
    ui::GestureRecognizer::add(sendImageView, tap);
}

void MessagesCameraPreviewViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    const ui::Rect area = view()->bounds();
    topBar_->setFrame({0, 0, area.width(), topBarHeight});
    bottomBar_->setFrame({0, area.height() - bottomBarHeight, area.width(), bottomBarHeight});
    // A view 852 high leaves 852 - 88 - 120 = 644 for the photo. The lower limit of 0 matters only
    // when the view is shorter than both bars together.
    photoAreaView->setFrame({0, topBarHeight, area.width(), std::max(0.0, area.height() - topBarHeight - bottomBarHeight)});
    imageView->setFrame(photoAreaView->bounds());
    livePhotoView->setFrame(photoAreaView->bounds());
    cancelButton_->sizeToFit();
    const ui::Size cancel = cancelButton_->frame().size;
    // Placed up from the bar's lower edge: a button 30 high starts at 88 - 20 - 30 = 38.
    cancelButton_->setFrame({barInset, topBarHeight - barInset - cancel.height, cancel.width, cancel.height});
    retakeButton_->sizeToFit();
    const ui::Size retake = retakeButton_->frame().size;
    // (120 - 44) / 2 = 38 centres the send disc in the bar. Retake is centred on the same line, so
    // at 30 high it starts at 38 + 7 = 45.
    const double middle = (bottomBarHeight - sendSide) / 2;
    retakeButton_->setFrame({barInset, middle + (sendSide - retake.height) / 2, retake.width, retake.height});
    sendImageView->setFrame({area.width() - barInset - sendSide, middle, sendSide, sendSide});
}

std::weak_ptr<MessagesCameraPreviewViewController> MessagesCameraPreviewViewController::weakPreview() {
    // shared_from_this needs a shared owner, so this must not be called from the constructor or
    // destructor.
    return std::static_pointer_cast<MessagesCameraPreviewViewController>(shared_from_this());
}

void MessagesCameraPreviewViewController::showCapturedMedia(const std::shared_ptr<const Language>& language, const QByteArray& photo,
                                                            const std::optional<QString>& moviePath) {
    // The titles are set once, in viewDidLoad, so the language has to be stored before the view
    // loads; a later one is not taken.
    if (!isViewLoaded()) language_ = language;
    loadViewIfNeeded();
    const QImage decoded = photo.size() <= photoByteLimit ? QImage::fromData(photo) : QImage();
    // Returning before anything is changed leaves an earlier shot's picture, paths and file as
    // they were.
    if (decoded.isNull()) return;
    removeWrittenPhoto();
    const ui::Image picture(decoded);
    if (!moviePath || moviePath->isEmpty()) {
        imageView->setHidden(false);
        livePhotoView->setHidden(true);
        imageView->setImage(picture);
        // A new UUID for each shot keeps two previews from writing to the same temporary file.
        imageURL = QDir(QDir::tempPath()).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".jpg"));
        liveURL.reset();
    } else {
        const QFileInfo movie(*moviePath);
        // The still goes beside the movie under its name. completeBaseName drops only the last
        // suffix, so clip.a.mov gives clip.a.jpg.
        imageURL = movie.dir().filePath(movie.completeBaseName() + QStringLiteral(".jpg"));
        liveURL = *moviePath;
        imageView->setHidden(true);
        livePhotoView->setHidden(false);
        livePhotoView->setImage(picture);
    }
    if (writeAtomically(*imageURL, photo)) writtenPhoto_ = *imageURL;
}

void MessagesCameraPreviewViewController::done() {
    sending_ = true;
    QByteArray data;
    if (imageURL) {
        QFile file(*imageURL);
        if (file.open(QIODevice::ReadOnly) && file.size() <= photoByteLimit) data = file.readAll();
    }
    if (data.isEmpty()) {
        finish();
        return;
    }
    // The outcome is not looked at: finish runs whether or not the library could save. It works on
    // controllers, so it is posted to the main queue, and a preview gone by then is skipped.
    const auto finished = [weak = weakPreview()](const PhotoLibrary::Outcome&) {
        foundation::DispatchQueue::main().async(foundation::guard(weak, [](MessagesCameraPreviewViewController& preview) { preview.finish(); }));
    };
    if (liveURL) {
        PhotoLibrary::shared()->saveLivePhoto(data, *liveURL, finished);
    } else {
        PhotoLibrary::shared()->savePhoto(data, finished);
    }
}

void MessagesCameraPreviewViewController::finish() {
    // Under another kind of stack, or none, nothing is reported or closed, and the file waits for
    // the destructor.
    const auto stack = std::dynamic_pointer_cast<MessagesCameraNavigationController>(navigationController());
    if (!stack) return;
    if (stack->didFinishCallback && imageURL) {
        // The receiver reads the file later; it is theirs now.
        writtenPhoto_.reset();
        stack->didFinishCallback(*imageURL);
    }
    // Deletes the file when there was no callback to take it; after a hand-over this does nothing.
    removeWrittenPhoto();
    // The callback may already have started closing the stack, which must not be dismissed twice.
    if (stack->presentingViewController() && !stack->isBeingDismissed()) stack->dismiss(true);
}

void MessagesCameraPreviewViewController::retake() {
    // The file is left alone here; it goes when the popped preview is destroyed.
    if (const auto stack = navigationController()) stack->popViewController(true);
}

void MessagesCameraPreviewViewController::cancel() {
    removeWrittenPhoto();
    // Closes the whole camera, where retake only goes back to it.
    if (const auto stack = navigationController(); stack && stack->presentingViewController()) stack->dismiss(true);
}

}  // namespace velkaro
