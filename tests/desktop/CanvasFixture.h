// The desktop's canvas, typesetter and codec without the app: a test draws, and reads the pixels back.
#pragma once

#include <gtest/gtest.h>

#include "platform/desktop/Runtime.h"
#include "platform/engine/Director.h"
#include "tests/support/Printers.h"
#include "tools/driver/TemporaryFolder.h"

class CanvasFixture : public testing::Test {
 protected:
  static constexpr engine::Color kBlack{0, 0, 0};
  static constexpr engine::Color kRed{255, 0, 0};
  static constexpr engine::Color kBlue{0, 0, 255};
  static constexpr float kSide = 400;

  CanvasFixture() { clear(); }

  void clear() { canvas.beginFrame({kSide, kSide}); }

  // Scales a node's space and puts its origin at a pixel of the frame.
  static engine::Transform at(float x, float y, float scale = 1) { return {scale, 0, 0, -scale, x, y}; }

  // How many pixels have exactly this colour.
  int count(engine::Color color) {
    int found = 0;
    forEachPixel([&](engine::Vec2, engine::Color pixel) { found += pixel == color; });
    return found;
  }

  // The frame's rectangle around all that is not white.
  engine::Rect ink() {
    engine::Rect box;
    forEachPixel([&](engine::Vec2 point, engine::Color pixel) {
      if (pixel != engine::kWhite) box = box.united({point, {1, 1}});
    });
    return box;
  }

  driver::TemporaryFolder folder;
  desktop::Runtime runtime{{.dataDir = folder.path(), .size = {kSide, kSide}, .headless = true}};
  engine::Canvas& canvas = *engine::director().backend().canvas;
  engine::Typesetter& typesetter = *engine::director().backend().typesetter;
  engine::PictureCodec& codec = *engine::director().backend().pictures;

 private:
  void forEachPixel(const auto& visit) {
    const engine::PixelView screen = runtime.screen();
    for (int y = 0; y < screen.height; ++y) {
      for (int x = 0; x < screen.width; ++x) {
        const auto channel = [&](int shift) {
          return std::uint8_t(screen.pixels[y * screen.pixelsPerRow + x] >> shift);
        };
        visit({float(x), float(y)}, {channel(16), channel(8), channel(0)});
      }
    }
  }
};
