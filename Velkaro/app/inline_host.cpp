#include "Velkaro/app/inline_host.h"

#include "Velkaro/app/inline_frame_pacer.h"
#include "Velkaro/app/inline_scene_files.h"
#include "Velkaro/app/player_screens.h"
#include "Velkaro/app/preparation_line.h"
#include "Velkaro/app/scene_playback.h"
#include "Velkaro/app/screen_motion.h"
#include "Velkaro/app/termination_watch.h"

#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/cues/device_services.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_player_root_view_controller.h"
#include "Velkaro/engine/scene_run.h"
#include "Velkaro/model/diagnostics.h"
#include "Velkaro/model/scene_file_coordinator.h"
#include "Velkaro/model/scene_installer.h"
#include "Velkaro/remote/inline_command.h"
#include "Velkaro/remote/inline_line_reader.h"
#include "Velkaro/remote/remote_control_server.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/inline_frame_buffer.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/ui/hosts/offscreen_host.h"
#include "platform/ui/values/device.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/window.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QTimer>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace velkaro {

namespace {

const char hostVariable[] = "VK_INLINE_HOST";
const QString deviceIdentifier = QStringLiteral("iPhone19,3");

// The host's window: the phone screen scaled by 0.77, whole pixels at the host's backing scale.
constexpr double windowWidth = 338.8;
constexpr double windowHeight = 736.12;
constexpr double backingScale = 2;
constexpr double cornerRadiusPer440 = 62.83;
constexpr int framesPerSecond = 60;
constexpr int frameInterval = 1000 / framesPerSecond;  // ms
// After input, how soon a render that changed nothing is tried again.
constexpr int followUpInterval = 4;  // ms
constexpr int pipeSize = 1024 * 1024;

// The shortest text that reads back as the same double, with ".0" on whole values.
QString formatNumber(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e')) text += QStringLiteral(".0");
    return text;
}

// One protocol line, framed by line feeds so that it never joins other output; a closed
// standard output only loses it.
void writeLine(const QString& text) {
    std::fflush(stdout);
    const QByteArray line = '\n' + text.toUtf8() + '\n';
    if (std::fwrite(line.constData(), 1, line.size(), stdout) == std::size_t(line.size())) std::fflush(stdout);
}

// While installed, the shared clock runs as fast as the work goes; handed over, a real clock goes on from
// its time with the timers still pending, so animations and waits begun meanwhile carry on.
class FastClock {
public:
    static constexpr double step = 0.02;

    FastClock() {
        const auto& real = foundation::Clock::shared();
        clock_ = std::make_shared<foundation::VirtualClock>(real.currentDateTime(), real.now());
        foundation::Clock::setShared(clock_);
    }
    ~FastClock() { handOver(); }
    FastClock(const FastClock&) = delete;
    FastClock& operator=(const FastClock&) = delete;

    void pump() { foundation::pumpMainLoop(*clock_, step); }

    void handOver() {
        if (handedOver_) return;
        handedOver_ = true;
        const auto real = std::make_shared<foundation::RealClock>(clock_->now());
        foundation::Clock::setShared(real);
        clock_->handOver(*real);
    }

private:
    std::shared_ptr<foundation::VirtualClock> clock_;
    bool handedOver_ = false;
};

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(InlineSceneFiles scene, std::unique_ptr<foundation::InlineFrameBuffer> buffer, QString framePath)
        : scene_(std::move(scene)), buffer_(std::move(buffer)), framePath_(std::move(framePath)) {
        const ui::Size screen = ui::Device::current().screenSize();
        window_ = ui::make<ui::Window>(ui::Rect{{0, 0}, screen});
        window_->setBackgroundColor(ui::Color::black());
        dispatcher_ = ui::EventDispatcher::create(window_);
        host_ = std::make_unique<ui::OffscreenHost>(window_);
        clock_.start();
    }

    // The frame file goes last: a scene without one is known to be left over.
    ~Session() {
        scene_.remove();
        QFile::remove(framePath_);
    }

