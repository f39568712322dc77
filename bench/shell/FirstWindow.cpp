// Starts a program and prints the seconds from its start until it maps its first top-level
// window on the X display ($DISPLAY), then, 3 s after the start, the processor seconds it has
// used so far and its resident memory in KiB; then ends it. The start-up timing script runs it.

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace {

constexpr auto Timeout = std::chrono::seconds(30);
constexpr auto SettleTime = std::chrono::seconds(3);

bool isTopLevelMap(const xcb_generic_event_t &event)
{
    if ((event.response_type & 0x7F) != XCB_MAP_NOTIFY)
        return false;
    return !reinterpret_cast<const xcb_map_notify_event_t &>(event).override_redirect;
}

// Waits for the first top-level window to be mapped; false when the program ends or time is up.
bool waitForFirstWindow(xcb_connection_t *connection, pid_t program)
{
    const auto deadline = std::chrono::steady_clock::now() + Timeout;
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (std::chrono::steady_clock::now() < deadline) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const bool mapped = isTopLevelMap(*event);
            std::free(event);
            if (mapped)
                return true;
        }
        if (xcb_connection_has_error(connection) || waitpid(program, nullptr, WNOHANG) != 0)
            return false;
        poll(&fd, 1, 100);
    }
    return false;
}

// User and system time of all the program's threads, from /proc/PID/stat (fields 14 and 15,
// counted after the command name, which may hold spaces).
double processorSeconds(pid_t program)
{
    std::ifstream file("/proc/" + std::to_string(program) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto end = stat.rfind(')');
    if (end == std::string::npos)
        return -1;
    std::istringstream fields(stat.substr(end + 2));
    std::string field;
    unsigned long long user = 0;
    unsigned long long system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            user = std::stoull(field);
        else if (i == 15)
            system = std::stoull(field);
    }
    return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

long residentKib(pid_t program)
{
    std::ifstream file("/proc/" + std::to_string(program) + "/status");
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot connect to the X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so that the server watches the root before the program starts.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const auto start = std::chrono::steady_clock::now();
    const pid_t program = fork();
    if (program == 0) {
        // The figures go to standard output; what the program prints there must not mix in.
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    const bool shown = waitForFirstWindow(connection, program);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::this_thread::sleep_until(start + SettleTime);
    const double cpu = processorSeconds(program);
    const long rss = residentKib(program);
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    xcb_disconnect(connection);
    if (!shown) {
        std::fprintf(stderr, "no window appeared\n");
        return 1;
    }
    std::printf("%.4f %.3f %ld\n", seconds, cpu, rss);
    return 0;
}
