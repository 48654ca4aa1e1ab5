// Ends the game at once on an interrupt or a termination until its first frame, and then leaves them to SDL.

#include "SignalsEndAtOnce.h"

#include <SDL.h>

#include <utility>

namespace desktop {
namespace {

/// As the signal ends a program that takes none: once this returns, the signal, raised again, is no longer taken.
void endAtOnce(int signal) {
    struct sigaction untaken {};
    untaken.sa_handler = SIG_DFL;
    sigemptyset(&untaken.sa_mask);
    sigaction(signal, &untaken, nullptr);
    raise(signal);
}

} // namespace

SignalsEndAtOnce::SignalsEndAtOnce() {
    struct sigaction before[2]{};
    for (int i = 0; i < 2; ++i)
        sigaction(taken_[i].signal, nullptr, &before[i]);
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    for (int i = 0; i < 2; ++i) {
        Taken& taken = taken_[i];
        sigaction(taken.signal, nullptr, &taken.sdls);
        if (taken.sdls.sa_handler == before[i].sa_handler)
            continue; // SDL left it: the player's, or the hint's
        taken.fromSdl = true;
        struct sigaction atOnce {};
        atOnce.sa_handler = endAtOnce;
        sigemptyset(&atOnce.sa_mask);
        sigaction(taken.signal, &atOnce, nullptr);
    }
}

SignalsEndAtOnce::~SignalsEndAtOnce() {
    // A start that failed before its first frame gives them back too, so that SDL's events end as they began.
    handBack();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SignalsEndAtOnce::handBack() {
    for (Taken& taken : taken_)
        if (std::exchange(taken.fromSdl, false))
            sigaction(taken.signal, &taken.sdls, nullptr);
}

} // namespace desktop
