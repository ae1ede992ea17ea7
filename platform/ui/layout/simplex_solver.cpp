/*
 * Solves linear equalities and inequalities incrementally with a simplex tableau, in which each
 * soft constraint adds a penalty to an objective that is kept minimal. Adding a constraint writes
 * it as a row over the symbols that are not basic, solves that row for one symbol and substitutes
 * the result everywhere. Removing one finds its row again through the marker symbol it was given.
 * Changing a soft constraint's constant only shifts rows and repairs them with the dual simplex.
 * The steps rely on basic symbols appearing in no row's cells. Solutions reach the variables only
 * when updateVariables runs.
 */
#include "platform/ui/layout/simplex_solver.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>

namespace ui {

namespace {

// One counter numbers variables, constraints and symbols. It starts at 1, which leaves id 0 to a
// default Symbol, and it is atomic, so solvers on different threads still get distinct ids. Since
// ids only rise, sorting symbols by id sorts them by creation.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> serial{0};
    return ++serial;
}

// Cancelling doubles rarely gives an exact zero: 0.1 + 0.2 - 0.3 leaves about 5.6e-17. Without
// this bound such remains would stay as cells, and dividing by one in a pivot would blow up the
// whole row.
constexpr double epsilon = 1.0e-8;

bool nearZero(double value) { return std::fabs(value) < epsilon; }

}  // namespace

SolverVariable::SolverVariable(QString name) : data_(std::make_shared<Data>(Data{std::move(name), 0, nextSerial()})) {}

// Terms are appended, not merged, so x + x holds two terms of 1. createRow adds them up into a
// single cell of 2.
LinearExpression operator+(LinearExpression a, const LinearExpression& b) {
    a.terms.insert(a.terms.end(), b.terms.begin(), b.terms.end());
    a.constant += b.constant;
    return a;
}

LinearExpression operator*(LinearExpression a, double factor) {
    for (auto& term : a.terms) term.coefficient *= factor;
    a.constant *= factor;
    return a;
}

LinearExpression operator*(double factor, LinearExpression a) { return std::move(a) * factor; }

LinearExpression operator-(LinearExpression a, const LinearExpression& b) { return std::move(a) + b * -1.0; }

// Both sides become one expression compared with zero: a >= b + 8 is stored as a - b - 8 >= 0,
// with constant -8. setExpressionConstant works on that stored constant, so its sign is that of
// the left side.
SolverConstraint::SolverConstraint(const LinearExpression& lhs, SolverRelation relation, const LinearExpression& rhs,
                                   double strength)
    : data_(std::make_shared<Data>(Data{lhs - rhs, relation, strength, nextSerial()})) {}

SolverConstraint operator==(const LinearExpression& lhs, const LinearExpression& rhs) {
    return SolverConstraint(lhs, SolverRelation::Equal, rhs);
}
SolverConstraint operator<=(const LinearExpression& lhs, const LinearExpression& rhs) {
    return SolverConstraint(lhs, SolverRelation::LessOrEqual, rhs);
}
SolverConstraint operator>=(const LinearExpression& lhs, const LinearExpression& rhs) {
    return SolverConstraint(lhs, SolverRelation::GreaterOrEqual, rhs);
}

namespace {

// External stands for a caller's variable and may have either sign. Slack takes up the gap of an
// inequality, and also serves as the temporary symbol of addWithArtificialVariable. Error measures
// how far a soft constraint is missed. Dummy only marks a required equality, and the optimizers
// never let it enter the basis.
enum class SymbolKind : std::uint8_t { Invalid, External, Slack, Error, Dummy };

struct Symbol {
    std::uint64_t id = 0;
    SymbolKind kind = SymbolKind::Invalid;

    bool isValid() const { return kind != SymbolKind::Invalid; }
    bool isExternal() const { return kind == SymbolKind::External; }
    bool isPivotable() const { return kind == SymbolKind::Slack || kind == SymbolKind::Error; }
    // A restricted symbol may not be negative, so a restricted basic symbol needs a row constant
    // of at least zero. Externals are exempt, which is why the ratio test in optimize skips their
    // rows.
    bool isRestricted() const { return kind != SymbolKind::External; }
    friend bool operator<(const Symbol& a, const Symbol& b) { return a.id < b.id; }
    // Only ids count, as in the ordering above, so sorted searches and equality agree. The kind
    // plays no part.
    friend bool operator==(const Symbol& a, const Symbol& b) { return a.id == b.id; }
};

// A row's cells, sorted by symbol: pivots follow that order, so they are the same in every run. A
// sorted vector, since rows are small, scanned far more often than changed, and merged whole.
class Cells {
public:
    using Cell = std::pair<Symbol, double>;
    using iterator = std::vector<Cell>::iterator;
    using const_iterator = std::vector<Cell>::const_iterator;

