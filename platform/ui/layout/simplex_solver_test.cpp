/*
 * Drives the solver through its public calls: constraints go in, updateVariables() writes the
 * solution into the variables, and only then are their values compared. The tables carry build
 * functions instead of finished constraints, since each solver under comparison needs constraints
 * over its own variables. Small systems are checked against hand-solved numbers, while sequences
 * of steps are replayed on several solvers side by side. Replays that should do identical
 * arithmetic are compared exactly, and solves that reach the result by another route are compared
 * within a tolerance.
 */
#include "platform/ui/layout/simplex_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <utility>

namespace ui {
namespace {

using Pairs = std::initializer_list<std::pair<double, double>>;

// The unknowns of one run. A copied Vars would share its values with the original, as copied
// variables do, so an independent set has to be constructed anew.
struct Vars {
    SolverVariable x{"x"}, y{"y"}, z{"z"};
};

struct SystemCase {
    const char* name;
    std::function<std::vector<SolverConstraint>(const Vars&)> build;
    double x, y, z;
};

class SolverSystems : public ::testing::TestWithParam<SystemCase> {};

TEST_P(SolverSystems, SolvesToTheKnownSolution) {
    Vars v;
    SimplexSolver solver;
    for (const auto& constraint : GetParam().build(v)) ASSERT_TRUE(solver.addConstraint(constraint).has_value());
    solver.updateVariables();
    EXPECT_NEAR(v.x.value(), GetParam().x, 1e-6);
    EXPECT_NEAR(v.y.value(), GetParam().y, 1e-6);
    EXPECT_NEAR(v.z.value(), GetParam().z, 1e-6);
}

// Rebuilds a constraint at another strength, since the comparison operators take none.
// expression() already holds lhs - rhs, hence the right side of 0.0: `v.x == 100` arrives as x -
// 100 and leaves as x - 100 == 0. The result has an identity of its own.
SolverConstraint at(SolverConstraint constraint, double strength) {
    return SolverConstraint(constraint.expression(), constraint.relation(), 0.0, strength);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SolverSystems,
    ::testing::Values(
        SystemCase{"equalities",
                   [](const Vars& v) -> std::vector<SolverConstraint> {
                       return {v.x + v.y == 10, v.x - v.y == 2, v.z == v.x * 2 + 1};
                   },
                   6, 4, 13},
        SystemCase{"inequality bounds a weak wish",
                   [](const Vars& v) -> std::vector<SolverConstraint> {
                       // The bound stops x at 50, and y then has to reach 55. Both wishes weigh
                       // the same, so their errors add up to 105 for any x from -5 to 50 with y =
                       // x + 5; the row expects the end where x is 50.
                       return {v.x <= 50, at(v.x == 100, solver_strength::weak), v.y >= v.x + 5,
                               at(v.y == 0, solver_strength::weak), v.z == 0};
                   },
                   50, 55, 0},
        SystemCase{"stronger preference wins",
                   [](const Vars& v) -> std::vector<SolverConstraint> {
                       // Errors are weighed by strength: x = 20 misses the weak wish by 10 and
                       // costs 2500, while x = 10 misses the strong one by 10 and costs 7500.
                       return {at(v.x == 10, solver_strength::weak), at(v.x == 20, solver_strength::strong),
                               v.y == 0, v.z == 0};
                   },
                   20, 0, 0},
        SystemCase{"equal duplicates never conflict",
                   [](const Vars& v) -> std::vector<SolverConstraint> {
                       return {v.x == 30, v.x == 30, v.y + v.x == 40, v.y == 10, v.z >= 0, v.z <= 0};
                   },
                   30, 10, 0},
        SystemCase{"sizes split a row: two views of equal width with gaps",
                   [](const Vars& v) -> std::vector<SolverConstraint> {
                       // x: first width, y: second width, z: second left; container 0...320, gaps 10.
                       return {v.x == v.y, v.z == v.x + 20, v.z + v.y == 310};
                   },
                   145, 145, 165},
        SystemCase{"optional inequality yields to a required one",
                   [](const Vars& v) -> std::vector<SolverConstraint> {
                       return {at(v.x >= 100, solver_strength::strong), v.x <= 60, at(v.y <= -5, solver_strength::medium),
                               v.y >= 0, v.z == v.x + v.y};
                   },
                   60, 0, 60}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "stronger preference wins"
        // becomes "stronger_preference_wins". Names in one table must still differ after this.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// The weak wish for 10 gives way to the required 40 and takes over again once that is removed.
// `pin` needs a name because removal goes by identity; writing `v.x == 40` again would make
// another constraint.
TEST(SimplexSolver, RemovingAConstraintReleasesItsVariable) {
    Vars v;
    SimplexSolver solver;
    const auto pin = v.x == 40;
    ASSERT_TRUE(solver.addConstraint(at(v.x == 10, solver_strength::weak)).has_value());
    ASSERT_TRUE(solver.addConstraint(pin).has_value());
    solver.updateVariables();
    EXPECT_NEAR(v.x.value(), 40, 1e-9);
    ASSERT_TRUE(solver.removeConstraint(pin).has_value());
    EXPECT_FALSE(solver.hasConstraint(pin));
    solver.updateVariables();
    EXPECT_NEAR(v.x.value(), 10, 1e-9);
    EXPECT_EQ(solver.removeConstraint(pin).error(), SolverError::UnknownConstraint);
}

// A redundant equality changes nothing when added, yet it has to be remembered, because it must
// hold the value alone after its source is gone. The weak wish exposes a lost one: x would come
// out as 10 instead of 20.
TEST(SimplexSolver, AnEqualityRedundantWhenAddedHoldsOnceWhatImpliedItIsRemoved) {
    struct Case {
        const char* name;
        std::function<std::vector<SolverConstraint>(const Vars&)> build;  // the last follows from those before it, but not without the first
    };
    for (const auto& [name, build] :
         {Case{"a duplicate", [](const Vars& v) -> std::vector<SolverConstraint> { return {v.x == 20, v.x == 20}; }},
          Case{"an equality implied by two others",
               [](const Vars& v) -> std::vector<SolverConstraint> { return {v.x == v.y, v.y == 20, v.x == 20}; }}}) {
        SCOPED_TRACE(name);
        Vars v;
        SimplexSolver solver;
        ASSERT_TRUE(solver.addConstraint(at(v.x == 10, solver_strength::weak)).has_value());
        const auto constraints = build(v);
        for (const auto& constraint : constraints) ASSERT_TRUE(solver.addConstraint(constraint).has_value());
        ASSERT_TRUE(solver.removeConstraint(constraints.front()).has_value());
        solver.updateVariables();
        EXPECT_NEAR(v.x.value(), 20, 1e-9);
        // It is an ordinary equality now: removing it lets the weak wish have its way.
        ASSERT_TRUE(solver.removeConstraint(constraints.back()).has_value());
        solver.updateVariables();
        EXPECT_NEAR(v.x.value(), 10, 1e-9);
    }
}

// x + y == 100 with x >= 70 leaves y at most 30, so y >= 40 is refused, and a sum of 90
// contradicts the sum of 100. The wish y = 25 must then give x = 75, as if neither had been tried.
TEST(SimplexSolver, UnsatisfiableRequiredConstraintIsRefusedAndTheOldSolutionKept) {
    Vars v;
    SimplexSolver solver;
    ASSERT_TRUE(solver.addConstraint(v.x + v.y == 100).has_value());
    ASSERT_TRUE(solver.addConstraint(v.x >= 70).has_value());
    ASSERT_TRUE(solver.addConstraint(v.y >= 20).has_value());
    EXPECT_EQ(solver.addConstraint(v.y >= 40).error(), SolverError::UnsatisfiableConstraint);
    EXPECT_EQ(solver.addConstraint(v.x + v.y == 90).error(), SolverError::UnsatisfiableConstraint);
    ASSERT_TRUE(solver.addConstraint(at(v.y == 25, solver_strength::medium)).has_value());
    solver.updateVariables();
    EXPECT_NEAR(v.x.value(), 75, 1e-9);
    EXPECT_NEAR(v.y.value(), 25, 1e-9);
    // Says the same as a constraint already held, yet is accepted, because identity does not
    // depend on content. Only adding this same object again is a duplicate.
    const auto same = v.x >= 70;
    ASSERT_TRUE(solver.addConstraint(same).has_value());
    EXPECT_EQ(solver.addConstraint(same).error(), SolverError::DuplicateConstraint);
}

// A refused add puts back exactly what it touched: the solver goes on as one that never saw it, to
// the last bit, and ends where a fresh solve of what it holds ends.
struct SequenceStep {
    enum Kind { Add, Remove, Constant } kind;
    std::size_t index;
    // Used by Constant steps only. It replaces the constant of lhs - rhs, so the sign is flipped:
    // -120 turns `x + y == 100` into x + y == 120.
    double constant = 0;
    bool refused = false;
};

// The constraints left after the last step need a single solution, because the end state is
// compared with a solver that adds them in list order, not in step order.
struct SequenceCase {
    const char* name;
    std::function<std::vector<SolverConstraint>(const Vars&)> build;
    std::vector<SequenceStep> steps;
};

class SolverSequences : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(SolverSequences, ARefusedAddLeavesTheSolverAsIfItWasNeverTried) {
    Vars tried, untried;
    const auto triedConstraints = GetParam().build(tried);
    const auto untriedConstraints = GetParam().build(untried);
    SimplexSolver withRefusals, without;
    for (const auto& step : GetParam().steps) {
        const auto apply = [&step](SimplexSolver& solver, const std::vector<SolverConstraint>& constraints) {
            const auto& constraint = constraints.at(step.index);
            switch (step.kind) {
            case SequenceStep::Add: return solver.addConstraint(constraint);
            case SequenceStep::Remove: return solver.removeConstraint(constraint);
            case SequenceStep::Constant: return solver.setExpressionConstant(constraint, step.constant);
            }
            // Each enumerator returns above. This value must have the same type as theirs, because
            // the lambda's return type is deduced from all its returns.
            return std::expected<void, SolverError>{};
        };
        const auto result = apply(withRefusals, triedConstraints);
        ASSERT_EQ(result.has_value(), !step.refused) << "step on constraint " << step.index;
        if (step.refused) {
            EXPECT_EQ(result.error(), SolverError::UnsatisfiableConstraint);
        } else {
            ASSERT_TRUE(apply(without, untriedConstraints).has_value());
        }
        withRefusals.updateVariables();
        without.updateVariables();
        // Exact on purpose of the test: a refused add that disturbed the tableau could still give
        // a solution that is merely close.
        EXPECT_EQ(tried.x.value(), untried.x.value()) << "after a step on constraint " << step.index;
        EXPECT_EQ(tried.y.value(), untried.y.value()) << "after a step on constraint " << step.index;
        EXPECT_EQ(tried.z.value(), untried.z.value()) << "after a step on constraint " << step.index;
    }
    // What the solver holds now, with the constants it was given, solved from nothing.
    Vars fresh;
    const auto freshConstraints = GetParam().build(fresh);
    SimplexSolver freshSolver;
    for (std::size_t i = 0; i < triedConstraints.size(); ++i) {
        if (!withRefusals.hasConstraint(triedConstraints[i])) continue;
        LinearExpression expression = freshConstraints[i].expression();
        // The fresh constraints carry the constants from build, the tried ones those set by
        // Constant steps; in the first sequence this turns -100 into -120.
        expression.constant = triedConstraints[i].expression().constant;
        ASSERT_TRUE(freshSolver.addConstraint(SolverConstraint(expression, freshConstraints[i].relation(), 0.0,
                                                               freshConstraints[i].strength()))
                        .has_value());
    }
    freshSolver.updateVariables();
    EXPECT_NEAR(tried.x.value(), fresh.x.value(), 1e-9);
    EXPECT_NEAR(tried.y.value(), fresh.y.value(), 1e-9);
    EXPECT_NEAR(tried.z.value(), fresh.z.value(), 1e-9);
}

bool applyStep(SimplexSolver& solver, const SequenceStep& step, const std::vector<SolverConstraint>& constraints) {
    const auto& constraint = constraints.at(step.index);
    switch (step.kind) {
    case SequenceStep::Add: return solver.addConstraint(constraint).has_value();
    case SequenceStep::Remove: return solver.removeConstraint(constraint).has_value();
    case SequenceStep::Constant: return solver.setExpressionConstant(constraint, step.constant).has_value();
    }
    return false;
}

// Two copies of a sequence in one solver share no symbol: each must solve bit for bit as it does
// alone, whatever the other adds, removes or refuses meanwhile. The second runs a step behind, so
// every step of one meets the other mid-sequence.
TEST_P(SolverSequences, TwoIndependentGroupsInOneSolverSolveAsEachDoesAlone) {
    const auto& steps = GetParam().steps;
    Vars first, second;
    const auto firstConstraints = GetParam().build(first);
    const auto secondConstraints = GetParam().build(second);
    SimplexSolver shared;
    // Runs one round more than there are steps: the second group trails by one and takes its last
    // step there, while the first rests.
    for (std::size_t i = 0; i <= steps.size(); ++i) {
        if (i < steps.size()) {
            ASSERT_EQ(applyStep(shared, steps[i], firstConstraints), !steps[i].refused) << "first, step " << i;
        }
        if (i > 0) {
            ASSERT_EQ(applyStep(shared, steps[i - 1], secondConstraints), !steps[i - 1].refused) << "second, step " << i - 1;
        }
        shared.updateVariables();
        // `done` is the number of steps a group has behind it: when i is 1 in a longer sequence, 2
        // for the first and 1 for the second. In the extra round min() holds the first at the full
        // count.
        for (const auto& [group, done] : {std::pair{&first, std::min(i + 1, steps.size())}, std::pair{&second, i}}) {
            Vars alone;
            const auto aloneConstraints = GetParam().build(alone);
            SimplexSolver own;
            for (std::size_t j = 0; j < done; ++j) applyStep(own, steps[j], aloneConstraints);
            own.updateVariables();
            EXPECT_EQ(group->x.value(), alone.x.value()) << done << " steps";
            EXPECT_EQ(group->y.value(), alone.y.value()) << done << " steps";
            EXPECT_EQ(group->z.value(), alone.z.value()) << done << " steps";
        }
    }
}

using S = SequenceStep;

INSTANTIATE_TEST_SUITE_P(
    Table, SolverSequences,
    ::testing::Values(
        SequenceCase{"a contradicting equality among bounds",
                     [](const Vars& v) -> std::vector<SolverConstraint> {
                         // The sum of 90 is refused both before and after other constraints join.
                         // In the end the sum is 120 and the medium wish y = 25 outweighs the weak
                         // x = 0, giving x = 95, y = 25, z = 70.
                         return {v.x + v.y == 100, v.x >= 70, v.y >= 20, v.x + v.y == 90, at(v.y == 25, solver_strength::medium),
                                 v.z == v.x - v.y, at(v.x == 0, solver_strength::weak)};
                     },
                     {S{S::Add, 0}, S{S::Add, 1}, S{S::Add, 2}, S{S::Add, 3, 0, true}, S{S::Add, 4}, S{S::Add, 5},
                      S{S::Add, 6}, S{S::Add, 3, 0, true}, S{S::Remove, 4}, S{S::Constant, 0, -120}, S{S::Add, 4},
                      S{S::Remove, 1}}},
        SequenceCase{"a contradicting bound, then the bound it met removed",
                     [](const Vars& v) -> std::vector<SolverConstraint> {
                         // y >= 40 is refused while x >= 70 holds, since the sum is 100, and
                         // accepted once that bound is removed. That gives y = 40 and x = 60; the
                         // last step relaxes the third rule to z >= y + 1, so z ends at 41.
                         return {v.x + v.y == 100, v.x >= 70, v.y >= 20, v.y >= 40, at(v.x == 90, solver_strength::strong),
                                 v.z >= v.y + 5, at(v.z == 0, solver_strength::weak)};
                     },
                     {S{S::Add, 0}, S{S::Add, 1}, S{S::Add, 4}, S{S::Add, 2}, S{S::Add, 5}, S{S::Add, 6},
                      S{S::Add, 3, 0, true}, S{S::Constant, 4, -75}, S{S::Remove, 1}, S{S::Add, 3}, S{S::Constant, 5, -1}}},
        SequenceCase{"a redundant equality outliving what implied it",
                     [](const Vars& v) -> std::vector<SolverConstraint> {
                         // x == 30 is refused again after x == y is gone, because x == 20 still
                         // holds by itself. It is accepted only when that is removed too; y has by
                         // then fallen to its strong wish of 5, so z ends at 35.
                         return {v.x == v.y, v.y == 20, v.x == 20, v.x == 30, at(v.x == 10, solver_strength::weak),
                                 v.z == v.x + v.y, at(v.y == 5, solver_strength::strong)};
                     },
                     {S{S::Add, 4}, S{S::Add, 6}, S{S::Add, 0}, S{S::Add, 1}, S{S::Add, 2}, S{S::Add, 5},
                      S{S::Add, 3, 0, true}, S{S::Remove, 0}, S{S::Add, 3, 0, true}, S{S::Remove, 1}, S{S::Remove, 2},
                      S{S::Add, 3}}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// y follows at twice x, which may range from 0 to 100. Suggestions outside stop at the nearer end,
// 150 at 100 and -20 at 0, and the final 42.5 shows that x leaves the bound again.
TEST(SimplexSolver, EditVariablesFollowSuggestionsWithinRequiredBounds) {
    Vars v;
    SimplexSolver solver;
    ASSERT_TRUE(solver.addConstraint(v.y == v.x * 2).has_value());
    ASSERT_TRUE(solver.addConstraint(v.x <= 100).has_value());
    ASSERT_TRUE(solver.addConstraint(v.x >= 0).has_value());
    ASSERT_TRUE(solver.addEditVariable(v.x, solver_strength::strong).has_value());
    EXPECT_EQ(solver.addEditVariable(v.x, solver_strength::strong).error(), SolverError::DuplicateEditVariable);
    // y is not an edit variable yet, so the strength alone is the reason for refusal: an edit must
    // be able to yield to required bounds.
    EXPECT_EQ(solver.addEditVariable(v.y, solver_strength::required).error(), SolverError::BadRequiredStrength);
    for (auto [suggested, expected] : Pairs{{30.0, 30.0}, {150.0, 100.0}, {-20.0, 0.0}, {42.5, 42.5}}) {
        ASSERT_TRUE(solver.suggestValue(v.x, suggested).has_value());
        solver.updateVariables();
        EXPECT_NEAR(v.x.value(), expected, 1e-9) << suggested;
        EXPECT_NEAR(v.y.value(), expected * 2, 1e-9) << suggested;
    }
    ASSERT_TRUE(solver.removeEditVariable(v.x).has_value());
    EXPECT_EQ(solver.suggestValue(v.x, 1).error(), SolverError::UnknownEditVariable);
}

TEST(SimplexSolver, ConstantEditsResolveIncrementally) {
    Vars v;
    SimplexSolver solver;
    // A width pinned optionally against a required maximum, and an offset chained to it.
    const auto width = SolverConstraint(v.x, SolverRelation::Equal, 80.0, solver_strength::strong);
    const auto offset = v.y == v.x + 10;
    const auto limit = v.x <= 200;
    for (const auto& c : {width, offset, limit}) ASSERT_TRUE(solver.addConstraint(c).has_value());
    for (auto [constant, expectedX] : Pairs{{120.0, 120.0}, {260.0, 200.0}, {15.0, 15.0}}) {
        // The expression is x - 80, so a width of 120 needs the constant -120. At 260 the limit
        // holds x to 200, and 15 brings it back down.
        ASSERT_TRUE(solver.setExpressionConstant(width, -constant).has_value());
        solver.updateVariables();
        EXPECT_NEAR(v.x.value(), expectedX, 1e-9);
        EXPECT_NEAR(v.y.value(), expectedX + 10, 1e-9);
    }
    // The offset is now y - x - 30 == 0, and x is still 15 from the last round, so y is 45.
    ASSERT_TRUE(solver.setExpressionConstant(offset, -30).has_value());
    solver.updateVariables();
    EXPECT_NEAR(v.y.value(), 45, 1e-9);
    // A required constant that would contradict another required constraint is refused.
    ASSERT_TRUE(solver.addConstraint(v.x >= 10).has_value());
    // This would mean x <= 5 against x >= 10. The refused call must leave the constraint in place,
    // its constant at -200 and x unmoved.
    EXPECT_EQ(solver.setExpressionConstant(limit, -5).error(), SolverError::UnsatisfiableConstraint);
    EXPECT_TRUE(solver.hasConstraint(limit));
    EXPECT_DOUBLE_EQ(limit.expression().constant, -200);
    solver.updateVariables();
    EXPECT_NEAR(v.x.value(), 15, 1e-9);
}

// Each of the twenty variables is constructed by itself; filling the vector with copies of one
// would make them share a value. Once the wishes for 50 are gone, a wish for 1000 must carry the
// last link to its bound of 100.
TEST(SimplexSolver, ManyIncrementalChangesStayConsistent) {
    // A chain x0 <= x1 <= ... pinned at both ends, with weak wishes pulling every link.
    std::vector<SolverVariable> chain(20);
    SimplexSolver solver;
    std::vector<SolverConstraint> wishes;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        ASSERT_TRUE(solver.addConstraint(chain[i + 1] >= chain[i] + 1).has_value());
    ASSERT_TRUE(solver.addConstraint(chain.front() == 0).has_value());
    ASSERT_TRUE(solver.addConstraint(chain.back() <= 100).has_value());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        wishes.push_back(SolverConstraint(chain[i], SolverRelation::Equal, 50.0, solver_strength::weak));
        ASSERT_TRUE(solver.addConstraint(wishes.back()).has_value());
    }
    solver.updateVariables();
    // Links at least 1 apart cannot all sit at 50, so the order is checked rather than particular
    // values, with 1e-9 of slack for rounding.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) EXPECT_GE(chain[i + 1].value(), chain[i].value() + 1 - 1e-9);
    EXPECT_NEAR(chain.front().value(), 0, 1e-9);
    for (const auto& wish : wishes) ASSERT_TRUE(solver.removeConstraint(wish).has_value());
    ASSERT_TRUE(solver.addConstraint(SolverConstraint(chain.back(), SolverRelation::Equal, 1000.0,
                                                      solver_strength::weak))
                    .has_value());
    solver.updateVariables();
    EXPECT_NEAR(chain.back().value(), 100, 1e-9);
}

}  // namespace
}  // namespace ui
