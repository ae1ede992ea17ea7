#include "Velkaro/app/player_screens.h"

#include "Velkaro/chrome/chroma_view_controller.h"
#include "Velkaro/cues/call_cues.h"
#include "Velkaro/cues/contact_picture_drawer.h"
#include "Velkaro/cues/scene_keys.h"
#include "Velkaro/engine/engine_test_support.h"
#include "Velkaro/engine/scene_screen_registry.h"
#include "Velkaro/model/file_settings.h"
#include "Velkaro/scenes/calls/common/call_test_cues.h"
#include "Velkaro/uikit/contact_initials_image.h"
#include "platform/foundation/dispatch.h"
#include "platform/foundation/preferences.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/scrolling/table_view_cell.h"
#include "platform/ui/views/event_dispatcher.h"
#include "platform/ui/views/gesture_recognizer.h"
#include "platform/ui/views/host_input.h"
#include "platform/ui/views/window.h"
#include "platform/ui/values/device.h"
#include "testsupport/main_loop.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// What a screen built to answer touches: the actions of its recognizers and the events of its controls. A
// list's rows come and go with what it shows (a notification list grows from cue to cue), so they are left out.
struct Wiring {
    std::size_t recognizerActions = 0;
    std::size_t controlsWithActions = 0;
    friend bool operator==(const Wiring&, const Wiring&) = default;
    friend void PrintTo(const Wiring& w, std::ostream* out) {
        *out << w.recognizerActions << " recognizer actions, " << w.controlsWithActions << " controls with actions";
    }
};

Wiring wiringOf(const std::shared_ptr<ui::View>& root) {
    Wiring wiring;
    std::vector<std::shared_ptr<ui::View>> pending{root};
    while (!pending.empty()) {
        const auto view = pending.back();
        pending.pop_back();
        if (std::dynamic_pointer_cast<ui::TableViewCell>(view)) continue;
        for (const auto& recognizer : view->gestureRecognizers()) wiring.recognizerActions += recognizer->actionCount();
        if (const auto control = std::dynamic_pointer_cast<ui::Control>(view); control && control->allControlEvents()) {
            ++wiring.controlsWithActions;
        }
        pending.insert(pending.end(), view->subviews().begin(), view->subviews().end());
    }
    return wiring;
}

// The first look and cue type that ask for the key.
std::optional<std::pair<QString, Appearance>> cueAsking(const QString& key) {
    for (int raw = int(Appearance::os9); raw <= int(Appearance::quillon1); ++raw) {
        const auto look = Appearance(raw);
        for (const auto& row : CueRegistry::rows()) {
            if (row.sceneKey && row.sceneKey(look) == key) return std::pair{row.typeTag, look};
            if (!row.sceneKey && row.typeTag == key) return std::pair{row.typeTag, look};
        }
    }
    // The screens only a "Special" cue reaches, by its "Type".
    if (key == scene_keys::smartHomeLightControl || key == scene_keys::notificationScreen) return std::pair{QStringLiteral("Special"), Appearance::os9};
    // The watched live streams, which a live cue reaches by its "Starting Mode".
    if (key == scene_keys::instagramLivePlay) return std::pair{scene_keys::instagramLive, Appearance::os9};
    if (key == scene_keys::tiktokLivePlay) return std::pair{scene_keys::tiktokLive, Appearance::os9};
    return std::nullopt;
}

// What a cue of the tag needs to ask for the key: a "Special" cue names it as its "Type", a live cue
// watches a stream in its "Viewing" mode.
QStringList settingsAsking(const QString& tag, const QString& key) {
    if (key == scene_keys::instagramLivePlay || key == scene_keys::tiktokLivePlay) {
        return {setting(QStringLiteral("Starting Mode"), choice(QStringLiteral("Viewing")))};
    }
    return tag == QLatin1String("Special") ? QStringList{setting(QStringLiteral("Type"), choice(key))} : QStringList{};
}

