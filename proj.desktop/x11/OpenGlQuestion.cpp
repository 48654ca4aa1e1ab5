// The process that asks the X display for OpenGL, and the game's bounded waits for what it says.

#include "OpenGlQuestion.h"

#include "OpenGlOnX.h"
#include "XErrors.h"

#include "engine/Log.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

/// Where the process that answers finds the pipe to the game.
constexpr int answerDescriptor = 3;
/// The status with which it ends where its connection to the display broke.
constexpr int connectionBroke = 3;

/// What the answering process says, a line each: whether the display took its connection, then the answer.
constexpr std::string_view connected = "connected", unreachable = "unreachable", draws = "draws", whyNot = "no ";

void say(std::string line) {
    std::replace(line.begin(), line.end(), '\n', ' ');
    line += '\n';
    for (std::string_view rest = line; !rest.empty();) {
        const ssize_t written = ::write(answerDescriptor, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            _exit(EXIT_FAILURE); // the game has gone
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// Xlib's break of the connection, in the answering process: it ends there, and the game meets the break on its own.
int broke(Display*) {
    _exit(connectionBroke);
}

/// Whether this thread is the process's only one, by the threads that the system lists for it.
bool aloneInTheProcess() {
    const std::unique_ptr<DIR, int (*)(DIR*)> threads(opendir("/proc/self/task"), closedir);
    int count = 0;
    while (threads && readdir(threads.get()))
        ++count;
    return count == 3; // ".", ".." and this one
}

std::string displayName() {
    const char* name = std::getenv("DISPLAY");
    return engine::quotedName(name ? name : "");
}

/// A descriptor, here, of the socket that `process` opened last: the connection to the display of one that waits in
/// XOpenDisplay. -1 where the system does not lend it, as where the process may not be traced.
int lastSocketOf(pid_t process) {
    int last = -1;
    std::error_code unlisted;
    for (const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/fd", unlisted)) {
        std::error_code unread;
        const std::string target = std::filesystem::read_symlink(entry.path(), unread).string();
        const std::string name = entry.path().filename().string();
        if (target.starts_with("socket:") && !name.empty() && name.find_first_not_of("0123456789") == std::string::npos)
            last = std::max(last, std::stoi(name));
    }
    const int handle = last < 0 ? -1 : static_cast<int>(syscall(SYS_pidfd_open, process, 0));
    if (handle < 0)
        return -1;
    const int socket = static_cast<int>(syscall(SYS_pidfd_getfd, handle, last, 0));
    ::close(handle);
    return socket;
}

/// What came from the display to a process that waits for its first answer. Over TCP, as through an ssh tunnel, the
/// system counts the bytes that came, read or not; on a socket of this machine's own it keeps no such count, and what
/// Xlib read is out of sight.
enum class Heard { nothing, part, untold };

Heard heardBy(pid_t process) {
    const int socket = lastSocketOf(process);
    if (socket < 0)
        return Heard::untold;
    Heard heard = Heard::untold;
    int domain = 0;
    socklen_t size = sizeof domain;
    tcp_info info{};
    socklen_t infoSize = sizeof info;
    if (getsockopt(socket, SOL_SOCKET, SO_DOMAIN, &domain, &size) == 0 && (domain == AF_INET || domain == AF_INET6) &&
        getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &infoSize) == 0 &&
        infoSize >= offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
        heard = info.tcpi_bytes_received > 0 ? Heard::part : Heard::nothing;
    ::close(socket);
    return heard;
}

} // namespace

void OpenGlQuestion::answer(const char* asker) {
    // It ends with the game, however that ends, so that a display that never answers keeps nothing waiting.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (std::to_string(getppid()) != asker)
        _exit(EXIT_FAILURE);
    // The libraries' lines, which the OpenGL library writes at length where it finds no driver, are not the player's;
    // and the game's terminal is not this process's to read or to write.
    if (const int nowhere = open("/dev/null", O_RDWR); nowhere >= 0) {
        for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            dup2(nowhere, standard);
        if (nowhere > STDERR_FILENO)
            close(nowhere);
    }
    XSetIOErrorHandler(broke);
    takeXErrors();
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        say(std::string(unreachable));
        _exit(EXIT_SUCCESS);
    }
    say(std::string(connected));
    const std::optional<std::string> why = whyOpenGlWouldNotDrawOn(*display);
    say(why ? std::string(whyNot) + *why : std::string(draws));
    // It keeps its connection until the game, which has its own by the time it reads the answer, ends this process: a
    // server whose last client leaves resets, and would drop the game's connection as it was being made. Nothing is
    // cleared up: what the driver made goes with the process, and a driver's clearing up could crash.
    for (;;)
        pause();
}

std::unique_ptr<OpenGlQuestion> OpenGlQuestion::whereSdlWouldBeOnX() {
    const char* display = SDL_getenv("DISPLAY");
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (display && *display && (!driver || !*driver || std::string_view(driver) == "x11"))
        return std::make_unique<OpenGlQuestion>();
    return nullptr;
}

OpenGlQuestion::OpenGlQuestion() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    // Above where the answering process finds it, so that handing it there keeps it open across the exec.
    const int writing = fcntl(ends[1], F_DUPFD_CLOEXEC, answerDescriptor + 1);
    ::close(ends[1]);
    saying_ = ends[0];
    if (writing < 0)
        return;
    std::string program = "quorvane", argument(answering), asker = std::to_string(getpid());
    if (aloneInTheProcess()) {
        // A copy of this process asks, at a small part of the cost of starting the binary again; it may, as nothing
        // else in the process could have held a lock as the copy was made.
        process_ = fork();
        if (process_ == 0) {
            dup2(writing, answerDescriptor);
            answer(asker.c_str());
        }
    } else {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, writing, answerDescriptor);
        char* arguments[] = {program.data(), argument.data(), asker.data(), nullptr};
        if (posix_spawn(&process_, "/proc/self/exe", &actions, nullptr, arguments, environ) != 0)
            process_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    if (process_ < 0)
        process_ = -1;
    ::close(writing);
}

