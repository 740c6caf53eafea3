/*
 * Draws on a headless canvas and checks single pixels, or counts of an exact colour, in the frame
 * read back. Node space has y pointing up while the frame counts its rows from the top, so at()
 * takes the pixel where a drawing's origin lands, for a rectangle its bottom left corner. Scales
 * that put edges between pixels bring out seams, blurred lines and lines painted over by a
 * neighbour. The pictures are encoded by the codec itself, then drawn as textures or damaged on
 * purpose.
 */
#include <cmath>
#include <numbers>

#include "platform/engine/ShapeNode.h"
#include "tests/desktop/CanvasFixture.h"
#include "tests/support/Disk.h"

namespace {

using namespace engine;

constexpr float kScales[] = {0.75f, 0.796f, 1, 1.5f};

class Drawing : public CanvasFixture {
 protected:
  // A picture whose upper half is red and whose lower half is blue.
  std::string encoded(const std::string& extension, int side = 40) {
    Image image{side, side, {}};
    for (int i = 0; i < side * side; ++i) {
      const Color color = i < side * side / 2 ? kRed : kBlue;
      image.rgba.insert(image.rgba.end(), {color.r, color.g, color.b, color.a});
    }
    const std::string path = folder.path() + "/picture." + extension;
    EXPECT_TRUE(codec.save(image, path));
    return loadFile(path);
  }

  static const Shape& disc(float radius) {
    constexpr int kSlices = 1800;
    const auto rim = [radius](int slice) {
      // The modulo makes the last rim point the very same as the first, where the cosine and sine
      // of a full turn could round differently and leave a gap.
      const float angle = 2 * std::numbers::pi_v<float> * float(slice % kSlices) / kSlices;
      return Vec2{std::cos(angle), std::sin(angle)} * radius;
    };
    ShapeNode* node = ShapeNode::create();
    for (int i = 0; i < kSlices; ++i) node->drawTriangle({}, rim(i), rim(i + 1), kBlack);
    return node->shape();
  }
};

TEST_F(Drawing, NeighbouringFillsAndPicturesLeaveNoSeamAtAnyScale) {
  const auto texture = makeTexture(encoded("png", 14));
  for (const float scale : kScales) {
    // Black goes under everything, so a pixel that neither neighbour covers shows up as black.
    // Even at the smallest scale 40 rows of 14 units are 420 pixels high, enough for the whole
    // frame.
    canvas.fill({{}, {kSide, kSide}}, kBlack, at(0, kSide));
    for (float row = 0; row < 40; ++row) {
      const Transform toFrame = at(0, (row + 1) * 14 * scale, scale);
      canvas.fill({{}, {14, 14}}, kRed, toFrame);
      canvas.drawTexture(*texture, kWhite, Transform{.tx = 14}.then(toFrame));
    }
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < int(28 * scale); ++x)
        ASSERT_NE(runtime.pixel(x, y), kBlack) << scale << ' ' << x << ' ' << y;
    }
  }
}

TEST_F(Drawing, HairlinesOnTheEdgesOfRowsStayCrispAndAreNotPaintedOver) {
  ShapeNode* lines = ShapeNode::create();
  lines->drawLine({0, 0}, {10, 0}, kRed);
  lines->drawLine({10, 21}, {20, 21}, kRed);
  for (const float scale : kScales) {
    // Stacking the rows downwards and then upwards lets the next row's white fill lie once below
    // and once above a line, where it could paint over it.
    for (const float direction : {1, -1}) {
      clear();
      for (float row = 0; row < 5; ++row) {
        const Transform toFrame = at(0, 200 + direction * row * 21 * scale, scale);
        canvas.fill({{}, {40, 21}}, kWhite, toFrame);
        canvas.drawShape(lines->shape(), toFrame);
        canvas.fill({{20, 0}, {10, 1}}, kRed, toFrame);
        canvas.fill({{30, 20}, {10, 1}}, kRed, toFrame);
      }
      EXPECT_EQ(count(kRed) + count(kWhite), kSide * kSide);
      for (const float column : {5, 15, 25, 35}) {
        int seen = 0;
        for (int y = 1; y < kSide; ++y) {
          const int x = int(column * scale);
          // Counts each step from white to red on the way down, so a line is seen once whatever
          // its thickness, and five rows must give five.
          seen += runtime.pixel(x, y) == kRed && runtime.pixel(x, y - 1) == kWhite;
        }
        EXPECT_EQ(seen, 5) << "scale " << scale << ", column " << column;
      }
    }
  }
}

TEST_F(Drawing, AnOutlineOnTheEdgeOfAClipIsWhole) {
  const Rect box{{}, {50, 30}};
  ShapeNode* outline = ShapeNode::create();
  outline->drawOutline(box, kRed);
  canvas.pushClip(box, at(100, 100));
  canvas.drawShape(outline->shape(), at(100, 100));
  canvas.popClip();
  // 1,500 pixels less the inner 1,344 leave a frame of 156, one pixel wide on each side.
  EXPECT_EQ(count(kRed), 50 * 30 - 48 * 28);
}

