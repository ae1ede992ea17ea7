#pragma once

#include "Velkaro/cues/cue.h"
#include "Velkaro/cues/cue_settings.h"
#include "Velkaro/scenes/kit/scene_screen.h"

#include <tuple>
#include <utility>

namespace velkaro {

// A screen built on another screen of its family (a list or an alarm over a lock screen): each step it
// reads its own settings table once beside the step of the screen it is built on, and hands over its cue
// as each of its own cue classes. Its play plays the step of the screen it is built on (step.base) where
// it needs to.
template <class Screen, class Settings, class... CueTypes>
class SceneScreenOn : public Screen {
public:
    struct Step {
        // The step of the screen this one is built on.
        const typename Screen::Step& base;
        const Settings& settings;
        // The step's cue as each of the screen's cue classes; none for a class it is not of.
        std::tuple<const CueTypes*...> cues;

        template <class CueType>
        const CueType* cue() const {
            return std::get<const CueType*>(cues);
        }
    };

protected:
    template <class... BaseArguments>
    explicit SceneScreenOn(const SettingsTable<Settings>& table, BaseArguments&&... arguments)
        : Screen(std::forward<BaseArguments>(arguments)...), table_(&table) {}

    virtual void play(const Step& step) = 0;

private:
    void play(const typename Screen::Step& base) final {
        const Settings settings = this->readStep(*table_);
        [[maybe_unused]] const Cue* shown = this->cue.get();
        play(Step{.base = base, .settings = settings, .cues = {dynamic_cast<const CueTypes*>(shown)...}});
    }

    const SettingsTable<Settings>* table_;
};

}  // namespace velkaro
