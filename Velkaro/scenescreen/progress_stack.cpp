/*
 * Keeps the innermost range in currentRange and the enclosing ones in a vector used as a stack.
 * Opening or ending a range counts no step in the enclosing one; that takes a separate nextValue
 * after the end.
 */
#include "Velkaro/scenescreen/progress_stack.h"

#include <algorithm>

namespace velkaro {

void ProgressStack::beginRange(long long total) {
    auto next = std::make_shared<Range>();
    next->total = std::max(1LL, total);
    if (currentRange) {
        const double step = currentRange->step();
        // With an enclosing range of 3 steps and 1 counted, the new range runs from 1/3 to 2/3.
        next->start = double(currentRange->count) * step + currentRange->start;
        next->end = next->start + step;
        range.push_back(currentRange);
    }
    currentRange = next;
}

double ProgressStack::nextValue() {
    if (!currentRange) return 0.0;
    ++currentRange->count;
    return double(currentRange->count) * currentRange->step() + currentRange->start;
}

void ProgressStack::endRange() {
    if (range.empty()) {
        currentRange.reset();
        return;
    }
    currentRange = range.back();
    range.pop_back();
}

void ProgressStack::reset() {
    currentRange.reset();
    range.clear();
}

}  // namespace velkaro
