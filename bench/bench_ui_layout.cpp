// A layout pass of a small tree while other trees hold many live constraints: each tree has its own
// solver, so the pass should cost the same with or without the crowd (compare the two arguments).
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

}  // namespace

int main(int argc, char** argv) { return bench::runInApplication<QGuiApplication>(argc, argv); }
