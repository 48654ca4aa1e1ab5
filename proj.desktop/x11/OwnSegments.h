// The segments of shared memory that the game made, let go of where it ends with no time to let go of them one by one.

#pragma once

namespace desktop {

/// Marks for removal every segment of shared memory that this process made and that is still attached, so that each
/// goes once the process and the display's server have let go of it, however the process then ends. A segment is made
/// and shared with the server before it is marked, in a round trip to the display, the game's own for its 10-bit
/// pixels as SDL's for a window's surface; a display lost in that round trip ends the game there. The game marks its
/// own before that round trip; SDL marks its own after it, so a kill of the game within it leaves SDL's behind.
void markOwnSegmentsForRemoval();

} // namespace desktop
