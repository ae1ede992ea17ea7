// Preparation of a scene of control and placeholder cues, at 75 and 750 cues: the time should grow
// linearly with the cue count (target: 75 cues in at most 0.5 s).
#include "Velkaro/cues/cue_registry.h"
#include "Velkaro/engine/scene_player.h"
#include "Velkaro/engine/scene_run.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/json.h"
#include "bench/bench_main.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// Cycles through control cues and screen cues whose screens are placeholders.
velkaro::CueList sceneOf(int count) {
    const char* records[] = {
        R"({"TypeTag": "SetTheme"})",
        R"({"TypeTag": "Sleep", "LabelTag": "A"})",
        R"({"TypeTag": "Wait", "Settings": [{"SettingName": "Delay seconds", "SettingType": {"TypeID": "FloatSetting", "DefaultValue": 1}}]})",
        R"({"TypeTag": "Incoming"})",
        R"({"TypeTag": "Goto", "Settings": [{"SettingName": "Tag name", "SettingType": {"TypeID": "TextSetting", "Text": "A"}}]})",
        R"({"TypeTag": "Photos"})",
        R"({"TypeTag": "TapToAdvanceOverlay"})",
        R"({"TypeTag": "SolidColor"})",
        R"({"TypeTag": "ScreenOff"})",
        R"({"TypeTag": "Color"})",
    };
    velkaro::CueList cues;
    for (int index = 0; index < count; ++index) {
        const auto record = foundation::parseJson(QByteArray(records[index % std::size(records)]));
        cues.push_back(velkaro::CueRegistry::fromDictionary(record->toObject()));
    }
    return cues;
}

void BM_Preparation(benchmark::State& state) {
    foundation::ScopedVirtualClock clock;
    const auto cues = sceneOf(int(state.range(0)));
    for (auto _ : state) {
        const auto player = std::make_shared<velkaro::ScenePlayer>();
        velkaro::prepareScene(*player, cues, [&clock] {
            QCoreApplication::processEvents();
            clock.advance(0.01);
        });
        player->endScene();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Preparation)->Arg(75)->Arg(750)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
