// What the host shows over the scene: the status bar with its clock, a toast and a hand-over notice.
#pragma once

#include <ctime>
#include <string>

#include "platform/desktop/Host.h"
#include "platform/engine/Graphics.h"

namespace desktop {

class QtCanvas;

class Overlay {
 public:
  Overlay(const Host& host, QtCanvas& canvas, engine::Typesetter& typesetter)
      : host_(host), canvas_(canvas), typesetter_(typesetter) {}

  // True when it would look different from the last time it was drawn.
  bool isStale() const;
  void draw(engine::Size pixels);

 private:
  void setClock();
  void drawStatusBar();
  void drawToast(const std::string& text);
  void drawNotice(const Host::Notice& notice);
  void drawCentred(const std::string& text, const engine::TextStyle& style, engine::Vec2 centre,
                   engine::Color color);
  void drawText(const std::string& text, const engine::TextStyle& style, const engine::Rect& place,
                engine::Color color);

  const Host& host_;
  QtCanvas& canvas_;
  engine::Typesetter& typesetter_;
  engine::Rect screen_;
  engine::Transform toFrame_;
  unsigned drawnRevision_ = 0;
  std::time_t drawnMinute_ = 0;
  std::string clockText_;
  engine::Size clockSize_;
};

}  // namespace desktop
