// How each thing that the canvas keeps rasterised is painted. A figure refers to its arguments, and is
// opaque where they are: a colour's alpha is applied when it is drawn.
#pragma once

#include "platform/desktop/RasterCache.h"
#include "platform/engine/Graphics.h"

namespace desktop {

class QtTypesetter;

namespace figures {

Figure picture(const engine::Texture& texture, engine::Color tint);
Figure text(QtTypesetter& typesetter, const std::string& text, const engine::TextStyle& style,
            engine::Size size, engine::Color color);
// A shape's triangles, and those of its lines that do not run along the pixel grid.
Figure shape(const engine::Shape& shape);
Figure stencil(const engine::Shape& shape);
Figure box(const engine::Rect& rect, float cornerRadius, engine::Color color);

bool runsAlongGrid(const engine::Shape::Line& line, const QTransform& toPixels);

}  // namespace figures
}  // namespace desktop
