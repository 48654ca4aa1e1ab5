/* present_clock: preloaded into an SDL2 program, notes the moment of each frame that it presents, so that ours and
 * caveexpress are timed alike, from outside, whatever each logs.
 *
 *   cc -O2 -shared -fPIC tools/present_clock.c -o present_clock.so -ldl
 *   PRESENT_CLOCK=presents.txt LD_PRELOAD=./present_clock.so PROGRAM ...
 *
 * One line a present, microseconds on the monotonic clock, written as it comes so that a program ended by a signal
 * loses none. A frame is counted once however the program shows it: through SDL's renderer, an OpenGL swap, its
 * window's surface (SDL_UpdateWindowSurface and its Rects), or an X image that it puts over the whole of its window
 * itself, as the game does on a display of 10 bits a channel; such a put is noted once the program syncs with the X
 * server, as SDL's present of a window's surface is, so that both ways are timed alike. What is done within one of
 * SDL's presents, the renderer's swap or the X puts of a window's surface or of a software OpenGL driver, is part of
 * that present. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

/* How deep the calling thread is in SDL's presents; another thread's put is a frame of its own. */
static _Thread_local int presenting;
/* The display of a frame that the calling thread put over a whole window, until the program syncs with it. */
static _Thread_local Display* unsynced;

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

/* The function that the program would have called, from `library` where that was loaded apart from the program's
 * own, as a driver that the program opened loads what it needs. */
static void* real(const char* name, const char* library) {
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) {
        void* loaded = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
        found = loaded ? dlsym(loaded, name) : NULL;
    }
    if (!found) {
        fprintf(stderr, "present_clock: no %s to call\n", name);
        abort();
    }
    return found;
}

static void begin(void) {
    ++presenting;
}

/* The end of one of SDL's presents, which is a frame where it showed one and was not within another. */
static void end(int shown) {
    if (--presenting == 0 && shown)
        note();
}

void SDL_RenderPresent(void* renderer) {
    static void (*present)(void*);
    if (!present)
        present = (void (*)(void*))real("SDL_RenderPresent", "libSDL2-2.0.so.0");
    begin();
    present(renderer);
    end(1);
}

void SDL_GL_SwapWindow(void* window) {
    static void (*swap)(void*);
    if (!swap)
        swap = (void (*)(void*))real("SDL_GL_SwapWindow", "libSDL2-2.0.so.0");
    begin();
    swap(window);
    end(1);
}

int SDL_UpdateWindowSurface(void* window) {
    static int (*update)(void*);
    if (!update)
        update = (int (*)(void*))real("SDL_UpdateWindowSurface", "libSDL2-2.0.so.0");
    begin();
    const int said = update(window);
    end(said == 0);
    return said;
}

int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
    static int (*update)(void*, const void*, int);
    if (!update)
        update = (int (*)(void*, const void*, int))real("SDL_UpdateWindowSurfaceRects", "libSDL2-2.0.so.0");
    begin();
    const int said = update(window, rects, count);
    end(said == 0);
    return said;
}

/* Whether a put at (x, y) of width by height, outside SDL's presents, covers the whole of `drawable`: a frame that the
 * program shows itself, rather than a piece of one. */
static int wholeFrame(Display* display, Drawable drawable, int x, int y, unsigned width, unsigned height) {
    if (presenting || x > 0 || y > 0)
        return 0;
    static Status (*geometry)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
    if (!geometry)
        geometry = (Status(*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*))real(
            "XGetGeometry", "libX11.so.6");
    Window root;
    int left, top;
    unsigned sideways, downwards, border, depth;
    if (!geometry(display, drawable, &root, &left, &top, &sideways, &downwards, &border, &depth))
        return 0;
    return (long)x + width >= sideways && (long)y + height >= downwards;
}

/* A frame put over a whole window, noted at the program's next sync; one that never syncs has each frame noted as
 * it puts the next. */
static void putWhole(Display* display) {
    if (unsynced)
        note();
    unsynced = display;
}

Bool XShmPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int fromX, int fromY, int x, int y,
                  unsigned width, unsigned height, Bool sendEvent) {
    static Bool (*put)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned, Bool);
    if (!put)
        put = (Bool(*)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned, Bool))real(
            "XShmPutImage", "libXext.so.6");
    const int frame = wholeFrame(display, drawable, x, y, width, height);
    const Bool said = put(display, drawable, gc, image, fromX, fromY, x, y, width, height, sendEvent);
    if (frame && said)
        putWhole(display);
    return said;
}

int XPutImage(Display* display, Drawable drawable, GC gc, XImage* image, int fromX, int fromY, int x, int y,
              unsigned width, unsigned height) {
    static int (*put)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned);
    if (!put)
        put = (int (*)(Display*, Drawable, GC, XImage*, int, int, int, int, unsigned, unsigned))real("XPutImage",
                                                                                                     "libX11.so.6");
    const int frame = wholeFrame(display, drawable, x, y, width, height);
    const int said = put(display, drawable, gc, image, fromX, fromY, x, y, width, height);
    if (frame)
        putWhole(display);
    return said;
}

int XSync(Display* display, Bool discard) {
    static int (*sync)(Display*, Bool);
    if (!sync)
        sync = (int (*)(Display*, Bool))real("XSync", "libX11.so.6");
    const int said = sync(display, discard);
    if (unsynced == display) {
        unsynced = NULL;
        note();
    }
    return said;
}
