// The computer's controls as a phone's: the mouse and fingers touch, the wheel scrolls, and keys or a motion sensor
// tilt the final fall.

#include "Controls.h"

#include "engine/Engine.h"

#include <algorithm>

namespace desktop {

using namespace engine;

namespace {

constexpr SDL_FingerID mouse = -1;
constexpr float pointsPerWheelStep = 90;
/// A held key leans as far as a hand comfortably would, and takes a few ticks to get there, so a short press nudges.
constexpr float fullKeyTilt = 0.6f;
constexpr float keyTiltPerTick = 0.075f;

SDL_Sensor* openAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0)
        for (int i = 0; i < SDL_NumSensors(); ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
                return SDL_SensorOpen(i);
    return nullptr;
}

Vec2 pointAt(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

float held(SDL_Scancode arrow, SDL_Scancode letter) {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    return keys[arrow] || keys[letter] ? 1 : 0;
}

} // namespace

Controls::Controls(const Window& window) : window_(window), accelerometer_(openAccelerometer(), SDL_SensorClose) {}

void Controls::handle(const SDL_Event& event) {
    const auto finger = [&](Phase phase) {
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
            return; // a touchpad, which moves the mouse
        const Size size = window_.size();
        touch(phase, event.tfinger.fingerId, {event.tfinger.x * size.width, event.tfinger.y * size.height});
    };
    const auto button = [&](Phase phase) {
        if (event.button.button == SDL_BUTTON_LEFT)
            touch(phase, mouse, pointAt(event.button.x, event.button.y));
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return button(Phase::Press);
    case SDL_MOUSEMOTION: return touch(Phase::Move, mouse, pointAt(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONUP: return button(Phase::Release);
    case SDL_FINGERDOWN: return finger(Phase::Press);
    case SDL_FINGERMOTION: return finger(Phase::Move);
    case SDL_FINGERUP: return finger(Phase::Release);
    case SDL_MOUSEWHEEL: return input().wheel(event.wheel.preciseY * pointsPerWheelStep);
    default: return;
    }
}

void Controls::touch(Phase phase, SDL_FingerID pointer, Vec2 windowPoint) {
    const Vec2 at = view().toScene(window_.toFrame(windowPoint));
    auto slot = std::ranges::find(fingers_, std::optional(pointer));
    if (slot == fingers_.end()) {
        // Only a press on the frame starts a touch; once started, it may stray onto the bars.
        if (phase != Phase::Press || !view().visibleArea().contains(at))
            return;
        slot = std::ranges::find(fingers_, std::optional<SDL_FingerID>());
        if (slot == fingers_.end())
            slot = fingers_.emplace(slot);
    }
    const auto finger = static_cast<int>(slot - fingers_.begin());
    switch (phase) {
    case Phase::Press: *slot = pointer; return input().press(at, finger);
    case Phase::Move: return input().move(at, finger);
    case Phase::Release: slot->reset(); return input().release(at, finger);
    }
}

void Controls::letGo() {
    fingers_.clear();
    input().cancelTouches();
}

void Controls::updateTilt() {
    const float wanted =
        (held(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) - held(SDL_SCANCODE_LEFT, SDL_SCANCODE_A)) * fullKeyTilt;
    keyTilt_ += std::clamp(wanted - keyTilt_, -keyTiltPerTick, keyTiltPerTick);
    input().setTilt(std::clamp(keyTilt_ + sensorTilt(), -1.0f, 1.0f));
}

float Controls::sensorTilt() const {
    float sideways = 0;
    if (accelerometer_)
        SDL_SensorGetData(accelerometer_.get(), &sideways, 1);
    // The sensor feels the support that holds it up, which points away from the lower side.
    return -sideways / SDL_STANDARD_GRAVITY;
}

} // namespace desktop
