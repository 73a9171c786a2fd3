// An empty maximised window, the measure of what Qt itself costs on this desktop. With "box", a precise 11 ms
// timer moves one small box across it, as a race screen's timer moves a car.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Empty window");
    if (argc > 1 && QString(argv[1]) == "box") {
        auto* box = new QWidget(&window);
        box->setAutoFillBackground(true);
        QPalette red = box->palette();
        red.setColor(QPalette::Window, Qt::red);
        box->setPalette(red);
        box->setGeometry(0, 100, 40, 40);
        auto* timer = new QTimer(&window);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, box, [box, &window] {
            box->move((box->x() + 4) % std::max(1, window.width()), box->y());
        });
        timer->start(11);
    }
    window.showMaximized();
    return QApplication::exec();
}
