// The program's own start, as shell/main.cpp does it, up to the painted greeting box:
// prints when it has been painted and the peak memory then, and ends.
#include "bench/paint_watch.h"
#include "shell/program.h"
#include "shell/screen_registry.h"
#include "ui/runtime.h"

#include <QMessageBox>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    bench::PaintWatch application(argc, argv);
    application.arm(
        [](QWidget *window) {
            auto *box = qobject_cast<QMessageBox *>(window);
            return box && box->text() == QStringLiteral("哈囉！一起放鬆心情，來看看自己的星座！");
        },
        [](std::int64_t paintedNs) {
            std::printf("painted %lld\nhwm %ld\n", static_cast<long long>(paintedNs),
                        bench::peakResidentKiB());
            std::fflush(stdout);
            _exit(0);
        });
    ui::Runtime runtime(application, shell::programIdentity);
    shell::ScreenRegistry registry(shell::programScreens());
    registry.start(shell::startUpScreen);
    std::fprintf(stderr, "bench_startup: the greeting box was never painted\n");
    return 1;
}
