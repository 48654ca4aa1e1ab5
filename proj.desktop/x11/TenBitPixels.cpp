// Shows a window's frames in the display's own pixels of 10 bits a channel, and words the display's refusal.

#include "TenBitPixels.h"

#include "XErrors.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <unistd.h>
#include <xcb/shm.h>

namespace desktop {
namespace {

/// Where `window` is on X: its display and its X window; a null display where it is not.
std::pair<Display*, ::Window> xWindowOf(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11)
        return {nullptr, 0};
    return {info.info.x11.display, info.info.x11.window};
}

/// Whether the server runs on this machine, as a display named ":0" or "unix:0" does: only it can share memory with
/// the game. A server elsewhere might find a segment of the same number there, another program's, and no connection
/// but a local one carries a file's descriptor.
bool sharesMemory(Display& display) {
    const std::string_view name = DisplayString(&display);
    if (!name.starts_with(':') && !name.starts_with("unix:"))
        return false;
    // A refusal of its requests is then said by their names.
    int number = 0, firstEvent = 0, firstError = 0;
    if (!XQueryExtension(&display, "MIT-SHM", &number, &firstEvent, &firstError))
        return false;
    knowExtension("MIT-SHM", number);
    return XShmQueryExtension(&display);
}

/// Whether the server's MIT-SHM takes a memory file's descriptor in place of a System V segment's number, as it does
/// from version 1.2 on.
bool takesFiles(Display& display) {
    xcb_connection_t* connection = XGetXCBConnection(&display);
    xcb_shm_query_version_reply_t* version =
        xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr);
    const bool takes =
        version && (version->major_version > 1 || (version->major_version == 1 && version->minor_version >= 2));
    std::free(version);
    return takes;
}

/// Whether `visual`'s pixels are their own red, green and blue of 10 bits each, red the highest, as the frame is
/// widened into them (SDL's ARGB2101010 without its alpha).
bool tenBitsRedHighest(const Visual& visual) {
    const bool ownColours = visual.c_class == TrueColor || visual.c_class == DirectColor;
    return ownColours && visual.red_mask == 0x3ff00000 && visual.green_mask == 0xffc00 && visual.blue_mask == 0x3ff;
}

} // namespace

/// The X image that frames are laid into, the surface over its pixels, the memory that holds them where the server
/// shares it, and the window and display that the image is put into.
struct TenBitPixels::WindowImage {
    SDL_Window* putIn;
    Display* display;
    ::Window window;
    Visual* visual;
    int depth;
    GC gc;
    bool shared;
    bool passesFiles; ///< Whether the server takes a memory file; else the memory shared is a System V segment.
    /// The shared memory as the server knows it: a memory file's mapping (`shmid` -1), or a System V segment's.
    XShmSegmentInfo segment{};
    std::size_t bytes = 0; ///< Of the image's pixels, and so of a memory file's mapping.
    XImage* image = nullptr;
    SDL_Surface* surface = nullptr;

    ~WindowImage() {
        drop();
        XFreeGC(display, gc);
    }

    void drop() {
        SDL_FreeSurface(std::exchange(surface, nullptr));
        if (!image)
            return;
        if (shared) {
            XShmDetach(display, &segment);
            // The server lets go of the memory before the game does.
            XSync(display, False);
            unmap();
            image->data = nullptr;
        }
        // Xlib's macro names its image twice. The pixels go with it, where they are the game's alone.
        XImage* const gone = std::exchange(image, nullptr);
        XDestroyImage(gone);
    }

