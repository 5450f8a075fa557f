// Times what the user waits for, as the user sees it. The real program and a bare Qt program with
// the same controls (bench_bare_window) run as processes on a desktop of the harness's own, Xvfb
// with the openbox window manager, and are driven from outside as a user drives them: words typed
// with xdotool, clicks sent through XTEST. A window's first pixels are the first damage the X
// server reports on it (DAMAGE): the moment a program's drawing reaches the window, whatever the
// program does inside to get there. Prints medians, and the program's figures as multiples of the
// bare program's:
//   start: the process started, to the main window's first pixels;
//   Create Puzzle: the click, to the puzzle window's first pixels (12 words, 40 x 20 letters);
//   the program's resident memory over 150 Create / resize / Go Back cycles;
//   Show Answers on a 30 x 30 puzzle: the click, to the last pixels of the repainted window;
//   resizing that puzzle with its answers shown: the request, to the last pixels of the window.

#include "BenchLists.h"
#include "OwnSettings.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

constexpr int Runs = 21;
constexpr int MemoryCycles = 150;
// The cycles after which memory is read: the first, the end of the warm-up, and every 25th.
constexpr int WarmUpCycles = 25;
// The desktop is at rest when no window has been drawn on for this long.
constexpr auto Quiet = std::chrono::milliseconds(150);
constexpr auto Patience = std::chrono::seconds(30);
// The main window's client area below its menu bar, and its controls' centres in it.
constexpr int AreaHeight = 428;
constexpr int WordBoxX = 176 + 83, WordBoxY = 104 + 9;
constexpr int CreateX = 440 + 47, CreateY = 104 + 13;
// The puzzle window, its second toolbar button, Go Back, and its third, Show Answers.
constexpr int PuzzleWidth = 860, PuzzleHeight = 553;
constexpr int GoBackX = 36, GoBackY = 12;
constexpr int AnswersX = 60, AnswersY = 12;
// The size a resized puzzle window is given: half as large again.
constexpr int ResizedWidth = 1290, ResizedHeight = 818;

// Every process the harness started and has not ended yet.
std::vector<pid_t> children;

void EndChildren() {
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        kill(*child, SIGTERM);
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "bench_ui: %s\n", what.c_str());
    EndChildren();
    std::exit(1);
}

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// Starts a process; a quiet one writes nothing to the harness's output.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& environment,
            bool quiet = false) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        Fail("cannot start " + args[0]);
    children.push_back(pid);
    return pid;
}

// Waits for a process to end; whether it ended well.
bool Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    children.erase(std::find(children.begin(), children.end(), pid));
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void End(pid_t pid) {
    kill(pid, SIGTERM);
    Wait(pid);
}

std::string MakeFolder(const char* kind) {
    std::string name = std::string("/tmp/bench_ui_") + kind + "_XXXXXX";
    if (!mkdtemp(name.data()))
        Fail("cannot make a temporary folder");
    return name;
}

// Resident memory in KiB.
long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    Fail("no resident size for the program");
}

struct Area {
    Window Id = 0;
    int X = 0, Y = 0, Width = 0, Height = 0;
};