    void startFrames() {
        frameTimer_.setInterval(frameInterval);
        QObject::connect(&frameTimer_, &QTimer::timeout, [weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->writeFrameIfChanged();
        });
        followUpTimer_.setSingleShot(true);
        QObject::connect(&followUpTimer_, &QTimer::timeout, [weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->writeFrameIfChanged();
        });
        frameTimer_.start();
        writeFrameIfChanged();
    }

    void handle(inline_command::Command command) {
        if (auto* scene = std::get_if<inline_command::SceneData>(&command)) {
            load(std::move(scene->bytes), ++sceneLines_);
        } else if (const auto* mouse = std::get_if<inline_command::Mouse>(&command)) {
            touch(*mouse);
            frameSoon();
        } else if (const auto* key = std::get_if<inline_command::KeyDown>(&command)) {
            // As the same key from a Bluetooth remote: to whichever screen holds the key slot.
            RemoteControlServer::shared()->deliver(inline_command::keyText(key->code, key->flags, key->plain));
            frameSoon();
        }
    }

private:
    void load(QByteArray bytes, std::uint64_t number) {
        if (preparing_) {
            if (pending_) report(pending_->number, QStringLiteral("dropped"));
            pending_ = Pending{std::move(bytes), number};
            return;
        }
        const auto player = ScenePlayer::sharedPlayer();
        if (player->isRunning) player->endScene();
        // The editor keeps showing the last frame until the new scene's first screen is up.
        dropRoot();
        preparing_ = true;
        foundation::DispatchQueue::global().async([weak = weak_from_this(), scene = scene_, bytes = std::move(bytes), number] {
            auto unpacked = scene.unpack(bytes);
            foundation::DispatchQueue::main().async([weak, unpacked = std::move(unpacked), number] {
                if (const auto self = weak.lock()) self->prepareAndPlay(unpacked, number);
            });
        });
    }

    void prepareAndPlay(const std::expected<QString, QString>& unpacked, std::uint64_t number) {
        if (!unpacked) {
            writeDiagnosticLine(InstallAlert::title + QStringLiteral(": ") + unpacked.error());
            report(number, QStringLiteral("not read"));
            finishPreparing();
            return;
        }
        playing_ = readPlayableScene(*unpacked);
        // A description the player refuses (past the bounds, say) is a scene that cannot play, not an empty one.
        if (playing_.scene->loadError()) {
            report(number, QStringLiteral("not read"));
            finishPreparing();
            return;
        }
        const auto player = ScenePlayer::sharedPlayer();
        // The camera's calibration stays neutral while the scene is prepared.
        CameraFrontEnd::shared().setColor(ui::Color::whiteColor());
        // As --render does: the screens' waits before their screenshots take no real time.
        FastClock fast;
        // Lines read meanwhile are handled while the first screen is prepared; a scene among them waits.
        PreparationLine preparing(STDERR_FILENO);
        prepareFirstScreen(*player, playing_.cues, [&fast, &preparing] {
            preparing.update();
            fast.pump();
        });
        preparing.finish();
        if (pending_) {
            finishPreparing();
            report(number, QStringLiteral("prepared, not played"));
            return;
        }
        report(number, QStringLiteral("playing"));
        player->playNextCue(true);
        root_ = player->rootViewControllerWithEndAction([weak = weak_from_this(), shown = ++shownScenes_] {
            foundation::DispatchQueue::main().async([weak, shown] {
                if (const auto self = weak.lock()) self->showIdle(shown);
            });
        });
        if (root_) {
            root_->showAsRoot(window_);
            root_->becomeFirstResponder();
            // The first frame shows the first screen at rest: not the move there from the last screenshot's,
            // nor the chrome still coming up, which a short preparation no longer gives the time to.
            fast.pump();
            ScreenMotion motion;
            for (double passed = 0; passed < ScenePlayback::settleLimit && root_ && ScenePlayback::stillComingUp(passed, *root_, motion);
                 passed += FastClock::step)
                fast.pump();
        }
        fast.handOver();
        if (finishPreparing() || !root_) return;
        // The other cues are prepared between frames, on the real clock.
        player->prepareRestBehind();
        frameSoon();
        // The key slot is the shown root's until it goes.
        RemoteControlServer::shared()->setCallback(
            [weak = std::weak_ptr<ScenePlayerRootViewController>(root_)](const RemoteKey& key) {
                if (const auto root = weak.lock()) root->handleRemoteKey(key);
            },
            root_->lifetime());
    }

