/*
 * Describes pictures, text, shapes and boxes as figures: a kind, an id, bounds, and a function
 * that paints the figure into a tile under a given transform. Nothing is painted while a figure is
 * made. Since a painted tile may be kept under its id, the id has to cover whatever changes the
 * pixels. Except for boxes, the functions hold references, so the texture, shape, typesetter, text
 * and style must outlive the figure.
 */
#include "platform/desktop/Figures.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <span>

#include "platform/desktop/PixelGrid.h"
#include "platform/desktop/QtGeometry.h"
#include "platform/desktop/QtPictureCodec.h"
#include "platform/desktop/QtTypesetter.h"

namespace desktop::figures {
namespace {

// How far, in ems, accents, descenders and emoji may reach out of a label.
constexpr qreal kGlyphOverhang = 0.2;
// Per direction, so up to 16 samples make one pixel of the tile.
constexpr int kMostSamplesAcross = 4;
// Roughly bounds the pixels of the enlarged image; a tile that is larger by itself is painted at
// its own size.
constexpr qreal kMostSamples = 4'000'000;

class SmoothPainter : public QPainter {
 public:
  SmoothPainter(QImage& tile, const QTransform& toTile) : QPainter(&tile) {
    setRenderHints(Antialiasing | SmoothPixmapTransform);
    setTransform(toTile);
  }
};

QRgb rgbOf(engine::Color color) { return qRgb(color.r, color.g, color.b); }

void multiply(QImage& image, engine::Color tint) {
  // White would change nothing, so the pass is skipped.
  if (rgbOf(tint) == rgbOf(engine::kWhite)) return;
  // Treats the buffer as one run of 32-bit pixels, so the image must have such a format. A tile
  // emptied by paintPicture() has no bytes and the loop does nothing.
  for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
    // 255 keeps a channel, and a tint of 128 turns 200 into 100. The pixel's alpha stays, and the
    // tint's own alpha is not used.
    pixel = qRgba(qRed(pixel) * tint.r / 255, qGreen(pixel) * tint.g / 255, qBlue(pixel) * tint.b / 255,
                  qAlpha(pixel));
  }
}

void paintPicture(QImage& tile, const QTransform& toTile, const engine::Texture& texture) {
  // The length of each transformed axis gives the scale even when the figure is turned: at double
  // size and a quarter turn, m11 is 0 and m12 is 2, so a width of 100 asks for 200 pixels.
  const QSize shown(pixelsToCover(std::hypot(toTile.m11(), toTile.m12()) * texture.size.width),
                    pixelsToCover(std::hypot(toTile.m21(), toTile.m22()) * texture.size.height));
  const std::shared_ptr<const std::string> bytes = texture.bytes();
  // Equal bytes may come again, and must not find this empty tile kept under their id.
  if (!bytes) return void(tile = QImage());
  const QImage picture = QtPictureCodec::decode(*bytes, shown.expandedTo({1, 1}));
  if (picture.isNull()) return;
  // Maps the decoded pixels to the texture's units and turns y upwards. For a height of 100
  // decoded to 200 rows the factor is -0.5, so the first row lands at 100 and the last edge at 0.
  const QTransform toFigure(qreal{texture.size.width} / picture.width(), 0, 0,
                            -qreal{texture.size.height} / picture.height(), 0, texture.size.height);
  SmoothPainter painter(tile, toFigure * toTile);
  // Only a turned picture has slanted edges that need smoothing.
  painter.setRenderHint(QPainter::Antialiasing, painter.transform().isRotating());
  painter.drawImage(0, 0, picture);
}

// Antialiased triangles would show seams, and are slow as one path: they are painted hard-edged into a
// larger image, which is then shrunk.
void paintTriangles(QImage& tile, const QTransform& toTile, const engine::Shape& shape, Figure::Kind kind) {
  if (shape.triangles.empty()) return;
  // A tile of 1000 by 1000 gets 2 samples across, one of 500 by 500 gets 4, and one of 3000 by
  // 3000 computes 0 and is raised to 1.
  const int samples = std::clamp(static_cast<int>(std::sqrt(kMostSamples / (tile.width() * tile.height()))),
                                 1, kMostSamplesAcross);
  QImage large(tile.size() * samples, tile.format());
  large.fill(Qt::transparent);
  // Qt applies the left factor first: into the tile, then up to the larger image.
  const QTransform toLarge = toTile * QTransform::fromScale(samples, samples);
  QPainter painter(&large);
  painter.setPen(Qt::NoPen);
  for (const auto& [corners, color] : shape.triangles) {
    const QColor ink = toQt(kind == Figure::Kind::Stencil ? engine::kWhite : color);
    // Neighbouring triangles of one colour keep the brush. A new painter has no brush, so the
    // first triangle sets it.
    if (painter.brush() != ink) painter.setBrush(ink);
    std::array<QPointF, 3> points;
    std::ranges::transform(corners, points.begin(),
                           [&](engine::Vec2 corner) { return toLarge.map(toQt(corner)); });
    painter.drawConvexPolygon(points.data(), points.size());
  }
  // The painter has to let go of the image before it is read.
  painter.end();
  // Replaces the whole tile, so whatever was painted into it earlier is lost.
  tile = large.scaled(tile.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void paintSlantedLines(QImage& tile, const QTransform& toTile, const engine::Shape& shape) {
  SmoothPainter painter(tile, toTile);
  for (const engine::Shape::Line& line : shape.lines) {
    if (runsAlongGrid(line, toTile)) continue;
    painter.setPen(toQt(line.color));
    painter.drawLine(toQt(line.from), toQt(line.to));
  }
}

}  // namespace

bool runsAlongGrid(const engine::Shape::Line& line, const QTransform& toPixels) {
  // Compares exactly, so a line that is off by the least fraction counts as slanted. Under a
  // transform that turns, even by a quarter, no line passes.
  return !toPixels.isRotating() && (line.from.x == line.to.x || line.from.y == line.to.y);
}

Figure picture(const engine::Texture& texture, engine::Color tint) {
  // The tint is part of the id because one texture in two tints gives different pixels.
  return {Figure::Kind::Picture, qHashMulti(0, texture.id, rgbOf(tint)), QRectF({}, toQt(texture.size)),
          [&texture, tint](QImage& tile, const QTransform& toTile) {
            paintPicture(tile, toTile, texture);
            multiply(tile, tint);
          }};
}

Figure text(QtTypesetter& typesetter, const std::string& text, const engine::TextStyle& style,
            engine::Size size, engine::Color color) {
  const std::hash<std::string> hash;
  // The bounds are wider than the label by a fifth of the font size on each side: 6 for a size of
  // 30.
  return {Figure::Kind::Text,
          qHashMulti(0, hash(text), hash(style.font), style.size, style.wrapWidth,
                     static_cast<int>(style.align), rgbOf(color)),
          QRectF({}, toQt(size)) + QMarginsF(1, 1, 1, 1) * (style.size * kGlyphOverhang),
          [&, size, color](QImage& tile, const QTransform& toTile) {
            SmoothPainter painter(tile, toTile);
            // Built from red, green and blue alone, so the text is painted opaque; the id leaves
            // out the alpha too.
            painter.setPen(QColor(rgbOf(color)));
            typesetter.paint(painter, text, style, size);
          }};
}

Figure shape(const engine::Shape& shape) {
  return {Figure::Kind::Shape, shape.id, toQt(shape.bounds),
          [&shape](QImage& tile, const QTransform& toTile) {
            // The triangles come first, because painting them replaces the tile and would wipe out
            // the lines.
            paintTriangles(tile, toTile, shape, Figure::Kind::Shape);
            paintSlantedLines(tile, toTile, shape);
          }};
}

Figure stencil(const engine::Shape& shape) {
  // Has the same id as the shape's own figure, so only the kind tells the two apart.
  return {Figure::Kind::Stencil, shape.id, toQt(shape.bounds),
          [&shape](QImage& tile, const QTransform& toTile) {
            paintTriangles(tile, toTile, shape, Figure::Kind::Stencil);
          }};
}

Figure box(const engine::Rect& rect, float cornerRadius, engine::Color color) {
  // Copies all it needs, so nothing has to outlive it, and its id is made from the edges, the
  // corner radius and the colour.
  return {Figure::Kind::Box,
          qHashMulti(0, rect.left(), rect.bottom(), rect.right(), rect.top(), cornerRadius, rgbOf(color)),
          toQt(rect), [=](QImage& tile, const QTransform& toTile) {
            SmoothPainter painter(tile, toTile);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(rgbOf(color)));
            painter.drawRoundedRect(toQt(rect), cornerRadius, cornerRadius);
          }};
}

}  // namespace desktop::figures
