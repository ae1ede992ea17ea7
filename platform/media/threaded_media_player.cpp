#include "platform/media/threaded_media_player.h"

#include "platform/media/ending_threads.h"
#include "platform/media/media_source_gate.h"
#include "platform/media/video_picture_bound.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtDebug>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace media {

bool ThreadSidePlayer::sourceWaits() const { return source.sourceWaits(); }

// What the thread tells the main thread: always the state, and with it a picture, a status or a duration
// of the source it belongs to. The generation is 0 for what belongs to no source asked for (the last one's,
// while the next waits).
struct ThreadedMediaPlayer::Report {
    enum class Kind { State, Picture, Status, Duration };
    Kind kind = Kind::State;
    std::uint64_t generation = 0;
    // The last work handed over that the thread has done.
    std::uint64_t done = 0;
    MediaPlayerState state;
    Picture picture;
    QMediaPlayer::MediaStatus status = QMediaPlayer::NoMedia;
    qint64 duration = 0;
};

namespace {

double seconds(qint64 microseconds) { return double(microseconds) / 1e6; }

}  // namespace

// Reports reach the main thread through it, in order, from when it is attached until it is closed; the facade
// closes it before it leaves a thread or goes, so a thread that comes free later posts to nothing gone. Each
// report posts a turn of the main loop that takes the oldest; the facade may take them sooner.
class ThreadedMediaPlayer::Mailbox : public std::enable_shared_from_this<Mailbox> {
public:
    void attach(QObject* receiver, std::function<void(const Report&)> deliver) {
        const std::lock_guard lock(mutex_);
        receiver_ = receiver;
        deliver_ = std::move(deliver);
    }
    void send(Report report) {
        const std::lock_guard lock(mutex_);
        if (!receiver_) return;
        reports_.push_back(std::move(report));
        QMetaObject::invokeMethod(receiver_, [mailbox = shared_from_this()] { mailbox->deliverOldest(); }, Qt::QueuedConnection);
    }
    std::optional<Report> take() {
        const std::lock_guard lock(mutex_);
        if (!receiver_ || reports_.empty()) return std::nullopt;
        Report report = std::move(reports_.front());
        reports_.pop_front();
        return report;
    }
    void close() {
        const std::lock_guard lock(mutex_);
        receiver_ = nullptr;
        reports_.clear();
    }

private:
    void deliverOldest() {
        std::function<void(const Report&)> deliver;
        {
            const std::lock_guard lock(mutex_);
            deliver = deliver_;
        }
        if (const auto report = take()) deliver(*report);
    }

    std::mutex mutex_;
    QObject* receiver_ = nullptr;
    std::deque<Report> reports_;
    std::function<void(const Report&)> deliver_;
};

// The thread and, inside its run, the player's objects: made, used and destroyed there. Work reaches them
// through the inbox, which lives on the thread.
class ThreadedMediaPlayer::PlayerThread : public QThread {
public:
    explicit PlayerThread(bool pictures) : pictures_(pictures), mailbox_(std::make_shared<Mailbox>()), inbox_(new QObject) {
        inbox_->moveToThread(this);
        start();
    }

    const std::shared_ptr<Mailbox>& mailbox() const { return mailbox_; }
    // Main thread only, once, before anything is handed over: from then on the thread reports to the
    // receiver and calls whenGiven for each source given.
    void attach(QObject* receiver, std::function<void(const Report&)> deliver, Work whenGiven) {
        mailbox_->attach(receiver, std::move(deliver));
        QMetaObject::invokeMethod(inbox_, [this, whenGiven = std::move(whenGiven)] { whenGiven_ = whenGiven; }, Qt::QueuedConnection);
    }