// An X server with a window manager, and what the harness sees of its windows.
class Desktop {
public:
    Desktop() : home_(MakeFolder("home")) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            Fail("no pipe");
        server_ = Spawn({"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0",
                         "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                        BaseEnvironment(), true);
        close(pipeEnds[1]);
        std::string number;
        char c = 0;
        while (read(pipeEnds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(pipeEnds[0]);
        if (number.empty())
            Fail("Xvfb did not start");
        name_ = ":" + number;
        display_ = XOpenDisplay(name_.c_str());
        if (!display_)
            Fail("cannot open " + name_);
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        int error = 0, major = 0, minor = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error) ||
            !XTestQueryExtension(display_, &error, &error, &major, &minor))
            Fail("the X server lacks DAMAGE or XTEST");
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        manager_ = Spawn({"openbox"}, Environment(), true);
        const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
        for (int tries = 0; !Property(root_, check); ++tries) {
            if (tries == 500)
                Fail("openbox did not start");
            usleep(20000);
        }
        pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
        Settle();
    }

    ~Desktop() {
        XCloseDisplay(display_);
        End(manager_);
        End(server_);
        std::filesystem::remove_all(home_);
    }

    // What a program on this desktop is started with: its own home and runtime folders, the
    // desktop's display, no session bus.
    std::vector<std::string> Environment() const {
        std::vector<std::string> environment = BaseEnvironment();
        environment.push_back("DISPLAY=" + name_);
        environment.push_back("QT_QPA_PLATFORM=xcb");
        environment.push_back("HOME=" + home_);
        environment.push_back("XDG_RUNTIME_DIR=" + home_);
        environment.push_back("XDG_CONFIG_HOME=" + home_ + "/.config");
        return environment;
    }

    // The time a window of `pid` made at `since` or later was first drawn on.
    Clock::time_point FirstDrawn(pid_t pid, Clock::time_point since, Area& window) {
        std::optional<Clock::time_point> drawn;
        Until([&] {
            for (auto& [id, seen] : windows_)
                if (seen.Created >= since && seen.FirstDrawn && Owner(id, seen) == pid) {
                    drawn = seen.FirstDrawn;
                    window = Place(id);
                    return true;
                }
            return false;
        });
        return *drawn;
    }

    // Waits until `window` is drawn on after `since`.
    void DrawnAfter(Window window, Clock::time_point since) {
        Until([&] {
            const auto seen = windows_.find(window);
            return seen != windows_.end() && seen->second.LastDrawn > since;
        });
    }

    // Waits until no window has been drawn on for a while; the last time `window` was.
    Clock::time_point LastDrawn(Window window) {
        Settle();
        return windows_[window].LastDrawn;
    }

    // Waits until no window has been drawn on for a while.
    void Settle() {
        lastDrawn_ = Clock::now();
        Until([&] { return Clock::now() - lastDrawn_ >= Quiet; });
    }

    void MovePointer(int x, int y) {
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XFlush(display_);
    }

    // Presses and releases the left button where the pointer is; the time it was released.
    Clock::time_point Click() {
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XFlush(display_);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        const Clock::time_point released = Clock::now();
        XFlush(display_);
        return released;
    }

    // Asks for the window at a new size, as the window manager asks when the user drags its
    // edge; the time it was asked.
    Clock::time_point Resize(Window id, int width, int height) {
        XResizeWindow(display_, id, static_cast<unsigned>(width), static_cast<unsigned>(height));
        const Clock::time_point asked = Clock::now();
        XFlush(display_);
        return asked;
    }

    Area Place(Window id) {
        Area area{id};
        Window child = 0, rootOut = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        XGetGeometry(display_, id, &rootOut, &area.X, &area.Y, &width, &height, &border, &depth);
        XTranslateCoordinates(display_, id, root_, 0, 0, &area.X, &area.Y, &child);
        area.Width = static_cast<int>(width);
        area.Height = static_cast<int>(height);
        return area;
    }

private:
    struct Seen {
        Damage Tracker = 0;
        Clock::time_point Created;
        std::optional<long> Pid;
        std::optional<Clock::time_point> FirstDrawn;
        Clock::time_point LastDrawn;
    };

    static std::vector<std::string> BaseEnvironment() {
        std::vector<std::string> environment;
        for (char** variable = environ; *variable; ++variable) {
            const std::string text = *variable;
            const std::string key = text.substr(0, text.find('='));
            if (key != "DISPLAY" && key != "WAYLAND_DISPLAY" && key != "QT_QPA_PLATFORM" &&
                key != "HOME" && key.rfind("XDG_", 0) != 0 && key != "SESSION_MANAGER" &&
                key != "DBUS_SESSION_BUS_ADDRESS")
                environment.push_back(text);
        }
        return environment;
    }

    std::optional<long> Property(Window window, Atom property) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        std::optional<long> value;
        if (XGetWindowProperty(display_, window, property, 0, 1, False, AnyPropertyType, &type,
                               &format, &count, &left, &data) == Success &&
            data && count == 1 && format == 32)
            value = *reinterpret_cast<long*>(data);
        if (data)
            XFree(data);
        return value;
    }

