/*
 * Provides one shared torch and one shared camera, each held in a locked slot that falls back to
 * an in-memory version when none is registered. The camera's combined operations are written in
 * terms of its basic ones, so they follow the same steps whichever camera is registered.
 */
#include "Velkaro/cues/device_services.h"

#include <mutex>

namespace velkaro {

namespace {

class InProcessTorch : public Torch {
public:
    bool isOn() override { return on_; }
    void setOn(bool on) override { on_ = on; }

private:
    bool on_ = false;
};

class InProcessCamera : public CameraFrontEnd {
public:
    bool isRunning() const override { return running_; }
    void start(bool) override { running_ = true; }
    void stop(bool) override { running_ = false; }
    std::optional<CameraPosition> currentCameraPosition() const override { return position_; }
    void switchCamera() override {
        // position_ is empty until the first switch, and empty is not front, so that switch
        // selects the front camera and the next one the back.
        position_ = position_ == CameraPosition::front ? CameraPosition::back : CameraPosition::front;
    }

private:
    bool running_ = false;
    std::optional<CameraPosition> position_;
};

// The registered service, or the in-process one made on first use. Registration happens at start-up
// and in tests; preparation threads only read.
template <class Service, class Fallback>
class SharedSlot {
public:
    void set(std::shared_ptr<Service> service) {
        const std::lock_guard lock(mutex_);
        service_ = std::move(service);
    }
    Service& get() {
        const std::lock_guard lock(mutex_);
        // Setting a null service therefore brings the fallback back. The lock ends on return, so a
        // caller must not keep the reference across a later set, which may destroy the service.
        if (!service_) service_ = std::make_shared<Fallback>();
        return *service_;
    }

private:
    std::mutex mutex_;
    std::shared_ptr<Service> service_;
};

SharedSlot<Torch, InProcessTorch>& torchSlot() {
    // Built on the first call, so the slot is ready even for callers that run during static
    // initialisation.
    static SharedSlot<Torch, InProcessTorch> slot;
    return slot;
}

SharedSlot<CameraFrontEnd, InProcessCamera>& cameraSlot() {
    static SharedSlot<CameraFrontEnd, InProcessCamera> slot;
    return slot;
}

}  // namespace

void Torch::setShared(std::shared_ptr<Torch> torch) { torchSlot().set(std::move(torch)); }
Torch& Torch::shared() { return torchSlot().get(); }

void CameraFrontEnd::stopIfRunning() {
    if (isRunning()) stop(false);
}

void CameraFrontEnd::switchToFrontCamera() {
    if (currentCameraPosition() != CameraPosition::front) switchCamera();
}

void CameraFrontEnd::selectCameraForScene(bool frontByDefault) {
    setFrameRate(60);
    const bool front = currentCameraPosition() == CameraPosition::front;
    // An unknown position counts as not front: a request for the back camera then switches
    // nothing, and one for the front switches once.
    if (frontByDefault != front) switchCamera();
    rebuildPipeline();
}

void CameraFrontEnd::warmUp(bool playerIsPreparing) {
    // An idle camera is started only to be stopped again by the next line. While the player is
    // preparing it is left idle, but a camera already running is stopped either way.
    if (!isRunning() && !playerIsPreparing) start(true);
    if (isRunning()) stop(true);
}

void CameraFrontEnd::setShared(std::shared_ptr<CameraFrontEnd> camera) { cameraSlot().set(std::move(camera)); }
CameraFrontEnd& CameraFrontEnd::shared() { return cameraSlot().get(); }

}  // namespace velkaro
