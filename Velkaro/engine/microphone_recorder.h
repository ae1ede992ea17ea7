#pragma once

#include <functional>
#include <memory>

namespace velkaro {

// The shared microphone recorder, which the kit provides: made on first use and kept for the process.
// Without a provider there is none and nothing records.
class MicrophoneRecorder {
public:
    using Provider = std::function<std::shared_ptr<MicrophoneRecorder>()>;
    virtual ~MicrophoneRecorder() = default;
    virtual bool isRunning() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;

    static void setProvider(Provider provider);
    // Makes the recorder when it does not exist yet.
    static std::shared_ptr<MicrophoneRecorder> shared();
};

}  // namespace velkaro