    long Owner(Window id, Seen& seen) {
        if (!seen.Pid)
            seen.Pid = Property(id, pidAtom_).value_or(-1);
        return *seen.Pid;
    }

    // Runs the desktop's events until `done` holds.
    template <typename Done> void Until(Done done) {
        const Clock::time_point giveUp = Clock::now() + Patience;
        while (!done()) {
            if (Clock::now() > giveUp)
                Fail("the desktop did not show what was awaited");
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                Handle(event);
            }
            if (done())
                return;
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            poll(&connection, 1, 5);
        }
    }

    void Handle(const XEvent& event) {
        const Clock::time_point now = Clock::now();
        if (event.type == CreateNotify) {
            // Menus and tool tips are drawn by the programs too, but are no window of theirs.
            if (event.xcreatewindow.override_redirect)
                return;
            const Window id = event.xcreatewindow.window;
            XSelectInput(display_, id, StructureNotifyMask);
            windows_[id] = {XDamageCreate(display_, id, XDamageReportNonEmpty), now, {}, {}, {}};
        } else if (event.type == DestroyNotify) {
            windows_.erase(event.xdestroywindow.window);
        } else if (event.type == damageEvent_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XDamageSubtract(display_, damage.damage, None, None);
            const auto seen = windows_.find(damage.drawable);
            if (seen == windows_.end())
                return;
            if (!seen->second.FirstDrawn)
                seen->second.FirstDrawn = now;
            seen->second.LastDrawn = now;
            lastDrawn_ = now;
        }
    }

    std::string home_;
    std::string name_;
    pid_t server_ = 0;
    pid_t manager_ = 0;
    Display* display_ = nullptr;
    Window root_ = 0;
    Atom pidAtom_ = 0;
    int damageEvent_ = 0;
    std::map<Window, Seen> windows_;
    Clock::time_point lastDrawn_;
};

struct Figures {
    std::vector<double> Ms;

    double Median() {
        std::sort(Ms.begin(), Ms.end());
        return Ms[Ms.size() / 2];
    }
};

struct Program {
    std::string Path;
    std::vector<std::string> Arguments;
    // Added to the desktop's environment.
    std::vector<std::string> Environment = {};
};

// A program running on the desktop, with its main window.
class Session {
public:
    // Starts the program; the milliseconds to its main window's first pixels.
    Session(Desktop& desktop, const Program& program, double* startMs = nullptr)
        : desktop_(desktop) {
        std::vector<std::string> args{program.Path};
        args.insert(args.end(), program.Arguments.begin(), program.Arguments.end());
        std::vector<std::string> environment = desktop.Environment();
        environment.insert(environment.end(), program.Environment.begin(),
                           program.Environment.end());
        const Clock::time_point started = Clock::now();
        pid_ = Spawn(args, environment);
        const Clock::time_point drawn = desktop.FirstDrawn(pid_, started, main_);
        if (startMs)
            *startMs = Milliseconds(drawn - started);
        desktop.Settle();
    }

    ~Session() { End(pid_); }

    pid_t Pid() const { return pid_; }

    void Type(const std::vector<std::u16string>& words) {
        PointAtMain(WordBoxX, WordBoxY);
        desktop_.Click();
        for (const std::u16string& word : words) {
            std::string text;
            for (const char16_t letter : word)
                text += static_cast<char>(letter);
            Run({"xdotool", "type", "--delay", "2", "--", text});
            Run({"xdotool", "key", "Return"});
        }
        desktop_.Settle();
    }

    // Clicks Create Puzzle; the milliseconds to the puzzle window's first pixels.
    double CreatePuzzle() {
        const Clock::time_point clicked = ClickCreate();
        const Clock::time_point drawn = desktop_.FirstDrawn(pid_, clicked, puzzle_);
        if (!IsPuzzle(puzzle_))
            Fail("Create Puzzle showed a window that is not the puzzle's");
        desktop_.Settle();
        return Milliseconds(drawn - clicked);
    }

