#pragma once

#include "platform/foundation/inline_frame_buffer.h"

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QSizeF>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

namespace foundation {
class DispatchQueue;
}

namespace orbisk::editor {

class ChildInput;

// One player child in inline-host mode and the view of its screen: it starts the child,
// writes the line protocol to its standard input off the main thread (in order, one whole
// line per write), reads the child's context and size lines, shows the frames of the shared
// frame buffer fitted and centred with the child's corner radius, and forwards mouse and keys.
class InlinePlayerView : public QWidget {
    Q_OBJECT
public:
    static constexpr QLatin1String startingText{"Starting Velkaro\u2026"};

    explicit InlinePlayerView(QWidget* parent = nullptr);
    ~InlinePlayerView() override;

    std::expected<void, QString> launchPlayer(const QString& executable);
    bool isRunning() const;
    void terminate();

    // Queues one line for the child; dropped when the child is not running.
    void sendLine(const QString& text);
    // Queues "scene" and the base64 of the file; reading and encoding run off the main thread.
    // Nothing is sent when the file cannot be read.
    void sendSceneFile(const QString& path);

    void consumeOutput(const QByteArray& bytes);

    std::function<void()> onExit;

    std::optional<std::uint32_t> context() const { return context_; }
    QSizeF contentSize() const { return contentSize_; }
    double cornerRadius() const { return cornerRadius_; }
    // The fitted rectangle of the child's screen in the view.
    QRectF screenRect() const;
    bool hasFrame() const { return !frame_.isNull(); }
    const QImage& frame() const { return frame_; }
    qint64 processId() const { return process_.processId(); }
    // Reads the frame buffer now (also done by a 60 Hz timer while a context is known).
    void pollFrame();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void sendMouse(const QString& kind, QPointF position);
    void attachContext(std::uint32_t context);

    QProcess process_;
    std::shared_ptr<ChildInput> input_;
    std::shared_ptr<foundation::DispatchQueue> writer_;
    QByteArray buffer_;
    std::optional<std::uint32_t> context_;
    std::unique_ptr<foundation::InlineFrameBuffer> frameBuffer_;
    std::uint64_t frameSequence_ = 0;
    QImage frame_;
    QTimer frameTimer_;
    QSizeF contentSize_{0, 0};
    double cornerRadius_ = 0;
    bool launched_ = false;
};

}  // namespace orbisk::editor
