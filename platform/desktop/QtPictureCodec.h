// Reads and writes the picture formats of the web with Qt.
#pragma once

#include <QImage>

#include "platform/engine/Graphics.h"

namespace desktop {

class QtPictureCodec : public engine::PictureCodec {
 public:
  std::optional<engine::Size> measure(std::string_view bytes) override;
  bool save(const engine::Image& image, const std::string& path) override;
  std::optional<std::string> reencode(std::string_view bytes, int longestSide) override;

  // A measured picture, shrunk where it is wider or higher than `largest`; null when it is damaged.
  static QImage decode(std::string_view bytes, QSize largest);
  // Saves the middle of a customer's own picture at exactly that size, turned the way it was taken.
  static bool fit(const std::string& source, const std::string& target, int width, int height);
};

}  // namespace desktop
