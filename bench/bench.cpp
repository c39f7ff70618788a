// Runs the benchmark binaries several times each, under the offscreen platform and under an Xvfb
// server of its own, and prints the medians against the goals.
//
//   bench_driver [--runs N] [--screen-runs M] BARE_WINDOW BARE_BOX STARTUP_PROBE SCREENS_PROBE
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// run() filters this environment for each platform, while Xvfb's constructor hands it on
// unchanged.
extern char **environ;

namespace {

// Has to read the same clock as bench::nowNs() in the probes, because startup() subtracts a time
// taken here from one that a child process printed.
std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Where a binary runs: Qt's platform plugin, and the X display for xcb.
struct Platform {
    // Used in error messages; the plugin itself is chosen by qpa.
    const char *name;
    std::string qpa;
    // Empty means that run() sets no DISPLAY at all, so an offscreen child does not inherit the
    // caller's.
    std::string display;
};

// The launch time travels with the text, since the child can print when it painted but not when it
// was started.
struct Output {
    std::int64_t spawnedNs = 0;
    std::string text;
};

// Runs a binary on a platform and returns what it printed; stops on failure.
Output run(const std::string &path, const Platform &platform, const std::vector<std::string> &arguments = {})
{
    // The caller's own QT_QPA_PLATFORM and DISPLAY are left out before the platform's values are
    // added; otherwise the child's environment could hold two entries of one name. The lengths 16
    // and 8 include the equals sign, so a variable whose name merely begins the same way is kept.
    std::vector<std::string> variables;
    for (char **entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*entry, "DISPLAY=", 8) != 0)
            variables.emplace_back(*entry);
    }
    variables.emplace_back("QT_QPA_PLATFORM=" + platform.qpa);
    if (!platform.display.empty())
        variables.emplace_back("DISPLAY=" + platform.display);
    // Pointers are taken only after the last string has been added, because a growing vector moves
    // its strings. Both variables and words must outlive the spawn call, as envp and argv merely
    // point into them.
    std::vector<char *> envp;
    for (std::string &variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<std::string> words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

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
    // The order matters: the write end is first copied onto standard output, and then both
    // original pipe descriptors are closed in the child. What remains is the copy, which closes
    // when the child ends and so gives the read loop its end of file.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(errors), STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

    Output output;
    pid_t child = 0;
    // Taken right before the spawn, so that creating the process and loading its libraries count
    // towards the start-up time.
    output.spawnedNs = nowNs();
    const int spawned = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own write end before reading, or read() would never report the
    // end of the output and the loop below would hang.
    close(pipeEnds[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "bench: cannot start %s: %s\n", path.c_str(), std::strerror(spawned));
        std::exit(1);
    }
    char buffer[4096];
    // Drains the pipe to its end before waitpid(). The other way round, a child that filled the
    // pipe would block in its write while the parent waited for it to exit.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.text.append(buffer, std::size_t(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal fails here as well as one with a nonzero exit code. The number
    // printed is the raw wait status, so on Linux an exit code of 1 appears as 256.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // The child wrote through a duplicate of this descriptor and so moved the shared file
        // offset to the end; without the rewind nothing would be read back.
        std::rewind(errors);
        for (int c; (c = std::fgetc(errors)) != EOF;)
            std::fputc(c, stderr);
        std::fprintf(stderr, "bench: %s failed under %s (status %d)\n", path.c_str(), platform.name, status);
        std::exit(1);
    }
    std::fclose(errors);
    return output;
}

