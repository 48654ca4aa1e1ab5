#pragma once

#include "engine/render/Foresight.h"

namespace engine {

class Canvas;
class View;

/// What a renderer shows each frame: a scene, drawn onto a canvas, through a view. It says beforehand what it will
/// show, so that the renderer can load that in the frames before.
class FrameSource {
public:
    /// Where the scene lies on the device's frame.
    virtual const View& view() const = 0;
    virtual void draw(Canvas& canvas) const = 0;
    virtual const Foresight& foreseen() const = 0;
    /// Changes whenever `foreseen` does.
    virtual int foresights() const = 0;

protected:
    ~FrameSource() = default;
};

} // namespace engine
