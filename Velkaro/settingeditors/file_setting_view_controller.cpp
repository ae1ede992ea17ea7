/*
 * Steps through the opening scene's files of one kind, shows the current one and stores its path
 * and name in the setting. The base class holds the position, the buttons, the list popover and
 * the work on the navigation bar; the image, text, sound and video pages supply the value and the
 * viewer through virtual methods. Buttons, list rows and loadSetting set currentIndex and then
 * call applyCurrentFile, which shows and stores the file. The widgets built in viewDidLoad must
 * exist by then. The tap and colour put on the bar's subtitle in viewWillAppear are taken off in
 * viewWillDisappear.
 */
#include "Velkaro/settingeditors/file_setting_view_controller.h"

#include "Velkaro/model/data_file_reader.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/model/scene.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/model/setting.h"
#include "Velkaro/settingeditors/scene_navigation_bar.h"
#include "Velkaro/uikit/audio_player.h"
#include "platform/ui/controllers/document_picker.h"
#include "platform/ui/controllers/popover_presentation_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/image_view.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/switch_control.h"
#include "platform/ui/gestures/tap_gesture_recognizer.h"
#include "platform/ui/scrolling/scroll_view.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace velkaro {

const QString FileSettingViewController::noFileText = QStringLiteral("No file of the scene is chosen");
// Also the mark of a file row: a list item without this key stands for no file.
const QString FileSettingViewController::urlKey = QStringLiteral("URL");
// Compared with the row's title in presentFileList, so the row and the test must both use this
// constant.
const QString ImageFileSettingViewController::importFromDeviceTitle = QStringLiteral("Import from device");
const QStringList ImageFileSettingViewController::photoLibraryExtensions = {"png", "jpg", "jpeg", "heic", "gif"};

// Returned by reference so that the app can assign the dialog. It is null until then, and
// presentPhotoLibrary does nothing.
std::shared_ptr<ui::FileDialog>& ImageFileSettingViewController::photoLibraryDialog() {
    static std::shared_ptr<ui::FileDialog> dialog;
    return dialog;
}

void ImageFileSettingViewController::presentPhotoLibrary() {
    const auto dialog = photoLibraryDialog();
    if (!dialog) return;
    ui::DocumentPicker picker(dialog, photoLibraryExtensions);
    picker.setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    picker.present();
}

namespace {

// The name without its folders: "scene/media/a.png" gives "a.png".
QString lastPathComponent(const QString& path) { return QFileInfo(path).fileName(); }

const ui::Color subtitleTapColor{0, 122 / 255.0, 1, 1};

}  // namespace

// Asks the scene again on each call, through the member function given to the constructor. Without
// an opening scene the list is empty.
QStringList FileSettingViewController::currentFiles() const {
    const auto scene = SceneFileCoordinator::shared().openingScene;
    return scene ? ((*scene).*files_)() : QStringList{};
}

// Builds the widgets and sets maximumCount before the base class's viewDidLoad, because
// loadSetting and applyCurrentFile use both.
void FileSettingViewController::viewDidLoad() {
    contentArea_ = ui::make<ui::View>();
    view()->addSubview(contentArea_);
    buildContent(*contentArea_);
    noFileLabel_ = ui::make<ui::Label>();
    noFileLabel_->setText(noFileText);
    noFileLabel_->setTextAlignment(ui::TextAlignment::Center);
    noFileLabel_->setTextColor(ui::Color::white(0.45));
    // Added after contentArea_ and given the same frame, so the text lies over the empty viewer.
    view()->addSubview(noFileLabel_);
    prevButton_ = ui::make<ui::Button>();
    nextButton_ = ui::make<ui::Button>();
    prevButton_->setTitle(QStringLiteral("Previous"), ui::ControlStateNormal);
    nextButton_->setTitle(QStringLiteral("Next"), ui::ControlStateNormal);
    // The page owns the buttons, so their actions hold it weakly; a strong pointer would keep page
    // and buttons alive through each other.
    std::weak_ptr<FileSettingViewController> weak = std::static_pointer_cast<FileSettingViewController>(shared_from_this());
    prevButton_->addAction(lifetime(), [weak](ui::Control&) { if (auto self = weak.lock()) self->changeToPrevious(); },
                           ui::ControlEventTouchUpInside);
    nextButton_->addAction(lifetime(), [weak](ui::Control&) { if (auto self = weak.lock()) self->changeToNext(); },
                           ui::ControlEventTouchUpInside);
    view()->addSubview(prevButton_);
    view()->addSubview(nextButton_);

    maximumCount = int(currentFiles().size());
    // Done here as well as in applyCurrentFile, which loadSetting does not reach when no file
    // matches.
    if (maximumCount == 0) {
        nextButton_->setEnabled(false);
        prevButton_->setEnabled(false);
    }
    ParameterSettingViewController::viewDidLoad();
}