    // The first Create Puzzle after typing asks whether to save the list: No, which keeps the
    // later ones from asking. The first puzzle window also loads what later ones find loaded.
    void FirstPuzzle() {
        desktop_.FirstDrawn(pid_, ClickCreate(), puzzle_);
        if (!IsPuzzle(puzzle_)) {
            desktop_.Settle();
            const Clock::time_point answered = Clock::now();
            Run({"xdotool", "key", "alt+n"});
            desktop_.FirstDrawn(pid_, answered, puzzle_);
            if (!IsPuzzle(puzzle_))
                Fail("the answer to the save question showed no puzzle window");
        }
        desktop_.Settle();
        GoBack();
    }

    // Clicks Show Answers on the puzzle window; the milliseconds to the last of its drawing.
    double ToggleAnswers() {
        puzzle_ = desktop_.Place(puzzle_.Id);
        desktop_.MovePointer(puzzle_.X + AnswersX, puzzle_.Y + AnswersY);
        desktop_.Settle();
        const Clock::time_point clicked = desktop_.Click();
        return Milliseconds(desktop_.LastDrawn(puzzle_.Id) - clicked);
    }

    // Resizes the puzzle window; the milliseconds to the last of its drawing.
    double ResizePuzzle(int width, int height) {
        desktop_.Settle();
        const Clock::time_point asked = desktop_.Resize(puzzle_.Id, width, height);
        return Milliseconds(desktop_.LastDrawn(puzzle_.Id) - asked);
    }

    // Clicks Go Back and waits until the main window is drawn again.
    void GoBack() {
        puzzle_ = desktop_.Place(puzzle_.Id);
        desktop_.MovePointer(puzzle_.X + GoBackX, puzzle_.Y + GoBackY);
        desktop_.Settle();
        desktop_.DrawnAfter(main_.Id, desktop_.Click());
        desktop_.Settle();
    }

private:
    static bool IsPuzzle(const Area& window) {
        return window.Width == PuzzleWidth && window.Height == PuzzleHeight;
    }

    Clock::time_point ClickCreate() {
        PointAtMain(CreateX, CreateY);
        return desktop_.Click();
    }

    // Puts the pointer on a place of the main window's client area, where the window is now:
    // the window manager may have moved it since it was first drawn.
    void PointAtMain(int x, int y) {
        main_ = desktop_.Place(main_.Id);
        const int menuBar = main_.Height - AreaHeight;
        if (menuBar < 0)
            Fail("the main window is smaller than its controls");
        desktop_.MovePointer(main_.X + x, main_.Y + menuBar + y);
        desktop_.Settle();
    }

    void Run(const std::vector<std::string>& args) {
        if (!Wait(Spawn(args, desktop_.Environment(), true)))
            Fail(args[0] + " failed");
    }

    Desktop& desktop_;
    pid_t pid_ = 0;
    Area main_;
    Area puzzle_;
};

void MeasureStart(Desktop& desktop, const Program& program, const Program& bare, Figures& ours,
                  Figures& theirs) {
    // The first start of each reads the libraries from disk.
    Session{desktop, program};
    Session{desktop, bare};
    for (int run = 0; run < Runs; ++run) {
        double ms = 0;
        Session{desktop, program, &ms};
        ours.Ms.push_back(ms);
        Session{desktop, bare, &ms};
        theirs.Ms.push_back(ms);
    }
}

void MeasureCreate(Desktop& desktop, const Program& program,
                   const std::vector<std::u16string>& words, Figures& figures) {
    Session session(desktop, program);
    session.Type(words);
    session.FirstPuzzle();
    for (int run = 0; run < Runs; ++run) {
        figures.Ms.push_back(session.CreatePuzzle());
        session.GoBack();
    }
}

// Resident memory after the first Create / resize / Go Back cycle and after every 25th.
std::vector<long> MeasureMemory(Desktop& desktop, const Program& program,
                                const std::vector<std::u16string>& words) {
    Session session(desktop, program);
    session.Type(words);
    session.FirstPuzzle();
    std::vector<long> kib;
    for (int cycle = 1; cycle <= MemoryCycles; ++cycle) {
        session.CreatePuzzle();
        session.ResizePuzzle(ResizedWidth, ResizedHeight);
        session.GoBack();
        if (cycle == 1 || cycle % WarmUpCycles == 0)
            kib.push_back(ResidentKiB(session.Pid()));
    }
    return kib;
}