    // Ends preparation; true when a newer scene arrived meanwhile and is loading instead.
    bool finishPreparing() {
        preparing_ = false;
        if (!pending_) return false;
        Pending next = std::move(*pending_);
        pending_.reset();
        ScenePlayer::sharedPlayer()->endScene();
        load(std::move(next.bytes), next.number);
        return true;
    }

    // One diagnostic line per scene line's fate, numbered in the order the lines came.
    static void report(std::uint64_t number, const QString& fate) {
        writeDiagnosticLine(QStringLiteral("inline scene %1: %2").arg(number).arg(fate));
    }

    // The root screen leaves the window and its key slot.
    void dropRoot() {
        if (!root_) return;
        root_->view()->removeFromSuperview();
        root_->endLifetime();
        root_.reset();
    }

    // Back to the black screen, unless a newer scene already shows.
    void showIdle(std::uint64_t ended) {
        if (ended == shownScenes_) dropRoot();
    }

    void touch(const inline_command::Mouse& mouse) {
        if (mouse.phase == inline_command::MousePhase::Down) touching_ = true;
        if (!touching_) return;  // a drag or lift without a press goes nowhere
        if (mouse.phase == inline_command::MousePhase::Up) touching_ = false;
        const ui::Size screen = ui::Device::current().screenSize();
        const ui::TouchPhase phase = mouse.phase == inline_command::MousePhase::Down ? ui::TouchPhase::Began
                                     : mouse.phase == inline_command::MousePhase::Up ? ui::TouchPhase::Ended
                                                                                      : ui::TouchPhase::Moved;
        ui::TouchInput input;
        input.phase = phase;
        input.location = {mouse.x * screen.width / reportedSize().width, mouse.y * screen.height / reportedSize().height};
        input.timestamp = foundation::Clock::shared().now();
        dispatcher_->handleTouch(input);
    }

    // After input or a new screen, a frame without waiting for the tick, still at most one per interval;
    // queued behind the lines already read, so a press and its lift show in one frame.
    void frameSoon() {
        pacer_.didReceiveInput(clock_.elapsed());
        if (frameSoon_) return;
        frameSoon_ = true;
        foundation::DispatchQueue::main().async([weak = weak_from_this()] {
            const auto self = weak.lock();
            if (!self) return;
            self->frameSoon_ = false;
            if (!self->pacer_.mayRenderNow(self->clock_.elapsed())) return;  // the tick is near
            self->writeFrameIfChanged();
            self->frameTimer_.start();
        });
    }

    // Frames go out only when pixels changed: of what the renderer repainted, the rows that differ from
    // the frame last written, which the buffer holds.
    void writeFrameIfChanged() {
        if (preparing_) return;
        const qint64 started = clock_.elapsed();
        const bool shown = renderChanges();
        if (const auto followUp = pacer_.didRender(started, shown)) followUpTimer_.start(*followUp);
    }

    // True when the frame buffer got changed pixels.
    bool renderChanges() {
        const QImage& image = host_->renderFrame();
        QRect repainted;
        for (const QRect& rect : host_->damage()) repainted |= rect;
        repainted &= image.rect();
        if (repainted.isEmpty()) return false;
        if (!wroteFrame_) {
            buffer_->writeFrame(image, image.rect());
            wroteFrame_ = true;
            return true;
        }
        return !buffer_->writeChanges(image, repainted).isEmpty();
    }

public:
    static ui::Size reportedSize() {
        return {std::floor(windowWidth * backingScale) / backingScale, std::floor(windowHeight * backingScale) / backingScale};
    }

private:
    InlineSceneFiles scene_;
    std::unique_ptr<foundation::InlineFrameBuffer> buffer_;
    QString framePath_;
    std::shared_ptr<ui::Window> window_;
    std::shared_ptr<ui::EventDispatcher> dispatcher_;
    // Keeps the last frame, so each tick paints only what changed.
    std::unique_ptr<ui::OffscreenHost> host_;
    bool wroteFrame_ = false;
    std::shared_ptr<ScenePlayerRootViewController> root_;
    // The scene whose cues the player runs; it owns the groups they link to.
    PlayableScene playing_;
    QTimer frameTimer_;
    QTimer followUpTimer_;
    QElapsedTimer clock_;
    InlineFramePacer pacer_{frameInterval, followUpInterval};
    bool frameSoon_ = false;
    bool preparing_ = false;
    bool touching_ = false;
    std::uint64_t shownScenes_ = 0;
    struct Pending {
        QByteArray bytes;
        std::uint64_t number = 0;
    };
    std::optional<Pending> pending_;
    std::uint64_t sceneLines_ = 0;
};

