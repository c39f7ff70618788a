// A floor for the program's start-up: a bare Qt Widgets program that opens the same greeting
// box, with Qt's own fonts and nothing of the program. Prints when the box has been painted.
#include "bench/paint_watch.h"

#include <QMessageBox>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    bench::PaintWatch application(argc, argv);
    QMessageBox box(QMessageBox::Information, QStringLiteral("放鬆一下..."),
                    QStringLiteral("哈囉！一起放鬆心情，來看看自己的星座！"), QMessageBox::Ok);
    application.arm([&](QWidget *painted) { return painted == &box; },
                    [](std::int64_t paintedNs) {
                        std::printf("painted %lld\nhwm %ld\n", static_cast<long long>(paintedNs),
                                    bench::peakResidentKiB());
                        std::fflush(stdout);
                        _exit(0);
                    });
    box.exec();
    return 1;
}
