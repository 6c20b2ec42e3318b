// Start-up of the configurator against a floor, a bare Qt window of fifteen empty tabs.
//
//   bench_startup [ROUNDS] [CONFIGURATOR]   on its own Xvfb, starts the configurator and the floor
//       alternately as fresh processes; prints the time from fork to the main window's MapNotify,
//       the resident memory 1.5 s later, their medians and the ratios configurator/floor.
//   bench_startup --builders [ROUNDS]       builds MainWindow in this process (offscreen) and prints
//       each page builder's time and the whole constructor's, first construction and median.
#include "editing/ScreenScale.h"
#include "link/ComPorts.h"
#include "ui/DesktopSetup.h"
#include "ui/MainWindow.h"
#include "ui/MyUi_MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

// The process environment, which childEnvironment copies for each started program.
extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// An odd default count, so median() returns one middle run rather than an average.
constexpr int kDefaultRounds = 11;
constexpr auto kRssDelay = std::chrono::milliseconds(1500);
constexpr auto kMapTimeout = std::chrono::seconds(30);
const char *const kConfiguratorTitle = "Конфигуратор TORVA";

// Returns 0 when there are no samples. For an even count it returns the mean of the two middle
// values: {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double msSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Returns the directory of the running executable, read from /proc/self/exe, or "." if the link
// cannot be read. readlink does not terminate the string, so the zero is added by hand. The floor
// program and the default configurator are both found relative to this directory.
std::string selfDir()
{
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    buf[n] = 0;
    std::string path(buf);
    return path.substr(0, path.rfind('/'));
}

// ---- the virtual display ------------------------------------------------------------------------

class VirtualDisplay
{
public:
    // Closes the X connection before stopping Xvfb with SIGTERM, then waits so the server process
    // is reaped.
    ~VirtualDisplay()
    {
        if (connection)
            xcb_disconnect(connection);
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }

    // Xvfb picks a free display itself and writes its number once it accepts clients, so two
    // benchmarks (or a test under xvfb-run) never race for one number.
    bool start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        // Only the write end is handed to Xvfb, by number. The read end is marked close-on-exec so
        // it does not pass through exec into the server.
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        const std::string fd = std::to_string(fds[1]);
        pid = fork();
        if (pid == 0) {
            // Xvfb gets SIGTERM if the benchmark dies first.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            // The server's standard streams go to /dev/null so its messages do not mix with the
            // benchmark's table.
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                   static_cast<char *>(nullptr));
            // Reached only when exec fails.
            _exit(127);
        }
        // The parent closes its copy of the write end, so read() returns 0 if Xvfb exits without
        // writing, which ends the loop below.
        close(fds[1]);
        if (pid < 0) {
            close(fds[0]);
            return false;
        }
        std::string number;
        const auto deadline = Clock::now() + std::chrono::seconds(15);
        // Reads the display number one byte at a time until the newline, waiting at most 15 s in
        // 100 ms polls; "99\n" gives the name ":99".
        while (Clock::now() < deadline) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, 100) <= 0)
                continue;
            char c;
            if (read(fds[0], &c, 1) != 1 || c == '\n')
                break;
            number += c;
        }
        close(fds[0]);
        if (number.empty())
            return false;
        name = ":" + number;

        int screenNumber = 0;
        connection = xcb_connect(name.c_str(), &screenNumber);
        if (xcb_connection_has_error(connection))
            return false;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
        // Steps the root iterator forward to the screen chosen by the display name; for ":99" that
        // is screen 0.
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&it);
        root = it.data->root;
        // A client's top-level window is mapped as a child of the root (no window manager here).
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        // A checked request, so a refusal shows up here rather than as MapNotify events that never
        // arrive.
        if (xcb_generic_error_t *e =
                xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
            free(e);
            return false;
        }
        netWmPid = atom("_NET_WM_PID");
        netWmName = atom("_NET_WM_NAME");
        return true;
    }

    // Interns the atom, creating it if the server does not have it yet, and gives XCB_ATOM_NONE
    // when there is no reply.
    xcb_atom_t atom(const char *atomName)
    {
        xcb_intern_atom_reply_t *r =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(atomName)), atomName), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    }

    std::string property(xcb_window_t window, xcb_atom_t prop)
    {
        // Reads up to 1024 32-bit units (4096 bytes) of the property, of any type. An absent
        // property or a failed request gives an empty string.
        xcb_get_property_reply_t *r = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, prop, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
        std::string value;
        if (r) {
            value.assign(static_cast<const char *>(xcb_get_property_value(r)), size_t(xcb_get_property_value_length(r)));
            free(r);
        }
        return value;
    }

    // _NET_WM_PID is one 32-bit value, so any other length returns -1, which matches no child pid.
    long windowPid(xcb_window_t window)
    {
        const std::string v = property(window, netWmPid);
        if (v.size() != 4)
            return -1;
        uint32_t pidValue;
        memcpy(&pidValue, v.data(), 4);
        return long(pidValue);
    }

    // Flushes pending requests, then discards every queued event, so a MapNotify from an earlier
    // launch cannot count for the next one.
    void drainEvents()
    {
        xcb_flush(connection);
        while (xcb_generic_event_t *e = xcb_poll_for_event(connection))
            free(e);
    }

    pid_t pid = -1;
    std::string name;
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t netWmPid = XCB_ATOM_NONE;
    xcb_atom_t netWmName = XCB_ATOM_NONE;
};

