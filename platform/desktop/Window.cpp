/*
 * Shows the runtime's frames in a fixed-size window and feeds mouse, touch, key and input method
 * events to the engine. A timer drives it: a tick matches the view to the screen's density, runs a
 * frame, repaints if it changed, sets the next pace, then follows the text focus and asks the
 * host's questions. Showing the window starts the timer and hiding it stops it. Points go from
 * window units through frame pixels to the scene, while an open notice takes presses and keys for
 * itself.
 */
#include "platform/desktop/Window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "platform/desktop/QtGeometry.h"
#include "platform/desktop/Runtime.h"
#include "platform/engine/Director.h"

namespace desktop {
namespace {

using engine::director;
using engine::TouchPhase;

constexpr QSize kRoomForFrame{16, 64};
// After a stall, animations go on from where they were instead of jumping.
constexpr float kLongestFrameSeconds = 0.1f;
constexpr int kMillisecondsUntilIdle = 1000;
constexpr int kIdleTickMilliseconds = 66;
constexpr int kMouseFinger = 0;
constexpr float kUnitsPerWheelStep = 120;
constexpr qsizetype kLongestPaste = 10'000;

engine::Input& input() { return director().input(); }

// Shrinks but never enlarges: 640 × 1136 on a screen with 1920 × 1080 available is bounded to 640
// × 1016, and keeping the ratio then gives 572 × 1016.
QSize fitted(QSize size, const QScreen& screen) {
  return size.scaled(size.boundedTo(screen.availableSize() - kRoomForFrame), Qt::KeepAspectRatio);
}

// Enter and Tab type nothing: an unseen line break would end up in a name or a password.
void insert(QString text) {
  text.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
  if (!text.isEmpty()) input().insertText(text.toStdString());
}

// Simplifying turns line breaks and tabs into single spaces; insert would drop them and join the
// words around them.
void paste() { insert(QGuiApplication::clipboard()->text().left(kLongestPaste).simplified()); }

// Both at once: the release of an Escape that closed a dialog must not also leave the page.
void pressBack() {
  input().keyPressed(engine::Key::Back);
  input().keyReleased(engine::Key::Back);
}

}  // namespace

Window::Window(Runtime& runtime, engine::Size size) : runtime_(runtime), questions_(runtime.host(), *this) {
  setWindowTitle(QString::fromStdString(director().view()->name));
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  // The size must be fixed before the view is matched, which reads it.
  setFixedSize(fitted(toQt(size).toSize(), *screen()));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_AcceptTouchEvents);
  matchViewToScreen();
}

// The window can be moved to a screen of another density at any time.
void Window::matchViewToScreen() {
  const engine::View& view = *director().view();
  const engine::Size pixels = fromQt(QSizeF(size() * devicePixelRatio()));
  if (pixels == view.pixels) return;
  director().setView({view.name, pixels});
  director().requestDraw();
}

void Window::showEvent(QShowEvent*) {
  runtime_.enterForeground();
  // Starts the clock afresh, so that time spent hidden does not count towards a frame.
  sinceLastFrame_.start();
  setPace(true);
}

// Waking up is most of what an idle frame costs, so a window in which nothing happens ticks slowly.
void Window::setPace(bool busy) {
  if (busy) sinceBusy_.start();
  // At 60 frames a second the interval of 16.67 ms is cut to 16; the floor of 1 matters because a
  // timer of zero would fire without pause.
  const int wanted = sinceBusy_.hasExpired(kMillisecondsUntilIdle)
                         ? kIdleTickMilliseconds
                         : std::max(1, static_cast<int>(director().frameInterval() * 1000));
  // Starting a running timer begins its wait anew, so without this check a stream of input events
  // could hold frames back.
  if (wanted == tickMilliseconds_ && ticker_.isActive()) return;
  tickMilliseconds_ = wanted;
  ticker_.start(wanted, Qt::PreciseTimer, this);
}

// Minimising hides the window too.
void Window::hideEvent(QHideEvent*) {
  ticker_.stop();
  runtime_.enterBackground();
}

void Window::closeEvent(QCloseEvent*) { QCoreApplication::exit(); }

void Window::timerEvent(QTimerEvent*) {
  const float seconds = static_cast<float>(sinceLastFrame_.nsecsElapsed()) / 1e9f;
  sinceLastFrame_.start();
  matchViewToScreen();
  const bool changed = runtime_.frame(std::min(seconds, kLongestFrameSeconds));
  if (changed) repaint();
  setPace(changed);
  if (director().hasEnded()) return QCoreApplication::exit();
  followTextFocus();
  questions_.askIfPending();
}

void Window::paintEvent(QPaintEvent*) {
  const engine::PixelView screen = runtime_.screen();
  QPainter painter(this);
  painter.drawImage(QRectF({}, QSizeF(screen.width, screen.height) / devicePixelRatio()), toQt(screen));
  if (!composition_.isEmpty()) paintComposition(painter);
}

engine::Vec2 Window::toScene(QPointF point) const {
  return director().sceneToFrame().inverted().apply(fromQt(point * devicePixelRatio()));
}