// An X server of the bench's own, on a display number that it picks itself.
class Xvfb {
public:
    // Returns only when the server has announced its display, so a client started afterwards can
    // connect at once.
    Xvfb()
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            std::perror("pipe");
            std::exit(1);
        }
        // The child inherits the write end under the same number, which is why the number can be
        // passed as text to -displayfd. For the same reason the file actions below close only the
        // read end.
        std::string fd = std::to_string(pipeEnds[1]);
        std::vector<std::string> words{"Xvfb", "-displayfd",   fd,          "-screen",
                                       "0",    "1280x1024x24", "-nolisten", "tcp"};
        std::vector<char *> argv;
        for (std::string &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's copy closed, a server that dies early ends the read loop with an empty
        // number instead of leaving it waiting.
        close(pipeEnds[1]);
        if (spawned != 0) {
            std::fprintf(stderr, "bench: cannot start Xvfb: %s\n", std::strerror(spawned));
            std::exit(1);
        }
        // Xvfb writes the display number once it accepts connections.
        std::string number;
        char c = 0;
        // Stops at the newline instead of at the end of file, as the server goes on running after
        // it has written its number. The text "99" and a newline become the display ":99".
        while (read(pipeEnds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(pipeEnds[0]);
        if (number.empty()) {
            std::fprintf(stderr, "bench: Xvfb gave no display\n");
            std::exit(1);
        }
        display_ = ":" + number;
    }
    ~Xvfb()
    {
        // Asks the server to end, then waits, so that it does not remain as a zombie process.
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    // Each object owns one server process; a copy would signal and reap the same pid a second
    // time.
    Xvfb(const Xvfb &) = delete;
    Xvfb &operator=(const Xvfb &) = delete;

    const std::string &display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

// Takes a copy, so that sorting leaves the caller's values in the order they were measured. Needs
// at least one value. With 21 values the result is the one at index 10; with the four values 1, 2,
// 4 and 9 it is (2 + 4) / 2 = 3.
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
Startup startup(const std::string &path, const Platform &platform)
{
    const Output output = run(path, platform);
    std::istringstream lines(output.text);
    std::string key;
    long long value = 0;
    Startup result;
    bool painted = false;
    // Reads pairs of a word and a number until one does not parse; pairs with other keys are
    // passed over.
    while (lines >> key >> value) {
        if (key == "painted") {
            // Both times come from the monotonic clock. A launch at 5,000,000,000 ns and a paint
            // at 5,120,000,000 ns give 120 ms.
            result.ms = double(value - output.spawnedNs) / 1e6;
            painted = true;
        } else if (key == "hwm") {
            result.peakMiB = double(value) / 1024;
        }
    }
    // A missing paint would otherwise leave ms at 0 and enter the medians as an impossibly fast
    // start.
    if (!painted) {
        std::fprintf(stderr, "bench: %s printed no paint\n", path.c_str());
        std::exit(1);
    }
    return result;
}

// Each vector gains one entry per measured round, so all six have the same length and equal
// indexes belong to the same round.
struct StartupRuns {
    std::vector<double> windowMs, windowMiB, boxMs, boxMiB, programMs, programMiB;
};

// Interleaved, so that a slow spell of the machine falls on all three alike.
StartupRuns startups(const std::string &window, const std::string &box, const std::string &program,
                     const Platform &platform, int runs)
{
    // One warm-up of each, so that the first measured run does not pay for a cold disk cache.
    startup(window, platform);
    startup(box, platform);
    startup(program, platform);
    StartupRuns result;
    for (int i = 0; i < runs; ++i) {
        const Startup w = startup(window, platform);
        const Startup b = startup(box, platform);
        const Startup p = startup(program, platform);
        result.windowMs.push_back(w.ms);
        result.windowMiB.push_back(w.peakMiB);
        result.boxMs.push_back(b.ms);
        result.boxMiB.push_back(b.peakMiB);
        result.programMs.push_back(p.ms);
        result.programMiB.push_back(p.peakMiB);
    }
    return result;
}

// What the screens probe printed over its runs: click to first paint by screen, first visit
// and re-visit, the part until built, the peaks and the long session's resident memory.
struct ScreenRuns {
    // Names in the order they were first seen, which is the order of the printed table; the maps
    // would sort them as text and put Form12 before Form2.
    std::vector<std::string> order;
    // builtMs may lack a screen or hold fewer values than firstMs, and revisitMs has no entry for
    // a screen that is not shown again. Look these two up through cell() or after a count().
    std::map<std::string, std::vector<double>> firstMs, builtMs, revisitMs;
    std::vector<double> peakMiB;
    std::map<std::string, double> residentMiB;
};

// Adds one run's output to what runs already holds, so that calling it once per run collects the
// samples. The line "screen Form2 8200000 6100000" adds 8.2 to firstMs and 6.1 to builtMs under
// Form2. Words that are not a known key are skipped one at a time.
void readScreens(const std::string &text, ScreenRuns &runs)
{
    std::istringstream lines(text);
    std::string key;
    while (lines >> key) {
        if (key == "screen" || key == "revisit") {
            std::string name;
            long long ns = 0;
            long long builtNs = 0;
            // All three fields are read for a re-visit too, although its build time is not kept;
            // this leaves the stream at the next key.
            lines >> name >> ns >> builtNs;
            if (key == "revisit") {
                runs.revisitMs[name].push_back(double(ns) / 1e6);
                continue;
            }
            // The probe prints -1 when no screen was created after the click, which is not a
            // duration and must stay out of the median.
            if (builtNs >= 0)
                runs.builtMs[name].push_back(double(builtNs) / 1e6);
            // Has to come before the push into firstMs, because operator[] creates the entry that
            // this test looks for. Later runs then add times without repeating the name.
            if (!runs.firstMs.count(name))
                runs.order.push_back(name);
            runs.firstMs[name].push_back(double(ns) / 1e6);
        } else if (key == "hwm") {
            long kib = 0;
            lines >> kib;
            runs.peakMiB.push_back(double(kib) / 1024);
        } else if (key == "rss") {
            std::string when;
            long kib = 0;
            lines >> when >> kib;
            // Assigned, not collected: a second run read into the same object would replace these
            // figures.
            runs.residentMiB[when] = double(kib) / 1024;
        }
    }
}

ScreenRuns screenRuns(const std::string &probe, const Platform &platform, int runs)
{
    ScreenRuns result;
    for (int i = 0; i < runs; ++i)
        readScreens(run(probe, platform).text, result);
    // order holds each name once, so the first test counts distinct screens over all runs
    // together, not per run. The second finds a run that ended without its hwm line.
    if (result.order.size() != 27 || result.peakMiB.size() != std::size_t(runs)) {
        std::fprintf(stderr,
                     "bench: expected 27 screens and a peak from every run under %s, got %zu and %zu\n",
                     platform.name, result.order.size(), result.peakMiB.size());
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
        // The length of a UTF-8 character follows from its lead byte: below 0x80 one byte, below
        // 0xE0 two, below 0xF0 three, otherwise four. Expects well-formed text that starts on a
        // lead byte. Three and four bytes count as two columns, so "Form12" is 6 wide and a
        // two-ideograph name is 4.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += length >= 3 ? 2 : 1;
        i += length;
    }
    return width;
}

// Stands in for printf's own width, which counts bytes and would misalign names with ideographs.
// Text wider than the column is returned whole, since the padding is held at zero.
std::string padded(const std::string &text, int width)
{
    return text + std::string(std::size_t(std::max(0, width - displayWidth(text))), ' ');
}

// A dash stands for a screen without samples, such as a re-visit of Form1, so the table keeps its
// columns.
std::string cell(const std::map<std::string, std::vector<double>> &values, const std::string &name)
{
    const auto found = values.find(name);
    if (found == values.end())
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", median(found->second));
    return text;
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char *argv[])
{
    // Both defaults are odd, so each median is a value that was really measured and not the mean
    // of two.
    int runs = 21;
    int screenRunCount = 11;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (argument == "--screen-runs" && i + 1 < argc)
            screenRunCount = std::max(1, std::atoi(argv[++i]));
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
    const std::string &bareWindow = paths[0];
    const std::string &bareBox = paths[1];
    const std::string &program = paths[2];
    const std::string &screens = paths[3];

    // Must be declared before the Xvfb platform, which copies its display name, and must live
    // until the last run on that platform.
    const Xvfb server;
    const Platform offscreen{"offscreen", "offscreen", ""};
    const Platform xvfb{"Xvfb", "xcb", server.display()};

    const StartupRuns offscreenStart = startups(bareWindow, bareBox, program, offscreen, runs);
    const StartupRuns xvfbStart = startups(bareWindow, bareBox, program, xvfb, runs);
    const ScreenRuns offscreenScreens = screenRuns(screens, offscreen, screenRunCount);
    const ScreenRuns xvfbScreens = screenRuns(screens, xvfb, screenRunCount);
    // Read directly and not through screenRuns(), as this is a single run of which only the
    // resident figures are used. Its screen times and peak stay out of the medians.
    ScreenRuns session;
    readScreens(run(screens, offscreen, {"--long-session"}).text, session);
    if (session.residentMiB.size() != 3) {
        std::fprintf(stderr, "bench: the long session printed %zu of its 3 figures\n",
                     session.residentMiB.size());
        return 1;
    }

    std::printf("\nStart-up, process launch to the first complete paint (median of %d interleaved runs)\n",
                runs);
    std::printf("  %s %12s %12s\n", padded("", 36).c_str(), "offscreen", "Xvfb");
    double startRatio[2] = {0, 0};
    // Index 0 is offscreen and index 1 is Xvfb, here, in startRatio and in the order of the
    // table's columns.
    const StartupRuns *platforms[2] = {&offscreenStart, &xvfbStart};
    auto line = [&](const char *label, auto figure) {
        std::printf("  %s", padded(label, 36).c_str());
        for (const StartupRuns *p : platforms)
            std::printf(" %12s", figure(*p).c_str());
        std::printf("\n");
    };
    auto ms = [](double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f ms", value);
        return std::string(text);
    };
    auto times = [](double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f x", value);
        return std::string(text);
    };
    line("bare window painted", [&](const StartupRuns &p) { return ms(median(p.windowMs)); });
    line("bare Qt program's greeting box", [&](const StartupRuns &p) { return ms(median(p.boxMs)); });
    line("program's greeting box painted", [&](const StartupRuns &p) { return ms(median(p.programMs)); });
    // A ratio of two medians, not a median of per-round ratios: 103 ms against 100 ms gives 1.030
    // x.
    line("  program / bare box",
         [&](const StartupRuns &p) { return times(median(p.programMs) / median(p.boxMs)); });
    line("  program / bare window",
         [&](const StartupRuns &p) { return times(median(p.programMs) / median(p.windowMs)); });
    for (int i = 0; i < 2; ++i)
        startRatio[i] = median(platforms[i]->programMs) / median(platforms[i]->boxMs);

    std::printf("\nClick to first complete paint of each screen (median of %d runs; first visit, and shown\n"
                "again after being hidden)\n",
                screenRunCount);
    // "built": of the first visit, the part until the screen had been built (pictures decoded,
    // controls made); the rest is showing and painting it.
    std::printf("  %s %9s %8s %8s %8s %9s %10s %10s\n", padded("", 18).c_str(), "offscreen", "", "", "", "",
                "Xvfb", "");
    std::printf("  %s %9s %8s %8s %8s %9s %10s %10s\n", padded("screen", 18).c_str(), "first ms", "min",
                "max", "built", "again ms", "first ms", "again ms");
    std::vector<double> firstMedians;
    double worstFirst = 0, worstAgain = 0;
    std::string worstFirstName, worstAgainName;
    for (const std::string &name : offscreenScreens.order) {
        const std::vector<double> &values = offscreenScreens.firstMs.at(name);
        const double first = median(values);
        firstMedians.push_back(first);
        // Starts from 0 and compares strictly, so of two equally slow screens the one seen first
        // is named.
        if (first > worstFirst) {
            worstFirst = first;
            worstFirstName = name;
        }
        // at() would throw for a screen that was never shown again, hence the count first.
        if (offscreenScreens.revisitMs.count(name)) {
            const double again = median(offscreenScreens.revisitMs.at(name));
            if (again > worstAgain) {
                worstAgain = again;
                worstAgainName = name;
            }
        }
        std::printf(
            "  %s %9.2f %8.2f %8.2f %8s %9s %10s %10s\n", padded(name, 18).c_str(), first,
            *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()),
            cell(offscreenScreens.builtMs, name).c_str(), cell(offscreenScreens.revisitMs, name).c_str(),
            cell(xvfbScreens.firstMs, name).c_str(), cell(xvfbScreens.revisitMs, name).c_str());
    }
    // The median over the screens' own medians, so each screen weighs the same however its single
    // runs scattered.
    const double medianOfScreens = median(firstMedians);
    std::vector<double> xvfbMedians;
    for (const auto &[name, values] : xvfbScreens.firstMs)
        xvfbMedians.push_back(median(values));
    std::printf("  %s %9.2f %44.2f\n", padded("median of the 27", 18).c_str(), medianOfScreens,
                median(xvfbMedians));

    // Taken from the start-up runs of the bare window, and serves as the base of the ratio printed
    // for all the screens.
    const double barePeak = median(offscreenStart.windowMiB);
    const double peak = median(offscreenScreens.peakMiB);
    std::printf("\nPeak resident memory (VmHWM, median, offscreen)\n");
    std::printf("  bare window                      %8.1f MiB\n", barePeak);
    std::printf("  bare Qt program's greeting box   %8.1f MiB\n", median(offscreenStart.boxMiB));
    std::printf("  program's greeting box           %8.1f MiB\n", median(offscreenStart.programMiB));
    std::printf("  after all 27 screens             %8.1f MiB   %.2f x bare window   (Xvfb %.1f MiB)\n", peak,
                peak / barePeak, median(xvfbScreens.peakMiB));

    const double start = session.residentMiB.at("start");
    const double rounds = session.residentMiB.at("rounds");
    const double closes = session.residentMiB.at("closes");
    std::printf("\nLong session, resident memory (VmRSS, one run, offscreen)\n");
    std::printf("  every screen seen twice                      %8.1f MiB\n", start);
    std::printf("  after 500 rounds menu, profile, fortune, back %7.1f MiB   %+.2f MiB\n", rounds,
                rounds - start);
    std::printf("  after 200 profiles closed by their box        %7.1f MiB   %+.2f MiB\n", closes,
                closes - rounds);
    // The larger of the two later figures counts, so growth during the rounds is not hidden by
    // memory given back during the closes. From 60.0 MiB to 60.4 and then 60.3, it is 0.4. It is
    // negative if both end below the start.
    const double growth = std::max({rounds, closes}) - start;

    std::printf("\nGoals (paints, peak and session offscreen)\n");
    // met is decided on the full value, not on the rounded text: a ratio of 1.0304 prints as 1.030
    // x and still misses a limit of 1.03.
    auto goal = [](const char *label, const std::string &figure, bool met) {
        std::printf("  %s %-24s %s\n", padded(label, 46).c_str(), figure.c_str(), verdict(met));
    };
    // format must take exactly one double. With a name the figure reads like "8.20 ms (Form12)",
    // which tells which screen was the slowest.
    auto figure = [](const char *format, double value, const std::string &name = {}) {
        char text[64];
        std::snprintf(text, sizeof text, format, value);
        return name.empty() ? std::string(text) : std::string(text) + " (" + name + ")";
    };
    goal("start-up at most 1.03 x bare box, offscreen", figure("%.3f x", startRatio[0]),
         startRatio[0] <= 1.03);
    goal("start-up at most 1.03 x bare box, Xvfb", figure("%.3f x", startRatio[1]), startRatio[1] <= 1.03);
    // If the slowest median is within the limit, the others are too, so one comparison covers all
    // the screens.
    goal("every first visit painted within 10 ms", figure("%.2f ms", worstFirst, worstFirstName),
         worstFirst <= 10);
    goal("every re-visit painted within 10 ms", figure("%.2f ms", worstAgain, worstAgainName),
         worstAgain <= 10);
    goal("median of the 27 first visits within 6 ms", figure("%.2f ms", medianOfScreens),
         medianOfScreens <= 6);
    goal("peak memory after all 27 at most 66 MiB", figure("%.1f MiB", peak), peak <= 66);
    goal("long session grows by less than 1 MiB", figure("%+.2f MiB", growth), growth < 1);
    // The exit status says that the measuring was completed; a missed goal shows only in the
    // table.
    return 0;
}
