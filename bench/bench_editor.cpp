// The editor's outline with 1,000 cues: a scroll step and a selection change (the settings
// table included) against the 16 ms frame budget (counter budget_ratio).

#include "Orbisk/cues/cue_catalog.h"
#include "Orbisk/editor/cue_outline.h"
#include "Orbisk/editor/editor_shell.h"
#include "Orbisk/editor/main_window_controller.h"
#include "Orbisk/model/cue_classes.h"
#include "Orbisk/model/scene.h"
#include "bench/bench_main.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <chrono>


namespace {

using namespace orbisk;

// In seconds, the unit of the duration that it divides.
constexpr double frameBudgetSeconds = 0.016;

// A shell that does nothing: exports report success without writing a file, and window and undo
// notices are dropped. The clipboard is a real vector because copiedCues hands out a reference,
// which stays valid only while the shell lives.
class BenchShell : public editor::EditorShell {
public:
    bool exportScene(const QString&, const Scene&, bool) override { return true; }
    bool makeInstructionsText(const QString&, const Scene&) override { return true; }
    void addRecentFile(const QString&) override {}
    void updateUndoMenuItems() override {}
    void windowDidBecomeKey(editor::MainWindowController&) override {}
    void windowDidClose(editor::MainWindowController&) override {}
    std::vector<std::shared_ptr<Cue>>& copiedCues() override { return clipboard; }
    std::vector<std::shared_ptr<Cue>> clipboard;
};

// Registration comes before the class list is read, since the modulo below needs at least one
// class. The classes are taken in turn, so with 30 of them cue 30 is of the same class as cue 0.
std::shared_ptr<editor::MainWindowController> windowWithCues(int count) {
    registerAllCueClasses();
    auto window = editor::MainWindowController::make(std::make_shared<BenchShell>());
    const auto& scene = window->currentScene();
    const auto& classes = CueClasses::all();
    for (int i = 0; i < count; ++i) {
        auto cue = classes[std::size_t(i) % classes.size()].make();
        cue->setScene(scene);
        scene->root()->insertCues(cue, i, true, false, false);
    }
    window->resize(1400, 900);
    window->show();
    window->cueList()->reloadOutline();
    // Delivers the events pending from show and reload here, so that they don't fall into the
    // first timed step.
    QCoreApplication::processEvents();
    return window;
}

// The mean time of one step as a share of the frame budget (1 = the whole budget).
void reportBudget(benchmark::State& state, std::chrono::steady_clock::time_point start) {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Example: 500 steps in 4 s are 8 ms each, a ratio of 0.5.
    state.counters["budget_ratio"] = elapsed.count() / double(state.iterations()) / frameBudgetSeconds;
}

// Runs one step per iteration on the outline of 1,000 cues, each followed by a repaint.
template <class Step>
void runFrames(benchmark::State& state, Step step) {
    // Held to the end of the run, because the table is a bare pointer into this window. Building
    // it happens before the start time is taken and stays out of the ratio.
    auto window = windowWithCues(1000);
    auto* table = window->cueList()->tableView();
    int index = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        step(*table, index++);
        // Paints before it returns; update() would only queue the paint, and the loop would then
        // time steps without their drawing.
        table->viewport()->repaint();
    }
    reportBudget(state, start);
}

void BM_OutlineScrollStep(benchmark::State& state) {
    runFrames(state, [](QTableView& table, int index) {
        // Wraps before the end of the bar: with a maximum of 1000, index 8 gives 960 and index 9
        // gives 80. The outline must be taller than its viewport, as a maximum of 0 would divide
        // by zero.
        table.verticalScrollBar()->setValue((index * 120) % table.verticalScrollBar()->maximum());
    });
}
BENCHMARK(BM_OutlineScrollStep)->Unit(benchmark::kMillisecond);

void BM_OutlineSelectionChange(benchmark::State& state) {
    runFrames(state, [](QTableView& table, int index) {
        // Runs through rows 1 to 999 and back to 1, leaving out row 0. Successive indexes give
        // different rows, so each step really changes the selection.
        table.selectRow(index % 999 + 1);
        QCoreApplication::processEvents();  // the settings pane's reload
    });
}
BENCHMARK(BM_OutlineSelectionChange)->Unit(benchmark::kMillisecond);

}  // namespace

// The editor is made of widgets, which need a QApplication rather than a QGuiApplication.
int main(int argc, char** argv) { return bench::runInApplication<QApplication>(argc, argv); }
