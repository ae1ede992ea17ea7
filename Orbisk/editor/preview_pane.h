#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace orbisk::editor {

class InlinePlayerView;

// The preview pane: the play button exports the window's scene into a private temporary
// scene file and hands it to the one player child of the pane (started on the first press,
// and again after it has ended).
class PreviewViewController : public QWidget {
    Q_OBJECT
public:
    explicit PreviewViewController(QWidget* parent);
    ~PreviewViewController() override;

    void refreshPreview();
    InlinePlayerView* startPlayer();
    InlinePlayerView* player() const;
    QPushButton* playButton() const { return playButton_; }
    bool isIdle() const;

    // The scene file a press writes for a project file name (or none while untitled).
    static std::optional<QString> temporarySceneFile(const std::optional<QString>& projectFile);
    // The player program: $VELKARO_PATH, else "Velkaro" beside this program or in the build's
    // sibling folder; none when there is none.
    static std::optional<QString> playerExecutable();

private:
    void playerDidExit(InlinePlayerView* view);
    void showBigButton(bool big);

    QVBoxLayout* layout_ = nullptr;
    QLabel* cornerMark_ = nullptr;
    QPushButton* playButton_ = nullptr;
    QPointer<InlinePlayerView> player_;
};

}  // namespace orbisk::editor
