#pragma once

#include "Velkaro/cues/cue.h"
#include "Velkaro/cues/player_look.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace velkaro {

class ScenePlayerViewController;

// The screens of one scene, one per scene key (and a second one for the keys whose cues cross-fade from
// the screen to itself), built when the scene is prepared and kept while they leave and come back. A
// screen the cache drops, or all of them at the scene's end, has its lifetime ended there.
class SceneScreenCache {
public:
    using Screens = std::map<QString, std::shared_ptr<ScenePlayerViewController>>;

    SceneScreenCache() = default;
    ~SceneScreenCache() { clear(); }
    SceneScreenCache(const SceneScreenCache&) = delete;
    SceneScreenCache& operator=(const SceneScreenCache&) = delete;

    // Makes the screens the cues ask for in the look: a cue that does not reuse its key's screen gets a
    // new one in its place.
    void build(const CueList& cues, Appearance look);
    // Makes only the screens of the cue's key that are not there yet, so a screen on show stays; the new ones.
    std::vector<std::shared_ptr<ScenePlayerViewController>> buildMissing(const Cue& cue, Appearance look);
    void clear();

    const Screens& screens() const { return screens_; }
    const Screens& secondScreens() const { return secondScreens_; }
    std::shared_ptr<ScenePlayerViewController> screen(const QString& key) const;
    std::shared_ptr<ScenePlayerViewController> secondScreen(const QString& key) const;
    // Every screen, the second ones after.
    template <class F>
    void forEach(F fn) const {
        for (const auto* cache : {&screens_, &secondScreens_}) {
            for (const auto& [key, screen] : *cache) fn(key, screen);
        }
    }
    qsizetype count() const { return qsizetype(screens_.size() + secondScreens_.size()); }

private:
    static void keep(Screens& cache, const QString& key, std::shared_ptr<ScenePlayerViewController> screen);
    static void drop(Screens& cache, const QString& key);

    Screens screens_;
    Screens secondScreens_;
};

}  // namespace velkaro
