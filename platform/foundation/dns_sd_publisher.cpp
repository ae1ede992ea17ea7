/*
 * Announces a service through Avahi and reports the outcome on the main queue. publish starts a
 * poll thread with a client; once the client is running, addService fills and commits an entry
 * group, and the group's callback reports success or picks another name. The main thread touches
 * the Avahi handles only before the poll thread starts or after it has stopped, which is why the
 * code takes no lock. The fake publisher has no thread and runs its report directly in the caller.
 */
#include "platform/foundation/dns_sd_publisher.h"

#include "platform/foundation/dispatch.h"

#include <avahi-client/client.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/thread-watch.h>

#include <QByteArray>

#include <cstdio>
#include <mutex>

namespace foundation {

namespace {

// Avahi runs its callbacks on its own poll thread; everything below that touches avahi objects runs
// either there or under the poll's lock. Reports hop to the main queue through a weak link, so a
// publisher that is gone hears nothing.
class AvahiPublisher : public DnsSdPublisher {
public:
    AvahiPublisher() : link_(std::make_shared<Link>()) {}
    // The callbacks hold a raw pointer to this object, so the poll thread has to end before any
    // member goes.
    ~AvahiPublisher() override {
        stop();
        link_->report = nullptr;
    }

    void publish(const DnsSdService& service, Report report) override {
        // Ends the previous announcement first, so the fields below are not written while an old
        // callback may read them.
        stop();
        link_->report = std::move(report);
        service_ = service;
        name_ = service.name.toUtf8();
        poll_ = avahi_threaded_poll_new();
        if (!poll_) return fail(QStringLiteral("no poll"));
        int error = 0;
        // Avahi may call clientChanged before this returns, so service_ and name_ are already set,
        // and the callback uses the client it is handed because client_ is still null. With no
        // flags set, an absent daemon makes the call fail instead of waiting for one.
        client_ = avahi_client_new(avahi_threaded_poll_get(poll_), AvahiClientFlags(0), &AvahiPublisher::clientChanged,
                                   this, &error);
        if (!client_) return fail(QString::fromUtf8(avahi_strerror(error)));
        avahi_threaded_poll_start(poll_);
    }

    void withdraw() override { stop(); }

private:
    // Owned by the publisher and held weakly by reports on their way, so a report that arrives
    // after the publisher's end finds nothing to call.
    struct Link {
        Report report;
    };

    // The order matters: the thread stops first so no callback is running, then the client goes
    // while the poll it is attached to still exists. Stopping waits for the poll thread, so this
    // must not be called from an Avahi callback. A second call finds poll_ null and does nothing.
    void stop() {
        if (!poll_) return;
        avahi_threaded_poll_stop(poll_);
        if (client_) avahi_client_free(client_);  // frees the group too
        avahi_threaded_poll_free(poll_);
        client_ = nullptr;
        group_ = nullptr;
        poll_ = nullptr;
    }

    void post(DnsSdState state, const QString& name) {
        // Captures copies, since this may be on the poll thread and the work runs later on the
        // main one.
        DispatchQueue::main().async([link = std::weak_ptr<Link>(link_), state, name] {
            if (const auto alive = link.lock(); alive && alive->report) alive->report(state, name);
        });
    }

    // Reports the name that was asked for, even if a collision has changed name_ since. The
    // handles stay until the next stop, as this can run inside an Avahi callback.
    void fail(const QString& why) {
        // One line: an absent daemon is normal on a desktop without it.
        std::fprintf(stderr, "DNS-SD: %s not announced: %s\n", qPrintable(service_.name), qPrintable(why));
        post(DnsSdState::Failed, service_.name);
    }

    static void clientChanged(AvahiClient* client, AvahiClientState state, void* context) {
        auto* self = static_cast<AvahiPublisher*>(context);
        switch (state) {
            case AVAHI_CLIENT_S_RUNNING: self->addService(client); break;
            case AVAHI_CLIENT_S_COLLISION:
            case AVAHI_CLIENT_S_REGISTERING:
                // The host's own name is not settled, so the entries are withdrawn; the next
                // running state adds them again. No group exists yet if this comes before the
                // first running state.
                if (self->group_) avahi_entry_group_reset(self->group_);
                break;
            case AVAHI_CLIENT_FAILURE: self->fail(QString::fromUtf8(avahi_strerror(avahi_client_errno(client)))); break;
            case AVAHI_CLIENT_CONNECTING: break;
        }
    }