// A picture for the cues whose screen shows only once its picture has loaded.
class ScreenPictures {
public:
    ScreenPictures() {
        QImage picture(40, 80, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(folder_.filePath(fileName));
    }
    // The picture settings the type's screen waits for, with the picture's path.
    std::shared_ptr<Cue> cue(const QString& tag, const QString& label, QStringList settings = {}) const {
        static const std::pair<const char*, const char*> waitingScreens[] = {{"ScrollingWebPage", "Scrolling image file"},
                                                                            {"AppleNews", "Scrolling image file"}};
        for (const auto& [waiting, name] : waitingScreens) {
            if (tag == QLatin1String(waiting)) {
                settings << setting(QString::fromLatin1(name), QStringLiteral(R"({"TypeID": "ImageFileSetting", "FileName": "%1"})").arg(fileName));
            }
        }
        auto made = makeCue(tag, label, settings);
        for (const auto& entry : made->settings) {
            if (const auto file = std::dynamic_pointer_cast<FileSetting>(entry->settingType)) file->path = folder_.filePath(file->fileName);
        }
        return made;
    }

private:
    static inline const QString fileName = QStringLiteral("page.png");
    QTemporaryDir folder_;
};

// A cue of the type; a call cue gets its call group, without which it presents nothing, and a screen that
// waits for its picture gets one.
std::shared_ptr<Cue> screenCue(CallTestCues& calls, const ScreenPictures& pictures, const QString& tag, const QString& label,
                               const QStringList& settings = {}) {
    for (const auto& row : CueRegistry::rows()) {
        if (row.typeTag != tag) continue;
        for (const auto& field : row.settings) {
            if (field.name == CallGroup::callDataName) return calls.make(tag, label, {});
        }
    }
    return pictures.cue(tag, label, settings);
}

// A screen cue whose screen is another one than the key's.
QString otherScreenTag(const QString& key, Appearance look) {
    for (const auto& row : CueRegistry::rows()) {
        const QString other = row.sceneKey ? row.sceneKey(look) : row.typeTag;
        if (other != key && SceneScreenRegistry::isKnownKey(other) && !row.flags.isControlCue) return row.typeTag;
    }
    return {};
}

// No cue type plays the placeholder: every screen a cue type asks for, in any look, has its own.
TEST(PlayerScreens, EveryScreenACueTypeAsksForInAnyLookIsRegistered) {
    installPlayerScreens();
    const QStringList registered = SceneScreenRegistry::registeredKeys();
    QStringList missing;
    for (int raw = int(Appearance::os9); raw <= int(Appearance::quillon1); ++raw) {
        for (const auto& row : CueRegistry::rows()) {
            const QString key = row.sceneKey ? row.sceneKey(Appearance(raw)) : row.typeTag;
            if (SceneScreenRegistry::isKnownKey(key) && !registered.contains(key) && !missing.contains(key)) missing << key;
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

// The root builds a screen once and shows it again for each cue with its key: what it built, the work
// bound to its lifetime and the end of its step must all survive the other screens in between.
TEST(PlayerScreens, EveryRegisteredScreenComesBackAfterAnotherScreenAsItWasBuilt) {
    installPlayerScreens();
    const QStringList keys = SceneScreenRegistry::registeredKeys();
    ASSERT_FALSE(keys.isEmpty());
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        const auto asking = cueAsking(key);
        ASSERT_TRUE(asking) << "no cue type asks for the screen";
        const auto& [tag, look] = *asking;
        const QString other = otherScreenTag(key, look);
        ASSERT_FALSE(other.isEmpty());
        {
            CallTestCues calls;
            const ScreenPictures pictures;
            const QStringList asks = settingsAsking(tag, key);
            PreparedScene scene({screenCue(calls, pictures, tag, "A", asks), screenCue(calls, pictures, other, "B"),
                                 screenCue(calls, pictures, tag, "A2", asks), screenCue(calls, pictures, other, "C")},
                                look);
            const auto window = scene.showInWindow();
            scene.start();
            scene.pump(1);
            const auto screen = scene.root->currentViewController();
            ASSERT_TRUE(screen);
            ASSERT_EQ(scene.current(), "A");
            const Wiring built = wiringOf(screen->view());
            int delivered = 0;
            foundation::DispatchQueue::main().asyncAfter(3, [&delivered] { ++delivered; }, screen->lifetime());

            // A ringing video call connects on its first end of step and ends on the next.
            const auto endStep = [&] {
                const QString label = scene.current();
                for (int ends = 0; ends < 2 && scene.current() == label; ++ends) {
                    screen->callDidEndAction();
                    scene.pump(1);
                }
            };
            endStep();
            ASSERT_EQ(scene.current(), "B");
            scene.root->currentViewController()->callDidEndAction();
            scene.pump(1);
            ASSERT_EQ(scene.current(), "A2");
            // A screen that shows once a worker has loaded its page comes up a little later.
            EXPECT_TRUE(testsupport::runMainLoopUntil([&] {
                scene.pump(0.05);
                return scene.root->currentViewController() == screen;
            }));
            EXPECT_EQ(wiringOf(screen->view()), built);
            scene.pump(2);
            EXPECT_EQ(delivered, 1);

            endStep();
            EXPECT_EQ(scene.current(), "C");
        }
    }
}

// What the engine and the cues leave to the player's own layers is in place once the screens are:
// the chord opens the chrome's chroma-key panel, and a sender's initials get the kit's picture.
TEST(PlayerScreens, TheChromaChordAndContactPicturesReachThePlayersOwnViews) {
    installPlayerScreens();
    QTemporaryDir folder;
    foundation::Preferences::setStandard(std::make_shared<foundation::Preferences>(folder.filePath("prefs.ini")));
    {
        PreparedScene scene(CueList{makeCue("Instructions", "A")});
        const auto window = scene.showInWindow();
        scene.root->becomeFirstResponder();
        const auto dispatcher = ui::EventDispatcher::create(window);
        scene.start();
        for (const int key : {Qt::Key_Shift, Qt::Key_C, Qt::Key_H}) {
            ui::KeyInput input;
            input.key = key;
            dispatcher->handleKey(input);
        }
        EXPECT_TRUE(std::dynamic_pointer_cast<ChromaViewController>(scene.root->chromaMainView()));
    }
    foundation::Preferences::setStandard(nullptr);

    const auto picture = ContactPictureDrawer::draw("AL", Appearance::os18, true);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), (ui::Size{contact_picture::diameter, contact_picture::diameter}));
}

}  // namespace
}  // namespace velkaro
