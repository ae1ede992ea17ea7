// A layout pass of a small tree while other trees hold many live constraints: each tree has its own
// solver, so the pass should cost the same with or without the crowd (compare the two arguments).
// A screen of stacked rows put into a window that already holds other views' constraints, laid out and
// taken away again, as a render does for every cue: what one screen change costs the window's solver.
// A forced pass of one label in a settled window while another tree edits its constraints every time,
// as a status bar's delayed relayout meets a screen being built elsewhere: the window stays settled.
#include "platform/ui/layout/layout_anchor.h"
#include "platform/ui/layout/layout_engine.h"
#include "bench/bench_main.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace ui;

namespace {

std::vector<LayoutConstraintPtr> pinInside(const std::shared_ptr<View>& view, const std::shared_ptr<View>& parent, double inset) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent->addSubview(view);
    const auto v = anchors(view), p = anchors(parent);
    std::vector<LayoutConstraintPtr> constraints{v.leading.constraintEqualTo(p.leading, inset), v.top.constraintEqualTo(p.top, inset),
                                                 v.trailing.constraintEqualTo(p.trailing, -inset),
                                                 v.bottom.constraintEqualTo(p.bottom, -inset)};
    LayoutConstraint::activate(constraints);
    return constraints;
}

void BM_OneViewTreeBesideUnrelatedConstraints(benchmark::State& state) {
    const int unrelated = int(state.range(0));
    auto crowded = ui::make<View>(Rect(0, 0, 400, 800));
    std::vector<LayoutConstraintPtr> crowd;
    for (int i = 0; i < unrelated / 4; ++i)
        for (auto& constraint : pinInside(ui::make<View>(), crowded, i % 100)) crowd.push_back(constraint);
    crowded->layoutIfNeeded();

    auto small = ui::make<View>(Rect(0, 0, 100, 100));
    const auto own = pinInside(ui::make<View>(), small, 10);
    double width = 100;
    for (auto _ : state) {
        width = width == 100 ? 120 : 100;
        small->setFrame(Rect(0, 0, width, 100));
        small->layoutIfNeeded();
    }
    state.counters["unrelated_constraints"] = double(crowd.size());
    LayoutConstraint::deactivate(crowd);
    LayoutConstraint::deactivate(own);
}
BENCHMARK(BM_OneViewTreeBesideUnrelatedConstraints)->Arg(0)->Arg(4000)->Unit(benchmark::kMicrosecond);

// A screen of rows one under the other, each with a label-like view that hugs its size, a badge
// beside it at most so wide, and a minimum height; the screen pinned inside the window.
std::shared_ptr<View> screenOfRows(int rows) {
    auto screen = ui::make<View>();
    screen->setTranslatesAutoresizingMaskIntoConstraints(false);
    std::vector<LayoutConstraintPtr> constraints;
    std::shared_ptr<View> above;
    for (int i = 0; i < rows; ++i) {
        auto row = ui::make<View>();
        auto label = ui::make<View>();
        auto badge = ui::make<View>();
        for (const auto& view : {row, label, badge}) view->setTranslatesAutoresizingMaskIntoConstraints(false);
        screen->addSubview(row);
        row->addSubview(label);
        row->addSubview(badge);
        const auto r = anchors(row), l = anchors(label), b = anchors(badge), s = anchors(screen);
        constraints.insert(constraints.end(),
                           {r.leading.constraintEqualTo(s.leading), r.trailing.constraintEqualTo(s.trailing),
                            above ? r.top.constraintEqualTo(anchors(above).bottom) : r.top.constraintEqualTo(s.top),
                            r.height.constraintGreaterThanOrEqualToConstant(44), l.leading.constraintEqualTo(r.leading, 16),
                            l.centerY.constraintEqualTo(r.centerY), l.width.constraintEqualToConstant(120 + i % 7),
                            l.height.constraintEqualToConstant(20), b.leading.constraintGreaterThanOrEqualTo(l.trailing, 8),
                            b.trailing.constraintEqualTo(r.trailing, -16), b.width.constraintLessThanOrEqualToConstant(60),
                            b.top.constraintEqualTo(r.top, 8), b.bottom.constraintEqualTo(r.bottom, -8)});
        above = row;
    }
    LayoutConstraint::activate(constraints);
    return screen;
}

void BM_ScreenChangeInAWindowOfConstraints(benchmark::State& state) {
    const int screenRows = int(state.range(0));
    const int otherViews = int(state.range(1));
    auto window = ui::make<View>(Rect(0, 0, 393, 852));
    std::vector<LayoutConstraintPtr> others;
    for (int i = 0; i < otherViews; ++i)
        for (auto& constraint : pinInside(ui::make<View>(), window, i % 40)) others.push_back(constraint);
    window->layoutIfNeeded();
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = screenOfRows(screenRows);
        state.ResumeTiming();
        window->addSubview(screen);
        const auto w = anchors(window), s = anchors(screen);
        LayoutConstraint::activate({s.leading.constraintEqualTo(w.leading), s.trailing.constraintEqualTo(w.trailing),
                                    s.top.constraintEqualTo(w.top, 54)});
        window->layoutIfNeeded();
        screen->removeFromSuperview();
        window->layoutIfNeeded();
    }
    state.counters["screen_constraints"] = screenRows * 13 + 3;
    state.counters["other_constraints"] = double(others.size());
    LayoutConstraint::deactivate(others);
}
BENCHMARK(BM_ScreenChangeInAWindowOfConstraints)->Args({25, 25})->Args({25, 100})->Unit(benchmark::kMillisecond);

void BM_ForcedPassInASettledWindowWhileAnotherTreeEdits(benchmark::State& state) {
    auto window = ui::make<View>(Rect(0, 0, 393, 852));
    auto screen = screenOfRows(int(state.range(0)));
    window->addSubview(screen);
    const auto w = anchors(window), s = anchors(screen);
    const std::vector<LayoutConstraintPtr> placing = {s.leading.constraintEqualTo(w.leading), s.trailing.constraintEqualTo(w.trailing),
                                                      s.top.constraintEqualTo(w.top, 54)};
    LayoutConstraint::activate(placing);
    window->layoutIfNeeded();
    const auto label = screen->subviews().front()->subviews().front();

    auto elsewhere = ui::make<View>(Rect(0, 0, 100, 100));
    const auto own = pinInside(ui::make<View>(), elsewhere, 10);
    const std::uint64_t before = layoutState(*window).root->solvingPasses;
    double inset = 10;
    for (auto _ : state) {
        inset = inset == 10 ? 12 : 10;
        own.front()->setConstant(inset);
        elsewhere->layoutIfNeeded();
        label->setNeedsLayout();
        label->layoutIfNeeded();
    }
    state.counters["window_solves"] = double(layoutState(*window).root->solvingPasses - before);
    LayoutConstraint::deactivate(own);
    LayoutConstraint::deactivate(placing);
}
BENCHMARK(BM_ForcedPassInASettledWindowWhileAnotherTreeEdits)->Arg(25)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