    iterator begin() { return cells_.begin(); }
    iterator end() { return cells_.end(); }
    const_iterator begin() const { return cells_.begin(); }
    const_iterator end() const { return cells_.end(); }
    bool empty() const { return cells_.empty(); }
    std::size_t size() const { return cells_.size(); }

    const_iterator find(const Symbol& symbol) const {
        const auto it = lowerBound(symbol);
        return it != cells_.end() && it->first == symbol ? it : cells_.end();
    }
    iterator find(const Symbol& symbol) {
        const auto it = std::lower_bound(cells_.begin(), cells_.end(), symbol, bySymbol);
        return it != cells_.end() && it->first == symbol ? it : cells_.end();
    }
    bool contains(const Symbol& symbol) const { return find(symbol) != cells_.end(); }
    // The symbol must have a cell here, as the end iterator would be dereferenced otherwise.
    // Row::coefficientFor is the lookup that accepts an absent symbol and gives 0.
    double at(const Symbol& symbol) const { return find(symbol)->second; }

    void erase(const_iterator it) { cells_.erase(it); }
    void erase(const Symbol& symbol) {
        if (const auto it = find(symbol); it != cells_.end()) cells_.erase(it);
    }

    // cell += coefficient, dropping a cell that comes to nothing.
    void add(const Symbol& symbol, double coefficient) {
        const auto it = std::lower_bound(cells_.begin(), cells_.end(), symbol, bySymbol);
        if (it != cells_.end() && it->first == symbol) {
            it->second += coefficient;
            if (nearZero(it->second)) cells_.erase(it);
        } else if (!nearZero(coefficient)) {
            cells_.insert(it, Cell{symbol, coefficient});
        }
    }

    // Every cell of other times factor added in, in one pass over both.
    void addScaled(const Cells& other, double factor) {
        // Both lists are sorted, so one merge keeps the order. With cells {1: 4, 3: 6}, other {2:
        // 1, 3: -3} and factor 2, symbol 1 is copied, symbol 2 arrives as 2, and symbol 3 comes to
        // 6 - 6 = 0 and is dropped.
        std::vector<Cell> merged;
        merged.reserve(cells_.size() + other.cells_.size());
        auto mine = cells_.begin();
        for (const auto& [symbol, coefficient] : other.cells_) {
            for (; mine != cells_.end() && mine->first < symbol; ++mine) merged.push_back(*mine);
            const double added = coefficient * factor;
            const double cell = mine != cells_.end() && mine->first == symbol ? (mine++)->second + added : added;
            if (!nearZero(cell)) merged.push_back(Cell{symbol, cell});
        }
        merged.insert(merged.end(), mine, cells_.end());
        cells_ = std::move(merged);
    }

private:
    static bool bySymbol(const Cell& cell, const Symbol& symbol) { return cell.first < symbol; }
    const_iterator lowerBound(const Symbol& symbol) const {
        return std::lower_bound(cells_.begin(), cells_.end(), symbol, bySymbol);
    }

    std::vector<Cell> cells_;
};

// basic = constant + sum(coefficient * parameter).
struct Row {
    Cells cells;
    double constant = 0;

    double coefficientFor(const Symbol& symbol) const {
        auto it = cells.find(symbol);
        return it == cells.end() ? 0.0 : it->second;
    }

    void insert(const Symbol& symbol, double coefficient) { cells.add(symbol, coefficient); }

    void insert(const Row& other, double factor) {
        constant += other.constant * factor;
        cells.addScaled(other.cells, factor);
    }

    void reverseSign() {
        constant = -constant;
        for (auto& cell : cells) cell.second = -cell.second;
    }

    // The row reads 0 = constant + cells; make it `symbol = ...`.
    void solveFor(const Symbol& symbol) {
        // Moving the symbol's term across and dividing gives this factor. For 0 = 10 - 2x + y it
        // is -1 / -2 = 0.5, so the row becomes x = 5 + 0.5y. The symbol must be present, and its
        // cell goes because it is now the left side.
        const double factor = -1.0 / cells.at(symbol);
        cells.erase(symbol);
        constant *= factor;
        for (auto& cell : cells) cell.second *= factor;
    }

    // The row reads lhs = ...; make it rhs = ... .
    void solveFor(const Symbol& lhs, const Symbol& rhs) {
        // Writing s = 6 - 2e as 0 = 6 - 2e - s reduces this to the case above and yields e = 3 -
        // 0.5s. The old basic symbol stays behind as an ordinary cell.
        insert(lhs, -1.0);
        solveFor(rhs);
    }

