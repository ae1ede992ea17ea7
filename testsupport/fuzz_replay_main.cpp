// Runs a fuzz target's entry point over every file of the folders or files named on the
// command line, so the seed corpus and every crash once found replay in the ordinary tests.

#include "testsupport/fuzz_input_file.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

// A target's one-time set-up, when it has one.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

int replay(const QString& path) {
    if (testsupport::runFuzzInputFile(path)) return 0;
    std::printf("cannot read %s\n", qPrintable(path));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    int failures = 0;
    int inputs = 0;
    for (const QString& argument : app.arguments().mid(1)) {
        if (QFileInfo(argument).isDir()) {
            QDirIterator files(argument, QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                failures += replay(files.next());
                ++inputs;
            }
        } else {
            failures += replay(argument);
            ++inputs;
        }
    }
    std::printf("%d passed, %d failed\n", inputs - failures, failures);
    return failures == 0 && inputs > 0 ? 0 : 1;
}