// Puts the buttons side by side at the bottom and gives the rest to the content. In a safe area of
// 390 x 844 at the origin, buttonsTop is 784, the content is 358 x 752 at (16, 16), and the
// buttons are 171 wide at x 16 and x 203.
void FileSettingViewController::viewDidLayoutSubviews() {
    const auto area = view()->safeAreaLayoutFrame();
    const double buttonsTop = area.maxY() - buttonHeight - margin;
    contentArea_->setFrame({area.x() + margin, area.y() + margin, area.width() - 2 * margin, buttonsTop - area.y() - 2 * margin});
    noFileLabel_->setFrame(contentArea_->frame());
    const double half = (area.width() - 3 * margin) / 2;
    prevButton_->setFrame({area.x() + margin, buttonsTop, half, buttonHeight});
    nextButton_->setFrame({area.x() + 2 * margin + half, buttonsTop, half, buttonHeight});
}

// Finds the setting's file in the scene's list and makes it current. Without a value or a match,
// currentIndex is left as it was, -1 on a new page, and the "no file" text shows.
void FileSettingViewController::loadSetting() {
    const auto value = fileValue();
    if (!value) {
        noFileLabel_->setHidden(false);
        return;
    }
    // Read before the search, so the page's other controls are right even when the file is not
    // found.
    loadExtras(*value);
    // Only names are compared, so a path stored under another folder still matches. The first file
    // of that name wins, and applyCurrentFile then stores the scene's own path for it.
    const QString wanted = lastPathComponent(value->path);
    const QStringList files = currentFiles();
    for (int position = 0; position < files.size(); ++position) {
        if (lastPathComponent(files[position]) == wanted) {
            currentIndex = position;
            applyCurrentFile();
            noFileLabel_->setHidden(true);
            return;
        }
    }
    noFileLabel_->setHidden(false);
}

// Shows the file at currentIndex and writes it into the setting. An index outside the list shows
// and stores nothing, but the buttons are still updated.
void FileSettingViewController::applyCurrentFile() {
    const QStringList files = currentFiles();
    if (currentIndex >= 0 && currentIndex < files.size()) {
        const QString& path = files[currentIndex];
        noFileLabel_->setHidden(true);
        showFile(path);
        // Without a value of the page's kind the file is shown but not stored.
        if (const auto value = fileValue()) {
            value->path = path;
            value->fileName = lastPathComponent(path);
        }
    }
    // With three files, index 0 leaves only Next enabled, index 1 both, and index 2 only Previous.
    nextButton_->setEnabled(currentIndex < maximumCount - 1);
    prevButton_->setEnabled(currentIndex > 0);
}

// From -1, no current file, this goes to the first file. In an empty scene -1 >= 0 - 1 holds, so
// nothing happens.
void FileSettingViewController::changeToNext() {
    if (currentIndex >= maximumCount - 1) return;
    ++currentIndex;
    applyCurrentFile();
}

// Stops at the first file, and does nothing while no file is current.
void FileSettingViewController::changeToPrevious() {
    if (currentIndex <= 0) return;
    --currentIndex;
    applyCurrentFile();
}

// Rows keep the order of files, because presentFileList takes a file's row number as its
// currentIndex. An override may add rows only after these.
std::vector<PopoverSelectionTableViewController::Item> FileSettingViewController::chooserItems(const QStringList& files) const {
    std::vector<PopoverSelectionTableViewController::Item> items;
    for (const auto& file : files) items.push_back({{PopoverSelectionTableViewController::titleKey, lastPathComponent(file)}, {urlKey, file}});
    return items;
}