    void substitute(const Symbol& symbol, const Row& row) {
        auto it = cells.find(symbol);
        if (it == cells.end()) return;
        // The coefficient is copied before its cell is erased, and the cell must go before the row
        // is added in. With y = 4 + 2x and x = 3 - s, y becomes 4 + 2 * 3 - 2s = 10 - 2s.
        const double coefficient = it->second;
        cells.erase(it);
        insert(row, coefficient);
    }
};

// The symbols createRow made for one constraint. The marker is always set and identifies the
// constraint's effect in the tableau later on. The other is an Error symbol for soft constraints
// and stays invalid for required ones.
struct Tag {
    Symbol marker;
    Symbol other;
};

struct ConstraintInfo {
    SolverConstraint constraint;
    Tag tag;
    double markerCoefficient;  // the marker's coefficient in the row as first built
};

struct EditInfo {
    SolverConstraint constraint;
};

// The tableau's rows by basic symbol, with an index from each symbol to the rows that hold it: a
// substitution, a ratio test or a marker's search touches only those rows, so a change in one part
// of a window costs nothing in the parts that share no symbol with it. Every walk goes in basic
// symbol order, as over the whole tableau, so pivots and solutions are the same.
class Rows {
public:
    // The basics of a column or of the infeasible rows, sorted.
    using Basics = std::vector<Symbol>;

    // The pointer survives changes to other rows, since map nodes do not move, but not the taking
    // or erasing of this row.
    const Row* find(const Symbol& basic) const {
        const auto it = rows_.find(basic.id);
        return it == rows_.end() ? nullptr : &it->second;
    }

    // Adds the row unless the symbol has one already.
    void emplace(const Symbol& basic, Row row) {
        // An existing row wins, so replacing one needs the erase that assign does first.
        if (rows_.contains(basic.id)) return;
        index(basic, row);
        rows_.emplace(basic.id, std::move(row));
    }
    void assign(const Symbol& basic, const Row& row) {
        erase(basic);
        emplace(basic, row);
    }
    // The symbol must have a row, since an empty node has no mapped value; erase checks that
    // first. The row leaves the index as well, so a later substitution no longer visits it.
    Row take(const Symbol& basic) {
        auto node = rows_.extract(basic.id);
        unindex(basic, node.mapped());
        return std::move(node.mapped());
    }
    void erase(const Symbol& basic) {
        if (rows_.contains(basic.id)) take(basic);
    }

    // Changes a row in place, keeping the index up to date with only the symbols that came or went.
    template <typename Change>
    void change(const Symbol& basic, Change&& apply) {
        Row& row = rows_.find(basic.id)->second;
        // The scratch list is shared, so the callback must not start another change. It may edit
        // cells and the constant of its own row only.
        before_.clear();
        for (const auto& cell : row.cells) before_.push_back(cell.first);
        apply(row);
        // Walks the old and new symbols side by side. Going from {2, 5, 9} to {2, 7, 9}, symbol 2
        // matches, 5 is dropped when 7 is reached, 7 is inserted, and 9 matches, so only two
        // columns are touched.
        auto old = before_.begin();
        for (const auto& cell : row.cells) {
            for (; old != before_.end() && *old < cell.first; ++old) drop(*old, basic);
            if (old != before_.end() && *old == cell.first) ++old;
            else insertSorted(columns_[cell.first.id], basic);
        }
        // Old symbols beyond the last new cell have gone too.
        for (; old != before_.end(); ++old) drop(*old, basic);
        markSign(basic, row);
    }

    // The basics whose rows hold the symbol, in symbol order.
    const Basics& holding(const Symbol& symbol) const {
        // A shared empty list allows a reference to be returned for a symbol that no row holds. A
        // caller that changes rows while walking the result has to copy it, because changes edit
        // these lists.
        static const Basics none;
        const auto it = columns_.find(symbol.id);
        return it == columns_.end() ? none : it->second;
    }

    // Restricted rows whose constant is below zero, in symbol order.
    const Basics& infeasible() const { return infeasible_; }

private:
    static void insertSorted(Basics& basics, const Symbol& basic) {
        const auto it = std::lower_bound(basics.begin(), basics.end(), basic);
        if (it == basics.end() || !(*it == basic)) basics.insert(it, basic);
    }
    static void eraseSorted(Basics& basics, const Symbol& basic) {
        const auto it = std::lower_bound(basics.begin(), basics.end(), basic);
        if (it != basics.end() && *it == basic) basics.erase(it);
    }

    void index(const Symbol& basic, const Row& row) {
        for (const auto& cell : row.cells) insertSorted(columns_[cell.first.id], basic);
        markSign(basic, row);
    }
    void unindex(const Symbol& basic, const Row& row) {
        for (const auto& cell : row.cells) drop(cell.first, basic);
        eraseSorted(infeasible_, basic);
    }
    // A symbol's column goes with its last row: symbols are never reused.
    void drop(const Symbol& symbol, const Symbol& basic) {
        const auto it = columns_.find(symbol.id);
        eraseSorted(it->second, basic);
        if (it->second.empty()) columns_.erase(it);
    }
    void markSign(const Symbol& basic, const Row& row) {
        // Runs after every change of a row, so the list follows the constants exactly. There is no
        // tolerance here; dualOptimize ignores constants that are only just below zero.
        if (basic.isRestricted() && row.constant < 0.0) insertSorted(infeasible_, basic);
        else eraseSorted(infeasible_, basic);
    }

