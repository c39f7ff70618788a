// The yardstick: a bare Qt Widgets program with one empty window, the size of the opening
// screen. Prints when the window has been painted and the peak memory then, and ends.
#include "bench/paint_watch.h"

#include <QWidget>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    bench::PaintWatch application(argc, argv);
    QWidget window;
    window.resize(497, 404);
    application.arm([&](QWidget *painted) { return painted == &window; },
                    [](std::int64_t paintedNs) {
                        std::printf("painted %lld\nhwm %ld\n", static_cast<long long>(paintedNs),
                                    bench::peakResidentKiB());
                        std::fflush(stdout);
                        _exit(0);
                    });
    window.show();
    return QApplication::exec();
}
