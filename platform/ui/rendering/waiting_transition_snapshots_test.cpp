/*
 * Checks that a fade whose starting look is painted late shows the same pixels as one whose look
 * was painted the moment it started. Each case is a table row of timed steps, played on two
 * screens built alike: one leaves the transition's snapshot empty, the other fills it before the
 * transition is added. Both run on one virtual clock, so their fades stand at the same point when
 * the frames are taken and compared.
 */
#include "platform/ui/rendering/waiting_transition_snapshots.h"

#include "platform/foundation/clock.h"
#include "platform/ui/layers/animation.h"
#include "platform/ui/layers/layer.h"
#include "platform/ui/layers/text_layer.h"
#include "platform/ui/layers/transaction.h"
#include "platform/ui/rendering/frame_renderer.h"
#include "platform/ui/rendering/renderer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace ui {
namespace {

constexpr double scale = 2;
const Size screen{200, 300};

// Two boxes on a white screen, the first with text and a box of its own inside.
struct Screen {
    // The boxes do not overlap: first spans 20 to 110 down the screen and second 160 to 260, so a
    // fade on one leaves the other's pixels alone.
    std::shared_ptr<Layer> root = ui::make<Layer>();
    std::shared_ptr<Layer> first = ui::make<Layer>();
    std::shared_ptr<Layer> inner = ui::make<Layer>();
    std::shared_ptr<Layer> second = ui::make<Layer>();

    Screen() {
        root->setFrame(Rect(Point{}, screen));
        root->setBackgroundColor(Color::whiteColor());
        first->setFrame(Rect(20, 20, 120, 90));
        first->setBackgroundColor(Color(0, 0, 1));
        first->setCornerRadius(12);
        inner->setFrame(Rect(10, 40, 50, 30));
        inner->setBackgroundColor(Color(1, 0, 0));
        auto text = ui::make<TextLayer>();
        text->setFrame(Rect(8, 6, 100, 24));
        text->setString(QStringLiteral("Ann"));
        text->setFontSize(15);
        text->setForegroundColor(Color::whiteColor());
        first->addSublayer(inner);
        first->addSublayer(text);
        second->setFrame(Rect(40, 160, 100, 100));
        second->setBackgroundColor(Color(0, 0.6, 0));
        root->addSublayer(first);
        root->addSublayer(second);
    }
};

// Starts a fade on the layer: from its look as the renderer paints it when it starts (eager), or from
// the look the renderer's own snapshotter keeps waiting.
using StartFade = std::function<void(Layer&)>;

// Changes made at one time on the clock, then the time to the next step.
struct WaitingStep {
    std::function<void(Screen&, const StartFade&)> change;
    double then;
};

struct WaitingCase {
    const char* name;
    std::vector<WaitingStep> steps;  // the frame is taken after the last
};

// The snapshot has to be taken before addAnimation, while the layer still has its old look.
// Without eager it stays null, which is what marks the transition as still waiting for its start.
void fade(Layer& layer, bool eager) {
    auto transition = std::make_shared<Transition>();
    transition->duration = 1;
    if (eager) transition->snapshot = Renderer::snapshot(layer);
    layer.addAnimation(transition);
}

// A new renderer for each frame keeps nothing from an earlier one. The copy gives the image its
// own pixels, since the renderer ends with this function.
QImage frameOf(const Screen& screenShown) {
    FrameRenderer renderer(0);
    renderer.render(*screenShown.root, screen, scale, Color::black());
    return renderer.frame().copy();
}

class WaitingSnapshots : public ::testing::TestWithParam<WaitingCase> {
protected:
    WaitingSnapshots() {
        // Actions are disabled so that the colour and hidden changes in the steps start no
        // animations of their own beside the fades under test. The clock member is built before
        // this body and destroyed after the destructor's, so the transaction begins and commits on
        // virtual time.
        Transaction::begin();
        Transaction::setDisableActions(true);
    }
    ~WaitingSnapshots() override { Transaction::commit(); }

    foundation::ScopedVirtualClock clock;
};

TEST_P(WaitingSnapshots, AFrameMidwayShowsWhatAStartPaintedAtOnceShows) {
    Screen waiting, eager;
    // Both screens change at the same clock time, then the clock moves once for both.
    for (const auto& [change, then] : GetParam().steps) {
        change(waiting, [](Layer& layer) { fade(layer, false); });
        change(eager, [](Layer& layer) { fade(layer, true); });
        clock.clock().advance(then);
    }
    const QImage midway = frameOf(waiting);
    EXPECT_EQ(midway, frameOf(eager));
    // The first box is also captured by itself, with a root below the screen's.
    EXPECT_EQ(Renderer::snapshot(*waiting.first, scale), Renderer::snapshot(*eager.first, scale));
    for (const auto& layer : {waiting.first, waiting.inner, waiting.second}) layer->removeAllAnimations();
    // Two frames that both left the fade out would be equal too, so the frame without animations
    // must differ.
    EXPECT_NE(midway, frameOf(waiting)) << "the frame showed no transition";
}

// The fade starts before the changes, so its start shows the blue box with the red one inside and
// its end a yellow box without it.
const auto yellow = [](Screen& s, const StartFade& start) {
    start(*s.first);
    s.first->setBackgroundColor(Color(1, 1, 0));
    s.inner->setHidden(true);
};

// Fades last 1 second, so the steps end within them: in the second case the first fade stands at
// 0.1 + 0.3 = 0.4 and the second at 0.3.
INSTANTIATE_TEST_SUITE_P(
    Table, WaitingSnapshots,
    ::testing::Values(
        WaitingCase{"one fade pictured midway", {{yellow, 0.4}}},
        WaitingCase{"another layer's fade started meanwhile",
                    {{yellow, 0.1},
                     {[](Screen& s, const StartFade& start) {
                          start(*s.second);
                          s.second->setBackgroundColor(Color::black());
                      },
                      0.3}}},
        WaitingCase{"a fade started over a layer whose sublayer fades",
                    {{[](Screen& s, const StartFade& start) {
                          start(*s.inner);
                          s.inner->setBackgroundColor(Color(0, 1, 1));
                      },
                      0.2},
                     {[](Screen& s, const StartFade& start) {
                          start(*s.first);
                          s.first->setBackgroundColor(Color(0.5, 0.5, 0.5));
                      },
                      0.3}}},
        WaitingCase{"a fade replacing the layer's fade",
                    {{yellow, 0.2},
                     {[](Screen& s, const StartFade& start) {
                          start(*s.first);
                          s.first->setBackgroundColor(Color(0, 1, 1));
                      },
                      0.3}}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores: "another layer's fade" becomes
        // "another_layer_s_fade". The cast is needed because isalnum is undefined for negative
        // char values.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}  // namespace
}  // namespace ui
