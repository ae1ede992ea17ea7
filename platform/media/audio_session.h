#pragma once

#include <QString>

#include <expected>

namespace media {

// How the program's sound mixes with the rest of the phone: a category by its name and option bits.
// The player keeps one for the whole process, used from the main thread.
class AudioSession {
public:
    static inline const QString categoryAmbient = QStringLiteral("AVAudioSessionCategoryAmbient");
    static inline const QString categorySoloAmbient = QStringLiteral("AVAudioSessionCategorySoloAmbient");
    static inline const QString categoryPlayback = QStringLiteral("AVAudioSessionCategoryPlayback");
    static inline const QString categoryRecord = QStringLiteral("AVAudioSessionCategoryRecord");
    static inline const QString categoryPlayAndRecord = QStringLiteral("AVAudioSessionCategoryPlayAndRecord");
    static inline const QString categoryMultiRoute = QStringLiteral("AVAudioSessionCategoryMultiRoute");

    enum CategoryOption : unsigned {
        mixWithOthers = 0x1,
        duckOthers = 0x2,
        allowBluetooth = 0x4,
        defaultToSpeaker = 0x8,
        interruptSpokenAudioAndMixWithOthers = 0x11,
        allowBluetoothA2DP = 0x20,
        allowAirPlay = 0x40,
        overrideMutedMicrophoneInterruption = 0x80,
    };
    static constexpr unsigned knownOptions = 0xff;

    static AudioSession& shared();

    const QString& category() const { return category_; }
    unsigned categoryOptions() const { return options_; }
    // An unknown category or option bit is refused with the reason, and the session stays as it was.
    std::expected<void, QString> setCategory(const QString& category, unsigned options);

private:
    QString category_ = categorySoloAmbient;
    unsigned options_ = 0;
};

}  // namespace media
