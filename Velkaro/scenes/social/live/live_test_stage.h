#pragma once

#include "Velkaro/camera/camera_test_rig.h"
#include "Velkaro/camera/messages_camera_controller.h"
#include "Velkaro/camera/photo_library.h"
#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/cues/device_services.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/kit/screen_test_stage.h"
#include "Velkaro/scenes/social/live/live_camera_scene_view_controller.h"
#include "Velkaro/scenes/social/live/live_comment_cell.h"
#include "Velkaro/scenes/social/live/live_play_scene_view_controller.h"
#include "platform/media/pattern_camera.h"
#include "testsupport/temp_folder.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace velkaro::testing {

// A torch that counts its switches.
class CountingTorch : public Torch {
public:
    bool isOn() override { return on; }
    void setOn(bool value) override {
        on = value;
        ++switches;
    }
    bool on = false;
    int switches = 0;
};

inline QString liveData(const QString& fileName) {
    return setting(QStringLiteral("Data"), QStringLiteral(R"({"TypeID": "TextFileSetting", "FileName": "%1"})").arg(fileName));
}

// Live cues on the pattern camera, with their data files in a folder of their own, a photo library and
// a torch that counts.
class LiveStage {
public:
    explicit LiveStage(bool documents = true) : device_(ui::Device::profileFor(QStringLiteral("iPhone14,2"))) {
        PhotoLibrary::setShared(std::make_shared<PhotoLibrary>(folder_.filePath(QStringLiteral("library"))));
        MessagesCameraController::setShared(MessagesCameraController::create(
            std::make_shared<media::PatternCameraSystem>(), sceneOf([this] { return stage_ ? stage_->scene().player : nullptr; }),
            documents ? folder_.path() : QString()));
        Torch::setShared(torch);
        LiveCameraSceneViewController::registerScreens();
        LivePlaySceneViewController::registerScreens();
    }
    ~LiveStage() {
        stage_.reset();
        MessagesCameraController::setShared(nullptr);
        PhotoLibrary::setShared(nullptr);
        Torch::setShared(nullptr);
    }

    // "c1" … "cN" by "u1" … "uN", and one row of two fields that is no comment.
    void writeComments(const QString& fileName, int count) const {
        QStringList lines;
        for (int row = 1; row <= count; ++row) lines << QStringLiteral("p%1.png\tu%1\tc%1").arg(row);
        lines.insert(1, QStringLiteral("only\ttwo"));
        QFile file(folder_.filePath(fileName));
        file.open(QIODevice::WriteOnly);
        file.write(lines.join(u'\n').toUtf8());
    }
    std::shared_ptr<Cue> cue(const QString& tag, const QString& label, const QStringList& settings) const {
        auto made = makeCue(tag, label, settings);
        for (const auto& entry : made->settings) {
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) {
                file->path = QDir(folder_.path()).filePath(file->fileName);
            }
        }
        return made;
    }
    ScreenStage& play(CueList cues, Appearance look = Appearance::os18) {
        stage_ = std::make_unique<ScreenStage>(std::move(cues), look);
        stage_->start();
        settleCamera();
        return *stage_;
    }
    ScreenStage& operator*() { return *stage_; }
    ScreenStage* operator->() { return stage_.get(); }
    template <class Screen = LiveStreamSceneViewController>
    std::shared_ptr<Screen> screen() const {
        const auto shown = stage_->shown<Screen>();
        if (shown) stage_->window()->layoutIfNeeded();
        return shown;
    }
    void settleCamera() const { MessagesCameraController::shared()->captureManager()->queue().sync([] {}); }
    // Moves the clock on until done says so, the camera's and the recording's work awaited at each step.
    bool waitFor(const std::function<bool()>& done) { return stage_->pumpUntil(done, step, patience); }
    static constexpr double step = 0.05;
    static constexpr double patience = 60;
    QStringList libraryMovies() const {
        return QDir(QDir(folder_.filePath(QStringLiteral("library"))).filePath(PhotoLibrary::moviesFolderName())).entryList(QDir::Files);
    }

    std::shared_ptr<CountingTorch> torch = std::make_shared<CountingTorch>();

private:
    ui::ScopedDevice device_;
    testsupport::TempFolder folder_;
    std::unique_ptr<ScreenStage> stage_;
};

// The comment texts of the rows the column shows whole (to a couple of points), top to bottom.
inline QStringList shownComments(LiveStreamSceneViewController& screen) {
    screen.view()->layoutIfNeeded();
    auto paths = screen.tableView->indexPathsForVisibleRows();
    std::sort(paths.begin(), paths.end());
    QStringList texts;
    const ui::Rect visible = screen.tableView->bounds();
    for (const auto& path : paths) {
        const auto cell = std::dynamic_pointer_cast<LiveCommentCell>(screen.tableView->cellForRow(path));
        if (!cell || cell->frame().minY() < visible.minY() - 2 || cell->frame().maxY() > visible.maxY() + 2) continue;
        texts << cell->commentLabel->text();
    }
    return texts;
}

// Runs the clock until the next comment comes in, then until its row has scrolled into place.
inline void settleAfterNextComment(ScreenStage& stage, const LiveStreamSceneViewController& screen) {
    const int before = screen.currentCommentCount;
    for (int step = 0; step < 200 && screen.currentCommentCount == before; ++step) stage.pump(0.02);
    stage.pump(0.4);
}

// Whether the view is in the window and it and all its parents show.
inline bool showsOnScreen(const ui::View& view) {
    if (view.isHidden() || view.alpha() <= 0 || !view.window()) return false;
    const auto parent = view.superview();
    return !parent || showsOnScreen(*parent);
}

}  // namespace velkaro::testing