    static void groupChanged(AvahiEntryGroup* group, AvahiEntryGroupState state, void* context) {
        auto* self = static_cast<AvahiPublisher*>(context);
        switch (state) {
            // Sends name_, not the requested name, so the receiver learns of a rename.
            case AVAHI_ENTRY_GROUP_ESTABLISHED: self->post(DnsSdState::Published, QString::fromUtf8(self->name_)); break;
            case AVAHI_ENTRY_GROUP_COLLISION: {
                // Another host holds the name: take the next alternative ("VelkaroMac #2") and announce again.
                char* next = avahi_alternative_service_name(self->name_.constData());
                self->name_ = QByteArray(next);
                avahi_free(next);
                self->addService(avahi_entry_group_get_client(group));
                break;
            }
            case AVAHI_ENTRY_GROUP_FAILURE:
                self->fail(QString::fromUtf8(avahi_strerror(avahi_client_errno(avahi_entry_group_get_client(group)))));
                break;
            case AVAHI_ENTRY_GROUP_UNCOMMITED:
            case AVAHI_ENTRY_GROUP_REGISTERING: break;
        }
    }

    // Success is not reported here: it comes later, through groupChanged, once the network has
    // accepted the name.
    void addService(AvahiClient* client) {
        if (!group_) group_ = avahi_entry_group_new(client, &AvahiPublisher::groupChanged, this);
        if (!group_) return fail(QString::fromUtf8(avahi_strerror(avahi_client_errno(client))));
        // The group is reused after a rename or a restart of the client, so entries from the last
        // attempt have to go first.
        avahi_entry_group_reset(group_);
        const QByteArray type = service_.type.toUtf8();
        // Announced on all interfaces over IPv4 and IPv6, in the default domain under this host's
        // name, with no TXT records.
        const int added = avahi_entry_group_add_service(group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, AvahiPublishFlags(0),
                                                        name_.constData(), type.constData(), nullptr, nullptr,
                                                        service_.port, nullptr);
        // The name is already taken on this machine, which shows at once rather than through
        // groupChanged. Each retry derives the next name from the last one tried.
        if (added == AVAHI_ERR_COLLISION) {
            char* next = avahi_alternative_service_name(name_.constData());
            name_ = QByteArray(next);
            avahi_free(next);
            return addService(client);
        }
        if (added < 0 || avahi_entry_group_commit(group_) < 0) fail(QString::fromUtf8(avahi_strerror(added)));
    }

    std::shared_ptr<Link> link_;
    DnsSdService service_;
    // The name currently tried, in UTF-8; service_ keeps the requested one.
    QByteArray name_;
    AvahiThreadedPoll* poll_ = nullptr;
    AvahiClient* client_ = nullptr;
    AvahiEntryGroup* group_ = nullptr;
};

}  // namespace

std::unique_ptr<DnsSdPublisher> DnsSdPublisher::makeSystem() { return std::make_unique<AvahiPublisher>(); }

void FakeDnsSdPublisher::publish(const DnsSdService& service, Report report) {
    // The list grows with each publish and withdraw does not shorten it, so a test can see the
    // whole sequence.
    published_.push_back(service);
    report_ = std::move(report);
    announcing_ = true;
}

void FakeDnsSdPublisher::withdraw() { announcing_ = false; }

void FakeDnsSdPublisher::report(DnsSdState state) {
    // A failure ends the announcement before the report runs, so the receiver already sees
    // isAnnouncing() as false.
    if (state == DnsSdState::Failed) announcing_ = false;
    // Does nothing before the first publish. After a withdraw it still reports, with the last
    // published name.
    if (report_ && !published_.empty()) report_(state, published_.back().name);
}

}  // namespace foundation
