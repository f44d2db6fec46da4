// SPDX-FileCopyrightText: 2026 The Ternio team
// SPDX-License-Identifier: MIT

// Starts one program, times how long it takes until the X server maps its first
// window, optionally watches it sit idle, then ends it with SIGTERM.
//
// The probe is the program's parent, so it can start the clock right before the
// fork and can collect the real exit status at the end. It talks to the X server
// directly through xcb: a MapNotify arrives as soon as the window is mapped, with
// no polling interval blurring the figure. With --main WxH it also times the
// first window of that size, for programs whose first window is not the main one.
// The CPU time the program has used when its first window is mapped is reported
// too: time spent waiting for a core does not count there, so other load on the
// machine affects it less than the elapsed time.
//
// The program is ended with SIGTERM, or with --close as a window manager's close
// button ends it: a WM_DELETE_WINDOW message to its first window, for programs
// that do not end on SIGTERM with exit code 0.
//
// Output: one line of key=value pairs on stdout. Exit status 0 only if the
// window appeared and the program ended with exit code 0.

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Options {
    double timeoutS = 30;
    double settleS = 0;
    double idleS = 0;
    std::string dir = ".";
    std::string log = "/dev/null";
    unsigned mainWidth = 0;
    unsigned mainHeight = 0;
    bool close = false;
    std::vector<char*> command;
};

double Now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

void SleepFor(double seconds)
{
    timespec ts{};
    ts.tv_sec = time_t(seconds);
    ts.tv_nsec = long((seconds - double(ts.tv_sec)) * 1e9);
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

pid_t runningChild = 0;

// Interrupted, the probe takes its program along and reaps it, so that no
// program outlives the benchmark and no zombie is left to a foreign parent.
void OnInterrupt(int)
{
    if (runningChild > 0) {
        kill(runningChild, SIGKILL);
        waitpid(runningChild, nullptr, 0);
    }
    _exit(130);
}

[[noreturn]] void Usage()
{
    std::fprintf(stderr,
                 "usage: probe [--timeout S] [--settle S] [--idle S] [--dir D] [--log F] [--main WxH] "
                 "[--close] -- program [args...]\n");
    std::exit(2);
}

Options ParseOptions(int argc, char* argv[])
{
    Options o;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--close") {
            o.close = true;
            continue;
        }
        if (i + 1 >= argc)
            Usage();
        const char* value = argv[++i];
        if (arg == "--timeout")
            o.timeoutS = std::atof(value);
        else if (arg == "--settle")
            o.settleS = std::atof(value);
        else if (arg == "--idle")
            o.idleS = std::atof(value);
        else if (arg == "--dir")
            o.dir = value;
        else if (arg == "--log")
            o.log = value;
        else if (arg != "--main" || std::sscanf(value, "%ux%u", &o.mainWidth, &o.mainHeight) != 2)
            Usage();
    }
    for (; i < argc; ++i)
        o.command.push_back(argv[i]);
    if (o.command.empty())
        Usage();
    o.command.push_back(nullptr);
    return o;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    auto* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

std::optional<std::string> Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property,
                                    xcb_atom_t type)
{
    auto* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, property, type, 0, 1024), nullptr);
    std::optional<std::string> value;
    if (reply && reply->type != XCB_ATOM_NONE)
        value.emplace(static_cast<const char*>(xcb_get_property_value(reply)),
                      size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return value;
}

std::optional<pid_t> WindowPid(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netWmPid)
{
    const auto value = Property(c, w, netWmPid, XCB_ATOM_CARDINAL);
    if (!value || value->size() < sizeof(uint32_t))
        return std::nullopt;
    uint32_t pid = 0;
    std::memcpy(&pid, value->data(), sizeof pid);
    return pid_t(pid);
}

// CPU time of every thread of the process, in clock ticks, as the kernel
// accounts it in /proc/<pid>/stat (utime + stime).
long long StatTicks(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name may hold spaces and parentheses; the fields follow the last ')'.
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::vector<std::string> fields;
    size_t pos = close + 2;
    while (pos < text.size()) {
        const auto next = text.find(' ', pos);
        fields.push_back(text.substr(pos, next - pos));
        if (next == std::string::npos)
            break;
        pos = next + 1;
    }
    // fields[0] is field 3 (state); utime and stime are fields 14 and 15.
    if (fields.size() < 13)
        return -1;
    return std::stoll(fields[11]) + std::stoll(fields[12]);
}

// The same CPU time with nanosecond resolution, so that figures well below one
// clock tick per measuring window do not all read as zero.
double CpuClockSeconds(pid_t pid)
{
    clockid_t clock{};
    timespec ts{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &ts) != 0)
        return -1;
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// How often the process has gone to sleep and been woken again: the voluntary
// context switches of all its threads, from /proc/<pid>/task/*/status.
long long VoluntarySwitches(pid_t pid)
{
    long long total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream in(tasks + "/" + entry->d_name + "/status");
        for (std::string line; std::getline(in, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                total += std::atoll(line.c_str() + std::strlen("voluntary_ctxt_switches:"));
    }
    closedir(dir);
    return total;
}

long StatusKb(pid_t pid, const std::string& key)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0)
            return std::atol(line.c_str() + key.size() + 1);
    return -1;
}

