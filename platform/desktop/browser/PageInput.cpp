#include "platform/desktop/browser/PageInput.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QQuickItem>
#include <QStyleHints>
#include <QTouchEvent>

namespace desktop {
namespace {

using engine::TouchPhase;

const QPointingDevice* touchScreen() {
  static const auto* const device = new QPointingDevice{"finger",
                                                        1,
                                                        QInputDevice::DeviceType::TouchScreen,
                                                        QPointingDevice::PointerType::Finger,
                                                        QInputDevice::Capability::Position,
                                                        1,
                                                        0,
                                                        {},
                                                        {},
                                                        qGuiApp};
  return device;
}

QEvent::Type eventType(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return QEvent::TouchBegin;
    case TouchPhase::Moved:
      return QEvent::TouchUpdate;
    case TouchPhase::Ended:
      return QEvent::TouchEnd;
    case TouchPhase::Cancelled:
      break;
  }
  return QEvent::TouchCancel;
}

// Qt's only public way to a point with a local position is to take it from a mouse event.
QEventPoint eventPoint(TouchPhase phase, QPointF point, QPointF onScreen) {
  const auto changed = phase == TouchPhase::Moved ? Qt::NoButton : Qt::LeftButton;
  const auto held = phase == TouchPhase::Began || phase == TouchPhase::Moved ? Qt::LeftButton : Qt::NoButton;
  return QMouseEvent{QEvent::MouseMove, point, point, onScreen, changed, held, Qt::NoModifier, touchScreen()}
      .point(0);
}

// The speed of a fling comes from the time stamps.
void send(QQuickItem& item, QInputEvent& event) {
  QElapsedTimer clock;
  clock.start();
  event.setTimestamp(static_cast<quint64>(clock.msecsSinceReference()));
  QCoreApplication::sendEvent(&item, &event);
}

}  // namespace

void sendTouch(QQuickItem& item, TouchPhase phase, QPointF point) {
  // Chromium drops a move that changes nothing. When the view's top edge follows the finger, the point stays
  // the same, so the place on the screen is counted from the bottom edge.
  const QPointF onScreen{point.x(), point.y() - item.height()};
  QTouchEvent event{eventType(phase), touchScreen(), Qt::NoModifier, {eventPoint(phase, point, onScreen)}};
  send(item, event);
}

void sendWheel(QQuickItem& item, QPointF point, qreal distance) {
  constexpr qreal kUnitsPerLine = 20;
  const qreal notches = distance / (kUnitsPerLine * QGuiApplication::styleHints()->wheelScrollLines());
  const QPoint angle{0, -qRound(notches * int{QWheelEvent::DefaultDeltasPerStep})};
  QWheelEvent event{point, point, {}, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false};
  send(item, event);
}

}  // namespace desktop
