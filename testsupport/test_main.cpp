#include <QByteArray>
#include <QDir>
#ifdef VELKARO_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test binary runs inside an application object, as the programs do:
// fonts, images and the event loop need one.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    // Caches, preferences and documents go to a folder of this process alone: CTest runs
    // many test processes at once, and none may touch the user's own files.
    QTemporaryDir home(QDir::tempPath() + "/velkaro-test-XXXXXX");
    for (const char* name : {"XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) {
        const QString path = home.filePath(QString::fromLatin1(name).toLower());
        QDir().mkpath(path);
        qputenv(name, path.toUtf8());
    }
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());

    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