    std::unordered_map<std::uint64_t, Row> rows_;
    std::unordered_map<std::uint64_t, Basics> columns_;
    Basics infeasible_;
    Basics before_;  // a changing row's symbols, kept to save an allocation per change
};

struct Tableau {
    Rows rows;
    Row objective;
};

// The rows a trial changes, each as it was before its first change (empty: it was not there), so a
// failed trial puts back exactly what it touched instead of copying the whole tableau up front.
struct TableauJournal {
    std::map<Symbol, std::optional<Row>> rowsBefore;
    Row objectiveBefore;

    // Only a row's first state counts: later ones are the trial's own.
    void keep(const Symbol& basic, const Row* row) {
        // A null row is stored as an empty optional, which tells restore to erase the row the
        // trial created.
        if (!rowsBefore.contains(basic)) rowsBefore.emplace(basic, row ? std::optional<Row>(*row) : std::nullopt);
    }

    void restore(Tableau& tableau) const {
        for (const auto& [basic, row] : rowsBefore) {
            if (row) tableau.rows.assign(basic, *row);
            else tableau.rows.erase(basic);
        }
        tableau.objective = objectiveBefore;
    }
};

}  // namespace

struct SimplexSolver::Impl {
    Tableau tableau;
    std::map<std::uint64_t, ConstraintInfo> constraints;
    // Holds a copy of each variable beside its symbol, so updateVariables can write the result
    // back without the caller passing the variables in again.
    std::map<std::uint64_t, std::pair<SolverVariable, Symbol>> variables;
    std::map<std::uint64_t, EditInfo> edits;
    // Work list for dualOptimize. It may name a row twice, or a row that has since been repaired
    // or removed, so entries are checked when they are popped.
    std::vector<Symbol> infeasibleRows;
    // Set only while addWithArtificialVariable minimizes it. It is then an objective of its own,
    // and substitute must keep it in step with the tableau.
    std::optional<Row> artificial;
    std::optional<TableauJournal> journal;

    Symbol makeSymbol(SymbolKind kind) { return Symbol{nextSerial(), kind}; }

    // Creates the symbol on first use. A new External has no row, so it counts as nonbasic until a
    // constraint is solved for it.
    Symbol symbolFor(const SolverVariable& variable) {
        auto it = variables.find(variable.id());
        if (it != variables.end()) return it->second.second;
        const Symbol symbol = makeSymbol(SymbolKind::External);
        variables.emplace(variable.id(), std::make_pair(variable, symbol));
        return symbol;
    }

    Row createRow(const SolverConstraint& constraint, Tag& tag, double& markerCoefficient) {
        const LinearExpression& expression = constraint.expression();
        Row row;
        row.constant = expression.constant;
        for (const auto& term : expression.terms) {
            if (nearZero(term.coefficient)) continue;
            const Symbol symbol = symbolFor(term.variable);
            // A basic variable is replaced by its row, so the new row mentions nonbasic symbols
            // only. With x = 10 - s in the tableau, the expression x - 5 becomes 5 - s.
            if (const Row* basic = tableau.rows.find(symbol))
                row.insert(*basic, term.coefficient);
            else
                row.insert(symbol, term.coefficient);
        }
        const double strength = constraint.strength();
        switch (constraint.relation()) {
        case SolverRelation::LessOrEqual:
        case SolverRelation::GreaterOrEqual: {
            // The slack makes the inequality an equality with a symbol that cannot be negative: e
            // <= 0 becomes e + s = 0, and e >= 0 becomes e - s = 0.
            const double coefficient = constraint.relation() == SolverRelation::LessOrEqual ? 1.0 : -1.0;
            tag.marker = makeSymbol(SymbolKind::Slack);
            markerCoefficient = coefficient;
            row.insert(tag.marker, coefficient);
            if (!constraint.isRequired()) {
                tag.other = makeSymbol(SymbolKind::Error);
                // The error has the opposite sign to the slack, so it can make up a shortfall, at
                // a cost of strength per unit. A soft w >= 50 gives -50 + w - s + e, later solved
                // as w = 50 + s - e.
                row.insert(tag.other, -coefficient);
                tableau.objective.insert(tag.other, strength);
            }
            break;
        }
        case SolverRelation::Equal:
            if (!constraint.isRequired()) {
                // Two errors are needed because neither may be negative: one measures overshoot,
                // the other undershoot. Both cost the same, so the minimum has at most one of them
                // above zero.
                tag.marker = makeSymbol(SymbolKind::Error);
                tag.other = makeSymbol(SymbolKind::Error);
                markerCoefficient = -1.0;
                row.insert(tag.marker, -1.0);
                row.insert(tag.other, 1.0);
                tableau.objective.insert(tag.marker, strength);
                tableau.objective.insert(tag.other, strength);
            } else {
                // A required equality has no freedom to spend, so its marker is a dummy, there
                // only so that remove and shiftConstant can find the constraint's effect.
                tag.marker = makeSymbol(SymbolKind::Dummy);
                markerCoefficient = 1.0;
                row.insert(tag.marker, 1.0);
            }
            break;
        }
        // A constant of at least zero lets the artificial variable start out feasible, and it is
        // what the sign tests in chooseSubject assume. The marker coefficient was recorded before
        // this flip, in the same signs as the expression.
        if (row.constant < 0.0) row.reverseSign();
        return row;
    }