// ---- one start of one program ---------------------------------------------------------------------

struct Launch {
    // Set only when the window was mapped and the process was still running when its memory was
    // read.
    bool ok = false;
    double mapMs = 0;
    double rssMiB = 0;
    std::string title;
};

// Parses the VmRSS line of /proc/PID/status, given in kB, and returns it in MiB: 153600 kB gives
// 150.0. Returns 0 when the file cannot be opened or the line is missing.
double residentMiB(pid_t pid)
{
    FILE *f = fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (!f)
        return 0;
    char line[256];
    long kib = 0;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmRSS: %ld kB", &kib) == 1)
            break;
    fclose(f);
    return kib / 1024.0;
}

// Asks the process to end and checks 500 times, 10 ms apart (5 s in all), before sending SIGKILL;
// in both cases the child is reaped.
void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 500; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Copies the environment, leaving out every variable whose name is in the list, then sets the
// platform, GL integration, locale and DISPLAY afresh. The two TORVA variables, XAUTHORITY,
// WAYLAND_DISPLAY and LC_ALL are dropped without replacement.
std::vector<std::string> childEnvironment(const std::string &display)
{
    static const char *const overridden[] = {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "QT_XCB_GL_INTEGRATION=",
                                             "LANG=", "LC_ALL=", "XAUTHORITY=", "TORVA_COM_PORTS=",
                                             "TORVA_COM_PORTS_ONLY="};
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        bool keep = true;
        for (const char *prefix : overridden)
            keep = keep && strncmp(*e, prefix, strlen(prefix)) != 0;
        if (keep)
            env.emplace_back(*e);
    }
    // No OpenGL integration in either program, and no real serial port probed.
    // The system's port list is read as at a user's start; no port is opened without a saved one.
    for (const char *e : {"QT_QPA_PLATFORM=xcb", "QT_XCB_GL_INTEGRATION=none", "LANG=C.UTF-8"})
        env.emplace_back(e);
    env.push_back("DISPLAY=" + display);
    return env;
}

