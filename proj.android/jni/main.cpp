// The native methods of QuorvaneNative: the Java shell's way into the game.

#include "AppDelegate.h"
#include "JavaStrings.h"
#include "JniCallBridge.h"
#include "engine/Clock.h"
#include "engine/Engine.h"

#include <optional>

namespace {

// Keeps one game alive between the shell's start and stop, and passes each native call on to the
// engine or the app. Start fills `running`, which the other calls check before they act. Elapsed
// seconds go through the clock to become whole ticks, and touches are turned into scene points on
// their way to the input.
struct RunningGame {
    explicit RunningGame(engine::EngineDef def) : services(std::move(def)) {}

    // Declared first, so it is built before `app` and destroyed after it.
    engine::Engine services;
    engine::FrameClock clock;
    game::AppDelegate app;
};

// A shell may report a pause or a touch before the start or after the stop; those calls do nothing.
std::optional<RunningGame> running;

void touch(void (engine::Input::*phase)(engine::Vec2, int), jint finger, jfloat x, jfloat y) {
    if (running)
        (engine::input().*phase)(engine::view().toScene({x, y}), finger);
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_tarnvale_quorvane_QuorvaneNative_start(JNIEnv* env, jclass, jint width, jint height,
                                                                       jstring resources, jstring saveDirectory) {
    engine::EngineDef def{.frame = {static_cast<float>(width), static_cast<float>(height)},
                          .resources = host::fromJava(*env, resources),
                          .saveDirectory = host::fromJava(*env, saveDirectory)};
    // A failed conversion gives an empty string, as a null one does, so only the pending exception
    // tells them apart. Java throws it once this method returns, and a game already running stays
    // as it was.
    if (env->ExceptionCheck())
        return;
    def.bridge = std::make_unique<host::JniCallBridge>(*env);
    // A second start destroys the game before it, then builds the new one; `launch` runs once
    // `running` holds it.
    running.emplace(std::move(def)).app.launch();
}

JNIEXPORT void JNICALL Java_com_tarnvale_quorvane_QuorvaneNative_stop(JNIEnv*, jclass) {
    running.reset();
}

JNIEXPORT void JNICALL Java_com_tarnvale_quorvane_QuorvaneNative_advance(JNIEnv*, jclass, jdouble seconds) {
    // The clock is asked once per call: an answer of 3 runs three ticks, 0 none.
    for (int ticks = running ? running->clock.advance(seconds) : 0; ticks > 0; --ticks)
        engine::director().tick();
}

JNIEXPORT void JNICALL Java_com_tarnvale_quorvane_QuorvaneNative_enterBackground(JNIEnv*, jclass) {
    if (!running)
        return;
    // Touches are cancelled before the app hears of the pause.
    engine::input().cancelTouches();
    running->app.enterBackground();
}

JNIEXPORT void JNICALL Java_com_tarnvale_quorvane_QuorvaneNative_enterForeground(JNIEnv*, jclass) {
    if (running)
        running->app.enterForeground();
}

JNIEXPORT void JNICALL Java_com_tarnvale_quorvane_QuorvaneNative_press(JNIEnv*, jclass, jint finger, jfloat x,
                                                                       jfloat y) {
    touch(&engine::Input::press, finger, x, y);
}

JNIEXPORT void JNICALL Java_com_tarnvale_quorvane_QuorvaneNative_move(JNIEnv*, jclass, jint finger, jfloat x,
                                                                      jfloat y) {
    touch(&engine::Input::move, finger, x, y);
}

JNIEXPORT void JNICALL Java_com_tarnvale_quorvane_QuorvaneNative_release(JNIEnv*, jclass, jint finger, jfloat x,
                                                                         jfloat y) {
    touch(&engine::Input::release, finger, x, y);
}

JNIEXPORT void JNICALL Java_com_tarnvale_quorvane_QuorvaneNative_tilt(JNIEnv*, jclass, jfloat x) {
    if (running)
        engine::input().setTilt(x);
}

} // extern "C"
