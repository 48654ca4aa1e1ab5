// The question of OpenGL on the X display, asked in a process of its own, so that its driver never loads in the game's.

#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace desktop {

/// Asks the X display that DISPLAY names what OpenGL would do there (`whyOpenGlWouldNotDrawOn`), in a process of its
/// own: a copy of the game's where it has no other thread yet, and otherwise the game's binary started again for it.
/// The OpenGL library and its driver load only there: where they crash, as a driver may when the display goes away
/// under it, or hang, that process ends and the game goes on; what they start for the display, threads and stores, goes
/// with it; and the game waits for it a bounded time. It says first whether the display took its connection, which a
/// display that accepts a connection and never answers, as a dead ssh tunnel, never does, so that the game can wait a
/// bounded time for that too before it opens a connection of its own.
class OpenGlQuestion {
public:
    /// The argument that makes the game's binary the process that answers.
    static constexpr std::string_view answering = "--answer-what-opengl-does-on-the-x-display";
    /// The waits for the display to take the connection, from the question's start, and for the answer after it.
    static constexpr std::chrono::seconds connectionWait{5}, answerWait{10};

    /// What the process that answers does in place of the game, for the game of process `asker`; it ends there.
    [[noreturn]] static void answer(const char* asker);

    /// The question started, where SDL's video would start on X: where an X display is named and SDL was told no other
    /// driver. It starts a process, so it is started before the rest of the game's start, which goes on meanwhile.
    static std::unique_ptr<OpenGlQuestion> whereSdlWouldBeOnX();

    /// Starts the question.
    OpenGlQuestion();
    /// Ends the process that answers, where it has not ended yet.
    ~OpenGlQuestion();
    OpenGlQuestion(const OpenGlQuestion&) = delete;
    OpenGlQuestion& operator=(const OpenGlQuestion&) = delete;

    /// Waits until the display took the question's connection, and returns true; false where the display cannot be
    /// reached. Throws `std::runtime_error` where it took the connection and said nothing within `connectionWait`.
    bool awaitConnection();
    /// Why OpenGL would not draw the game's frames on the display, once the display is connected; nothing where it
    /// would. Where the question ended without an answer, or gave none within `answerWait`, the driver failed: that
    /// is the answer. Asked once.
    std::optional<std::string> whyOpenGlWouldNotDraw();

private:
    /// The next line that the process says, without its end; nothing where it ended, or said none by `deadline`.
    std::optional<std::string> nextLine(std::chrono::steady_clock::time_point deadline);
    /// Ends the process, where it has not ended, and says how it ended where it did so without an answer.
    std::string end();

    std::chrono::steady_clock::time_point asked_ = std::chrono::steady_clock::now();
    pid_t process_ = -1;
    int saying_ = -1; ///< What the process says, a line at a time.
    std::string heard_;
    bool timedOut_ = false;
};

} // namespace desktop
