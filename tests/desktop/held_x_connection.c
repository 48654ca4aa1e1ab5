// A library that resetting_display.sh preloads into the game, so that a question of OpenGL that lets go of the display
// before the game has read its answer meets the reset at every start. The display counts a client only once its setup
// is done, and a display that resets as its last client leaves drops every connection not yet set up. So the game's
// first connection to the display is made as the game's process starts, before the question's, and kept without a byte
// of its setup written; SDL's first connection to the display is given it, and held there until the display drops it
// or `heldFor` passes. A question that ends before SDL connects, or while SDL's connection is held, leaves SDL a
// dropped connection; one that stays until the game has read its answer leaves SDL a connection that it sets up.

#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

/// Longer than the question takes to answer on a display with OpenGL, on a busy machine; and shorter than the 5 s that
/// the game waits for a display's answer, past which it ends the start as where the display stopped answering.
static const int heldFor = 3000; // ms

/// The process of the game, which loaded the library; none in the process that answers the question as the game's
/// binary started again, which is not held. A copy of the game made by fork() is told apart by its own process id.
static pid_t game;
/// The connection made as the game started, until SDL's first connection to the display is given it; -1 after.
static int early = -1;

/// The C library's connect, found where it is first called: another library's initialiser may connect before this
/// library's own runs.
static int connectToIt(int descriptor, __CONST_SOCKADDR_ARG address, socklen_t length) {
    typedef int (*Connect)(int, __CONST_SOCKADDR_ARG, socklen_t);
    static Connect found;
    Connect library = __atomic_load_n(&found, __ATOMIC_ACQUIRE);
    if (!library) {
        library = (Connect)dlsym(RTLD_NEXT, "connect");
        __atomic_store_n(&found, library, __ATOMIC_RELEASE);
    }
    return library(descriptor, address, length);
}

/// Whether the address is an X display's socket, in the abstract namespace or in /tmp/.X11-unix.
static int isXDisplay(const struct sockaddr* address, socklen_t length) {
    static const char path[] = "/tmp/.X11-unix/X";
    const struct sockaddr_un* local = (const struct sockaddr_un*)address;
    const size_t offset = offsetof(struct sockaddr_un, sun_path);
    if (address->sa_family != AF_UNIX || length <= offset)
        return 0;
    const size_t named = length - offset, start = local->sun_path[0] == '\0';
    return named >= start + sizeof path - 1 && memcmp(local->sun_path + start, path, sizeof path - 1) == 0;
}

static long long nowMs(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

/// Says what the hold did in the file that HELD_X_CONNECTION_NOTE names: the game's own error output is muted as it
/// connects.
static void note(int dropped, long long ms) {
    const char* name = getenv("HELD_X_CONNECTION_NOTE");
    FILE* noted = name ? fopen(name, "ae") : NULL;
    if (noted) {
        fprintf(noted, "the game's connection to the display held back %lld ms, %s\n", ms,
                dropped ? "until the display dropped it" : "and the display kept it");
        fclose(noted);
    }
}

__attribute__((constructor)) static void connectEarly(void) {
    char line[4096] = {0};
    FILE* arguments = fopen("/proc/self/cmdline", "r");
    const size_t length = arguments ? fread(line, 1, sizeof line - 1, arguments) : 0;
    if (arguments)
        fclose(arguments);
    const size_t program = strnlen(line, length);
    if (program + 1 < length && strcmp(line + program + 1, "--answer-what-opengl-does-on-the-x-display") == 0)
        return;
    game = getpid();
    // The display of this machine that DISPLAY names, ":N" or ":N.S", at its abstract address.
    const char* display = getenv("DISPLAY");
    struct sockaddr_un address = {.sun_family = AF_UNIX};
    int named = 0;
    if (display && display[0] == ':')
        named = snprintf(address.sun_path + 1, sizeof address.sun_path - 1, "/tmp/.X11-unix/X%.*s",
                         (int)strcspn(display + 1, "."), display + 1);
    if (named <= 0 || (size_t)named >= sizeof address.sun_path - 1)
        return; // no display of this machine, or a name longer than an address holds
    early = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const socklen_t size = (socklen_t)(offsetof(struct sockaddr_un, sun_path) + 1 + (size_t)named);
    if (early >= 0 && connectToIt(early, (const struct sockaddr*)&address, size) != 0) {
        close(early);
        early = -1;
    }
}

// The C library declares the address as a union of the kinds of address, where the GNU extensions are on.
int connect(int descriptor, __CONST_SOCKADDR_ARG address, socklen_t length) {
    const int made = getpid() == game && isXDisplay(address.__sockaddr__, length)
                         ? __atomic_exchange_n(&early, -1, __ATOMIC_SEQ_CST)
                         : -1;
    if (made < 0)
        return connectToIt(descriptor, address, length);
    // SDL's socket becomes the early connection, with its own flags.
    const int flags = fcntl(descriptor, F_GETFD);
    const int given = dup2(made, descriptor) >= 0 && (flags < 0 || fcntl(descriptor, F_SETFD, flags) == 0);
    close(made);
    if (!given)
        return connectToIt(descriptor, address, length);
    // The display's end closes as it resets; nothing else comes on a connection whose setup was never sent.
    const long long start = nowMs(), until = start + heldFor;
    int dropped = 0;
    for (long long left = heldFor; left > 0 && !dropped; left = until - nowMs()) {
        struct pollfd end = {.fd = descriptor, .events = POLLRDHUP, .revents = 0};
        dropped = poll(&end, 1, (int)left) > 0;
    }
    note(dropped, nowMs() - start);
    return 0;
}