void FileSettingViewController::presentFileList(ui::Point location) {
    if (!SceneFileCoordinator::shared().openingScene) return;
    auto chooser = ui::make<PopoverSelectionTableViewController>();
    chooser->items = chooserItems(currentFiles());
    std::weak_ptr<FileSettingViewController> weak = std::static_pointer_cast<FileSettingViewController>(shared_from_this());
    // The chooser owns didSelect, so a strong pointer to itself in there would keep it alive for
    // good.
    std::weak_ptr<PopoverSelectionTableViewController> weakChooser = chooser;
    chooser->didSelect = [weak, weakChooser](const ui::IndexPath& row, const PopoverSelectionTableViewController::Item& item) {
        const auto self = weak.lock();
        if (!self) return;
        // Only a file row moves the page; the import row leaves the current file and the setting
        // as they are.
        if (item.contains(urlKey)) {
            self->currentIndex = row.row();
            self->applyCurrentFile();
        }
        const auto list = weakChooser.lock();
        if (!list) return;
        // The row that is no file closes the list and then opens the device's photo library.
        const bool photos = !item.contains(urlKey) &&
                            item.value(PopoverSelectionTableViewController::titleKey).toString() == ImageFileSettingViewController::importFromDeviceTitle;
        // The picker opens from the completion, once the list is gone. The page is looked up again
        // there because it may have been freed meanwhile; on pages other than the image page the
        // cast gives null.
        list->dismiss(true, [weak, photos] {
            const auto page = std::dynamic_pointer_cast<ImageFileSettingViewController>(weak.lock());
            if (photos && page) page->presentPhotoLibrary();
        });
    };
    chooser->buildTableView();
    const auto popover = ui::PopoverPresentationController::prepare(chooser);
    popover->setSourceView(view());
    popover->setSourceRect({location.x, location.y, 1, 1});
    // Held weakly, so fileChooser() answers null once nothing else owns the list.
    chooser_ = chooser;
    present(chooser, true);
}

// Takes over the navigation bar's labels while the page is on screen. A new tap recognizer is made
// for each appearance, and viewWillDisappear removes it again. Without a bar nothing is set up.
void FileSettingViewController::viewWillAppear(bool animated) {
    const auto bar = SceneNavigationBar::of(*this);
    if (!bar) return;
    tapGesture_ = std::make_shared<ui::TapGestureRecognizer>();
    std::weak_ptr<FileSettingViewController> weak = std::static_pointer_cast<FileSettingViewController>(shared_from_this());
    tapGesture_->addAction(lifetime(), [weak](ui::GestureRecognizer& tap) {
        if (auto self = weak.lock(); self && tap.state() == ui::GestureRecognizerState::Recognized) {
            // Converted to the page's view, since presentFileList measures the popover's source
            // point there.
            self->presentFileList(tap.location(self->view().get()));
        }
    });
    SceneNavigationBar::crossDissolve(bar->titleLabel(), setting ? setting->settingName : QString());
    SceneNavigationBar::crossDissolve(bar->subtitleLabel(), subtitle_);
    bar->subtitleLabel()->setUserInteractionEnabled(true);
    bar->subtitleLabel()->addGestureRecognizer(tapGesture_);
    bar->subtitleLabel()->setTextColor(subtitleTapColor);
    // Runs after both texts are handed over, as the label sizes depend on them.
    bar->sizeLabelsToFit();
}

// Gives the subtitle back without tap and tint. If the recognizer stayed, the label would gather
// one more with each appearance of a file page.
void FileSettingViewController::viewWillDisappear(bool animated) {
    ParameterSettingViewController::viewWillDisappear(animated);
    const auto bar = SceneNavigationBar::of(*this);
    if (!bar) return;
    bar->subtitleLabel()->setUserInteractionEnabled(false);
    if (tapGesture_) bar->subtitleLabel()->removeGestureRecognizer(tapGesture_);
    tapGesture_.reset();
    bar->subtitleLabel()->setTextColor(ui::Color::whiteColor());
}

// Image page.

ImageFileSettingViewController::ImageFileSettingViewController()
    : FileSettingViewController(QStringLiteral("Select Image"), &Scene::imageFiles) {}

// Null for a missing setting or one of another kind. The static casts to ImageFileSetting in
// loadExtras and storeScaling rely on this check.
std::shared_ptr<FileSetting> ImageFileSettingViewController::fileValue() const {
    return setting ? std::dynamic_pointer_cast<ImageFileSetting>(setting->settingType) : nullptr;
}

