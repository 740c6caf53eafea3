/*
 * Paints the status bar with its clock, then the notice, then the toast from the host's state, so
 * the toast lies on top. Everything is laid out on a screen 720 units wide with y pointing up, and
 * toFrame_ turns that into pixels. draw() notes the revision and minute it shows, which isStale()
 * compares with the current ones.
 */
#include "platform/desktop/Overlay.h"

#include <QDateTime>
#include <algorithm>

#include "platform/desktop/QtCanvas.h"

namespace desktop {
namespace {

using engine::Color;
using engine::kWhite;
using engine::Rect;
using engine::Size;
using engine::TextAlign;
using engine::TextStyle;
using engine::Vec2;

constexpr float kScreenWidth = 720;
constexpr float kCornerRadius = 16;
constexpr Color kInk{51, 51, 51};

constexpr float kClockSize = 24;
constexpr int kLightestDarkBar = 186;

constexpr float kToastTextSize = 28;
constexpr float kToastTextWidth = 560;
constexpr float kToastBottom = 180;
constexpr Vec2 kToastPadding{30, 18};
constexpr Color kToastColor{40, 40, 40, 225};

constexpr float kNoticeWidth = 600;
constexpr float kNoticePadding = 40;
constexpr float kNoticeBand = 100;  // The height of its title and of its button.
constexpr float kNoticeHeadingSize = 32;
constexpr float kNoticeTextSize = 27;
constexpr float kNoticeLineGap = 14;
constexpr Color kNoticeShade{0, 0, 0, 120};
constexpr Color kNoticeRule{225, 225, 225};
constexpr Color kNoticeButtonColor{20, 115, 230};

constexpr qsizetype kLongestText = 160;

std::time_t currentMinute() { return std::time(nullptr) / 60; }

// The limit counts UTF-16 units, as QString does, and the ellipsis comes on top of it.
std::string shortened(const std::string& text) {
  const QString whole = QString::fromStdString(text);
  return whole.size() <= kLongestText ? text : whole.left(kLongestText).toStdString() + "…";
}

Rect around(Vec2 centre, Size size) { return {centre - size.centre(), size}; }

}  // namespace

bool Overlay::isStale() const {
  return drawnRevision_ != host_.revision() || drawnMinute_ != currentMinute();
}

void Overlay::draw(Size pixels) {
  // For 1080 x 1920 pixels the scale is 1.5 and the screen 720 x 1280. toFrame_ flips y, so the
  // top at 1280 lands on row 1920 - 1.5 * 1280 = 0. The width must not be 0, because the height is
  // divided by the scale.
  const float scale = pixels.width / kScreenWidth;
  screen_ = {{}, {kScreenWidth, pixels.height / scale}};
  toFrame_ = {scale, 0, 0, -scale, 0, pixels.height};
  drawnRevision_ = host_.revision();
  if (drawnMinute_ != currentMinute()) setClock();

  drawStatusBar();
  if (host_.notice()) drawNotice(*host_.notice());
  if (!host_.toast().empty()) drawToast(shortened(host_.toast()));
}

void Overlay::setClock() {
  drawnMinute_ = currentMinute();
  // Made from the stored minute and not from the time now, so the text and drawnMinute_ agree even
  // if the minute turns in between.
  clockText_ = QDateTime::fromSecsSinceEpoch(drawnMinute_ * 60).time().toString("HH:mm").toStdString();
  clockSize_ = typesetter_.measure(clockText_, {kClockSize});
}

void Overlay::drawStatusBar() {
  const Rect bar{{0, screen_.top() - Host::kStatusBarHeight}, {kScreenWidth, Host::kStatusBarHeight}};
  const Color color = host_.statusBarColor().value_or(kWhite);
  // qGray weighs the channels into a brightness from 0 to 255: a white bar gives 255 and gets dark
  // ink, a black one gives 0 and gets white.
  const bool isDark = qGray(color.r, color.g, color.b) <= kLightestDarkBar;
  canvas_.fill(bar, color, toFrame_);
  drawText(clockText_, {kClockSize}, around(bar.centre(), clockSize_), isDark ? kWhite : kInk);
}

void Overlay::drawToast(const std::string& text) {
  // The unwrapped width, capped at 560, becomes the wrapping width that the height is then
  // measured with. A text 200 wide and 34 high makes a box of 260 x 70 centred at 180 + 35 = 215,
  // so the lower edge stays at 180 however tall the box is.
  const float width = std::min(typesetter_.measure(text, {kToastTextSize}).width, kToastTextWidth);
  const TextStyle style{kToastTextSize, width, TextAlign::Centre};
  const Size box{width + 2 * kToastPadding.x, typesetter_.measure(text, style).height + 2 * kToastPadding.y};
  const Vec2 centre{screen_.centre().x, kToastBottom + box.height / 2};
  canvas_.fillRounded(around(centre, box), kCornerRadius, kToastColor, toFrame_);
  drawCentred(text, style, centre, kWhite);
}

void Overlay::drawNotice(const Host::Notice& notice) {
  const TextStyle style{kNoticeTextSize, kNoticeWidth - 2 * kNoticePadding};
  const auto heightOf = [&](const std::string& line) {
    return typesetter_.measure(shortened(line), style).height + kNoticeLineGap;
  };
  float height = 2 * kNoticeBand + 2 * kNoticeLineGap;
  for (const std::string& line : notice.lines) height += heightOf(line);
  const Rect card = around(screen_.centre(), {kNoticeWidth, height});
  const float middle = card.centre().x;

  canvas_.fill(screen_, kNoticeShade, toFrame_);
  canvas_.fillRounded(card, kCornerRadius, kWhite, toFrame_);
  drawCentred(notice.title, {kNoticeHeadingSize}, {middle, card.top() - kNoticeBand / 2}, kInk);
  float top = card.top() - kNoticeBand;
  for (const std::string& line : notice.lines) {
    drawCentred(shortened(line), style, {middle, top - heightOf(line) / 2}, kInk);
    top -= heightOf(line);
  }
  canvas_.fill({card.origin + Vec2{0, kNoticeBand}, {kNoticeWidth, 1}}, kNoticeRule, toFrame_);
  drawCentred("知道了", {kNoticeHeadingSize}, {middle, card.bottom() + kNoticeBand / 2}, kNoticeButtonColor);
}

void Overlay::drawCentred(const std::string& text, const TextStyle& style, Vec2 centre, Color color) {
  drawText(text, style, around(centre, typesetter_.measure(text, style)), color);
}

void Overlay::drawText(const std::string& text, const TextStyle& style, const Rect& place, Color color) {
  // The move to the place's lower left corner comes first, in screen units; toFrame_ then scales
  // and flips the result.
  canvas_.drawText(text, style, place.size, color,
                   engine::Transform{.tx = place.left(), .ty = place.bottom()}.then(toFrame_));
}

}  // namespace desktop