    // Main thread only, and never once the thread was told to end. A url becomes the generation's source.
    void hand(std::uint64_t number, std::uint64_t generation, const QUrl* url, Work work) {
        QMetaObject::invokeMethod(inbox_, [this, number, generation, load = url ? std::optional<QUrl>(*url) : std::nullopt,
                                           work = std::move(work)] {
            if (load) give(generation, *load);
            else if (work) work(*side_);
            {
                const std::lock_guard lock(doneMutex_);
                done_ = number;
            }
            doneChanged_.notify_all();
            tell({});
        }, Qt::QueuedConnection);
    }
    void end() {
        if (std::exchange(ended_, true)) return;
        mailbox_->close();
        QMetaObject::invokeMethod(inbox_, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
    }
    std::uint64_t done() const { return done_; }
    // Any thread: the filter the pictures decoded next pass through.
    void setPictureFilter(std::shared_ptr<const PictureFilter> filter) {
        const std::lock_guard lock(filterMutex_);
        filter_ = std::move(filter);
    }
    // Whether the work numbered was done by the deadline.
    bool awaitDone(std::uint64_t number, std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(doneMutex_);
        return doneChanged_.wait_until(lock, deadline, [&] { return done_ >= number; });
    }

protected:
    void run() override {
        {
            Objects objects(pictures_);
            ThreadSidePlayer side{
                .player = objects.player, .output = objects.output, .source = objects.source, .playsWhenGiven = false, .seekWhenGiven = {}};
            side_ = &side;
            connect(objects, side);
            exec();
            side_ = nullptr;
        }
        delete inbox_;
    }

private:
    // The player goes first, then the outputs it plays into; the gate goes before the player it gates.
    struct Objects {
        explicit Objects(bool pictures) : sink(pictures ? std::make_unique<QVideoSink>() : nullptr) {
            if (sink) player.setVideoOutput(sink.get());
            player.setAudioOutput(&output);
        }
        std::function<void()> given;
        std::function<void()> beforeGiving;
        std::unique_ptr<QVideoSink> sink;
        QAudioOutput output;
        QMediaPlayer player;
        MediaSourceGate source{player, [this] { given(); }, [this] { beforeGiving(); }};
    };

    void connect(Objects& objects, ThreadSidePlayer& side) {
        objects.beforeGiving = [this] { current_ = loading_; };
        objects.given = [this, &side] { whenGiven(side); };
        QMediaPlayer& player = objects.player;
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, inbox_, [this](QMediaPlayer::MediaStatus status) {
            Report report;
            report.kind = Report::Kind::Status;
            report.status = status;
            tell(std::move(report));
        });
        QObject::connect(&player, &QMediaPlayer::durationChanged, inbox_, [this](qint64 duration) {
            Report report;
            report.kind = Report::Kind::Duration;
            report.duration = duration;
            tell(std::move(report));
        });
        QObject::connect(&player, &QMediaPlayer::positionChanged, inbox_, [this] { tell({}); });
        QObject::connect(&player, &QMediaPlayer::playbackStateChanged, inbox_, [this] { tell({}); });
        if (!objects.sink) return;
        // Pictures convert and filter on the decoder's side, as they arrive; the conversion applies the frame's
        // turn, so the picture comes out upright.
        QObject::connect(objects.sink.get(), &QVideoSink::videoFrameChanged, inbox_, [this](const QVideoFrame& frame) {
            if (!frame.isValid()) return;
            if (!videoPictureFits(frame.size())) {
                tellVideoPictureRefused(side_ ? side_->player.source() : QUrl(), frame.size());
                return;
            }
            const std::uint64_t generation = current_;
            VideoPicture picture{frame.toImage(), seconds(frame.startTime()), seconds(std::max(frame.endTime(), frame.startTime()))};
            if (picture.image.isNull() || generation == 0) return;
            Report report;
            report.kind = Report::Kind::Picture;
            report.generation = generation;
            report.done = done_;
            report.picture.madeBy = pictureFilter();
            if (report.picture.madeBy) report.picture.filtered = (*report.picture.madeBy)(picture.image);
            report.picture.decoded = std::move(picture);
            mailbox_->send(std::move(report));
        }, Qt::DirectConnection);
    }

    void give(std::uint64_t generation, const QUrl& url) {
        loading_ = generation;
        side_->playsWhenGiven = false;
        side_->seekWhenGiven.reset();
        side_->source.setSource(url);
        if (side_->sourceWaits()) current_ = 0;
        else whenGiven(*side_);
    }

    void whenGiven(ThreadSidePlayer& side) {
        if (whenGiven_) whenGiven_(side);
    }

    std::shared_ptr<const PictureFilter> pictureFilter() const {
        const std::lock_guard lock(filterMutex_);
        return filter_;
    }

