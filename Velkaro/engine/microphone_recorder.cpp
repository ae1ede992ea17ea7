/*
 * Stores one process-wide provider and calls it on every request, so handing back the same
 * recorder each time is up to the provider.
 */
#include "Velkaro/engine/microphone_recorder.h"

namespace velkaro {

namespace {

MicrophoneRecorder::Provider& recorderProvider() {
    static MicrophoneRecorder::Provider provider;
    return provider;
}

}  // namespace

void MicrophoneRecorder::setProvider(Provider provider) { recorderProvider() = std::move(provider); }

std::shared_ptr<MicrophoneRecorder> MicrophoneRecorder::shared() {
    const auto& provider = recorderProvider();
    return provider ? provider() : nullptr;
}

}  // namespace velkaro
