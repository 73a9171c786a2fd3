// An empty maximised window, the measure of what Qt itself costs on this desktop.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Empty window");
    window.showMaximized();
    return QApplication::exec();
}