void ImageFileSettingViewController::buildContent(ui::View& area) {
    imageView_ = ui::make<ui::ImageView>();
    imageView_->setContentMode(ui::ContentMode::ScaleAspectFit);
    area.addSubview(imageView_);
    resizeLabel_ = ui::make<ui::Label>();
    resizeLabel_->setText(QStringLiteral("Scale to screen"));
    area.addSubview(resizeLabel_);
    resizeImageButton_ = ui::make<ui::SwitchControl>();
    std::weak_ptr<ImageFileSettingViewController> weak = std::static_pointer_cast<ImageFileSettingViewController>(shared_from_this());
    resizeImageButton_->addAction(lifetime(), [weak](ui::Control&) { if (auto self = weak.lock()) self->storeScaling(); },
                                  ui::ControlEventValueChanged);
    area.addSubview(resizeImageButton_);
}

// The base class must run first, because it sets the content area's size read here. For an area
// 358 wide and a switch of 50 x 30, the label would get 300 and the image would start at y 46.
void ImageFileSettingViewController::viewDidLayoutSubviews() {
    FileSettingViewController::viewDidLayoutSubviews();
    const auto b = contentArea()->bounds();
    const auto size = ui::SwitchControl::defaultSize;
    resizeImageButton_->setFrame({b.maxX() - size.width, 0, size.width, size.height});
    resizeLabel_->setFrame({0, 0, b.width() - size.width - 8, size.height});
    // On an area too short for the switch row the height stays at 0 instead of going negative.
    imageView_->setFrame({0, size.height + margin, b.width(), std::max(0.0, b.height() - size.height - margin)});
}

void ImageFileSettingViewController::showFile(const QString& path) { imageView_->setImage(ui::Image::fromFile(path)); }

// Called by loadSetting with the result of fileValue(), so value is an ImageFileSetting here.
// enableDeviceImage decides whether the list gets its import row.
void ImageFileSettingViewController::loadExtras(FileSetting& value) {
    const auto& image = static_cast<ImageFileSetting&>(value);
    enableDeviceImage = image.allowsUserImage;
    resizeImageButton_->setOn(image.isAutoImageScalingEnabled);
}

void ImageFileSettingViewController::storeScaling() {
    if (const auto image = std::static_pointer_cast<ImageFileSetting>(fileValue())) {
        image->isAutoImageScalingEnabled = resizeImageButton_->isOn();
    }
}

// Adds a thumbnail to each file row, making an image from every file each time the list opens. The
// import row goes last, so file rows keep their positions, and it carries no urlKey.
std::vector<PopoverSelectionTableViewController::Item> ImageFileSettingViewController::chooserItems(const QStringList& files) const {
    auto items = FileSettingViewController::chooserItems(files);
    for (auto& item : items) {
        item.insert(PopoverSelectionTableViewController::imageKey, QVariant::fromValue(ui::Image::fromFile(item.value(urlKey).toString())));
    }
    if (enableDeviceImage) items.push_back({{PopoverSelectionTableViewController::titleKey, importFromDeviceTitle}});
    return items;
}

// Text page.

TextFileSettingViewController::TextFileSettingViewController()
    : FileSettingViewController(QStringLiteral("Select Text"), &Scene::textFiles) {}

std::shared_ptr<FileSetting> TextFileSettingViewController::fileValue() const {
    return setting ? std::dynamic_pointer_cast<TextFileSetting>(setting->settingType) : nullptr;
}

void TextFileSettingViewController::buildContent(ui::View& area) {
    scrollView_ = ui::make<ui::ScrollView>();
    scrollView_->setBackgroundColor(ui::Color::whiteColor());
    textView_ = ui::make<ui::Label>();
    // Zero means no limit on the number of lines.
    textView_->setNumberOfLines(0);
    textView_->setFont(ui::Font::monospacedSystemFont(13));
    scrollView_->addSubview(textView_);
    area.addSubview(scrollView_);
}

void TextFileSettingViewController::viewDidLayoutSubviews() {
    FileSettingViewController::viewDidLayoutSubviews();
    const auto b = contentArea()->bounds();
    scrollView_->setFrame(b);
    // The height of 1e6 stands for no limit, so the label reports what the wrapped text needs. At
    // a width of 358 the text wraps at 342; a text 500 high gives a content height of 516, with 8
    // free on each side.
    const auto fitted = textView_->sizeThatFits({b.width() - 16, 1e6});
    textView_->setFrame({8, 8, b.width() - 16, fitted.height});
    scrollView_->setContentSize({b.width(), fitted.height + 16});
}