// Waits up to `seconds` for the child to end; returns its wait status or nothing.
std::optional<int> Reap(pid_t pid, double seconds)
{
    const double end = Now() + seconds;
    do {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return status;
        SleepFor(0.005);
    } while (Now() < end);
    return std::nullopt;
}

std::string Describe(int status)
{
    if (WIFEXITED(status))
        return std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return std::string("signal") + std::to_string(WTERMSIG(status));
    return "unknown";
}

std::string Quoted(const std::string& s)
{
    std::string out = "\"";
    for (const char ch : s)
        out += (ch == '"' || ch == '\n') ? '_' : ch;
    return out + "\"";
}

}  // namespace

int main(int argc, char* argv[])
{
    const Options o = ParseOptions(argc, argv);

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "probe: cannot connect to the X server (DISPLAY=%s)\n",
                     std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t netWmPid = Atom(c, "_NET_WM_PID");
    const xcb_atom_t netWmName = Atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");

    // Without a window manager every top-level window is a child of the root, so
    // this one subscription sees each of them being mapped. It is in place before
    // the fork, so no map can slip through.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));

    // The program gets its own connection; ours stays out of its file table.
    fcntl(xcb_get_file_descriptor(c), F_SETFD, FD_CLOEXEC);

    const double start = Now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("probe: fork");
        return 2;
    }
    if (child > 0) {
        runningChild = child;
        struct sigaction action = {};
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            sigaction(signal, &action, nullptr);
    }
    if (child == 0) {
        // Should the probe die, its program must not linger on the display.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int log = open(o.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        if (chdir(o.dir.c_str()) != 0)
            _exit(126);
        execv(o.command[0], o.command.data());
        _exit(127);
    }

    // The first window a program maps need not be its main window, so the time
    // until a window of the main window's size appears is taken as well.
    const bool wantMain = o.mainWidth > 0;
    std::optional<double> mappedAt;
    double cpuAtMap = -1;
    std::optional<double> mainAt;
    xcb_window_t window = 0;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    while ((!mappedAt || (wantMain && !mainAt)) && Now() - start < o.timeoutS) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const double at = Now();
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (WindowPid(c, map->window, netWmPid) == child) {
                    if (!mappedAt) {
                        mappedAt = at;
                        cpuAtMap = CpuClockSeconds(child);
                        window = map->window;
                    }
                    if (wantMain && !mainAt) {
                        auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, map->window), nullptr);
                        if (g && g->width == o.mainWidth && g->height == o.mainHeight)
                            mainAt = at;
                        std::free(g);
                    }
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(c))
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::printf("error=\"ended before mapping its windows\" exit=%s\n", Describe(status).c_str());
            return 1;
        }
        if (!mappedAt || (wantMain && !mainAt))
            poll(&fd, 1, 20);
    }

    if (!mappedAt || (wantMain && !mainAt)) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::printf("error=\"%s mapped within %.0f s\"\n",
                    mappedAt ? "no window of the main size" : "no window", o.timeoutS);
        return 1;
    }

    std::string line;
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "pid=%d startup_ms=%.2f startup_cpu_ms=%.2f", int(child),
                  (*mappedAt - start) * 1000, cpuAtMap * 1000);
    line += buffer;

    auto* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (geometry) {
        std::snprintf(buffer, sizeof buffer, " size=%ux%u", geometry->width, geometry->height);
        line += buffer;
    }
    std::free(geometry);
    auto title = Property(c, window, netWmName, utf8);
    if (!title)
        title = Property(c, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    line += " title=" + Quoted(title.value_or(""));
    if (mainAt) {
        std::snprintf(buffer, sizeof buffer, " main_ms=%.2f", (*mainAt - start) * 1000);
        line += buffer;
    }

    if (o.idleS > 0) {
        SleepFor(o.settleS);
        const long long ticks0 = StatTicks(child);
        const long long switches0 = VoluntarySwitches(child);
        const double cpu0 = CpuClockSeconds(child);
        const double wall0 = Now();
        SleepFor(o.idleS);
        const long long ticks1 = StatTicks(child);
        const long long switches1 = VoluntarySwitches(child);
        const double cpu1 = CpuClockSeconds(child);
        const double wall = Now() - wall0;
        const double tickS = 1.0 / double(sysconf(_SC_CLK_TCK));
        std::snprintf(buffer, sizeof buffer,
                      " idle_s=%.2f cpu_ticks=%lld cpu_stat_pct=%.3f cpu_ns_pct=%.4f"
                      " wakeups_per_s=%.1f vmrss_kb=%ld vmhwm_kb=%ld",
                      wall, ticks1 - ticks0, 100.0 * double(ticks1 - ticks0) * tickS / wall,
                      100.0 * (cpu1 - cpu0) / wall, double(switches1 - switches0) / wall, StatusKb(child, "VmRSS"),
                      StatusKb(child, "VmHWM"));
        line += buffer;
    }

    if (o.close) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = Atom(c, "WM_PROTOCOLS");
        message.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
        xcb_flush(c);
    } else {
        kill(child, SIGTERM);
    }
    auto status = Reap(child, 10);
    if (!status) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::printf("%s exit=\"no end within 10 s of %s\"\n", line.c_str(),
                    o.close ? "the close request" : "SIGTERM");
        return 1;
    }
    std::printf("%s exit=%s\n", line.c_str(), Describe(*status).c_str());
    xcb_disconnect(c);
    return WIFEXITED(*status) && WEXITSTATUS(*status) == 0 ? 0 : 1;
}