    // An external comes first, since it may take any value. Otherwise only the constraint's own
    // new symbols qualify, as no tableau row holds them yet, and only with a negative coefficient:
    // 5 - 2s = 0 gives s = 2.5, while 5 + 2s = 0 would give a forbidden -2.5.
    static Symbol chooseSubject(const Row& row, const Tag& tag) {
        for (const auto& cell : row.cells)
            if (cell.first.isExternal()) return cell.first;
        if (tag.marker.isPivotable() && row.coefficientFor(tag.marker) < 0.0) return tag.marker;
        if (tag.other.isPivotable() && row.coefficientFor(tag.other) < 0.0) return tag.other;
        return {};
    }

    // True means that the row has nothing left to adjust, so its constant alone decides whether
    // the constraint holds.
    static bool allDummies(const Row& row) {
        for (const auto& cell : row.cells)
            if (cell.first.kind != SymbolKind::Dummy) return false;
        return true;
    }

    static Symbol anyPivotableSymbol(const Row& row) {
        for (const auto& cell : row.cells)
            if (cell.first.isPivotable()) return cell.first;
        return {};
    }

    // Before a row of the tableau changes: what a failed trial has to put back.
    void keepRow(const Symbol& basic) {
        // Outside a trial there is no journal and nothing is copied. During one, this has to run
        // before each row changes, as the journal keeps the first state it is given.
        if (!journal) return;
        journal->keep(basic, tableau.rows.find(basic));
    }

    void substitute(const Symbol& symbol, const Row& row) {
        // Iterates over a copy, because each change takes the row out of this symbol's column and
        // would invalidate the list being walked.
        for (const Symbol& basic : Rows::Basics(tableau.rows.holding(symbol))) {
            keepRow(basic);
            tableau.rows.change(basic, [&](Row& other) { other.substitute(symbol, row); });
        }
        // Every infeasible row, changed or not, as a walk over the whole tableau would find them.
        const auto& infeasible = tableau.rows.infeasible();
        // Appended without looking for duplicates, since dualOptimize checks each entry again.
        infeasibleRows.insert(infeasibleRows.end(), infeasible.begin(), infeasible.end());
        tableau.objective.substitute(symbol, row);
        if (artificial) artificial->substitute(symbol, row);
    }

    // The leaving row is taken out first, so the substitution does not reach it. It is then solved
    // for the entering symbol, used to replace that symbol everywhere, and stored under its new
    // basic symbol.
    void pivot(const Symbol& leaving, const Symbol& entering) {
        keepRow(leaving);
        keepRow(entering);
        Row row = tableau.rows.take(leaving);
        row.solveFor(leaving, entering);
        substitute(entering, row);
        tableau.rows.emplace(entering, std::move(row));
    }

    // Primal simplex: lower the objective while an entering symbol exists.
    bool optimize(const Row& objective) {
        while (true) {
            Symbol entering;
            // Takes the first negative coefficient in symbol order, not the steepest, which keeps
            // the sequence of pivots repeatable. Raising such a symbol from zero lowers the
            // objective.
            for (const auto& [symbol, coefficient] : objective.cells) {
                if (symbol.kind != SymbolKind::Dummy && coefficient < 0.0) {
                    entering = symbol;
                    break;
                }
            }
            if (!entering.isValid()) return true;
            Symbol leaving;
            double ratio = std::numeric_limits<double>::max();
            for (const Symbol& basic : tableau.rows.holding(entering)) {
                if (!basic.isRestricted()) continue;
                const double coefficient = tableau.rows.find(basic)->coefficientFor(entering);
                if (coefficient < 0.0) {
                    // How far the entering symbol can rise before this row reaches zero. For s = 6
                    // - 2e and t = 4 - e the limits are 3 and 4, so s must leave: e becomes 3 and
                    // t becomes 1. Letting t leave would push s to -2. On a tie the earlier symbol
                    // stays.
                    const double candidate = -tableau.rows.find(basic)->constant / coefficient;
                    if (candidate < ratio) {
                        ratio = candidate;
                        leaving = basic;
                    }
                }
            }
            if (!leaving.isValid()) return false;  // unbounded: cannot happen for a bounded objective
            pivot(leaving, entering);
        }
    }