    // With the player's state as it stands; on the player's thread.
    void tell(Report report) {
        if (!side_) return;
        report.generation = side_->sourceWaits() ? 0 : current_.load();
        if (report.generation == 0) return;
        report.done = done_;
        const QMediaPlayer& player = side_->player;
        report.state = {player.position(), std::max<qint64>(player.duration(), 0), player.playbackState(), player.mediaStatus()};
        mailbox_->send(std::move(report));
    }

    const bool pictures_;
    // Set on the thread, at the attach.
    Work whenGiven_;
    const std::shared_ptr<Mailbox> mailbox_;
    QObject* inbox_;
    ThreadSidePlayer* side_ = nullptr;
    bool ended_ = false;
    std::atomic<std::uint64_t> done_ = 0;
    std::mutex doneMutex_;
    std::condition_variable doneChanged_;
    // The source last handed over, and the one the player has (read on the decoder's thread).
    std::uint64_t loading_ = 0;
    std::atomic<std::uint64_t> current_ = 0;
    // Set from the main thread, read where the sink tells of a frame.
    mutable std::mutex filterMutex_;
    std::shared_ptr<const PictureFilter> filter_;
};

namespace {

// Player threads started ahead, a few of each kind, each making its player while nobody waits for it (that
// takes longer than taking a source): a player's first source then waits for the source alone. Those
// still spare when the application goes end with it. Main thread only.
class SparePlayerThreads {
public:
    static constexpr std::size_t sparesOfAKind = 2;

    static std::unique_ptr<ThreadedMediaPlayer::PlayerThread> take(bool pictures) {
        auto& spares = kind(pictures);
        std::unique_ptr<ThreadedMediaPlayer::PlayerThread> thread;
        if (!spares.empty()) {
            thread = std::move(spares.front());
            spares.pop_front();
        } else {
            thread = std::make_unique<ThreadedMediaPlayer::PlayerThread>(pictures);
        }
        if (!std::exchange(endedAtExit(), true)) qAddPostRoutine(endAll);
        while (spares.size() < sparesOfAKind) spares.push_back(std::make_unique<ThreadedMediaPlayer::PlayerThread>(pictures));
        return thread;
    }

private:
    using Spares = std::deque<std::unique_ptr<ThreadedMediaPlayer::PlayerThread>>;

    // Never destroyed: a spare still running then would end the process.
    static Spares& kind(bool pictures) {
        static auto* const withPictures = new Spares;
        static auto* const soundOnly = new Spares;
        return pictures ? *withPictures : *soundOnly;
    }
    static bool& endedAtExit() {
        static bool registered = false;
        return registered;
    }
    static void endAll() {
        auto& ending = EndingThreads::shared();
        for (const bool pictures : {true, false}) {
            for (auto& thread : std::exchange(kind(pictures), {})) {
                thread->end();
                ending.adopt(std::move(thread));
            }
        }
        ending.joinAll();
        // Post routines run once: a later application's spares register again.
        endedAtExit() = false;
    }
};

}  // namespace

ThreadedMediaPlayer::ThreadedMediaPlayer(Options options) : options_(std::move(options)) {}

ThreadedMediaPlayer::~ThreadedMediaPlayer() {
    if (!thread_) return;
    // Without an application nothing may be handed to the thread any more; it ends with the process.
    if (!QCoreApplication::instance()) {
        static_cast<void>(thread_.release());
        return;
    }
    if (caught()) {
        leaveCaughtThread();
        return;
    }
    thread_->end();
    EndingThreads::shared().adopt(std::move(thread_));
}

void ThreadedMediaPlayer::load(const QUrl& url) {
    if (caught()) {
        qWarning().noquote() << "media: a player caught taking its source was left behind; the next source gets a new one";
        leaveCaughtThread();
    }
    ++generation_;
    toldDuration_ = 0;
    state_ = {};
    state_.mediaStatus = url.isEmpty() ? QMediaPlayer::NoMedia : QMediaPlayer::LoadingMedia;
    hand(&url, {});
}

void ThreadedMediaPlayer::setVolume(float volume) {
    volume_ = volume;
    run([volume](ThreadSidePlayer& side) { side.output.setVolume(volume); });
}

void ThreadedMediaPlayer::setPictureFilter(std::shared_ptr<const PictureFilter> filter) {
    pictureFilter_ = std::move(filter);
    if (thread_) thread_->setPictureFilter(pictureFilter_);
}

