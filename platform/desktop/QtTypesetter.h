// Lays text out with Qt. Every text is set at one reference size and then scaled, so its measures and
// line breaks are the same in a frame of any size.
#pragma once

#include <QFont>
#include <map>

#include "platform/engine/Graphics.h"

class QPainter;
class QTextLayout;

namespace desktop {

class QtTypesetter : public engine::Typesetter {
 public:
  engine::Size measure(const std::string& text, const engine::TextStyle& style) override;
  // Draws with the painter's pen in the label's own space, where the text fills `size` from the origin.
  void paint(QPainter& painter, const std::string& text, const engine::TextStyle& style, engine::Size size);

 private:
  void layOut(QTextLayout& layout, const std::string& text, const engine::TextStyle& style);
  const QFont& font(const std::string& name);

  std::map<std::string, QFont> fonts_;
};

}  // namespace desktop
