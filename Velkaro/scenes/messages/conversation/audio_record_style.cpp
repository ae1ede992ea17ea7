/*
 * Chooses the recorder panel's look from the chosen appearance and the running system, then
 * answers for its pictures and colours. AudioRecordStyle::of settles the kind once and the other
 * methods read it, while forDevice picks a capsule's backdrop from the system version alone.
 */
#include "Velkaro/scenes/messages/conversation/audio_record_style.h"

#include "platform/ui/values/device.h"

namespace velkaro {

namespace {
constexpr int glassSystem = 26;
const ui::Color palePink(1.0, 0.97, 0.97);
const ui::Color paleLilac(0.99, 0.98, 0.99);
const ui::Color systemGrey(142 / 255.0, 142 / 255.0, 147 / 255.0);
}  // namespace

AudioRecordStyle AudioRecordStyle::of(Appearance look) {
    AudioRecordStyle style;
    style.os26Appearance = lookAtLeast(look, Appearance::os26);
    style.newerSystem = ui::Device::current().isSystemVersionAtLeast(glassSystem);
    // The os27 look needs no particular system, but os26 needs both conditions. An os26 appearance
    // on system 18 gives older with os26Appearance still true, so it has the older play picture
    // and the os26 send picture.
    style.kind = lookAtLeast(look, Appearance::os27) ? Kind::os27 : style.newerSystem && style.os26Appearance ? Kind::os26 : Kind::older;
    return style;
}

AudioCapsuleBackdrop AudioCapsuleBackdrop::forDevice(const ui::Device& device) {
    // System 18 gets the picture alone, 26 clear glass with the picture, and 27 regular glass
    // without it.
    return {.glass = device.isSystemVersionAtLeast(glassSystem),
            .glassStyle = device.isSystemVersionAtLeast(27) ? ui::GlassEffectStyle::Regular : ui::GlassEffectStyle::Clear,
            .picture = !device.isSystemVersionAtLeast(27)};
}

QString AudioRecordStyle::playImageName() const {
    return kind == Kind::older ? QStringLiteral("button_messages_audio_play") : QStringLiteral("button_messages_audio_play_os26");
}

QString AudioRecordStyle::plusImageName() const {
    return kind == Kind::older ? QStringLiteral("button_messages_audio_plus") : QStringLiteral("button_messages_audio_plus_os26");
}

QString AudioRecordStyle::sendImageName() const {
    return os26Appearance ? QStringLiteral("button_messages_audio_send_os26") : QStringLiteral("button_messages_audio_send");
}

QString AudioRecordStyle::finishedWaveImageName() const {
    return os26Appearance ? QStringLiteral("button_messages_audio_wave_finish_os26") : QStringLiteral("button_messages_audio_wave_finish");
}

ui::Color AudioRecordStyle::recordingPillColour() const {
    if (isOS27()) return ui::Color::clear();
    // With os27 already answered, this condition is the same as kind being os26.
    return newerSystem && os26Appearance ? ui::Color::whiteColor() : palePink;
}

ui::Color AudioRecordStyle::finishedPillColour() const {
    switch (kind) {
        case Kind::os27: return ui::Color::clear();
        case Kind::os26: return ui::Color::whiteColor();
        case Kind::older: return paleLilac;
    }
    return paleLilac;
}

ui::Color AudioRecordStyle::finishedTimeColour() const { return os26Appearance ? ui::Color::black() : systemGrey; }

}  // namespace velkaro
