#pragma once

#include "Velkaro/library/popover_selection_table_view_controller.h"
#include "Velkaro/settingeditors/parameter_setting_view_controller.h"

#include <QStringList>

#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
class ScrollView;
class SwitchControl;
class TapGestureRecognizer;
}  // namespace ui

namespace ui {
class FileDialog;
}

namespace velkaro {

class AudioPlayer;
class FileSetting;
class Scene;

// The pages of a setting that names a file of the scene folder (image, text, video, sound): the current
// file is shown, previous and next step through the scene's files of that kind, and the subtitle of the
// navigation bar opens a list of them. Browsing is choosing: every file shown is written into the setting
// at once. Nothing is copied; the list below writes the scene when it disappears.
class FileSettingViewController : public ParameterSettingViewController {
public:
    static constexpr double buttonHeight = 44;
    static constexpr double margin = 16;
    static const QString noFileText;
    static const QString urlKey;  // "URL", the file of a list row

    using FileList = QStringList (Scene::*)() const;

    const std::shared_ptr<ui::Button>& nextButton() const { return nextButton_; }
    const std::shared_ptr<ui::Button>& prevButton() const { return prevButton_; }
    const std::shared_ptr<ui::Label>& noFileLabel() const { return noFileLabel_; }
    const std::shared_ptr<ui::TapGestureRecognizer>& tapGesture() const { return tapGesture_; }
    // The list shown last by the subtitle's tap; none before.
    std::shared_ptr<PopoverSelectionTableViewController> fileChooser() const { return chooser_.lock(); }

    // Position of the current file in the scene's list of the kind; -1 = none.
    int currentIndex = -1;
    // The list's length when the page loaded.
    int maximumCount = 0;

    void changeToNext();
    void changeToPrevious();
    void applyCurrentFile();
    void presentFileList(ui::Point location);

    void loadSetting() final;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

protected:
    FileSettingViewController(QString subtitle, FileList files) : subtitle_(std::move(subtitle)), files_(files) {}

    // The setting's value when it is of the page's kind.
    virtual std::shared_ptr<FileSetting> fileValue() const = 0;
    // Builds the part of the page that shows the file, inside area.
    virtual void buildContent(ui::View& area) = 0;
    virtual void showFile(const QString& path) = 0;
    // Reads what the page shows besides the file from the value.
    virtual void loadExtras(FileSetting& value) {}
    // The list's rows: one per file, with what the page adds.
    virtual std::vector<PopoverSelectionTableViewController::Item> chooserItems(const QStringList& files) const;

    QStringList currentFiles() const;
    const std::shared_ptr<ui::View>& contentArea() const { return contentArea_; }

private:
    QString subtitle_;
    FileList files_;
    std::shared_ptr<ui::View> contentArea_;
    std::shared_ptr<ui::Button> nextButton_;
    std::shared_ptr<ui::Button> prevButton_;
    std::shared_ptr<ui::Label> noFileLabel_;
    std::shared_ptr<ui::TapGestureRecognizer> tapGesture_;
    std::weak_ptr<PopoverSelectionTableViewController> chooser_;
};

class ImageFileSettingViewController : public FileSettingViewController {
public:
    static const QString importFromDeviceTitle;  // "Import from device"
    // The device's photo library: the app sets the toolkit's file dialog stand-in (a real dialog on a display).
    static std::shared_ptr<ui::FileDialog>& photoLibraryDialog();
    static const QStringList photoLibraryExtensions;

    ImageFileSettingViewController();
    // The photo-library picker of "Import from device". The page takes no result from it: a picked photo
    // changes nothing.
    void presentPhotoLibrary();
    const std::shared_ptr<ui::SwitchControl>& resizeImageButton() const { return resizeImageButton_; }
    const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
    bool enableDeviceImage = false;
    void storeScaling();
    void viewDidLayoutSubviews() override;

protected:
    std::shared_ptr<FileSetting> fileValue() const override;
    void buildContent(ui::View& area) override;
    void showFile(const QString& path) override;
    void loadExtras(FileSetting& value) override;
    std::vector<PopoverSelectionTableViewController::Item> chooserItems(const QStringList& files) const override;

private:
    std::shared_ptr<ui::SwitchControl> resizeImageButton_;
    std::shared_ptr<ui::Label> resizeLabel_;
    std::shared_ptr<ui::ImageView> imageView_;
};

class TextFileSettingViewController : public FileSettingViewController {
public:
    TextFileSettingViewController();
    const std::shared_ptr<ui::Label>& textView() const { return textView_; }
    void viewDidLayoutSubviews() override;

protected:
    std::shared_ptr<FileSetting> fileValue() const override;
    void buildContent(ui::View& area) override;
    void showFile(const QString& path) override;

private:
    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::Label> textView_;
};

// Sound and video pages show the chosen file's name over a play mark; a tap on it plays the file's sound or
// stops it. The preview never starts by itself.
class MediaFileSettingViewController : public FileSettingViewController {
public:
    const std::shared_ptr<ui::View>& playerView() const { return playerView_; }
    const std::shared_ptr<ui::Label>& fileNameLabel() const { return fileNameLabel_; }
    const std::shared_ptr<AudioPlayer>& player() const { return player_; }
    void togglePreview();
    void viewDidLayoutSubviews() override;
    void viewWillDisappear(bool animated) override;

protected:
    using FileSettingViewController::FileSettingViewController;
    void buildContent(ui::View& area) override;
    void showFile(const QString& path) override;

private:
    std::shared_ptr<ui::View> playerView_;
    std::shared_ptr<ui::Label> playMark_;
    std::shared_ptr<ui::Label> fileNameLabel_;
    std::shared_ptr<AudioPlayer> player_;
};

class AudioFileSettingViewController : public MediaFileSettingViewController {
public:
    AudioFileSettingViewController();

protected:
    std::shared_ptr<FileSetting> fileValue() const override;
};

class VideoFileSettingViewController : public MediaFileSettingViewController {
public:
    VideoFileSettingViewController();

protected:
    std::shared_ptr<FileSetting> fileValue() const override;
};

}  // namespace velkaro
