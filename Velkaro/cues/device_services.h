#pragma once

#include "platform/ui/values/color.h"

#include <functional>
#include <memory>
#include <optional>

namespace velkaro {

// The phone's torch as the flashlight cue switches it. The camera subsystem registers the real one;
// until then an in-process torch keeps the state (there is no torch on this machine).
class Torch {
public:
    virtual ~Torch() = default;
    // Off for a device without torch or one that cannot be configured.
    virtual bool isOn() = 0;
    // Ignored by a device without torch; a configuration error goes to the debug log.
    virtual void setOn(bool on) = 0;

    static void setShared(std::shared_ptr<Torch> torch);
    static Torch& shared();
};

enum class CameraPosition { front, back };

// The one shared live-camera front end as the cues turn it and the player starts and stops it. The
// camera subsystem registers the real one; until then an in-process camera keeps the lens and the state.
class CameraFrontEnd {
public:
    virtual ~CameraFrontEnd() = default;
    virtual bool isRunning() const = 0;
    virtual void start(bool useBestFormat) = 0;
    // synchronously: waits for the capture queue to drain.
    virtual void stop(bool synchronously) = 0;
    // Stops a running camera without waiting; nothing when none runs.
    void stopIfRunning();
    // The lens of the current camera; none without a current camera.
    virtual std::optional<CameraPosition> currentCameraPosition() const = 0;
    // Flips at once between the front and the preferred back camera and rebuilds the pipeline.
    virtual void switchCamera() = 0;

    // Switches to the front lens unless the current camera faces the front.
    void switchToFrontCamera();

    // The calibration colour the live picture is multiplied by; white leaves it as captured.
    const ui::Color& color() const { return color_; }
    virtual void setColor(const ui::Color& color) { color_ = color; }
    int frameRate() const { return frameRate_; }
    // Applied to the active format when it carries the rate.
    virtual void setFrameRate(int framesPerSecond) { frameRate_ = framesPerSecond; }
    // Rebuilds the capture chain (after a new lens or format).
    virtual void rebuildPipeline() {}

    // Before a scene plays: 60 frames per second, the front lens when the scene's first camera cue
    // wants it and the back one otherwise, then a new chain.
    void selectCameraForScene(bool frontByDefault);
    // Starts the capture once with the best format and stops it again, waiting for the capture queue,
    // so that the camera is never left running by preparation.
    void warmUp(bool playerIsPreparing);

    static void setShared(std::shared_ptr<CameraFrontEnd> camera);
    static CameraFrontEnd& shared();

private:
    ui::Color color_ = ui::Color::whiteColor();
    int frameRate_ = 30;
};

}  // namespace velkaro
