#pragma once

#include <QString>

#include <cstdint>
#include <expected>
#include <map>
#include <memory>
#include <vector>

namespace ui {

// An unknown of a linear system. Copies share one value; identity is the copy's origin.
class SolverVariable {
public:
    explicit SolverVariable(QString name = {});

    const QString& name() const { return data_->name; }
    double value() const { return data_->value; }
    void setValue(double value) { data_->value = value; }
    std::uint64_t id() const { return data_->id; }

    // `a == b` builds a constraint; identity is compared through ids.

private:
    struct Data {
        QString name;
        double value = 0;
        std::uint64_t id = 0;
    };
    std::shared_ptr<Data> data_;
};

struct SolverTerm {
    SolverVariable variable;
    double coefficient = 1;
};

// sum(coefficient * variable) + constant
struct LinearExpression {
    std::vector<SolverTerm> terms;
    double constant = 0;

    LinearExpression() = default;
    LinearExpression(double value) : constant(value) {}
    LinearExpression(const SolverVariable& variable, double coefficient = 1, double constant = 0)
        : terms{{variable, coefficient}}, constant(constant) {}
};

LinearExpression operator+(LinearExpression a, const LinearExpression& b);
LinearExpression operator-(LinearExpression a, const LinearExpression& b);
LinearExpression operator*(LinearExpression a, double factor);
LinearExpression operator*(double factor, LinearExpression a);

enum class SolverRelation { LessOrEqual, Equal, GreaterOrEqual };

// Strengths are weights of the error of an optional constraint; `required` and above must hold.
// Layout priorities 1...999 map onto the same scale one to one, 1000 is required.
namespace solver_strength {
inline constexpr double required = 1000;
inline constexpr double strong = 750;
inline constexpr double medium = 500;
inline constexpr double weak = 250;
}  // namespace solver_strength

// `lhs relation rhs` at a strength. Copies share identity, like the variables.
class SolverConstraint {
public:
    SolverConstraint(const LinearExpression& lhs, SolverRelation relation, const LinearExpression& rhs,
                     double strength = solver_strength::required);

    // lhs - rhs, compared against 0.
    const LinearExpression& expression() const { return data_->expression; }
    SolverRelation relation() const { return data_->relation; }
    double strength() const { return data_->strength; }
    bool isRequired() const { return data_->strength >= solver_strength::required; }
    std::uint64_t id() const { return data_->id; }

    friend bool operator==(const SolverConstraint& a, const SolverConstraint& b) { return a.data_ == b.data_; }

private:
    friend class SimplexSolver;
    struct Data {
        LinearExpression expression;
        SolverRelation relation;
        double strength;
        std::uint64_t id;
    };
    std::shared_ptr<Data> data_;
};

SolverConstraint operator==(const LinearExpression& lhs, const LinearExpression& rhs);
SolverConstraint operator<=(const LinearExpression& lhs, const LinearExpression& rhs);
SolverConstraint operator>=(const LinearExpression& lhs, const LinearExpression& rhs);

enum class SolverError {
    DuplicateConstraint,
    UnknownConstraint,
    UnsatisfiableConstraint,
    DuplicateEditVariable,
    UnknownEditVariable,
    BadRequiredStrength,
};

// An incremental Cassowary solver: a simplex tableau kept optimal while constraints come and go,
// with dual optimisation for edit variables and constant changes. A failed add leaves the solver
// exactly as it was before the call.
class SimplexSolver {
public:
    SimplexSolver();
    ~SimplexSolver();
    SimplexSolver(const SimplexSolver&) = delete;
    SimplexSolver& operator=(const SimplexSolver&) = delete;

    std::expected<void, SolverError> addConstraint(const SolverConstraint& constraint);
    std::expected<void, SolverError> removeConstraint(const SolverConstraint& constraint);
    bool hasConstraint(const SolverConstraint& constraint) const;
    // Gives the constraint's expression (lhs - rhs) a new constant and re-solves from the current
    // solution. A required constraint that can no longer hold reports unsatisfiable and keeps its
    // old constant.
    std::expected<void, SolverError> setExpressionConstant(const SolverConstraint& constraint, double constant);

    // An edit variable is held near its suggested value at a strength below required.
    std::expected<void, SolverError> addEditVariable(const SolverVariable& variable, double strength);
    std::expected<void, SolverError> removeEditVariable(const SolverVariable& variable);
    bool hasEditVariable(const SolverVariable& variable) const;
    std::expected<void, SolverError> suggestValue(const SolverVariable& variable, double value);

    // Writes the current solution into every variable the solver knows.
    void updateVariables();

    void reset();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ui
