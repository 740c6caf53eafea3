/*
 * Measures, decodes, shrinks and saves pictures through Qt. Bytes from a server pass through a
 * reader that picks the decoder by signature, and their dimensions are checked before re-encoding
 * decodes any pixels. A picture chosen by the customer takes another path, where Qt may try all
 * its decoders, and is cropped to a given size. Failures come back as an empty optional, a null
 * image or false.
 */
#include "platform/desktop/QtPictureCodec.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <array>

#include "platform/desktop/QtGeometry.h"
#include "platform/engine/Files.h"
#include "platform/engine/Http.h"

namespace desktop {
namespace {

constexpr int kLongestSide = 16384;
// Both limits apply: 5000 by 5000 just passes, while 16384 by 16384 has far too many pixels.
constexpr qint64 kMostPixels = 25'000'000;

struct Format {
  const char* name;
  std::string_view signature;
  std::string_view endMark;  // A file without it has been cut off.
};

// A server's bytes reach only these decoders, whatever further plug-ins are installed.
constexpr std::array kFormats{
    Format{"png", "\x89PNG", "IEND"}, Format{"jpeg", "\xFF\xD8\xFF", "\xFF\xD9"},
    Format{"gif", "GIF8", ""},        Format{"bmp", "BM", ""},
    Format{"webp", "RIFF", ""},
};

class Reader : public QImageReader {
 public:
  explicit Reader(std::string_view bytes) {
    const auto format = std::ranges::find_if(kFormats, [bytes](const Format& known) {
      // The end mark may stand anywhere, so extra bytes after it do not matter.
      return bytes.starts_with(known.signature) && bytes.rfind(known.endMark) != std::string_view::npos;
    });
    // Without a device the reader reports an invalid size and reads a null image, which callers
    // treat as failure.
    if (format == kFormats.end()) return;
    // The bytes are not copied, so they must outlive the reader.
    buffer_.setData(QByteArray::fromRawData(bytes.data(), std::ssize(bytes)));
    setAutoDetectImageFormat(false);
    setFormat(format->name);
    setDevice(&buffer_);
  }
  // The buffer is destroyed before the base class, which must not be left pointing at it.
  ~Reader() { setDevice(nullptr); }

 private:
  QBuffer buffer_;
};

bool isShowable(QSize size) {
  return !size.isEmpty() && std::max(size.width(), size.height()) <= kLongestSide &&
         qint64{size.width()} * size.height() <= kMostPixels;
}

}  // namespace

std::optional<engine::Size> QtPictureCodec::measure(std::string_view bytes) {
  const QSize size = Reader(bytes).size();
  if (!isShowable(size)) return std::nullopt;
  return fromQt(QSizeF(size));
}

bool QtPictureCodec::save(const engine::Image& image, const std::string& path) {
  // QImage trusts the dimensions it is given, so the byte count must match exactly: 2 by 2 pixels
  // need 16 bytes.
  if (image.width <= 0 || std::ssize(image.rgba) != qint64{4} * image.width * image.height) return false;
  return QImage(image.rgba.data(), image.width, image.height, QImage::Format_RGBA8888)
      .save(QString::fromStdString(path));
}

std::optional<std::string> QtPictureCodec::reencode(std::string_view bytes, int longestSide) {
  constexpr int kQuality = 90;
  const QSize size = Reader(bytes).size();
  if (!isShowable(size)) return std::nullopt;
  // The bound prevents enlarging: with a longest side of 1000, 4000 by 3000 becomes 1000 by 750,
  // but 400 by 300 stays as it is.
  const QImage picture =
      decode(bytes, size.scaled(longestSide, longestSide, Qt::KeepAspectRatio).boundedTo(size));
  QByteArray encoded;
  QBuffer buffer(&encoded);
  // Only a picture with clear parts needs the larger lossless form.
  const bool isOpaque = !picture.hasAlphaChannel();
  if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) ||
      !picture.save(&buffer, isOpaque ? "jpeg" : "png", isOpaque ? kQuality : -1))
    return std::nullopt;
  return encoded.toStdString();
}

QImage QtPictureCodec::decode(std::string_view bytes, QSize largest) {
  Reader reader(bytes);
  // Each side is bounded by itself, so a caller that wants the proportions kept must pass a limit
  // that has them.
  const QSize size = reader.size().boundedTo(largest);
  // Only this decoder saves work by shrinking as it reads.
  if (reader.format() == "jpeg") reader.setScaledSize(size);
  QImage picture = reader.read();
  if (picture.isNull()) return picture;
  // A picture without alpha gets a format without it, which is what makes `reencode` choose JPEG.
  picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool QtPictureCodec::fit(const std::string& source, const std::string& target, int width, int height) {
  // The customer's own file, which is left as it is: one that no download could be is not read.
  const std::optional<std::string> bytes = engine::readFile(source, engine::kLargestBody);
  if (!bytes) return false;
  const QSize size(width, height);
  QByteArray data = QByteArray::fromRawData(bytes->data(), std::ssize(*bytes));
  QBuffer buffer(&data);
  // The name's ending is only a hint; the bytes decide.
  QImageReader reader(&buffer, QFileInfo(QString::fromStdString(source)).suffix().toLatin1());
  // Turns the picture by the orientation stored in it, so the crop below works on the upright
  // picture.
  reader.setAutoTransform(true);
  const QImage picture = reader.read();
  if (picture.isNull() || !isShowable(size)) return false;

  // The largest centred part with the target's proportions: for a square target, a 4000 by 3000
  // picture gives 3000 by 3000, starting at x 500.
  QRectF middle({}, QSizeF(size).scaled(picture.size(), Qt::KeepAspectRatio));
  middle.moveCenter(QRectF(picture.rect()).center());
  QImage fitted(size, QImage::Format_RGB32);
  fitted.fill(Qt::white);
  // Clear parts come out white. The temporary painter ends with this statement, before the image
  // is saved.
  QPainter(&fitted).drawImage(
      0, 0,
      picture.copy(middle.toAlignedRect()).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  const QString path = QString::fromStdString(target);
  // The name's ending picks the format; if that fails, PNG is written under the same name.
  return fitted.save(path) || fitted.save(path, "PNG");
}

}  // namespace desktop