void Window::touch(TouchPhase phase, int id, QPointF point) {
  if (phase == TouchPhase::Began && runtime_.host().notice()) return runtime_.host().closeNotice();
  input().touch(phase, id, toScene(point));
}

void Window::mouse(TouchPhase phase, const QMouseEvent& event) {
  // A move names no button, so only presses and releases are tested for the left one.
  if (phase == TouchPhase::Moved || event.button() == Qt::LeftButton)
    touch(phase, kMouseFinger, event.position());
}

void Window::touchScreen(const QTouchEvent& event) {
  for (const QEventPoint& point : event.points()) {
    if (point.state() == QEventPoint::Stationary) continue;
    const TouchPhase phase = point.state() == QEventPoint::Pressed    ? TouchPhase::Began
                             : point.state() == QEventPoint::Released ? TouchPhase::Ended
                                                                      : TouchPhase::Moved;
    // Qt's point 0 becomes finger 1, since 0 is the mouse.
    touch(phase, kMouseFinger + 1 + point.id(), point.position());
  }
}

bool Window::event(QEvent* event) {
  // Input quickens the pace only while the timer runs, so a hidden window stays asleep.
  if (event->isInputEvent() && ticker_.isActive()) setPace(true);
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
      const auto& touches = static_cast<const QTouchEvent&>(*event);
      // A touchpad reports its fingers too, but works as the mouse.
      if (touches.deviceType() != QInputDevice::DeviceType::TouchScreen) break;
      touchScreen(touches);
      // Accepting keeps Qt from making mouse events out of the same touch, which would press
      // twice.
      event->accept();
      return true;
    }
    case QEvent::TouchCancel:
    case QEvent::WindowBlocked:
      // A dialog that blocks the window may swallow the release, so touches in progress end here.
      input().cancelTouches();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

void Window::wheelEvent(QWheelEvent* event) {
  const float steps = static_cast<float>(event->angleDelta().y()) / int{QWheelEvent::DefaultDeltasPerStep};
  if (steps == 0 || runtime_.host().notice()) return;
  // Half a notch upwards, 60 of 120, gives 0.5 steps and so -60 units.
  input().wheel(toScene(event->position()), -steps * kUnitsPerWheelStep);
}

void Window::keyPressEvent(QKeyEvent* event) {
  const bool isBack = event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back;
  const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // A held Escape repeats, and would otherwise leave one page after another.
  if (isBack && event->isAutoRepeat()) return;

  if (runtime_.host().notice()) {
    if (isBack || isEnter) runtime_.host().closeNotice();
  } else if (isBack) {
    pressBack();
  } else if (event->key() == Qt::Key_Backspace) {
    input().deleteBackward();
  } else if (event->matches(QKeySequence::Paste)) {
    // Tested before the modifiers, as the shortcut usually holds Control itself.
    paste();
  } else if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    insert(event->text());
  }
}

// The input method is on only while a field takes text, and starts afresh for each field.
void Window::followTextFocus() {
  engine::TextField* field = input().textFocus();
  const bool wanted = field != nullptr;
  if (field == textFocus_.get() && wanted == testAttribute(Qt::WA_InputMethodEnabled)) return;
  // Cleared first because the reset may send a last commit, which inputMethodEvent ignores without
  // a field; otherwise the old text could land in the new field.
  textFocus_ = nullptr;
  QGuiApplication::inputMethod()->reset();
  textFocus_ = field;
  composition_.clear();
  setAttribute(Qt::WA_InputMethodEnabled, wanted);
  updateMicroFocus();
  update();
}

void Window::inputMethodEvent(QInputMethodEvent* event) {
  if (!textFocus_) return;
  for (int i = 0; i < event->replacementLength(); ++i) input().deleteBackward();
  insert(event->commitString());
  // Text still being composed is kept out of the field and only drawn over it.
  composition_ = event->preeditString();
  updateMicroFocus();
  update();
}

QVariant Window::inputMethodQuery(Qt::InputMethodQuery query) const {
  return query == Qt::ImCursorRectangle ? caret().toRect() : QWidget::inputMethodQuery(query);
}

QRectF Window::caret() const {
  if (!textFocus_) return {};
  const QRectF field = toQt(director().sceneToFrame().apply(textFocus_->sceneFrame()));
  const QPointF top = textFocus_->getValue().empty() ? field.topLeft() : field.topRight();
  return {top / devicePixelRatio(), QSizeF(1, field.height() / devicePixelRatio())};
}

void Window::paintComposition(QPainter& painter) const {
  QRectF box = caret();
  QFont font = painter.font();
  // Qt refuses a font of zero pixels, so the size is at least 1.
  font.setPixelSize(std::max(1, qRound(box.height() / engine::kLineHeight)));
  font.setUnderline(true);
  painter.setFont(font);
  box.setWidth(painter.fontMetrics().horizontalAdvance(composition_));
  // A text 60 wide with its caret at 390 in a window 400 wide would end at 450; it moves left to
  // end at 400.
  box.moveRight(std::min<qreal>(box.right(), width()));
  painter.fillRect(box, Qt::white);
  painter.setPen(Qt::black);
  painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, composition_);
}

}  // namespace desktop
