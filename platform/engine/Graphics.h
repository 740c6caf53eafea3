// What a back end provides so that the scene can be seen: drawing, text and picture formats.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Geometry.h"

namespace engine {

// A picture as it was read. It stays encoded; the canvas decodes it at the size that it is shown in.
// Its bytes may be let go while it is not drawn, and read again when they are next needed.
class Texture {
 public:
  Texture(std::size_t id, Size size) : id(id), size(size) {}
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // The encoded picture, for the caller to hold while it decodes; null when it can no longer be had, and
  // the picture then shows as a missing one does.
  virtual std::shared_ptr<const std::string> bytes() const = 0;

  const std::size_t id;  // Equal for equal bytes.
  const Size size;
};

// A picture in memory: red, green, blue and straight alpha, a byte each.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Somebody else's opaque pixels, 0xffRRGGBB each, top row first.
struct PixelView {
  const std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pixelsPerRow = 0;
};

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
  float size = 0;
  float wrapWidth = 0;  // 0: lines end only at line breaks.
  TextAlign align = TextAlign::Left;
  std::string font = "Arial";

  bool operator==(const TextStyle&) const = default;
};

// A line of text is this many times as high as its font size.
inline constexpr float kLineHeight = 1.2f;

// Filled triangles and, over them, lines one unit wide.
struct Shape {
  struct Triangle {
    std::array<Vec2, 3> corners;
    Color color;
  };
  struct Line {
    Vec2 from;
    Vec2 to;
    Color color;
  };

  std::size_t id = 0;  // New after every change, so that a rasterised copy can be kept under it.
  Rect bounds;
  std::vector<Triangle> triangles;
  std::vector<Line> lines;
};

// The frame buffer. Each `toFrame` maps a node's own space (y upwards, content from the origin) to
// frame pixels (y downwards from the top-left corner).
class Canvas {
 public:
  virtual ~Canvas() = default;

  // Starts a white frame of that many pixels.
  virtual void beginFrame(Size pixels) = 0;
  virtual void endFrame() = 0;

  virtual void fill(const Rect& rect, Color color, const Transform& toFrame) = 0;
  // Every pixel is multiplied by the tint.
  virtual void drawTexture(const Texture& texture, Color tint, const Transform& toFrame) = 0;
  // `size` is what the typesetter measured for this text and style.
  virtual void drawText(const std::string& text, const TextStyle& style, Size size, Color color,
                        const Transform& toFrame) = 0;
  virtual void drawShape(const Shape& shape, const Transform& toFrame) = 0;
  virtual void drawPixels(const PixelView& view, const Rect& rect, const Transform& toFrame) = 0;

  // Until the matching popClip, drawing shows only inside the rectangle or the shape's triangles.
  virtual void pushClip(const Rect& rect, const Transform& toFrame) = 0;
  virtual void pushClip(const Shape& stencil, const Transform& toFrame) = 0;
  virtual void popClip() = 0;

  // What has been drawn so far, bottom row first.
  virtual Image readPixels() = 0;
};

class Typesetter {
 public:
  virtual ~Typesetter() = default;

  // An empty text measures 0 × 0. Any other is as wide as `wrapWidth`, or without one as its longest line.
  virtual Size measure(const std::string& text, const TextStyle& style) = 0;
};

class PictureCodec {
 public:
  virtual ~PictureCodec() = default;

  // The picture's size; nothing for bytes that are no picture, or one too large to show.
  virtual std::optional<Size> measure(std::string_view bytes) = 0;
  // Writes an image, top row first, in the format that the path's extension names.
  virtual bool save(const Image& image, const std::string& path) = 0;
  // The picture encoded anew, its longer side shrunk to at most `longestSide`; nothing for bytes that
  // cannot be decoded.
  virtual std::optional<std::string> reencode(std::string_view bytes, int longestSide) = 0;
};

}  // namespace engine