// Starts one program as a fresh process and measures the time from fork to the MapNotify of its
// main window, then reads its resident memory 1.5 s later. A process still running is stopped
// before returning.
Launch launch(VirtualDisplay &x, const std::string &program, const std::vector<std::string> &env)
{
    Launch result;
    // The child runs in its own temporary directory. Its standard output and error go to a file
    // there, which is printed if the launch fails.
    QTemporaryDir dir;
    const std::string workDir = dir.path().toStdString();
    const std::string output = workDir + "/output.txt";
    std::vector<char *> argv{const_cast<char *>(program.c_str()), nullptr};
    std::vector<char *> envp;
    for (const std::string &e : env)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);

    // Events queued before the fork are dropped, so only this process's windows are seen.
    x.drainEvents();
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The child is killed if the benchmark dies first.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (chdir(workDir.c_str()) != 0)
            _exit(126);
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(out, 2);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    if (pid < 0)
        return result;

    // The main window is the first normal top-level window of this process to be mapped:
    // tool tips and menus are override-redirect windows and do not count.
    Clock::time_point mapped;
    xcb_window_t window = 0;
    bool exited = false;
    const int fd = xcb_get_file_descriptor(x.connection);
    // Waits up to 30 s, in polls of 20 ms, until a window is found, the child exits or the
    // connection breaks.
    while (!window && !exited && Clock::now() - start < kMapTimeout) {
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 20);
        while (xcb_generic_event_t *e = xcb_poll_for_event(x.connection)) {
            const Clock::time_point now = Clock::now();
            // The mask clears the bit X sets on events sent by clients, so such a MapNotify is
            // recognised as well.
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY && !window) {
                const auto *m = reinterpret_cast<xcb_map_notify_event_t *>(e);
                if (!m->override_redirect && x.windowPid(m->window) == pid) {
                    window = m->window;
                    mapped = now;
                }
            }
            free(e);
        }
        if (xcb_connection_has_error(x.connection))
            break;
        // WNOHANG also reaps a child that has exited, so stop() is not called for it afterwards.
        exited = waitpid(pid, nullptr, WNOHANG) == pid;
    }

    if (window) {
        result.mapMs = msSince(start, mapped);
        result.title = x.property(window, x.netWmName);
        // Events keep being drained during the wait so that the connection's queue does not grow.
        while (Clock::now() < mapped + kRssDelay && !exited) {
            usleep(10000);
            x.drainEvents();
            exited = waitpid(pid, nullptr, WNOHANG) == pid;
        }
        if (!exited) {
            result.rssMiB = residentMiB(pid);
            result.ok = true;
        }
    }
    if (!exited)
        stop(pid);
    // A failed launch prints its reason together with the child's captured output.
    if (!result.ok) {
        fprintf(stderr, "%s: %s; its output:\n", program.c_str(),
                exited ? "exited before its window was up" : "no main window mapped");
        if (FILE *f = fopen(output.c_str(), "r")) {
            char line[512];
            while (fgets(line, sizeof line, f))
                fputs(line, stderr);
            fclose(f);
        }
    }
    return result;
}

int runStartUp(int rounds, const std::string &configurator)
{
    const std::string floorProgram = selfDir() + "/bench_startup_floor";
    // Both programs must exist and be executable before Xvfb is started.
    for (const std::string &p : {configurator, floorProgram})
        if (access(p.c_str(), X_OK) != 0) {
            fprintf(stderr, "not found: %s\n", p.c_str());
            return 1;
        }

    VirtualDisplay x;
    if (!x.start()) {
        fprintf(stderr, "Xvfb did not start (is the package xvfb installed?)\n");
        return 1;
    }
    // One environment serves every launch of both programs.
    const std::vector<std::string> env = childEnvironment(x.name);

    printf("Start-up on Xvfb %s (1920x1080x24), %d rounds: fork to MapNotify of the main window, "
           "resident memory (VmRSS) 1.5 s later\n",
           x.name.c_str(), rounds);
    printf("%5s  %17s %10s  %17s %10s\n", "round", "configurator ms", "MiB", "floor ms", "MiB");
    std::vector<double> cMs, cMiB, fMs, fMiB;
    std::string title;
    for (int r = 1; r <= rounds; ++r) {
        // Each round starts the configurator and then the floor; a failed launch of either ends
        // the benchmark with 1.
        const Launch c = launch(x, configurator, env);
        const Launch f = launch(x, floorProgram, env);
        if (!c.ok || !f.ok)
            return 1;
        // rfind at position 0 is a prefix test, so any title that starts with kConfiguratorTitle
        // passes without a warning.
        if (c.title.rfind(kConfiguratorTitle, 0) != 0)
            fprintf(stderr, "warning: the configurator's first window is \"%s\"\n", c.title.c_str());
        title = c.title;
        cMs.push_back(c.mapMs);
        cMiB.push_back(c.rssMiB);
        fMs.push_back(f.mapMs);
        fMiB.push_back(f.rssMiB);
        printf("%5d  %17.1f %10.1f  %17.1f %10.1f\n", r, c.mapMs, c.rssMiB, f.mapMs, f.rssMiB);
        fflush(stdout);
    }
    printf("configurator window: \"%s\"\n", title.c_str());
    printf("median configurator: %8.1f ms %8.1f MiB\n", median(cMs), median(cMiB));
    printf("median floor:        %8.1f ms %8.1f MiB\n", median(fMs), median(fMiB));
    // The ratios divide medians: 450 ms against 150 ms prints time x3.00.
    printf("configurator/floor:  time x%.2f, memory x%.2f\n", median(cMs) / median(fMs), median(cMiB) / median(fMiB));
    return 0;
}

