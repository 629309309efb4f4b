#pragma once
// A part of a texture shown by the UI: the texture (shared, never copied), the rectangle it takes from it in
// pixels, and the pivot as a fraction of that rectangle (0.5, 0.5 is its centre).
#include <memory>
#include <utility>

#include "engine/core/Result.h"
#include "engine/files/Texture2D.h"

namespace engine {

class Sprite {
public:
    struct Rect {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };
    struct Pivot {
        float x = 0.5f;
        float y = 0.5f;
    };

    // Refuses a missing texture and a rectangle that is empty or reaches outside the texture.
    static Result<Sprite> Create(std::shared_ptr<const Texture2D> texture, Rect rect, Pivot pivot);

    const std::shared_ptr<const Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const Pivot& pivot() const { return pivot_; }

private:
    Sprite(std::shared_ptr<const Texture2D> texture, Rect rect, Pivot pivot)
        : texture_(std::move(texture)), rect_(rect), pivot_(pivot) {}

    std::shared_ptr<const Texture2D> texture_;
    Rect rect_;
    Pivot pivot_;
};

}  // namespace engine