    // Dual simplex: restore feasibility of rows whose constants went negative.
    bool dualOptimize() {
        while (!infeasibleRows.empty()) {
            const Symbol leaving = infeasibleRows.back();
            infeasibleRows.pop_back();
            const Row* row = tableau.rows.find(leaving);
            // Skips entries that have been repaired or removed since they were queued, and
            // constants that are negative only through rounding.
            if (!row || nearZero(row->constant) || row->constant >= 0.0) continue;
            Symbol entering;
            double ratio = std::numeric_limits<double>::max();
            for (const auto& [symbol, coefficient] : row->cells) {
                if (coefficient > 0.0 && symbol.kind != SymbolKind::Dummy) {
                    // The smallest ratio keeps the objective's coefficients from going negative.
                    // With objective 3a + 8b and s = -4 + a + 4b the ratios are 3 and 2, so b
                    // enters and the objective becomes 8 + a + 2s. Choosing a would leave -4b in
                    // it.
                    const double candidate = tableau.objective.coefficientFor(symbol) / coefficient;
                    if (candidate < ratio) {
                        ratio = candidate;
                        entering = symbol;
                    }
                }
            }
            if (!entering.isValid()) {
                // The row cannot be raised to zero, so the pass stops, and the rest of the list is
                // dropped to keep it from leaking into the next repair.
                infeasibleRows.clear();
                return false;
            }
            pivot(leaving, entering);
        }
        return true;
    }

    // Used when no symbol can serve as subject. The row is given a temporary basic symbol, which
    // is then driven down: the constraint fits only if it reaches zero. With x = 10 - s already
    // required, x >= 20 gives art = 10 + s + t, which has no negative coefficient to lower it, so
    // it stays at 10 and the add fails.
    bool addWithArtificialVariable(const Row& row) {
        const Symbol art = makeSymbol(SymbolKind::Slack);
        keepRow(art);
        tableau.rows.emplace(art, row);
        artificial = row;
        optimize(*artificial);
        const bool success = nearZero(artificial->constant);
        artificial.reset();

        // The artificial symbol may still be basic, even at zero. Its row is then solved for a
        // slack or error symbol, so that the temporary one leaves the basis. An empty row holds
        // nothing worth keeping.
        if (tableau.rows.find(art)) {
            Row artRow = tableau.rows.take(art);
            if (artRow.cells.empty()) return success;
            const Symbol entering = anyPivotableSymbol(artRow);
            if (!entering.isValid()) return false;
            artRow.solveFor(art, entering);
            substitute(entering, artRow);
            keepRow(entering);
            tableau.rows.emplace(entering, std::move(artRow));
        }
        // The artificial symbol can remain as a cell, also in the row just stored, because solving
        // for another symbol leaves it there. It counts as zero from here on, so its cells are
        // simply removed.
        for (const Symbol& basic : Rows::Basics(tableau.rows.holding(art))) {
            keepRow(basic);
            tableau.rows.change(basic, [&](Row& other) { other.cells.erase(art); });
        }
        tableau.objective.cells.erase(art);
        return success;
    }

    // The row that should leave when a marker enters. First a dummy's row: it holds a required
    // equality that was redundant when added, as 0 = dummies. Pivoting there moves no constant and
    // keeps that equality in the tableau; pivoting elsewhere would leave the dummy basic over live
    // symbols, free to grow like a slack, and the equality would stop holding. Else a restricted row
    // of least ratio, else any.
    Symbol markerLeavingRow(const Symbol& marker) const {
        const double maxRatio = std::numeric_limits<double>::max();
        double negativeRatio = maxRatio;
        double positiveRatio = maxRatio;
        Symbol negative, positive, unrestricted;
        for (const Symbol& basic : tableau.rows.holding(marker)) {
            const Row& row = *tableau.rows.find(basic);
            const double coefficient = row.coefficientFor(marker);
            if (coefficient == 0.0) continue;
            if (basic.kind == SymbolKind::Dummy) return basic;
            if (basic.isExternal()) {
                if (!unrestricted.isValid()) unrestricted = basic;
            } else if (coefficient < 0.0) {
                // Negative coefficients are preferred and give the same ratio as in optimize: for
                // a = 6 - 2m and b = 5 - m the ratios are 3 and 5, so a leaves and b stays at 2.
                const double ratio = -row.constant / coefficient;
                if (ratio < negativeRatio) {
                    negativeRatio = ratio;
                    negative = basic;
                }
            } else {
                const double ratio = row.constant / coefficient;
                if (ratio < positiveRatio) {
                    positiveRatio = ratio;
                    positive = basic;
                }
            }
        }
        // An external's row comes last, used only when no restricted row holds the marker.
        if (negative.isValid()) return negative;
        if (positive.isValid()) return positive;
        return unrestricted;
    }