TEST_F(Drawing, OnlyOpaqueFillsHideWhatLiesUnderThemAndOnlyInsideTheirClips) {
  const Rect all{{}, {kSide, kSide}};
  canvas.fill(all, kRed, at(0, kSide));
  canvas.pushClip(Rect{{}, {300, kSide}}, at(0, kSide));
  canvas.pushClip(Rect{{}, {kSide, 300}}, at(0, kSide));
  canvas.fill(all, kBlue, at(0, kSide));
  canvas.popClip();
  canvas.popClip();
  // An alpha of 51 is a fifth of 255, so a channel of 255 below it becomes 204.
  canvas.fill(all, kBlack.withAlpha(51), at(0, kSide));
  EXPECT_EQ(count({0, 0, 204}), 300 * 300);
  EXPECT_EQ(count({204, 0, 0}), kSide * kSide - 300 * 300);

  const Image read = canvas.readPixels();
  EXPECT_EQ(read.rgba[2], 204) << "the bottom row comes first";
}

TEST_F(Drawing, ADiscStencilHasNoSeamsAndASmoothEdge) {
  constexpr float kRadius = 80;
  canvas.pushClip(disc(kRadius), at(200, 200));
  canvas.fill({{}, {kSide, kSide}}, kRed, at(0, kSide));
  canvas.popClip();
  for (int y = 100; y < 300; ++y) {
    for (int x = 100; x < 300; ++x) {
      // The centre lies on the corner between pixels 199 and 200, and pixel x has its middle at x
      // + 0.5, hence 199.5.
      const double distance = std::hypot(x - 199.5, y - 199.5);
      if (std::abs(distance - kRadius) < 1) continue;
      ASSERT_EQ(runtime.pixel(x, y), distance < kRadius ? kRed : kWhite) << x << ' ' << y;
    }
  }
  EXPECT_GT(kSide * kSide - count(kRed) - count(kWhite), 4 * kRadius);
}

TEST_F(Drawing, PicturesAreUprightAndFollowScaleRotationAndTint) {
  const auto texture = makeTexture(encoded("png"));
  canvas.drawTexture(*texture, kWhite, at(10, 90, 2));
  EXPECT_EQ(ink(), (Rect{{10, 10}, {80, 80}}));
  EXPECT_EQ(runtime.pixel(10, 10), kRed);
  EXPECT_EQ(runtime.pixel(89, 89), kBlue);

  canvas.drawTexture(*texture, {51, 255, 255}, at(10, 90, 2));
  EXPECT_EQ(runtime.pixel(10, 10), (Color{51, 0, 0}));

  // Sends (x, y) to (y, -x), so after at(200, 200) the picture's upper half lies on the right.
  const Transform quarterTurnClockwise{0, -1, 1, 0};
  canvas.drawTexture(*texture, kWhite, quarterTurnClockwise.then(at(200, 200)));
  EXPECT_EQ(runtime.pixel(235, 220), kRed);
  EXPECT_EQ(runtime.pixel(205, 220), kBlue);

  canvas.drawTexture(*makeTexture(encoded("jpg")), kWhite, at(300, 320, 0.5f));
  EXPECT_GT(runtime.pixel(310, 302).r - runtime.pixel(310, 302).b, 200);
}

TEST_F(Drawing, AbsurdScalesDrawOnlyWhatIsInView) {
  const auto texture = makeTexture(encoded("png"));
  for (const float scale : {0.f, 1e-20f, 1e4f, 1e9f, 1e38f, INFINITY, NAN}) {
    canvas.drawTexture(*texture, kWhite, at(0, kSide, scale));
    canvas.drawText("菜🍎", {30}, {60, 36}, kBlack, at(0, kSide, scale));
    canvas.pushClip(disc(10), at(0, kSide, scale));
    canvas.fill({{}, {10, 10}}, kBlue, at(0, kSide, scale));
    canvas.popClip();
  }
  EXPECT_EQ(count(kBlue), kSide * kSide);
}

TEST_F(Drawing, DamagedAndHugePicturesFailToLoad) {
  const std::string png = encoded("png");
  const std::string jpeg = encoded("jpg");
  EXPECT_EQ(codec.measure(png), (Size{40, 40}));
  EXPECT_EQ(codec.measure(jpeg), (Size{40, 40}));

  std::string huge = jpeg;
  // Two bytes of marker, two of length and one of precision come before the height and the width.
  huge.replace(huge.find("\xFF\xC0") + 5, 4, "\x75\x30\x75\x30");  // 30,000 pixels square.
  for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2),
                                   jpeg.substr(0, jpeg.size() - 10), huge}) {
    EXPECT_EQ(codec.measure(bytes), std::nullopt) << bytes.size();
  }

  std::string rotten = png;
  // Eight bytes replace eight, so the chunk lengths still hold and only the compressed data is
  // spoilt.
  rotten.replace(rotten.find("IDAT") + 4, 8, "mouldy!!");
  canvas.drawTexture(*makeTexture(rotten), kWhite, at(0, 100));
  EXPECT_TRUE(ink().isEmpty());
}

}  // namespace