    /// An image in memory that the server shares; null where it refuses it, and the game then puts each frame over
    /// the connection.
    XImage* sharedImage(int width, int height) {
        XImage* made = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, &segment,
                                       static_cast<unsigned>(width), static_cast<unsigned>(height));
        if (!made)
            return nullptr;
        bytes = static_cast<std::size_t>(made->bytes_per_line) * height;
        segment.readOnly = False;
        // A memory file, where the server takes one and the system gives it; where the server refuses it, the frames go
        // over the connection, as where it refuses a segment.
        const int file = passesFiles ? mappedFile() : -1;
        const bool attached = file >= 0 ? attachFile(file) : mappedSegment() && attachSegment();
        if (!attached) {
            XDestroyImage(made);
            return nullptr;
        }
        made->data = segment.shmaddr;
        return made;
    }

    /// A memory file of `bytes`, mapped as the shared memory; -1 where the system gives none. Only the game and the
    /// server, once handed it, hold it, and it goes as the last of them lets go, however each ends: a System V segment
    /// outlives both unless marked for removal, and a kill of the game between its making and the mark leaves it for
    /// good. Named so that its mappings are known as the window's.
    int mappedFile() {
        const int file = memfd_create("quorvane-window", MFD_CLOEXEC);
        void* mapped = MAP_FAILED;
        if (file >= 0 && ftruncate(file, static_cast<off_t>(bytes)) == 0)
            mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        if (mapped == MAP_FAILED) {
            if (file >= 0)
                close(file);
            return -1;
        }
        segment.shmid = -1;
        segment.shmaddr = static_cast<char*>(mapped);
        return file;
    }

    /// Hands the mapped memory file to the server, over Xlib's own connection, and waits for its answer: whether it
    /// maps it. The descriptor goes with the request, which closes it, sent or not: the mapping keeps the file.
    bool attachFile(int file) {
        xcb_connection_t* connection = XGetXCBConnection(display);
        segment.shmseg = xcb_generate_id(connection);
        xcb_generic_error_t* refused = xcb_request_check(
            connection, xcb_shm_attach_fd_checked(connection, segment.shmseg, file, segment.readOnly));
        // A connection broken meanwhile answers nothing; Xlib's next request finds it so and says the display is lost.
        const bool attached = !refused && !xcb_connection_has_error(connection);
        std::free(refused);
        if (!attached)
            unmap();
        return attached;
    }

    /// A System V segment of `bytes` that only the game's user may read or write, attached as the shared memory;
    /// false where the system gives none.
    bool mappedSegment() {
        segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        segment.shmaddr =
            segment.shmid < 0 ? reinterpret_cast<char*>(-1) : static_cast<char*>(shmat(segment.shmid, nullptr, 0));
        // Gone once the server and the game have both let go of it, however the game ends: marked as soon as the game
        // holds it, before the round trip of its attaching, in which a lost display, a termination or a kill can end
        // the game. The server still attaches a segment so marked, as Linux lets it.
        if (segment.shmid >= 0)
            shmctl(segment.shmid, IPC_RMID, nullptr);
        return segment.shmaddr != reinterpret_cast<char*>(-1);
    }

    /// Has the server attach the segment, and waits for its answer.
    bool attachSegment() {
        XErrorsCaught caught;
        const bool attached = XShmAttach(display, &segment) && caught.first(*display).empty();
        if (!attached)
            unmap();
        return attached;
    }

    /// Lets go of the shared memory's mapping, which the server no longer holds.
    void unmap() {
        if (segment.shmid < 0)
            munmap(segment.shmaddr, bytes);
        else
            shmdt(segment.shmaddr);
    }

    /// The pixels at `width` by `height`; null where none can be had.
    SDL_Surface* make(int width, int height) {
        drop();
        if (shared && !(image = sharedImage(width, height)))
            shared = false; // memory that the server refused, or the system would not give, is not asked for again
        if (!image) {
            image = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, nullptr,
                                 static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
            if (image)
                image->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) * height));
            if (image && !image->data) {
                XDestroyImage(image);
                image = nullptr;
            }
        }
        if (!image) {
            SDL_SetError("no image of the window's size (%d x %d) for its pixels", width, height);
            return nullptr;
        }
        surface = SDL_CreateRGBSurfaceWithFormatFrom(image->data, width, height, 32, image->bytes_per_line,
                                                     SDL_PIXELFORMAT_ARGB2101010);
        return surface;
    }
};