// Blocks on standard input; every line runs on the main queue in the order read, end of input
// quits. Base64 decoding happens here, off the main thread.
void readCommands(std::weak_ptr<Session> session) {
    // A larger pipe lets the host write a scene line in fewer turns; refused, the default serves.
    ::fcntl(STDIN_FILENO, F_SETPIPE_SZ, pipeSize);
    inline_command::LineReader reader(inline_command::LineReader::fileDescriptor(STDIN_FILENO),
                                      inline_command::maximumLineLength);
    while (auto line = reader.next()) {
        auto command = inline_command::parse(std::move(*line));
        if (std::holds_alternative<inline_command::Ignored>(command)) continue;
        foundation::DispatchQueue::main().async([session, command = std::move(command)]() mutable {
            if (const auto alive = session.lock()) alive->handle(std::move(command));
        });
    }
    foundation::DispatchQueue::main().async([] { QCoreApplication::exit(0); });
}

}  // namespace

bool InlineHost::isInlineHost() {
    static const bool present = qEnvironmentVariableIsSet(hostVariable);
    return present;
}

int InlineHost::run() {
    const pid_t editor = ::getppid();
    std::signal(SIGPIPE, SIG_IGN);
    ui::Device::current().setProfile(ui::Device::profileFor(deviceIdentifier));
    ui::Device::current().setInlinePreview(true);
    installPlayerScreens();
    SceneFileCoordinator::shared().setCueMaker(CueRegistry::makeRecord);
    const auto folder = foundation::InlineFrameBuffer::folder();
    if (!folder) {
        writeDiagnosticLine(folder.error().message);
        return 1;
    }
    InlineSceneFiles::sweepAbandoned(*folder);
    // A context number no other child of this user holds.
    std::uint32_t context = 0;
    QString framePath;
    std::unique_ptr<foundation::InlineFrameBuffer> buffer;
    const ui::Size screen = ui::Device::current().screenSize();
    const double scale = ui::Device::current().profile().scale;
    for (int attempt = 0; attempt < 16 && !buffer; ++attempt) {
        context = QRandomGenerator::system()->generate();
        framePath = QDir(*folder).filePath(foundation::InlineFrameBuffer::fileName(context));
        if (auto created = foundation::InlineFrameBuffer::create(framePath, int(screen.width * scale), int(screen.height * scale)))
            buffer = std::move(*created);
    }
    if (!buffer) {
        writeLine(QStringLiteral("VK_INLINE_ERROR no window context"));
        return 1;
    }
    const auto session = std::make_shared<Session>(InlineSceneFiles(*folder, context), std::move(buffer), framePath);
    // The editor ends its child with SIGTERM: the loop quits as at the end of input, so the child's files go.
    TerminationWatch termination;
    termination.quitLoopOnRequest();
    // The editor may end in any way, killed or crashed too: its child is then told to end as the editor
    // would tell it, and one whose editor is gone already ends at once.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != editor) std::raise(SIGTERM);
    const ui::Size size = Session::reportedSize();
    writeLine(QStringLiteral("VK_INLINE_CONTEXT %1").arg(context));
    writeLine(QStringLiteral("VK_INLINE_SIZE %1 %2 %3")
                  .arg(formatNumber(size.width), formatNumber(size.height),
                       formatNumber(size.width * cornerRadiusPer440 / screen.width)));
    session->startFrames();
    std::thread(readCommands, std::weak_ptr<Session>(session)).detach();
    const int code = QCoreApplication::exec();
    // Ended while the program's services live: at exit the shared player would outlive them.
    ScenePlayer::sharedPlayer()->endScene();
    return code;
}

}  // namespace velkaro
