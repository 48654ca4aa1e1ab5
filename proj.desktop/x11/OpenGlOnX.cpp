// The question of OpenGL asked of an X display: GLX, a context, whether it reaches the display directly, its driver.

#include "OpenGlOnX.h"

#include "XErrors.h"

#include "engine/Log.h"
#include "engine/render/window/SdlDevice.h"

#include <GL/glx.h>
#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <strings.h>

namespace desktop {
namespace {

/// The library that SDL would load for OpenGL, where it has not been told another.
const char* openGlLibrary() {
    const char* asked = SDL_getenv("SDL_VIDEO_GL_DRIVER");
    return asked && *asked ? asked : "libGL.so.1";
}

/// GLX's and OpenGL's functions, from the library that SDL would load.
struct Glx {
    explicit Glx(void* library) : library(library) {}

    template <typename Function>
    Function get(const char* name) const {
        return reinterpret_cast<Function>(dlsym(library, name));
    }

    void* library;
    decltype(&glXChooseVisual) chooseVisual = get<decltype(&glXChooseVisual)>("glXChooseVisual");
    decltype(&glXCreateContext) createContext = get<decltype(&glXCreateContext)>("glXCreateContext");
    decltype(&glXDestroyContext) destroyContext = get<decltype(&glXDestroyContext)>("glXDestroyContext");
    decltype(&glXMakeCurrent) makeCurrent = get<decltype(&glXMakeCurrent)>("glXMakeCurrent");
    decltype(&glXIsDirect) isDirect = get<decltype(&glXIsDirect)>("glXIsDirect");
    decltype(&glGetString) getString = get<decltype(&glGetString)>("glGetString");

    bool whole() const {
        return chooseVisual && createContext && destroyContext && makeCurrent && isDirect && getString;
    }
};

/// Whether the player told the OpenGL library to make contexts over the X protocol alone, as some remote sessions do,
/// with the words that the library takes for yes.
bool indirectAsked() {
    const char* asked = std::getenv("LIBGL_ALWAYS_INDIRECT");
    if (!asked)
        return false;
    constexpr std::array yes{"1", "true", "y", "yes"};
    return std::any_of(yes.begin(), yes.end(), [&](const char* word) { return strcasecmp(asked, word) == 0; });
}

/// Whether the space-separated list names the extension.
bool lists(const char* extensions, std::string_view extension) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == extension)
            return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

/// Asks a context of the display, and what its driver can do.
std::optional<std::string> askContext(Display& display, const Glx& glx) {
    XErrorsCaught refusals;
    const auto refused = [&](const std::string& what) -> std::optional<std::string> {
        if (std::string refusal = refusals.first(display); !refusal.empty())
            return "the display refused " + what + ": " + refusal;
        return std::nullopt;
    };
    int wanted[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 1, GLX_GREEN_SIZE, 1, GLX_BLUE_SIZE, 1, None};
    const std::unique_ptr<XVisualInfo, int (*)(void*)> visual(
        glx.chooseVisual(&display, DefaultScreen(&display), wanted), XFree);
    if (!visual)
        return refused("OpenGL's visuals").value_or("the display offers no visual for OpenGL");
    // A window is asked for as a window of the game is made: the visual that GLX chose may be of another depth than
    // the root window's (32 bits on a display of 15), and a window of its own depth needs a border pixel and a colormap
    // of its visual, or the server refuses it with BadMatch, though OpenGL would draw there.
    const ::Window root = RootWindow(&display, visual->screen);
    XSetWindowAttributes attributes{};
    attributes.border_pixel = 0;
    attributes.colormap = XCreateColormap(&display, root, visual->visual, AllocNone);
    const ::Window window = XCreateWindow(&display, root, 0, 0, 1, 1, 0, visual->depth, InputOutput, visual->visual,
                                          CWBorderPixel | CWColormap, &attributes);
    if (const std::optional<std::string> refusal = refused("a window of OpenGL's visual"))
        return refusal;
    GLXContext context = glx.createContext(&display, visual.get(), nullptr, True);
    const std::optional<std::string> refusal = refused("an OpenGL context");
    // The library makes its context over the X protocol, which the server may refuse, only where none of its drivers
    // draws on the display itself, unless it was told to: then the driver is what is missing, not the context.
    if (!indirectAsked() && (refusal || (context && !glx.isDirect(&display, context))))
        return "OpenGL finds no driver for the display";
    if (refusal)
        return refusal;
    if (!context)
        return "no OpenGL context can be made for it";
    if (!glx.makeCurrent(&display, window, context))
        return refused("drawing through OpenGL").value_or("an OpenGL context cannot draw into its windows");
    if (!glx.isDirect(&display, context))
        return "OpenGL reaches the display only indirectly, over the X protocol";
    if (const auto* name = reinterpret_cast<const char*>(glx.getString(GL_RENDERER));
        name && engine::SdlDevice::namesARasteriser(name))
        return std::string("its OpenGL driver, ") + name + ", fills its pixels on the processor";
    if (!lists(reinterpret_cast<const char*>(glx.getString(GL_EXTENSIONS)), "GL_EXT_framebuffer_object"))
        return "OpenGL cannot draw into textures there";
    return std::nullopt;
}

} // namespace

std::optional<std::string> whyOpenGlWouldNotDrawOn(Display& display) {
    int glxNumber = 0, events = 0, errors = 0;
    if (!XQueryExtension(&display, "GLX", &glxNumber, &events, &errors))
        return "the display has no GLX";
    knowExtension("GLX", glxNumber);
    void* library = dlopen(openGlLibrary(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return "there is no OpenGL library (" + engine::quotedName(openGlLibrary()) + ")";
    const Glx glx(library);
    if (!glx.whole())
        return "the OpenGL library " + engine::quotedName(openGlLibrary()) + " lacks GLX";
    return askContext(display, glx);
}

} // namespace desktop
