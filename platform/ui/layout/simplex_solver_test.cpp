#include "platform/ui/layout/simplex_solver.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <utility>

namespace ui {
namespace {

using Pairs = std::initializer_list<std::pair<double, double>>;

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
                       return {v.x <= 50, at(v.x == 100, solver_strength::weak), v.y >= v.x + 5,
                               at(v.y == 0, solver_strength::weak), v.z == 0};
                   },
                   50, 55, 0},
        SystemCase{"stronger preference wins",
                   [](const Vars& v) -> std::vector<SolverConstraint> {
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
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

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
    const auto same = v.x >= 70;
    ASSERT_TRUE(solver.addConstraint(same).has_value());
    EXPECT_EQ(solver.addConstraint(same).error(), SolverError::DuplicateConstraint);
}

TEST(SimplexSolver, EditVariablesFollowSuggestionsWithinRequiredBounds) {
    Vars v;
    SimplexSolver solver;
    ASSERT_TRUE(solver.addConstraint(v.y == v.x * 2).has_value());
    ASSERT_TRUE(solver.addConstraint(v.x <= 100).has_value());
    ASSERT_TRUE(solver.addConstraint(v.x >= 0).has_value());
    ASSERT_TRUE(solver.addEditVariable(v.x, solver_strength::strong).has_value());
    EXPECT_EQ(solver.addEditVariable(v.x, solver_strength::strong).error(), SolverError::DuplicateEditVariable);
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
        ASSERT_TRUE(solver.setExpressionConstant(width, -constant).has_value());
        solver.updateVariables();
        EXPECT_NEAR(v.x.value(), expectedX, 1e-9);
        EXPECT_NEAR(v.y.value(), expectedX + 10, 1e-9);
    }
    ASSERT_TRUE(solver.setExpressionConstant(offset, -30).has_value());
    solver.updateVariables();
    EXPECT_NEAR(v.y.value(), 45, 1e-9);
    // A required constant that would contradict another required constraint is refused.
    ASSERT_TRUE(solver.addConstraint(v.x >= 10).has_value());
    EXPECT_EQ(solver.setExpressionConstant(limit, -5).error(), SolverError::UnsatisfiableConstraint);
    EXPECT_TRUE(solver.hasConstraint(limit));
    EXPECT_DOUBLE_EQ(limit.expression().constant, -200);
    solver.updateVariables();
    EXPECT_NEAR(v.x.value(), 15, 1e-9);
}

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
