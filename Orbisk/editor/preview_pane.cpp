/*
 * Runs the preview of the window's scene inside the pane. A press exports the scene in the
 * background, and when that succeeds the player is started or reused and given the file's path.
 * The player's exit callback brings the pane back to its idle look. player_ decides between the
 * two states, and the layout positions set up in the constructor must hold for the switch to work.
 */
#include "Orbisk/editor/preview_pane.h"

#include "Orbisk/editor/editor_names.h"
#include "Orbisk/editor/editor_shell.h"
#include "Orbisk/editor/inline_player_view.h"
#include "Orbisk/editor/main_window_controller.h"
#include "Orbisk/model/project_file.h"
#include "platform/foundation/private_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbisk::editor {

// The column holds the top row at 0, a stretch at 1, the button at 2 and a stretch at 3.
// showBigButton and startPlayer insert by these positions.
PreviewViewController::PreviewViewController(QWidget* parent) : QWidget(parent) {
    layout_ = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    cornerMark_ = new QLabel(QStringLiteral("Preview"), this);
    playButton_ = new QPushButton(QStringLiteral("\u25B6"), this);
    playButton_->setToolTip(QStringLiteral("Play"));
    top->addWidget(cornerMark_);
    top->addStretch();
    layout_->addLayout(top);
    layout_->addStretch();
    layout_->addWidget(playButton_, 0, Qt::AlignCenter);
    layout_->addStretch();
    showBigButton(true);
    connect(playButton_, &QPushButton::clicked, this, &PreviewViewController::refreshPreview);
}

InlinePlayerView* PreviewViewController::player() const { return player_; }
bool PreviewViewController::isIdle() const { return player_.isNull(); }

PreviewViewController::~PreviewViewController() {
    if (player_) player_->terminate();
}

void PreviewViewController::showBigButton(bool big) {
    // Idle: a large centred play button; while a preview runs, a small one beside the corner mark.
    auto* top = static_cast<QHBoxLayout*>(layout_->itemAt(0)->layout());
    // The button sits in one of the two layouts, and removing it from the other does nothing, so
    // the method can run from either state.
    layout_->removeWidget(playButton_);
    top->removeWidget(playButton_);
    if (big) {
        playButton_->setFixedSize(96, 96);
        QFont font = playButton_->font();
        font.setPointSize(36);
        playButton_->setFont(font);
        layout_->insertWidget(2, playButton_, 0, Qt::AlignCenter);
    } else {
        playButton_->setFixedSize(18 + 8, 18 + 4);
        QFont font = playButton_->font();
        font.setPointSize(9);
        playButton_->setFont(font);
        top->addWidget(playButton_);
    }
}

std::optional<QString> PreviewViewController::temporarySceneFile(const std::optional<QString>& projectFile) {
    auto folder = foundation::privateRuntimeFolder(QStringLiteral("orbisk"));
    if (!folder) return std::nullopt;
    const QString name = projectFile ? QFileInfo(*projectFile).fileName() : QString(untitledScene);
    return QDir(*folder).filePath(name + QLatin1Char('.') + sceneFileExtension);
}

std::optional<QString> PreviewViewController::playerExecutable() {
    // A configured path decides alone: if it is not executable the answer is none, without a look
    // at the usual places.
    const QString configured = qEnvironmentVariable("VELKARO_PATH");
    if (!configured.isEmpty()) return QFileInfo(configured).isExecutable() ? std::optional(configured) : std::nullopt;
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {here.filePath(QStringLiteral("Velkaro")), here.filePath(QStringLiteral("../Velkaro/Velkaro"))}) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable()) return info.absoluteFilePath();
    }
    return std::nullopt;
}

void PreviewViewController::refreshPreview() {
    auto* window = MainWindowController::of(this);
    if (!window || !window->currentScene()) return;
    const auto path = temporarySceneFile(window->currentFile());
    if (!path) return;
    QFile::remove(*path);
    // The export ends later, when the pane may be gone, so the callback holds it weakly.
    QPointer<PreviewViewController> self(this);
    window->shell().exportSceneInBackground(*path, *window->currentScene(), [self, path = *path](bool written) {
        if (!self || !written) return;
        auto* view = self->startPlayer();
        if (!view) return;
        view->sendSceneFile(path);
        view->setFocus(Qt::OtherFocusReason);
    });
}

InlinePlayerView* PreviewViewController::startPlayer() {
    // A further press while the player runs sends the new scene to the same player.
    if (player_ && player_->isRunning()) return player_;
    const auto executable = playerExecutable();
    if (!executable) return nullptr;
    auto* view = new InlinePlayerView(this);
    layout_->insertWidget(1, view, 1);
    QPointer<InlinePlayerView> weakView(view);
    QPointer<PreviewViewController> self(this);
    // Set before the launch, so an early exit already finds its handler. If the pane has gone
    // first, the view disposes of itself.
    view->onExit = [weakView, self] {
        if (self) self->playerDidExit(weakView);
        else if (weakView) weakView->deleteLater();
    };
    if (auto launched = view->launchPlayer(*executable); !launched) {
        layout_->removeWidget(view);
        view->deleteLater();
        return nullptr;
    }
    // Set after a successful launch, so a failed one leaves the pane idle.
    player_ = view;
    showBigButton(false);
    return view;
}

void PreviewViewController::playerDidExit(InlinePlayerView* view) {
    if (view) {
        layout_->removeWidget(view);
        view->hide();
        // This runs inside the view's own callback, so deletion has to wait for the event loop.
        view->deleteLater();
    }
    // The exit of an earlier view must not clear a newer player. If the view is already destroyed,
    // both pointers are null and the idle look is set again.
    if (player_ == view) {
        player_ = nullptr;
        showBigButton(true);
    }
}

}  // namespace orbisk::editor
