/*
 * Draws text into the fixture's frame and judges it by its pixels, beside the size that the
 * typesetter measures beforehand. inkOf clears the frame first, so each box it returns belongs to
 * one text alone.
 */
#include "tests/desktop/CanvasFixture.h"

namespace {

using namespace engine;

class Text : public CanvasFixture {
 protected:
  Rect inkOf(const std::string& text, const TextStyle& style, const Transform& toFrame) {
    clear();
    canvas.drawText(text, style, typesetter.measure(text, style), kBlack, toFrame);
    return ink();
  }
};

TEST_F(Text, MeasuresWholeLinesInTheChineseFont) {
  // Once a text wraps, its width is the limit itself: three characters of 30 need 90, so a limit
  // of 89 gives two lines. A limit of 1 still leaves one character on each line. Two digits at
  // size 100 take 111, hence five lines of two within 120.
  const struct {
    std::string text;
    TextStyle style;
    float width;
    float lines;
  } cases[] = {
      {"", {30}, 0, 0},
      {"购物车", {30}, 90, 1},
      {"购物车", {25.5f, 0, TextAlign::Left, "No Such Font"}, 76.5f, 1},
      {"12", {100}, 111, 1},
      {"首页\r\n个人中心", {20}, 80, 2},
      {"购物车", {30, 90}, 90, 1},
      {"购物车", {30, 89}, 89, 2},
      {"购物车", {30, 1}, 1, 3},
      {"1234567890", {100, 120}, 120, 5},
  };
  for (const auto& [text, style, width, lines] : cases) {
    const Size size = typesetter.measure(text, style);
    EXPECT_NEAR(size.width, width, 0.1) << text;
    EXPECT_FLOAT_EQ(size.height, lines * style.size * 1.2f) << text;
  }
}

TEST_F(Text, SitsInTheMiddleOfItsLineAtAnyScale) {
  for (const float scale : {0.75f, 1.f, 1.5f, 6.f}) {
    const Rect box = inkOf("国", {40}, at(50, 350, scale));
    EXPECT_NEAR(box.centre().x, 50 + 20 * scale, 1 + scale / 2);
    EXPECT_NEAR(box.centre().y, 350 - 24 * scale, 1 + scale);
    EXPECT_GT(count(kBlack), 100 * scale * scale) << "the strokes are sharp";
  }
}

// y counts downwards in the frame, so top(), the larger y, is the lowest row of the ink.
TEST_F(Text, DescendersReachOutOfTheLineUncut) { EXPECT_GT(inkOf("gj", {100}, at(50, 200)).top(), 200); }

TEST_F(Text, WrappedLinesFollowTheAlignment) {
  EXPECT_NEAR(inkOf("国", {40, 300, TextAlign::Left}, at(0, 100)).centre().x, 20, 1.5);
  EXPECT_NEAR(inkOf("国", {40, 300, TextAlign::Centre}, at(0, 100)).centre().x, 150, 1.5);
  EXPECT_NEAR(inkOf("国", {40, 300, TextAlign::Right}, at(0, 100)).centre().x, 280, 1.5);
}

TEST_F(Text, EmojiKeepTheirColours) {
  const Rect box = inkOf("🍎", {60}, at(50, 200));
  EXPECT_NEAR(box.size.height, 64, 12);
  const Color middle = runtime.pixel(int(box.centre().x), int(box.centre().y));
  EXPECT_GT(middle.r, middle.b + 100);
}

TEST_F(Text, HostileTextsAreShownAndAnEndlessLineKeepsItsEnd) {
  const std::string endless = std::string(1 << 20, ' ') + "国";
  const float width = typesetter.measure(endless, {40}).width;
  // The shift puts the end of the text at 300, so the middle of its last character, 40 wide, is at
  // 280.
  EXPECT_NEAR(inkOf(endless, {40}, at(300 - width, 100)).centre().x, 280, 2);

  // The explicit length of 8 keeps the bytes after the NUL.
  for (const std::string& text : {std::string(1 << 20, 'W'), std::string("a\0\xFF\xC3(\xED\xA0\x80", 8),
                                  "a" + std::string(1 << 20, '\n')}) {
    const TextStyle style{30, 300};
    EXPECT_FALSE(inkOf(text, style, at(0, typesetter.measure(text, style).height)).isEmpty());
  }
}

}  // namespace
