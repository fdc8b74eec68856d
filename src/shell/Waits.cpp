#include "shell/Waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace vellum {

namespace {
double& scale() {
    static double value = 1.0;
    return value;
}
} // namespace

void setWaitScale(double value) {
    scale() = value;
}
double waitScale() {
    return scale();
}

void waitProcessingEvents(int milliseconds) {
    const int scaled = int(milliseconds * scale());
    if (scaled <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    // A coarse timer may fire up to 5 % early: wait with a precise one, and
    // again for whatever the clock says is left.
    QElapsedTimer clock;
    clock.start();
    for (qint64 left = scaled; left > 0; left = scaled - clock.elapsed()) {
        QEventLoop loop;
        QTimer::singleShot(int(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

} // namespace vellum