OpenGlQuestion::~OpenGlQuestion() {
    end();
    if (saying_ >= 0)
        ::close(saying_);
}

bool OpenGlQuestion::awaitConnection() {
    if (process_ < 0)
        return true; // not asked: the game's own connection is the first
    const std::optional<std::string> line = nextLine(asked_ + connectionWait);
    if (line == connected)
        return true;
    const Heard heard = timedOut_ ? heardBy(process_) : Heard::untold;
    end();
    if (!timedOut_)
        return false;
    // Where what came cannot be told, the words are true of nothing and of part of an answer.
    const char* what = heard == Heard::nothing ? "nothing came from it"
                       : heard == Heard::part  ? "part of an answer came from it, and no more"
                                               : "no whole answer came from it";
    throw std::runtime_error("the display " + displayName() + " does not answer: " + what + " in " +
                             std::to_string(connectionWait.count()) + " s");
}

std::optional<std::string> OpenGlQuestion::whyOpenGlWouldNotDraw() {
    if (process_ < 0)
        return "OpenGL could not be asked for in a process of its own";
    const std::optional<std::string> line = nextLine(Clock::now() + answerWait);
    const std::string ended = end();
    if (line == draws)
        return std::nullopt;
    if (line && line->starts_with(whyNot))
        return line->substr(whyNot.size());
    return ended;
}

std::optional<std::string> OpenGlQuestion::nextLine(Clock::time_point deadline) {
    for (;;) {
        if (const std::size_t end = heard_.find('\n'); end != std::string::npos) {
            std::string line = heard_.substr(0, end);
            heard_.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            timedOut_ = true;
            return std::nullopt;
        }
        pollfd saying{.fd = saying_, .events = POLLIN, .revents = 0};
        const int ready = ::poll(&saying, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            continue; // the deadline, met above
        char said[256];
        const ssize_t read = ::read(saying_, said, sizeof said);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return std::nullopt;
        heard_.append(said, static_cast<std::size_t>(read));
    }
}

std::string OpenGlQuestion::end() {
    if (process_ < 0)
        return "OpenGL's question ended";
    // Where it answered or ended, it has nothing left to say: a process that ended keeps the status that it ended with.
    kill(process_, SIGKILL);
    int status = 0;
    while (waitpid(process_, &status, 0) < 0 && errno == EINTR) {
    }
    process_ = -1;
    if (timedOut_)
        return "its OpenGL driver gave no answer in " + std::to_string(answerWait.count()) + " s";
    if (WIFSIGNALED(status))
        return std::string("its OpenGL driver failed as it was asked: ") + strsignal(WTERMSIG(status));
    if (WIFEXITED(status) && WEXITSTATUS(status) == connectionBroke)
        return "the connection to the display broke as it was asked for OpenGL";
    return "OpenGL's question ended without an answer";
}

} // namespace desktop
