#include "Velkaro/scenes/kit/page_load.h"

#include "Velkaro/cues/cue_test_support.h"
#include "Velkaro/cues/screen_cues.h"
#include "platform/foundation/clock.h"
#include "platform/foundation/main_loop_pump.h"
#include "platform/ui/layers/make.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace velkaro {
namespace {

using namespace velkaro::testing;

// What a screen does with its page: a set-up (with or without a loading delay), or the page loaded
// again and left to end.
struct Action {
    enum Kind { setUp, load } kind;
    std::optional<double> delay = std::nullopt;
};

// A page with its loading line, watched, and a log of what the page load ran.
class Bench {
public:
    Bench() {
        pageLoad.watch(page, [this](double delay) { log << QStringLiteral("stands %1").arg(delay); }, line);
    }
    void play(const std::vector<Action>& actions) {
        for (const Action& action : actions) {
            if (action.kind == Action::load) {
                page->loadHTMLString(QStringLiteral("<html><body></body></html>"), QUrl());
                continue;
            }
            const int number = ++setUps;
            QStringList settings;
            if (action.delay) settings << setting("Loading Delay", decimal(*action.delay));
            const auto read = ScrollingPageCue::webPageTable().read(makeCue("ScrollingWebPage", "a", settings)->settingsByName());
            pageLoad.readDelay(read.loadingDelay);
            pageLoad.finishWith([this, number] { log << QStringLiteral("finish %1").arg(number); });
            page->loadHTMLString(QStringLiteral("<html><body></body></html>"), QUrl());
        }
        for (int turn = 0; turn < 4; ++turn) foundation::pumpMainLoop(clock.clock());
    }

    foundation::ScopedVirtualClock clock;
    int setUps = 0;
    std::shared_ptr<web::WebView> page = ui::make<web::WebView>(ui::Rect{0, 0, 100, 100});
    std::shared_ptr<ui::ProgressView> line = ui::make<ui::ProgressView>(ui::ProgressView::Style::Bar);
    PageLoad pageLoad;
    QStringList log;
};

// Only the newest set-up finishes, once, before the page stands; the delay is the newest set-up's, and
// one without the setting keeps the delay of the one before.
TEST(PageLoadTest, TheNewestSetUpFinishesAndThePageStandsAfterEachLoad) {
    const struct {
        const char* name;
        std::vector<Action> actions;
        QStringList log;
    } cases[] = {
        {"one set-up", {{Action::setUp}}, {"finish 1", "stands 0.3"}},
        {"its own delay", {{Action::setUp, 1.5}}, {"finish 1", "stands 1.5"}},
        {"a second set-up before the page has loaded", {{Action::setUp, 2}, {Action::setUp}}, {"finish 2", "stands 2"}},
        {"a load replaced before it has ended", {{Action::setUp}, {Action::load}}, {"finish 1", "stands 0.3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench;
        bench.play(c.actions);
        EXPECT_EQ(bench.log, c.log);
        EXPECT_FALSE(bench.pageLoad.isWaiting());
        EXPECT_TRUE(bench.line->isHidden()) << "the loading line hides once the load has ended";
        EXPECT_EQ(bench.line->progress(), 1.0);
    }
}

TEST(PageLoadTest, ALaterLoadStandsAgainWithoutFinishingTwice) {
    Bench bench;
    bench.play({{Action::setUp, 0.5}});
    bench.play({{Action::load}});
    EXPECT_EQ(bench.log, QStringList({"finish 1", "stands 0.5", "stands 0.5"}));
}

TEST(PageLoadTest, ASetUpWithoutTheSettingKeepsTheDelayBefore) {
    Bench bench;
    bench.play({{Action::setUp, 1.5}});
    bench.play({{Action::setUp}});
    EXPECT_EQ(bench.log, QStringList({"finish 1", "stands 1.5", "finish 2", "stands 1.5"}));
}

// Gone, the page load reaches nothing: a page that ends its load later runs no work of it.
TEST(PageLoadTest, NoWorkRunsOnceThePageLoadIsGone) {
    foundation::ScopedVirtualClock clock;
    const auto page = ui::make<web::WebView>(ui::Rect{0, 0, 100, 100});
    int ran = 0;
    {
        PageLoad pageLoad;
        pageLoad.watch(page, [&](double) { ++ran; });
        pageLoad.finishWith([&] { ++ran; });
        page->loadHTMLString(QStringLiteral("<html><body></body></html>"), QUrl());
    }
    for (int turn = 0; turn < 4; ++turn) foundation::pumpMainLoop(clock.clock());
    EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace velkaro
