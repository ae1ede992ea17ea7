#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace foundation {

// One service to announce on the local network (DNS-SD, the default domains).
struct DnsSdService {
    QString type;  // "_name._tcp"
    QString name;
    std::uint16_t port = 0;
    friend bool operator==(const DnsSdService&, const DnsSdService&) = default;
};

enum class DnsSdState {
    Published,  // the name is announced (under `name` of the report: a collision may have changed it)
    Failed,     // no daemon, a refused registration or a lost daemon: the service is not announced
};

// Announces one service at a time. Reports arrive on the main thread; a publisher that goes away
// withdraws its service and reports nothing more.
class DnsSdPublisher {
public:
    using Report = std::function<void(DnsSdState state, const QString& name)>;
    virtual ~DnsSdPublisher() = default;

    // Replaces whatever this publisher announced before.
    virtual void publish(const DnsSdService& service, Report report) = 0;
    virtual void withdraw() = 0;

    // The system's publisher (Avahi).
    static std::unique_ptr<DnsSdPublisher> makeSystem();
};

// For tests: keeps what it was asked to announce and reports what the test tells it to.
class FakeDnsSdPublisher : public DnsSdPublisher {
public:
    void publish(const DnsSdService& service, Report report) override;
    void withdraw() override;

    // Runs the last publish's report.
    void report(DnsSdState state);
    const std::vector<DnsSdService>& published() const { return published_; }
    bool isAnnouncing() const { return announcing_; }

private:
    std::vector<DnsSdService> published_;
    Report report_;
    bool announcing_ = false;
};

}  // namespace foundation
