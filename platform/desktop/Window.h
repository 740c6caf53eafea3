// The phone-shaped window: it ticks the runtime, shows its screen, and turns the mouse, the touch screen
// and the keyboard into the engine's input.
#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QTouchEvent>
#include <QWidget>

#include "platform/desktop/Questions.h"
#include "platform/engine/TextField.h"

namespace desktop {

class Runtime;

class Window : public QWidget {
 public:
  // It is that large, or as large as fits its screen in those proportions.
  Window(Runtime& runtime, engine::Size size);

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;
  void closeEvent(QCloseEvent*) override;
  void timerEvent(QTimerEvent*) override;
  void paintEvent(QPaintEvent*) override;

  void mousePressEvent(QMouseEvent* event) override { mouse(engine::TouchPhase::Began, *event); }
  void mouseMoveEvent(QMouseEvent* event) override { mouse(engine::TouchPhase::Moved, *event); }
  void mouseReleaseEvent(QMouseEvent* event) override { mouse(engine::TouchPhase::Ended, *event); }
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  void setPace(bool busy);
  void matchViewToScreen();
  void followTextFocus();
  void paintComposition(QPainter& painter) const;
  void mouse(engine::TouchPhase phase, const QMouseEvent& event);
  void touchScreen(const QTouchEvent& event);
  void touch(engine::TouchPhase phase, int id, QPointF point);
  engine::Vec2 toScene(QPointF point) const;
  QRectF caret() const;

  Runtime& runtime_;
  Questions questions_;
  QBasicTimer ticker_;
  int tickMilliseconds_ = 0;
  QElapsedTimer sinceLastFrame_;
  QElapsedTimer sinceBusy_;
  engine::Weak<engine::TextField> textFocus_;
  QString composition_;  // What the input method has not yet committed.
};

}  // namespace desktop