void ThreadedMediaPlayer::hand(const QUrl* url, Work work) {
    if (!thread_) {
        caughtReported_ = false;
        thread_ = SparePlayerThreads::take(options_.pictures);
        thread_->setPictureFilter(pictureFilter_);
        mailbox_ = thread_->mailbox();
        thread_->attach(&context_, [this](const Report& report) { receive(report); }, options_.whenGiven);
        pending_.emplace_back(++sent_, std::chrono::steady_clock::now());
        thread_->hand(sent_, generation_, nullptr, [volume = volume_](ThreadSidePlayer& side) { side.output.setVolume(volume); });
    }
    pending_.emplace_back(++sent_, std::chrono::steady_clock::now());
    thread_->hand(sent_, generation_, url, std::move(work));
    // Unless the caller goes on at once, the work is done before it does, as a player on the caller's thread
    // would do it, so a render meets the player where it met one of its own; a caught thread only holds the
    // caller up until the patience has run out.
    if (!options_.waitsForWork) return;
    if (!thread_->awaitDone(sent_, pending_.front().second + options_.patience) || !options_.tellsWithinCalls) return;
    const std::weak_ptr<const void> alive = alive_;
    while (const auto report = mailbox_->take()) {
        receive(*report);
        if (alive.expired()) return;
    }
}

void ThreadedMediaPlayer::run(Work work) {
    if (caught()) {
        if (std::exchange(caughtReported_, true)) return;
        qWarning().noquote() << "media: a player is caught in its decoder; its source counts as invalid";
        // Told through the loop, as a report of the player is: a handler may let this player go.
        QMetaObject::invokeMethod(&context_, [this, generation = generation_] {
            if (generation != generation_) return;
            state_.mediaStatus = QMediaPlayer::InvalidMedia;
            state_.playbackState = QMediaPlayer::StoppedState;
            if (statusHandler) statusHandler(QMediaPlayer::InvalidMedia);
        }, Qt::QueuedConnection);
        return;
    }
    hand(nullptr, std::move(work));
}

bool ThreadedMediaPlayer::caught() {
    if (!thread_) return false;
    const std::uint64_t done = thread_->done();
    while (!pending_.empty() && pending_.front().first <= done) pending_.pop_front();
    return !pending_.empty() && std::chrono::steady_clock::now() - pending_.front().second >= options_.patience;
}

void ThreadedMediaPlayer::leaveCaughtThread() {
    if (!thread_) return;
    PlayerThread* thread = thread_.release();
    thread->end();
    mailbox_.reset();
    pending_.clear();
    // Should it ever come free, it ends and goes on its own.
    EndingThreads::leaveBehind(thread);
}

namespace {

bool lengthIsRead(QMediaPlayer::MediaStatus status) {
    return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferingMedia || status == QMediaPlayer::BufferedMedia ||
           status == QMediaPlayer::EndOfMedia;
}

}  // namespace

void ThreadedMediaPlayer::tellDuration(qint64 milliseconds) {
    toldDuration_ = milliseconds;
    if (durationHandler) durationHandler(milliseconds);
}

void ThreadedMediaPlayer::receive(const Report& report) {
    if (report.generation != generation_) return;
    // What the main thread asked for stands until the thread has done all of it.
    if (report.done == sent_ && report.kind != Report::Kind::Picture) state_ = report.state;
    const std::weak_ptr<const void> alive = alive_;
    const std::uint64_t generation = generation_;
    switch (report.kind) {
    case Report::Kind::State: break;
    case Report::Kind::Picture:
        if (pictureHandler) pictureHandler(report.picture);
        break;
    case Report::Kind::Status:
        if (statusHandler) statusHandler(report.status);
        break;
    case Report::Kind::Duration:
        tellDuration(report.duration);
        break;
    }
    if (alive.expired() || generation != generation_ || report.kind == Report::Kind::Picture) return;
    // The backend tells no length for a source it already had, and its 0 of a switch may come after the length
    // read: the length the player holds once loaded is the one told last.
    if (lengthIsRead(report.state.mediaStatus) && report.state.duration > 0 && report.state.duration != toldDuration_)
        tellDuration(report.state.duration);
}

}  // namespace media
