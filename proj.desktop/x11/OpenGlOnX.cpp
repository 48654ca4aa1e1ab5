// Asks the display, before a window opens, whether OpenGL would draw there on a graphics chip, and why not.

#include "OpenGlOnX.h"

#include "XErrors.h"

#include "engine/Log.h"
#include "engine/MutedStderr.h"
#include "engine/render/window/SdlDevice.h"

#include <GL/glx.h>
#include <SDL.h>
#include <dlfcn.h>

#include <cstring>
#include <memory>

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

/// Asks a context of the display, and what its driver can do. The window and the context are made on `display`
/// alone, which goes after, with all that the driver made there.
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
    const ::Window root = RootWindow(&display, visual->screen);
    const Colormap colours = XCreateColormap(&display, root, visual->visual, AllocNone);
    XSetWindowAttributes attributes{};
    attributes.colormap = colours;
    const ::Window window = XCreateWindow(&display, root, 0, 0, 1, 1, 0, visual->depth, InputOutput, visual->visual,
                                          CWColormap, &attributes);
    std::optional<std::string> why;
    GLXContext context = glx.createContext(&display, visual.get(), nullptr, True);
    if (const std::optional<std::string> refusal = refused("an OpenGL context"))
        why = refusal;
    else if (!context)
        why = "no OpenGL context can be made for it";
    else if (!glx.makeCurrent(&display, window, context))
        why = refused("drawing through OpenGL").value_or("an OpenGL context cannot draw into its windows");
    else if (!glx.isDirect(&display, context))
        why = "OpenGL reaches the display only indirectly, over the X protocol";
    else if (const auto* name = reinterpret_cast<const char*>(glx.getString(GL_RENDERER));
             name && engine::SdlDevice::namesARasteriser(name))
        why = std::string("its OpenGL driver, ") + name + ", fills its pixels on the processor";
    else if (!lists(reinterpret_cast<const char*>(glx.getString(GL_EXTENSIONS)), "GL_EXT_framebuffer_object"))
        why = "OpenGL cannot draw into textures there";
    if (context) {
        glx.makeCurrent(&display, None, nullptr);
        glx.destroyContext(&display, context);
    }
    XDestroyWindow(&display, window);
    XFreeColormap(&display, colours);
    // What the server refused of the clearing up answers nothing.
    refusals.first(display);
    return why;
}

} // namespace

std::optional<std::string> whyOpenGlWouldNotDrawOnX() {
    const engine::MutedStderr muted; // libGL names the drivers that it failed to find, at length
    std::optional<std::string> why;
    // Opened before the library, so that the library's hold on the display is let go before it is.
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        return std::nullopt;
    int glxNumber = 0, events = 0, errors = 0;
    if (!XQueryExtension(display.get(), "GLX", &glxNumber, &events, &errors))
        return "the display has no GLX";
    knowExtension("GLX", glxNumber);
    void* library = dlopen(openGlLibrary(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return "there is no OpenGL library (" + engine::quotedName(openGlLibrary()) + ")";
    if (const Glx glx(library); !glx.whole())
        why = "the OpenGL library " + engine::quotedName(openGlLibrary()) + " lacks GLX";
    else
        why = askContext(*display, glx);
    // The display goes first: its driver keeps a hold on it until it is closed.
    display.reset();
    dlclose(library);
    return why;
}

} // namespace desktop
