// Runs the benchmark binaries under the offscreen platform, several times each, and prints the
// medians against the goals.
//
//   bench_driver [--runs N] [--screen-runs M] BARE_WINDOW BARE_BOX STARTUP_PROBE SCREENS_PROBE
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Output {
    std::int64_t spawnedNs = 0;
    std::string text;
};

// Runs a binary with the offscreen platform and returns what it printed; stops on failure.
Output run(const std::string &path)
{
    std::vector<std::string> variables;
    for (char **entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0)
            variables.emplace_back(*entry);
    }
    variables.emplace_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char *> envp;
    for (std::string &variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string program = path;
    char *argv[] = {program.data(), nullptr};

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    // What a binary says on standard error is shown only when it fails: writing to a terminal
    // while being timed would be timed too.
    std::FILE *errors = std::tmpfile();
    if (!errors) {
        std::perror("tmpfile");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(errors), STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

    Output output;
    pid_t child = 0;
    output.spawnedNs = nowNs();
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "bench: cannot start %s: %s\n", path.c_str(), std::strerror(spawned));
        std::exit(1);
    }
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.text.append(buffer, std::size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::rewind(errors);
        for (int c; (c = std::fgetc(errors)) != EOF;)
            std::fputc(c, stderr);
        std::fprintf(stderr, "bench: %s failed (status %d)\n", path.c_str(), status);
        std::exit(1);
    }
    std::fclose(errors);
    return output;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Startup {
    double ms = 0;
    double peakMiB = 0;
};

// A probe that prints "painted NS" and "hwm KIB".
Startup startup(const std::string &path)
{
    const Output output = run(path);
    std::istringstream lines(output.text);
    std::string key;
    long long value = 0;
    Startup result;
    bool painted = false;
    while (lines >> key >> value) {
        if (key == "painted") {
            result.ms = double(value - output.spawnedNs) / 1e6;
            painted = true;
        } else if (key == "hwm") {
            result.peakMiB = double(value) / 1024;
        }
    }
    if (!painted) {
        std::fprintf(stderr, "bench: %s printed no paint\n", path.c_str());
        std::exit(1);
    }
    return result;
}

// Columns of a terminal: the ideographs take two.
int displayWidth(const std::string &text)
{
    int width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += length >= 3 ? 2 : 1;
        i += length;
    }
    return width;
}

std::string padded(const std::string &text, int width)
{
    return text + std::string(std::size_t(std::max(0, width - displayWidth(text))), ' ');
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char *argv[])
{
    int runs = 21;
    int screenRuns = 11;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (argument == "--screen-runs" && i + 1 < argc)
            screenRuns = std::max(1, std::atoi(argv[++i]));
        else
            paths.push_back(argument);
    }
    if (paths.size() != 4) {
        std::fprintf(
            stderr,
            "usage: %s [--runs N] [--screen-runs M] BARE_WINDOW BARE_BOX STARTUP_PROBE SCREENS_PROBE\n",
            argv[0]);
        return 2;
    }
    const std::string &bare = paths[0];
    const std::string &bareBox = paths[1];
    const std::string &program = paths[2];
    const std::string &screens = paths[3];

    // One warm-up of each, so that the first measured run does not pay for a cold disk cache.
    startup(bare);
    startup(bareBox);
    startup(program);

    // Interleaved, so that a slow spell of the machine falls on both alike.
    std::vector<double> bareMs, bareMiB, bareBoxMs, programMs;
    for (int i = 0; i < runs; ++i) {
        const Startup b = startup(bare);
        bareMs.push_back(b.ms);
        bareMiB.push_back(b.peakMiB);
        bareBoxMs.push_back(startup(bareBox).ms);
        programMs.push_back(startup(program).ms);
    }

    std::vector<std::string> order;
    std::map<std::string, std::vector<double>> screenMs, builtMs;
    std::vector<double> peakMiB;
    for (int i = 0; i < screenRuns; ++i) {
        std::istringstream lines(run(screens).text);
        std::string key;
        while (lines >> key) {
            if (key == "screen") {
                std::string name;
                long long ns = 0;
                long long builtNs = 0;
                lines >> name >> ns >> builtNs;
                if (builtNs >= 0)
                    builtMs[name].push_back(double(builtNs) / 1e6);
                if (!screenMs.count(name))
                    order.push_back(name);
                screenMs[name].push_back(double(ns) / 1e6);
            } else if (key == "hwm") {
                long kib = 0;
                lines >> kib;
                peakMiB.push_back(double(kib) / 1024);
            }
        }
    }
    if (order.size() != 27 || peakMiB.size() != std::size_t(screenRuns)) {
        std::fprintf(stderr, "bench: expected 27 screens and a peak from every run, got %zu and %zu\n",
                     order.size(), peakMiB.size());
        return 1;
    }

    const double bareStart = median(bareMs);
    const double programStart = median(programMs);
    const double startRatio = programStart / bareStart;
    const double barePeak = median(bareMiB);
    const double peak = median(peakMiB);

    std::printf("\nStart-up, process launch to first complete paint (median of %d runs, offscreen)\n", runs);
    std::printf("  bare window painted              %8.1f ms\n", bareStart);
    std::printf("  bare Qt program's greeting box   %8.1f ms   %.2f x bare   (the same box, nothing else)\n",
                median(bareBoxMs), median(bareBoxMs) / bareStart);
    std::printf("  program's greeting box painted   %8.1f ms   %.2f x bare\n", programStart, startRatio);

    std::printf("\nClick to first complete paint of each screen on its first Show (%d runs)\n", screenRuns);
    // "built": of the median, the part until the screen had been built (pictures decoded,
    // controls made); the rest is showing and painting it.
    std::printf("  %s %10s %10s %10s %10s\n", padded("screen", 18).c_str(), "median ms", "min ms", "max ms",
                "built ms");
    std::vector<double> medians;
    double worst = 0;
    std::string worstName;
    for (const std::string &name : order) {
        const std::vector<double> &values = screenMs[name];
        const double m = median(values);
        medians.push_back(m);
        if (m > worst) {
            worst = m;
            worstName = name;
        }
        char built[32] = "-";
        if (builtMs.count(name))
            std::snprintf(built, sizeof built, "%.2f", median(builtMs[name]));
        std::printf("  %s %10.2f %10.2f %10.2f %10s\n", padded(name, 18).c_str(), m,
                    *std::min_element(values.begin(), values.end()),
                    *std::max_element(values.begin(), values.end()), built);
    }
    const double medianOfScreens = median(medians);
    std::printf("  %s %10.2f\n", padded("median of the 27", 18).c_str(), medianOfScreens);

    std::printf("\nPeak resident memory (VmHWM, median)\n");
    std::printf("  bare window                      %8.1f MiB\n", barePeak);
    std::printf("  after all 27 screens             %8.1f MiB   %.2f x bare\n", peak, peak / barePeak);

    std::printf("\nGoals\n");
    std::printf("  start-up at most 1.4 x bare                  %5.2f x        %s\n", startRatio,
                verdict(startRatio <= 1.4));
    std::printf("  every screen painted within 16 ms            %5.2f ms (%s) %s\n", worst, worstName.c_str(),
                verdict(worst <= 16));
    std::printf("  median screen painted within 12 ms           %5.2f ms       %s\n", medianOfScreens,
                verdict(medianOfScreens <= 12));
    std::printf("  peak memory after all 27 at most 110 MiB     %5.1f MiB      %s\n", peak,
                verdict(peak <= 110));
    return 0;
}
