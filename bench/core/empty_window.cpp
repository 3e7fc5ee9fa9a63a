// The floor for start-up figures: an empty Qt main window with a title, built
// with the same compiler, flags and libraries as the suite.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Fereastra goala"));
    w.resize(1024, 768);
    w.show();
    return app.exec();
}
