#pragma once

#include <string>

struct _XDisplay;

namespace desktop {

/// Takes the X server's refusals of requests in place of Xlib's handler, which writes its own lines and ends the
/// process, and of SDL's, which hands them on to Xlib's. Most refusals leave the game able to play on, and it does:
/// each kind of refusal becomes one line of the game's, once. SDL sets its handler as its video starts, so this is
/// called after that; it takes nothing from the display and does nothing where there is no X server.
void takeXErrors();

/// While one lives, the X server's refusals that reach this thread are kept for it, not written: they answer what the
/// display can do. So it is made before the requests that it asks about, on a connection that nothing else asks on.
class XErrorsCaught {
public:
    XErrorsCaught();
    ~XErrorsCaught();
    XErrorsCaught(const XErrorsCaught&) = delete;
    XErrorsCaught& operator=(const XErrorsCaught&) = delete;

    /// The first refusal since this began, in one line, once `display` has answered every request made of it so far
    /// ("BadValue (integer parameter out of range for operation) on X_GLXCreateContext"); empty where there was none.
    std::string first(_XDisplay& display);

private:
    std::string first_;
    std::string* outer_; ///< Where the refusals went before this began, if they were kept.
};

/// Names the requests of an extension, once the display has given its number (XQueryExtension), in the lines above.
void knowExtension(const char* name, int number);

} // namespace desktop
