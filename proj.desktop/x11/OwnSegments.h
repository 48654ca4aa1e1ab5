// The segments of shared memory that the game made, let go of where it ends with no time to let go of them one by one.

#pragma once

namespace desktop {

/// Marks for removal every segment of shared memory that this process made and still holds, so that each goes once the
/// process and the display's server have let go of it, however the process then ends. It reads a file and allocates, so
/// it is called where the process ends outside a signal handler, as in Xlib's handler of a broken connection. SDL
/// shares a window's surface with the server through a segment that it marks only after the round trip that shares it,
/// and a display lost in that round trip ends the game there. The game's own memory of its 10-bit pixels is a memory
/// file, which nothing outlives, or, where the server takes none, a segment that the game marks before. A
/// kill of the game within SDL's round trip still leaves SDL's segment, which only SDL could mark sooner.
void markOwnSegmentsForRemoval();

} // namespace desktop
