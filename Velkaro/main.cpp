#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTextStream(stdout) << "Velkaro: no scene to play yet\n";
    return 0;
}