    void removeErrorEffects(const SolverConstraint& constraint, const Tag& tag) {
        // Takes the constraint's penalty out of the objective. A basic error is not in the
        // objective by name, only through its row, so that row is subtracted at the same strength.
        // This has to happen before remove changes the rows.
        for (const Symbol& error : {tag.marker, tag.other}) {
            if (error.kind != SymbolKind::Error) continue;
            if (const Row* basic = tableau.rows.find(error))
                tableau.objective.insert(*basic, -constraint.strength());
            else
                tableau.objective.insert(error, -constraint.strength());
        }
    }

    // The objective's cells a new row's error symbols brought, taken out again after a failed add: the
    // symbols are new, so the objective is then as it was before the row was made.
    void dropErrorSymbols(const Tag& tag) {
        for (const Symbol& error : {tag.marker, tag.other})
            if (error.kind == SymbolKind::Error) tableau.objective.cells.erase(error);
    }

    // On failure the tableau is left as it was. createRow already writes penalties into the
    // objective, so every failing path after it has to clear them.
    std::expected<void, SolverError> add(const SolverConstraint& constraint) {
        if (constraints.contains(constraint.id())) return std::unexpected(SolverError::DuplicateConstraint);
        Tag tag;
        double markerCoefficient = 1.0;
        Row row = createRow(constraint, tag, markerCoefficient);
        Symbol subject = chooseSubject(row, tag);
        if (!subject.isValid() && allDummies(row)) {
            if (!nearZero(row.constant)) {
                dropErrorSymbols(tag);
                return std::unexpected(SolverError::UnsatisfiableConstraint);
            }
            // A redundant required equality is still accepted. If x = 100 is required twice, the
            // second row comes to 0 - d1 + d2 and is stored as d2 = d1. With x = 120 instead, 20
            // would remain and the constraint is refused.
            subject = tag.marker;
        }
        if (!subject.isValid()) {
            // The saved objective already contains the new row's error symbols, so restoring it is
            // not enough and dropErrorSymbols has to follow.
            journal.emplace(TableauJournal{{}, tableau.objective});
            const bool added = addWithArtificialVariable(row);
            if (!added) journal->restore(tableau);
            journal.reset();
            if (!added) {
                dropErrorSymbols(tag);
                infeasibleRows.clear();
                return std::unexpected(SolverError::UnsatisfiableConstraint);
            }
        } else {
            // The subject is solved for and replaced everywhere before its own row is stored, so
            // it never appears both as a basic symbol and in a cell.
            row.solveFor(subject);
            substitute(subject, row);
            tableau.rows.emplace(subject, std::move(row));
        }
        constraints.emplace(constraint.id(), ConstraintInfo{constraint, tag, markerCoefficient});
        // The new row or its penalties may have left negative coefficients in the objective, so it
        // is minimized again here.
        optimize(tableau.objective);
        return {};
    }

    std::expected<void, SolverError> remove(const SolverConstraint& constraint) {
        auto found = constraints.find(constraint.id());
        if (found == constraints.end()) return std::unexpected(SolverError::UnknownConstraint);
        // Copied out, because erasing the map entry on the next line destroys the original. The
        // constraint argument must not refer into that entry either, as it is still read
        // afterwards.
        const Tag tag = found->second.tag;
        constraints.erase(found);
        removeErrorEffects(constraint, tag);
        if (tableau.rows.find(tag.marker)) {
            // No other row mentions a basic symbol, so dropping the marker's row removes the
            // constraint without touching the rest.
            tableau.rows.erase(tag.marker);
        } else {
            const Symbol leaving = markerLeavingRow(tag.marker);
            if (leaving.isValid()) {
                // Pivots the marker into the basis, but does not store its row afterwards. That
                // leaves the marker in no cell and in no row, and the constraint goes with it.
                Row row = tableau.rows.take(leaving);
                row.solveFor(leaving, tag.marker);
                substitute(tag.marker, row);
            }
        }
        optimize(tableau.objective);
        return {};
    }

    // Shifts the constant of a constraint's row by delta without rebuilding: the marker absorbs it.
    void shiftConstant(const ConstraintInfo& info, double delta) {
        // The change expressed in units of the marker. Moving a soft w >= 50 to 60 changes the
        // constant from -50 to -60, so delta is -10 and, with a marker coefficient of -1, the
        // shift is 10. In w = 50 + s - e the marker s has coefficient 1, so w moves to 60.
        const double markerShift = delta / info.markerCoefficient;
        const Tag& tag = info.tag;
        const auto shift = [&](const Symbol& basic, double by) {
            double constant = 0;
            tableau.rows.change(basic, [&](Row& row) { constant = row.constant += by; });
            return constant;
        };
        // A basic marker has no cells elsewhere, so its own row takes the whole change, with the
        // sign reversed because the marker stands on the left side.
        if (tableau.rows.find(tag.marker)) {
            if (shift(tag.marker, -markerShift) < 0.0) infeasibleRows.push_back(tag.marker);
        } else if (tag.other.kind == SymbolKind::Error && tableau.rows.find(tag.other)) {
            // The error pair moves together; the basic one takes the whole shift.
            if (shift(tag.other, markerShift) < 0.0) infeasibleRows.push_back(tag.other);
        } else {
            for (const Symbol& basic : Rows::Basics(tableau.rows.holding(tag.marker))) {
                const double coefficient = tableau.rows.find(basic)->coefficientFor(tag.marker);
                if (coefficient == 0.0) continue;
                // Only constants change here, so the objective's coefficients stay as they were.
                // Restricted rows that fall below zero are queued for dualOptimize, while an
                // external may go negative freely.
                if (shift(basic, coefficient * markerShift) < 0.0 && basic.isRestricted())
                    infeasibleRows.push_back(basic);
            }
        }
    }