void TextFileSettingViewController::showFile(const QString& path) {
    // Read as the cues read it: a text view laid out over a whole 64 MB file would hold the app for minutes.
    textView_->setText(readDataFileLines(path).join(u'\n'));
    // The label's frame and the scroll range depend on the text, so they must be worked out again
    // for each file.
    view()->setNeedsLayout();
}

// Sound and video pages.

void MediaFileSettingViewController::buildContent(ui::View& area) {
    // Created with the view, so showFile, togglePreview and viewWillDisappear need the page to be
    // loaded first.
    player_ = std::make_shared<AudioPlayer>();
    playerView_ = ui::make<ui::View>();
    playerView_->setBackgroundColor(ui::Color::black());
    playMark_ = ui::make<ui::Label>();
    playMark_->setText(QStringLiteral("\u25B6"));
    playMark_->setFont(ui::Font::systemFont(44));
    playMark_->setTextColor(ui::Color::white(1, 0.8));
    playMark_->setTextAlignment(ui::TextAlignment::Center);
    fileNameLabel_ = ui::make<ui::Label>();
    fileNameLabel_->setTextColor(ui::Color::whiteColor());
    fileNameLabel_->setTextAlignment(ui::TextAlignment::Center);
    playerView_->addSubview(playMark_);
    playerView_->addSubview(fileNameLabel_);
    area.addSubview(playerView_);
    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    std::weak_ptr<MediaFileSettingViewController> weak = std::static_pointer_cast<MediaFileSettingViewController>(shared_from_this());
    // Weak, since the page owns the view that holds this recognizer.
    tap->addAction(lifetime(), [weak](ui::GestureRecognizer& recognizer) {
        if (auto self = weak.lock(); self && recognizer.state() == ui::GestureRecognizerState::Recognized) self->togglePreview();
    });
    playerView_->addGestureRecognizer(tap);
}

void MediaFileSettingViewController::togglePreview() {
    // No file has been loaded yet, so there is nothing to play and the mark stays.
    if (player_->playerItem().isEmpty()) return;
    // The flag alone only reports; the sound starts and stops through play and pause.
    if (player_->isPlaying()) player_->pause();
    else player_->play();
    // Asks the player after the change instead of assuming the result: if play did not start, the
    // play mark stays.
    playMark_->setText(player_->isPlaying() ? QStringLiteral("\u275A\u275A") : QStringLiteral("\u25B6"));
}

void MediaFileSettingViewController::viewWillDisappear(bool animated) {
    FileSettingViewController::viewWillDisappear(animated);
    // Ends the preview along with the page, so its sound does not run on behind the next one.
    player_->stop();
}

void MediaFileSettingViewController::viewDidLayoutSubviews() {
    FileSettingViewController::viewDidLayoutSubviews();
    const auto b = contentArea()->bounds();
    // A 16:9 frame over the full width, cut to the area's height: a width of 358 gives about 201.
    // The name sits 28 high with 8 free below it.
    const double height = std::min(b.height(), b.width() * 9 / 16);
    playerView_->setFrame({0, 0, b.width(), height});
    playMark_->setFrame({0, 0, b.width(), height});
    fileNameLabel_->setFrame({8, height - 36, b.width() - 16, 28});
}

void MediaFileSettingViewController::showFile(const QString& path) {
    fileNameLabel_->setText(lastPathComponent(path));
    player_->loadURL(QUrl::fromLocalFile(path));
    // The new file waits for a tap, so a pause mark left from the former file is reset.
    playMark_->setText(QStringLiteral("\u25B6"));
}

// The subtitle and the scene's list are all that differ from the video page, apart from the type
// fileValue() accepts.
AudioFileSettingViewController::AudioFileSettingViewController()
    : MediaFileSettingViewController(QStringLiteral("Select Audio"), &Scene::audioFiles) {}

std::shared_ptr<FileSetting> AudioFileSettingViewController::fileValue() const {
    return setting ? std::dynamic_pointer_cast<AudioFileSetting>(setting->settingType) : nullptr;
}

// Uses the same AudioPlayer as the sound page, so the preview has sound but no picture.
VideoFileSettingViewController::VideoFileSettingViewController()
    : MediaFileSettingViewController(QStringLiteral("Select Video"), &Scene::videoFiles) {}

// A setting of another kind, a sound file for instance, gives null, and the page shows the "no
// file" text.
std::shared_ptr<FileSetting> VideoFileSettingViewController::fileValue() const {
    return setting ? std::dynamic_pointer_cast<VideoFileSetting>(setting->settingType) : nullptr;
}

}  // namespace velkaro