// Show Answers pressed and pressed again on one puzzle, Runs times each way.
void MeasureAnswers(Desktop& desktop, const Program& program,
                    const std::vector<std::u16string>& words, Figures& shown, Figures& hidden) {
    Session session(desktop, program);
    session.Type(words);
    session.FirstPuzzle();
    session.CreatePuzzle();
    for (int run = 0; run < Runs; ++run) {
        shown.Ms.push_back(session.ToggleAnswers());
        hidden.Ms.push_back(session.ToggleAnswers());
    }
}

// A 30 x 30 puzzle with its answers shown, made larger and back to its design size, Runs times
// each way.
void MeasureResize(Desktop& desktop, const Program& program,
                   const std::vector<std::u16string>& words, Figures& larger, Figures& design) {
    Session session(desktop, program);
    session.Type(words);
    session.FirstPuzzle();
    session.CreatePuzzle();
    session.ToggleAnswers();
    for (int run = 0; run < Runs; ++run) {
        larger.Ms.push_back(session.ResizePuzzle(ResizedWidth, ResizedHeight));
        design.Ms.push_back(session.ResizePuzzle(PuzzleWidth, PuzzleHeight));
    }
}

// The program's median against the bare window's; where their runs took turns (`paired`), the
// median of each pair's ratio, which a machine whose speed drifts during the runs moves less.
void Report(const char* what, Figures& ours, Figures& theirs, double target, bool paired = false) {
    Figures ratios;
    for (std::size_t run = 0; paired && run < ours.Ms.size(); ++run)
        ratios.Ms.push_back(ours.Ms[run] / theirs.Ms[run]);
    const double ratio = paired ? ratios.Median() : ours.Median() / theirs.Median();
    std::printf("%-44s %8.2f ms %8.2f ms %7.2fx  (<= %.2fx) %s\n", what, ours.Median(),
                theirs.Median(), ratio, target, ratio <= target ? "ok" : "OVER");
    std::printf("%-44s %8.2f-%.2f %7.2f-%.2f\n", "    range", ours.Ms.front(), ours.Ms.back(),
                theirs.Ms.front(), theirs.Ms.back());
}

// A timing made both ways (answers shown and hidden, resized and back), against its target.
void ReportBothWays(const char* what, std::pair<const char*, Figures&> one,
                    std::pair<const char*, Figures&> other, double target) {
    for (auto& [way, figures] : {one, other}) {
        const double median = figures.Median();
        std::printf("%s: %-6s %6.2f ms (%.2f-%.2f)  (<= %g ms) %s\n", what, way, median,
                    figures.Ms.front(), figures.Ms.back(), target,
                    median <= target ? "ok" : "OVER");
    }
}

void ReportAnswers(Figures& shown, Figures& hidden) {
    ReportBothWays("Show Answers, 30 x 30, to the repainted window", {"shown", shown},
                   {"hidden", hidden}, 5);
}
void ReportResize(Figures& larger, Figures& design) {
    ReportBothWays("Resizing a 30 x 30 puzzle, answers shown, to the repainted window",
                   {"larger", larger}, {"back", design}, 16);
}
} // namespace

// Memory is the program's if it grows after the warm-up more than the bare window's does over the
// same cycles; a few pages either way are the C library's.
constexpr double MemorySlackMiB = 0.1;