    std::expected<void, SolverError> setExpressionConstant(const SolverConstraint& constraint, double constant) {
        auto found = constraints.find(constraint.id());
        if (found == constraints.end()) return std::unexpected(SolverError::UnknownConstraint);
        const double old = constraint.data_->expression.constant;
        // An exact comparison, so repeating the same value costs no work.
        if (old == constant) return {};
        if (constraint.isRequired()) {
            // A required row may become contradictory; re-adding detects that and keeps the old state.
            remove(constraint);
            constraint.data_->expression.constant = constant;
            auto added = add(constraint);
            if (!added) {
                // The old constant has to be back in place before the second add, since add reads
                // it from the constraint itself.
                constraint.data_->expression.constant = old;
                add(constraint);
            }
            return added;
        }
        constraint.data_->expression.constant = constant;
        shiftConstant(found->second, constant - old);
        // The shift leaves the objective optimal but may make rows infeasible, which is just the
        // state the dual simplex starts from. That costs less than removing and adding the
        // constraint again.
        dualOptimize();
        return {};
    }
};

SimplexSolver::SimplexSolver() : impl_(std::make_unique<Impl>()) {}
SimplexSolver::~SimplexSolver() = default;

std::expected<void, SolverError> SimplexSolver::addConstraint(const SolverConstraint& constraint) {
    return impl_->add(constraint);
}

std::expected<void, SolverError> SimplexSolver::removeConstraint(const SolverConstraint& constraint) {
    return impl_->remove(constraint);
}

bool SimplexSolver::hasConstraint(const SolverConstraint& constraint) const {
    return impl_->constraints.contains(constraint.id());
}

std::expected<void, SolverError> SimplexSolver::setExpressionConstant(const SolverConstraint& constraint,
                                                                      double constant) {
    return impl_->setExpressionConstant(constraint, constant);
}

std::expected<void, SolverError> SimplexSolver::addEditVariable(const SolverVariable& variable, double strength) {
    if (impl_->edits.contains(variable.id())) return std::unexpected(SolverError::DuplicateEditVariable);
    // An edit is a wish that has to give way to required constraints. A strength below required
    // also lets suggestValue take the cheap shifting path instead of removing and re-adding.
    if (strength >= solver_strength::required) return std::unexpected(SolverError::BadRequiredStrength);
    // The edit is an ordinary soft constraint, variable = 0, whose constant suggestValue moves
    // later. Until the first suggestion it therefore pulls the variable towards 0.
    SolverConstraint constraint(variable, SolverRelation::Equal, 0.0, strength);
    if (auto added = impl_->add(constraint); !added) return added;
    impl_->edits.emplace(variable.id(), EditInfo{constraint});
    return {};
}

std::expected<void, SolverError> SimplexSolver::removeEditVariable(const SolverVariable& variable) {
    auto found = impl_->edits.find(variable.id());
    if (found == impl_->edits.end()) return std::unexpected(SolverError::UnknownEditVariable);
    // The constraint is removed before its edit entry is erased, because the argument refers into
    // that entry.
    impl_->remove(found->second.constraint);
    impl_->edits.erase(found);
    return {};
}

bool SimplexSolver::hasEditVariable(const SolverVariable& variable) const {
    return impl_->edits.contains(variable.id());
}

std::expected<void, SolverError> SimplexSolver::suggestValue(const SolverVariable& variable, double value) {
    auto found = impl_->edits.find(variable.id());
    if (found == impl_->edits.end()) return std::unexpected(SolverError::UnknownEditVariable);
    // The edit row reads variable - suggestion = 0.
    return impl_->setExpressionConstant(found->second.constraint, -value);
}

// Nonbasic symbols stand at zero, so a basic variable's value is just its row's constant and any
// other variable gets 0. Call this after adding, removing or suggesting, since none of those
// writes to the variables.
void SimplexSolver::updateVariables() {
    for (auto& [id, entry] : impl_->variables) {
        const Row* row = impl_->tableau.rows.find(entry.second);
        entry.first.setValue(row ? row->constant : 0.0);
    }
}

// Drops constraints, edits and variable symbols together. Variables keep their last written value
// until they are used in this solver again and updated.
void SimplexSolver::reset() { impl_ = std::make_unique<Impl>(); }

}  // namespace ui
