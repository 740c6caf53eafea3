/*
 * Lays out text at a fixed em of 100 units and scales the result to the wanted size, so line
 * breaks do not depend on the zoom. Measuring and painting share one layout routine and one line
 * pitch, and so agree on where each line goes. Painting leaves out lines and glyphs far outside
 * the image, which keeps long texts affordable.
 */
#include "platform/desktop/QtTypesetter.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/desktop/QtGeometry.h"

namespace desktop {
namespace {

constexpr int kEm = 100;  // The reference size.
constexpr qreal kLinePitch = kEm * engine::kLineHeight;
// A Chinese character rises 0.88 em above the baseline, and is centred in the line.
constexpr qreal kBaseline = (kLinePitch - kEm) / 2 + 0.88 * kEm;
// A text wrapped at its own width must stay on one line in spite of rounding.
constexpr qreal kWrapSlack = 0.5;
// Serves as the line width for text that does not wrap, and caps the width of text that does.
constexpr qreal kWidestLine = 4'000'000;
constexpr qreal kLargestEmInPixels = 2048;

constexpr std::size_t kHeadBytes = 12'000;
constexpr std::size_t kTailBytes = 1'000;

// An endless text loses its middle: a label shows its start, and a text field its end.
QString shownText(const std::string& text) {
  // Lengths are in bytes: 13,000 are shown whole, while one more byte leaves the first 12,000, an
  // ellipsis and the last 1,000.
  QString shown =
      QString::fromStdString(text.size() <= kHeadBytes + kTailBytes
                                 ? text
                                 : text.substr(0, kHeadBytes) + "…" + text.substr(text.size() - kTailBytes));
  // QTextLayout breaks lines at this separator and not at a newline. Both replacements must
  // precede the removal of control characters, which would delete newlines and tabs.
  shown.replace(u'\n', QChar::LineSeparator).replace(u'\t', u' ');
  shown.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
  return shown;
}

qreal indent(engine::TextAlign align, qreal spareWidth) {
  if (align == engine::TextAlign::Left) return 0;
  return align == engine::TextAlign::Centre ? spareWidth / 2 : spareWidth;
}

// Qt would rasterise every glyph of a line, however far outside the image it lies.
void paintGlyphs(QPainter& painter, QGlyphRun run, QPointF offset, const QRectF& seen) {
  const QList<quint32> allGlyphs = run.glyphIndexes();
  const QList<QPointF> allPositions = run.positions();
  QList<quint32> glyphs;
  QList<QPointF> positions;
  for (qsizetype i = 0; i < allGlyphs.size(); ++i) {
    // Tests just the glyph's origin, so `seen` must have a margin wide enough for ink that reaches
    // in from outside.
    if (!seen.contains(allPositions[i] + offset)) continue;
    glyphs.append(allGlyphs[i]);
    positions.append(allPositions[i] + offset);
  }
  if (glyphs.isEmpty()) return;
  run.setGlyphIndexes(glyphs);
  // Glyphs and positions are matched by index, so both lists are filtered together. The offset is
  // already in the positions, hence the zero origin when drawing.
  run.setPositions(positions);
  painter.drawGlyphRun({}, run);
}

}  // namespace

const QFont& QtTypesetter::font(const std::string& name) {
  const auto [entry, isNew] = fonts_.try_emplace(name);
  QFont& font = entry->second;
  if (!isNew) return font;
  QStringList families{"Noto Sans CJK SC", "Noto Color Emoji"};
  const QString family = QString::fromStdString(name);
  // The named family is tried first, and the others fill in characters it lacks. Arial, or a
  // family that is not installed, falls to the Noto fonts.
  if (family != "Arial" && QFontDatabase::hasFamily(family)) families.prepend(family);
  font = QFont(families);
  font.setPixelSize(kEm);
  // Hinting would fit advances to the pixels of the reference size, and they would then be wrong
  // at other scales.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  return font;
}

void QtTypesetter::layOut(QTextLayout& layout, const std::string& text, const engine::TextStyle& style) {
  const bool wraps = style.wrapWidth > 0;
  QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
  option.setTextDirection(Qt::LeftToRight);
  option.setUseDesignMetrics(true);
  option.setWrapMode(wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
  // Trailing spaces count towards the width of unwrapped text, so the measured size grows as they
  // are added.
  if (!wraps) option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setText(shownText(text));
  layout.setFont(font(style.font));
  layout.setTextOption(option);
  layout.setCacheEnabled(true);

  // Converts to reference units: a wrap width of 200 at size 20 gives 1000, plus the slack.
  const qreal width = wraps ? style.wrapWidth / style.size * kEm + kWrapSlack : kWidestLine;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(std::min(kWidestLine, width));
  }
  layout.endLayout();
}

engine::Size QtTypesetter::measure(const std::string& text, const engine::TextStyle& style) {
  // Written so that NaN is refused too; the layout divides by the size.
  if (text.empty() || !(style.size > 0)) return {};
  QTextLayout layout;
  layOut(layout, text, style);
  qreal longest = 0;
  for (int i = 0; i < layout.lineCount(); ++i)
    longest = std::max(longest, layout.lineAt(i).naturalTextWidth());
  // Wrapped text reports the full wrap width, even if its lines are shorter. Otherwise 450 units
  // at size 20 give a width of 90.
  return {style.wrapWidth > 0 ? style.wrapWidth : static_cast<float>(longest * style.size / kEm),
          static_cast<float>(layout.lineCount()) * style.size * engine::kLineHeight};
}

// Needs a positive style size, and leaves the painter's transform changed.
void QtTypesetter::paint(QPainter& painter, const std::string& text, const engine::TextStyle& style,
                         engine::Size size) {
  const qreal scale = style.size / kEm;
  painter.translate(0, size.height);
  // The origin moves to the top edge and y is turned over, because the layout counts downwards and
  // the engine upwards.
  painter.scale(scale, -scale);
  const QTransform toImage = painter.transform();
  const qreal stretch =
      std::max(std::hypot(toImage.m11(), toImage.m12()), std::hypot(toImage.m21(), toImage.m22()));
  // At a stretch of 0.5 an em takes 50 pixels; above 20.48 the text is not drawn at all.
  if (stretch * kEm > kLargestEmInPixels) return;
  // The visible part of the image in layout units, widened by two em for glyphs that overlap its
  // edge.
  const QRectF seen = toImage.inverted().mapRect(QRectF(painter.viewport())) + QMarginsF(2, 2, 2, 2) * kEm;

  QTextLayout layout;
  layOut(layout, text, style);
  for (int i = 0; i < layout.lineCount(); ++i) {
    const qreal baseline = i * kLinePitch + kBaseline;
    if (baseline < seen.top() || baseline > seen.bottom()) continue;
    const QTextLine line = layout.lineAt(i);
    // The layout gives its lines no position, so each starts at the top. Taking off the ascent
    // puts the baseline on the fixed pitch, however tall a fallback font makes the line.
    const QPointF offset(indent(style.align, size.width / scale - line.naturalTextWidth()),
                         baseline - line.ascent());
    for (const QGlyphRun& run : line.glyphRuns()) paintGlyphs(painter, run, offset, seen);
  }
}

}  // namespace desktop
