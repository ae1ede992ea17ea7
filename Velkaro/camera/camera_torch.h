#pragma once

#include "Velkaro/camera/capture_manager.h"
#include "Velkaro/cues/device_services.h"

#include <memory>

namespace velkaro {

// The phone's torch as the flashlight cue switches it: the back camera's, reached through the capture
// manager. A device without one stays off.
class CameraTorch : public Torch {
public:
    explicit CameraTorch(std::shared_ptr<CaptureManager> manager) : manager_(std::move(manager)) {}
    bool isOn() override;
    void setOn(bool on) override;

private:
    std::shared_ptr<CaptureManager> manager_;
};

}  // namespace velkaro
