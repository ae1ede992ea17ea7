// Runs a fuzz target's entry point under AFL++ in persistent mode: the program starts once (Qt included),
// the fork server is deferred until then, and each child process runs many inputs from shared memory.
// Built only with AFL++'s compiler wrappers, which define the __AFL_* macros.

#include "testsupport/fuzz_input_file.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

// A target's one-time set-up, when it has one.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

__AFL_FUZZ_INIT();

namespace {

// Inputs per child process before AFL++ starts a fresh one.
constexpr int inputsPerProcess = 10000;

// Runs every seed once before the fork server, so what the code builds on first use (tables, caches,
// registries) is built before any child starts: else each child's first inputs take paths their later
// runs of the same input do not, and AFL++ counts those paths as unstable.
void warmUpOnSeeds() {
    const QString folder = qEnvironmentVariable("VELKARO_FUZZ_SEEDS");
    if (folder.isEmpty()) return;
    const QDir seeds(folder);
    for (const QString& name : seeds.entryList(QDir::Files, QDir::Name)) testsupport::runFuzzInputFile(seeds.filePath(name));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Before the fork server: set-up that ran in each child's first input made that input's coverage
    // differ from the same input's later runs.
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    warmUpOnSeeds();
    __AFL_INIT();
    const unsigned char* input = __AFL_FUZZ_TESTCASE_BUF;
    while (__AFL_LOOP(inputsPerProcess)) {
        const int size = __AFL_FUZZ_TESTCASE_LEN;
        LLVMFuzzerTestOneInput(input, static_cast<size_t>(size));
    }
    return EXIT_SUCCESS;
}
