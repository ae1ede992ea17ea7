/*
 * Prints one line tagged with its owner to stdout and flushes it so that it shows at once.
 */
#include "platform/ui/values/index_path.h"

#include <cstdio>

namespace ui {

void logIndexPathProblem(const QString& owner, const QString& message) {
    std::fprintf(stdout, "%s: %s\n", qPrintable(owner), qPrintable(message));
    std::fflush(stdout);
}

}  // namespace ui
