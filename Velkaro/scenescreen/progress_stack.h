#pragma once

#include <memory>
#include <vector>

namespace velkaro {

// Nested progress ranges of one scene preparation turned into one fraction of the whole: a begin opens a
// range inside the next step of the enclosing one, each progress counts a step of the innermost range.
class ProgressStack {
public:
    struct Range {
        double start = 0;
        double end = 1;
        long long count = 0;
        long long total = 1;
        double step() const { return (end - start) * (1.0 / double(total)); }
    };

    // The saved enclosing ranges, innermost last.
    std::vector<std::shared_ptr<Range>> range;
    std::shared_ptr<Range> currentRange;

    // Opens a range of total steps (at least one).
    virtual void beginRange(long long total);
    // Counts a step of the current range; the fraction reached, 0 without a range.
    virtual double nextValue();
    // Back to the enclosing range; none left: no range.
    void endRange();
    void reset();

    virtual ~ProgressStack() = default;
};

}  // namespace velkaro
