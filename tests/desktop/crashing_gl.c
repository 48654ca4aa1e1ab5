// An OpenGL library that crashes as it loads, as a broken driver's may: what SDL_VIDEO_GL_DRIVER names for a test.

#include <signal.h>

__attribute__((constructor)) static void crash(void) {
    raise(SIGSEGV);
}
