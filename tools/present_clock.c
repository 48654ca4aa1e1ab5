/* present_clock: preloaded into an SDL2 program, notes the moment of each frame that it presents, so that ours and
 * caveexpress are timed alike, from outside, whatever each logs.
 *
 *   cc -O2 -shared -fPIC tools/present_clock.c -o present_clock.so -ldl
 *   PRESENT_CLOCK=presents.txt LD_PRELOAD=./present_clock.so PROGRAM ...
 *
 * One line a present, microseconds on the monotonic clock, written as it comes so that a program ended by a signal
 * loses none. A frame is counted once, whether the program presents through SDL's renderer or swaps its own OpenGL
 * window (the renderer's swap inside SDL is part of its present). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static int presenting;

static void note(void) {
    static int out = -2;
    if (out == -2) {
        const char* path = getenv("PRESENT_CLOCK");
        FILE* file = path ? fopen(path, "w") : NULL;
        out = file ? fileno(file) : -1;
    }
    if (out < 0)
        return;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[32];
    const int length = snprintf(line, sizeof line, "%lld\n", (long long)now.tv_sec * 1000000 + now.tv_nsec / 1000);
    if (write(out, line, (size_t)length) != length)
        out = -1;
}

void SDL_RenderPresent(void* renderer) {
    static void (*present)(void*);
    if (!present)
        present = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    presenting = 1;
    present(renderer);
    presenting = 0;
    note();
}

void SDL_GL_SwapWindow(void* window) {
    static void (*swap)(void*);
    if (!swap)
        swap = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    swap(window);
    if (!presenting)
        note();
}