std::unique_ptr<TenBitPixels> TenBitPixels::of(SDL_Window& window) {
    const auto [display, xWindow] = xWindowOf(window);
    if (!display)
        return nullptr;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, xWindow, &attributes))
        return nullptr;
    const Visual* visual = attributes.visual;
    // The server's words in this machine's order, as the frame is widened into them.
    constexpr int ownOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    int formats = 0;
    XPixmapFormatValues* listed = XListPixmapFormats(display, &formats);
    const bool wordsOf32 = listed && std::any_of(listed, listed + formats, [&](const XPixmapFormatValues& format) {
                               return format.depth == attributes.depth && format.bits_per_pixel == 32;
                           });
    if (listed)
        XFree(listed);
    // SDL takes the display's DirectColor visual where it has one, and gives the window a colour map that leaves each
    // channel's values as they are, as TrueColor's do.
    if (!tenBitsRedHighest(*visual) || !wordsOf32 || ImageByteOrder(display) != ownOrder)
        return nullptr;
    XGCValues values{};
    values.graphics_exposures = False;
    const bool shared = sharesMemory(*display);
    // Made in place: a copy's end would free the GC.
    std::unique_ptr<WindowImage> image(new WindowImage{.putIn = &window,
                                                       .display = display,
                                                       .window = xWindow,
                                                       .visual = attributes.visual,
                                                       .depth = attributes.depth,
                                                       .gc = XCreateGC(display, xWindow, GCGraphicsExposures, &values),
                                                       .shared = shared,
                                                       .passesFiles = shared && takesFiles(*display)});
    return std::unique_ptr<TenBitPixels>(new TenBitPixels(std::move(image)));
}

TenBitPixels::TenBitPixels(std::unique_ptr<WindowImage> image) : image_(std::move(image)) {}

TenBitPixels::~TenBitPixels() = default;

SDL_Surface* TenBitPixels::surface() {
    WindowImage& own = *image_;
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(own.putIn, &width, &height);
    if (own.surface && own.surface->w == width && own.surface->h == height)
        return own.surface;
    return own.make(width, height);
}

bool TenBitPixels::show() {
    const WindowImage& own = *image_;
    if (!own.image)
        return false;
    const unsigned width = static_cast<unsigned>(own.image->width), height = static_cast<unsigned>(own.image->height);
    if (own.shared)
        XShmPutImage(own.display, own.window, own.gc, own.image, 0, 0, 0, 0, width, height, False);
    else
        XPutImage(own.display, own.window, own.gc, own.image, 0, 0, 0, 0, width, height);
    // Before the next frame is laid into the same pixels; a refusal goes to the game's handler of the display's.
    XSync(own.display, False);
    return true;
}

std::string whyNoWindowShowsTheGame(SDL_Window& window, const std::string& sdlSaid) {
    if (Display* display = xWindowOf(window).first) {
        const Visual* own = DefaultVisual(display, DefaultScreen(display));
        const int kind = own->c_class;
        const bool ownColours = kind == TrueColor || kind == DirectColor;
        const std::array masks{own->red_mask, own->green_mask, own->blue_mask};
        // Of a channel's mask, its bits: SDL makes surfaces of 5 to 8, and the game widens its own into 10.
        const auto bitsOf = [](unsigned long mask) { return std::popcount(mask); };
        const bool channelsFit =
            (ownColours &&
             std::ranges::all_of(masks, [&](unsigned long mask) { return bitsOf(mask) >= 5 && bitsOf(mask) <= 8; })) ||
            tenBitsRedHighest(*own);
        if (!channelsFit) {
            // Where a pixel is not its own red, green and blue.
            const char* colours = kind == PseudoColor || kind == StaticColor ? ", from a palette"
                                  : kind == GrayScale || kind == StaticGray  ? ", in greys"
                                                                             : "";
            return "this display cannot show the game: its windows have " +
                   std::to_string(DefaultDepth(display, DefaultScreen(display))) + " bits a pixel" + colours +
                   ", and the game's pictures need windows of 5 to 8 bits of each of red, green and blue, or of 10 "
                   "with red the highest";
        }
    }
    return "cannot show the game in a window here: " + sdlSaid;
}

} // namespace desktop
