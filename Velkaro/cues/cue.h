#pragma once

#include "Velkaro/cues/cue_player.h"
#include "Velkaro/cues/cue_settings.h"
#include "Velkaro/model/cue_record.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace velkaro {

struct CueTypeRow;

// One step of a scene. The type tag's registry row made it; the classes of the cue types override the
// virtual operations, and every operation not overridden keeps the base behaviour.
class Cue : public CueRecord, public std::enable_shared_from_this<Cue> {
public:
    using Completion = std::function<void(bool advance)>;
    using Action = std::function<void()>;

    Cue(const CueTypeRow& row, const foundation::JsonObject& record);

    // The registry row of the cue's type: its class, display name and settings table.
    const CueTypeRow& typeRow() const { return row_; }
    const QString& className() const;

    virtual bool keepsOwnScreenshot() const;
    virtual double presentationDelay() const;
    virtual bool reusesSceneViewController() const;
    virtual bool needsSecondSceneViewController() const;
    virtual bool isControlCue() const;
    virtual bool fakeHomeBarAutoHides() const;
    virtual bool needsPhotoLibrary() const;
    // The selected "Transition Type" when its value is a choice.
    std::optional<QString> transitionType() const;
    SettingsByName settingsByName() const;

    // The key of the cached screen; some types answer by look.
    virtual QString sceneKey(Appearance look) const;
    virtual QString displayName() const;
    virtual QString listTitle() const;

    bool needsNextScreenCapture() const;
    virtual bool needsCamera() const;
    virtual bool needsMicrophone() const;
    bool usesFrontCameraByDefault() const;

    virtual void calibrateSettings(CuePlayer& player);
    virtual void prepare(CuePlayer& player, const std::shared_ptr<Cue>& next);
    virtual void applyToPlayer(CuePlayer& player) {}
    virtual void run(CuePlayer& player, bool animated, Completion completion);
    // Stops the cue's own waiting and drops its completion without calling it.
    virtual void cancelWaiting() {}
    virtual void clearCaches();
    // The videos the cue's preparation opens, to be opened ahead while the cues before it are prepared.
    virtual QStringList videoFilesToOpen() const { return {}; }
    virtual void sceneWillEnd() {}

    void presentScene(CuePlayer& player, bool animated, Action completion);
    // When the next cue is a wait or a tap overlay, leaves the screen up for it: the next-step action does
    // nothing and the cue completes at once.
    bool handOverToNextControlCue(CuePlayer& player, const Completion& completion);

    bool isRunning = false;

    // A completion that runs only once, so a late or repeated call is harmless.
    static Completion once(Completion completion);

protected:
    // The screen cues' run: present, then hand over to a following wait or tap overlay, or wait for the
    // performer's next command.
    void runStandardScreen(CuePlayer& player, bool animated, const Completion& completion);

private:
    const CueTypeRow& row_;
};

}  // namespace velkaro