void ReportMemory(const std::vector<long>& memory, const std::vector<long>& bareMemory) {
    std::printf("resident memory after Create / resize / Go Back cycles 1, %d, %d, ... %d, 40 x 20 "
                "letters, and its growth after the first %d (target: no more than the bare "
                "window's, +%.1f MiB):\n",
                WarmUpCycles, 2 * WarmUpCycles, MemoryCycles, WarmUpCycles, MemorySlackMiB);
    const auto afterWarmUp = [](const std::vector<long>& kib) {
        return (kib.back() - kib.at(1)) / 1024.0;
    };
    for (const auto& [who, kib] :
         {std::pair{"the program", memory}, {"the bare window", bareMemory}}) {
        std::printf("    %-16s", who);
        for (const long sample : kib)
            std::printf(" %6.2f", sample / 1024.0);
        std::printf(" MiB   %+.2f MiB (%+.1f KiB a cycle)\n", afterWarmUp(kib),
                    afterWarmUp(kib) * 1024 / (MemoryCycles - WarmUpCycles));
    }
    const double beyond = afterWarmUp(memory) - afterWarmUp(bareMemory);
    std::printf("    growth beyond the bare window's: %+.2f MiB %s\n", beyond,
                beyond <= MemorySlackMiB ? "ok" : "OVER");
}

// With the argument "answers", only Show Answers is timed; with "create", only Create Puzzle;
// with "resize", only resizing; with "memory", only the memory; with "start", only the start.
int main(int argc, char* argv[]) {
    UseOwnSettings();
    // A harness stopped from outside takes its desktop with it.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) {
            EndChildren();
            _exit(1);
        });
    const Program program{QV_PROGRAM, {}};
    // The program starts in a language of its translations, as most of its users meet it.
    const Program translated{QV_PROGRAM, {}, {"LANGUAGE=de"}};
    Desktop desktop;
    Figures answersShown, answersHidden;
    const std::string only = argc > 1 ? argv[1] : "";
    if (only == "answers") {
        MeasureAnswers(desktop, program, BenchLists::C, answersShown, answersHidden);
        ReportAnswers(answersShown, answersHidden);
        return 0;
    }
    Figures resizedLarger, resizedBack;
    if (only == "resize") {
        MeasureResize(desktop, program, BenchLists::C, resizedLarger, resizedBack);
        ReportResize(resizedLarger, resizedBack);
        return 0;
    }
    if (only == "memory") {
        ReportMemory(MeasureMemory(desktop, program, BenchLists::C),
                     MeasureMemory(desktop, {QV_BARE_WINDOW, {"30"}}, BenchLists::C));
        return 0;
    }

    // The bare window's grid has as many letters as the program's puzzle of the same list.
    Figures create12, bareCreate12, create40, bareCreate40;
    const auto measureCreate = [&] {
        MeasureCreate(desktop, program, BenchLists::A, create12);
        MeasureCreate(desktop, {QV_BARE_WINDOW, {"12"}}, BenchLists::A, bareCreate12);
        MeasureCreate(desktop, program, BenchLists::C, create40);
        MeasureCreate(desktop, {QV_BARE_WINDOW, {"30"}}, BenchLists::C, bareCreate40);
    };
    const auto reportCreate = [&] {
        Report("Create Puzzle, 12 words, to the first pixels", create12, bareCreate12, 1.25);
        Report("Create Puzzle, 40 x 20 letters", create40, bareCreate40, 1.25);
    };
    if (only == "create") {
        measureCreate();
        reportCreate();
        return 0;
    }

    Figures start, bareStart;
    const auto reportStart = [&] {
        Report("start to the main window's first pixels", start, bareStart, 1.10, true);
    };
    MeasureStart(desktop, translated, {QV_BARE_WINDOW, {}}, start, bareStart);
    if (only == "start") {
        reportStart();
        return 0;
    }
    measureCreate();

    MeasureAnswers(desktop, program, BenchLists::C, answersShown, answersHidden);
    MeasureResize(desktop, program, BenchLists::C, resizedLarger, resizedBack);

    const std::vector<long> memory = MeasureMemory(desktop, program, BenchLists::C);
    const std::vector<long> bareMemory =
        MeasureMemory(desktop, {QV_BARE_WINDOW, {"30"}}, BenchLists::C);

    std::printf("Medians of %d runs on Xvfb with openbox: the program, the bare Qt window, and "
                "their ratio\n",
                Runs);
    reportStart();
    reportCreate();
    ReportAnswers(answersShown, answersHidden);
    ReportResize(resizedLarger, resizedBack);
    ReportMemory(memory, bareMemory);
    return 0;
}