// ---- the constructor in this process ----------------------------------------------------------------

int runBuilders(int argc, char *argv[], int rounds)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "C.UTF-8");
    // Both port variables are removed, so the port choice below sees neither of them.
    qunsetenv("TORVA_COM_PORTS_ONLY");
    qunsetenv("TORVA_COM_PORTS");
    // Set up as main() does, so the pages are built with the program's font and scale.
    DesktopSetup::prepareEnvironment();
    QApplication app(argc, argv);
    DesktopSetup::apply(app);
    // The scale factor is set from the primary screen's logical DPI before any window is built.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        screenScaleFactor = scaleFactorForDpi(screen->logicalDotsPerInchX());
    // The previous directory is restored after each round, so the program has left each round's
    // temporary directory before that directory is removed.
    const QString previous = QDir::currentPath();

    std::vector<const char *> names;
    std::vector<std::vector<double>> builderMs;
    std::vector<double> ctorMs, sumMs, loadMs, portMs;
    for (int r = 0; r < rounds; ++r) {
        // A fresh directory each time: the window's destructor writes its settings file.
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        QElapsedTimer timer;
        timer.start();
        auto window = std::make_unique<MainWindow>();
        ctorMs.push_back(timer.nsecsElapsed() / 1e6);

        MyUi_MainWindow *ui = window->uiObject();
        // The builder names come from the first window. Later rounds add their times by position,
        // bounded by both lists.
        if (names.empty()) {
            for (const auto &b : ui->builderTimes)
                names.push_back(b.first);
            builderMs.resize(names.size());
        }
        double sum = 0;
        for (size_t i = 0; i < ui->builderTimes.size() && i < names.size(); ++i) {
            builderMs[i].push_back(ui->builderTimes[i].second / 1e6);
            sum += ui->builderTimes[i].second / 1e6;
        }
        sumMs.push_back(sum);

        // The constructor's two steps after setupUi, again on the built window: still no
        // settings file and no port, as at start-up.
        timer.restart();
        // Both calls run again on the finished window and are timed on their own. The printed "of
        // it" rows are these repeats, not parts measured inside the constructor.
        ui->loadSettings(window->settingsFilePath());
        loadMs.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        choosePortAtStartUp(quint16(ui->savedComNumber), enumerateComPorts());
        portMs.push_back(timer.nsecsElapsed() / 1e6);

        window.reset();
        // Objects queued for deferred deletion by the window's teardown are deleted here, before
        // the round's directory goes away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(previous);
    }

    // The first construction is the one a start-up pays (fonts, style, resources cold).
    const auto later = [](const std::vector<double> &v) {
        return v.size() > 1 ? median(std::vector<double>(v.begin() + 1, v.end())) : v.front();
    };
    printf("MainWindow constructor, offscreen, %d constructions: first, and median of the later ones (ms)\n", rounds);
    printf("%-32s %9s %9s\n", "", "first", "median");
    for (size_t i = 0; i < names.size(); ++i)
        printf("%-32s %9.2f %9.2f\n", names[i], builderMs[i].front(), later(builderMs[i]));
    printf("%-32s %9.2f %9.2f\n", "all page builders", sumMs.front(), later(sumMs));
    // For the later rounds this row is the difference of two medians, not the median of the
    // per-round differences.
    printf("%-32s %9.2f %9.2f\n", "rest of the constructor", ctorMs.front() - sumMs.front(),
           later(ctorMs) - later(sumMs));
    printf("%-32s %9.2f %9.2f\n", "  of it loadSettings (again)", loadMs.front(), later(loadMs));
    printf("%-32s %9.2f %9.2f\n", "  of it port choice (again)", portMs.front(), later(portMs));
    printf("%-32s %9.2f %9.2f\n", "whole constructor", ctorMs.front(), later(ctorMs));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && strcmp(argv[1], "--builders") == 0) {
        // A non-numeric or zero count turns into 0 through atoi and then into 1 through std::max.
        const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : kDefaultRounds;
        return runBuilders(argc, argv, rounds);
    }
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : kDefaultRounds;
    // Without a path, the configurator is looked for one directory above the benchmark's own.
    const std::string configurator = argc > 2 ? std::string(argv[2]) : selfDir() + "/../torva-configurator";
    return runStartUp(rounds, configurator);
}
