/*
 * Checks the fractions of a nested run against worked numbers, and then a stack with no range, a
 * range of zero steps and more ends than begins.
 */
#include "Velkaro/scenescreen/progress_stack.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// The nesting of a preparation: two phases, each of four cues, each range with one closing step.
TEST(ProgressStackTest, NestedRangesGiveFractionsOfTheWhole) {
    ProgressStack stack;
    // An outer step is 1/3 and an inner one 1/15, so the first inner range gives 1/15 to 4/15. The
    // outer step after its end gives 5/15, just where a fifth inner step would have arrived.
    stack.beginRange(2 + 1);
    stack.beginRange(4 + 1);
    std::vector<double> values;
    for (int step = 0; step < 4; ++step) values.push_back(stack.nextValue());
    stack.endRange();
    values.push_back(stack.nextValue());
    stack.beginRange(4 + 1);
    for (int step = 0; step < 4; ++step) values.push_back(stack.nextValue());
    stack.endRange();
    values.push_back(stack.nextValue());
    stack.endRange();
    values.push_back(stack.nextValue());
    // The value before the last is 2/3, because the outer closing step is not counted here; the
    // final 0.0 comes after the outermost range has ended.
    const std::vector<double> expected{0.0667, 0.1333, 0.2, 0.2667, 0.3333, 0.4, 0.4667, 0.5333, 0.6, 0.6667, 0.0};
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t index = 0; index < values.size(); ++index) EXPECT_NEAR(values[index], expected[index], 1e-4) << index;
}

TEST(ProgressStackTest, EdgeCasesStayInsideTheWhole) {
    ProgressStack stack;
    EXPECT_EQ(stack.nextValue(), 0.0) << "no range yet";
    stack.beginRange(0);
    EXPECT_EQ(stack.nextValue(), 1.0) << "a range of no steps has one";
    stack.reset();
    stack.beginRange(3);
    stack.beginRange(2);
    stack.beginRange(2);
    EXPECT_NEAR(stack.currentRange->start, 0.0, 1e-12);
    EXPECT_NEAR(stack.currentRange->end, 1.0 / 3 / 2, 1e-12) << "the first step of the first step";
    stack.endRange();
    stack.endRange();
    stack.endRange();
    // The third end already leaves no range; this fourth one must change nothing.
    stack.endRange();
    EXPECT_FALSE(stack.currentRange) << "an end with nothing saved leaves no range";
}

}  // namespace
}  // namespace velkaro
