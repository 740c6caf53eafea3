#include "platform/desktop/browser/OffscreenPage.h"

#include <QQuickItem>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QtMath>
#include <chrono>
#include <utility>

#include "platform/desktop/browser/DocumentStore.h"
#include "platform/desktop/browser/PageInput.h"
#include "platform/desktop/browser/PageScripts.h"
#include "platform/engine/Files.h"
#include "platform/engine/Http.h"

namespace desktop {
namespace {

using namespace std::chrono_literals;

constexpr qreal kCssWidth = 360;

// A page has settled when it has not been repainted for this long.
constexpr auto kQuietTime = 60ms;
// How long a page is waited for that keeps moving, that does not answer, and that does not take a touch.
constexpr auto kMotionLimit = 1500ms;
constexpr auto kAnswerLimit = 30s;
constexpr auto kTouchLimit = 2s;

// Our scripts live in a world of their own, where the page's cannot disturb them.
constexpr auto kOurWorld = QWebEngineScript::ApplicationWorld;

QWebEngineScript startScript(const QString& source, QWebEngineScript::ScriptWorldId world = kOurWorld) {
  QWebEngineScript script;
  script.setSourceCode(source);
  script.setWorldId(world);
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  return script;
}

}  // namespace

OffscreenPage::OffscreenPage(QWebEngineProfile& profile, DocumentStore& documents, Observer observer)
    : documents_(documents),
      observer_(std::move(observer)),
      page_(profile, {.logged = std::bind_front(&OffscreenPage::logged, this),
                      .refused = std::bind_front(&OffscreenPage::refused, this)}) {
  view_.setAttribute(Qt::WA_DontShowOnScreen);
  view_.setAttribute(Qt::WA_QuitOnClose, false);
  view_.setContextMenuPolicy(Qt::NoContextMenu);
  view_.setPage(&page_);
  page_.setAudioMuted(true);
  installScripts();

  loadStarter_.setSingleShot(true);
  quiet_.setSingleShot(true);
  touchTimeout_.setInterval(kTouchLimit);
  connect(&loadStarter_, &QTimer::timeout, this, [this] { page_.load(address_); });
  connect(&touchTimeout_, &QTimer::timeout, this, &OffscreenPage::touchHandled);
  connect(&page_, &QWebEnginePage::loadingChanged, this, &OffscreenPage::loadingChanged);
}

OffscreenPage::~OffscreenPage() {
  page_.disconnect(this);
  if (surface_) surface_->quickWindow()->disconnect(this);
  documents_.remove(address_);
}

void OffscreenPage::loadUrl(const std::string& url) { load(QUrl{QString::fromStdString(url)}); }

void OffscreenPage::loadHtml(const std::string& html, const std::string& baseUrl) {
  load(documents_.add(QByteArray::fromStdString(html), QUrl{QString::fromStdString(baseUrl)}));
}

// A longer file than a page that could be downloaded, or anything but a regular file, is shown as a missing
// one is: not at all.
void OffscreenPage::loadFile(const std::string& path) {
  const std::optional<std::string> page = engine::readFile(path, engine::kLargestBody);
  if (page) load(documents_.add(QByteArray::fromStdString(*page), {}));
}

// The load starts from the event loop, so that of several in a row only the last is made.
void OffscreenPage::load(const QUrl& address) {
  documents_.remove(std::exchange(address_, address));
  waitingScripts_.clear();
  load_ = Load::Asked;
  patience_.setRemainingTime(kAnswerLimit);
  loadStarter_.start();
}

void OffscreenPage::loadingChanged(const QWebEngineLoadingInfo& info) {
  if (loadStarter_.isActive()) return;
  watchSurface();
  if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
    load_ = Load::Running;
    return;
  }
  load_ = Load::Done;
  applyZoom();
  for (const QString& script : std::exchange(waitingScripts_, {})) page_.runJavaScript(script);
  awaitPaint();
  if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
    observer_.finishedLoading(info.url().toEncoded().toStdString());
}

void OffscreenPage::evaluate(const std::string& script) {
  if (load_ != Load::Done) return waitingScripts_.append(QString::fromStdString(script));
  page_.runJavaScript(QString::fromStdString(script));
  awaitAnswer();
}

void OffscreenPage::setCallbackScheme(const std::string& scheme) {
  callbackScheme_ = QString::fromStdString(scheme).toLower();
  installScripts();
}

void OffscreenPage::setScalesToFit(bool scales) {
  scalesToFit_ = scales;
  installScripts();
}

void OffscreenPage::installScripts() {
  QWebEngineScriptCollection& installed = page_.scripts();
  installed.clear();
  installed.insert(startScript(scripts::kHonourPreventDefault, QWebEngineScript::MainWorld));
  installed.insert(startScript(scripts::kReportCreation));
  installed.insert(startScript(scripts::kReportTouches));
  installed.insert(startScript(scripts::kOpenNoWindows));
  installed.insert(startScript(QString{scripts::kCatchCallbacks}.arg(callbackScheme_)));
  if (scalesToFit_) installed.insert(startScript(scripts::kScaleToFit));
}

void OffscreenPage::logged(const QString& line) {
  if (line == scripts::kCreated)
    documentCreated();
  else if (line.startsWith(scripts::kNavigated))
    refused(QUrl{line.mid(qstrlen(scripts::kNavigated))});
  // Some touches cause no event in the page, such as the first short moves.
  else if (line == scripts::kTouched || line == scripts::kFramesPassed + QString::number(lastWait_))
    touchHandled();
  else if (line == scripts::kPainted + QString::number(lastWait_))
    caughtUp();
}

// Chromium forgets the zoom whenever it goes to another site.
void OffscreenPage::documentCreated() {
  watchSurface();
  applyZoom();
}

void OffscreenPage::refused(const QUrl& address) {
  if (!callbackScheme_.isEmpty() && address.scheme() == callbackScheme_)
    observer_.navigatedToCallback(address.toEncoded().toStdString());
}

// An empty view shows nothing, so the page may keep its layout and its place.
void OffscreenPage::resize(engine::Size pixels) {
  const QPointF corner = inViewUnits({pixels.width, pixels.height});
  const QSize size{qCeil(corner.x()), qCeil(corner.y())};
  if (pixels.isEmpty() || (view_.isVisible() && size == view_.size())) return;
  view_.resize(size);
  view_.show();
  applyZoom();
  awaitAnswer();
}

void OffscreenPage::applyZoom() { page_.setZoomFactor(view_.width() / kCssWidth); }

void OffscreenPage::touch(engine::TouchPhase phase, engine::Vec2 point) {
  touchTimeout_.start();
  QQuickItem* item = inputItem();
  if (!item) return touchHandled();
  sendTouch(*item, phase, inViewUnits(point));
  awaitAnswer();
}

void OffscreenPage::touchHandled() {
  if (!touchTimeout_.isActive()) return;
  touchTimeout_.stop();
  observer_.touchHandled();
}

void OffscreenPage::scroll(engine::Vec2 point, float distance) {
  QQuickItem* item = inputItem();
  if (!item) return;
  sendWheel(*item, inViewUnits(point), distance / view_.devicePixelRatio());
  awaitAnswer();
}

QQuickItem* OffscreenPage::inputItem() const {
  const QQuickItem* root = surface_ ? surface_->rootObject() : nullptr;
  return root ? root->childItems().value(0) : nullptr;
}

QPointF OffscreenPage::inViewUnits(engine::Vec2 pixels) const {
  return QPointF{pixels.x, pixels.y} / view_.devicePixelRatio();
}

// Only the app's own requests renew the patience, or a page that reloads itself would be busy for ever.
void OffscreenPage::awaitAnswer() {
  patience_.setRemainingTime(kAnswerLimit);
  awaitPaint();
}

void OffscreenPage::awaitPaint() {
  if (!surface_) return;
  awaitingPaint_ = true;
  page_.runJavaScript(QString{scripts::kAwaitPaint}.arg(++lastWait_), kOurWorld);
}

void OffscreenPage::caughtUp() {
  awaitingPaint_ = false;
  quiet_.start(kQuietTime);
  motion_.setRemainingTime(kMotionLimit);
}

bool OffscreenPage::isBusy() const {
  const bool moving = quiet_.isActive() && !motion_.hasExpired();
  return !patience_.hasExpired() && (load_ != Load::Done || awaitingPaint_ || moving);
}

// Chromium draws in a child of the view, and makes a new one whenever another process takes over the page.
void OffscreenPage::watchSurface() {
  auto* surface = qobject_cast<QQuickWidget*>(view_.focusProxy());
  if (!surface || surface == surface_) return;
  if (surface_) surface_->quickWindow()->disconnect(this);
  surface_ = surface;
  connect(surface->quickWindow(), &QQuickWindow::afterRendering, this, &OffscreenPage::repainted);
  repainted();
}

void OffscreenPage::repainted() {
  pictureIsStale_ = true;
  quiet_.start(kQuietTime);
  observer_.repainted();
}

engine::PixelView OffscreenPage::snapshot() {
  if (std::exchange(pictureIsStale_, false)) {
    const QSize pixels = view_.size() * view_.devicePixelRatio();
    if (picture_.size() != pixels) picture_ = QImage{pixels, QImage::Format_RGB32};
    picture_.setDevicePixelRatio(view_.devicePixelRatio());
    picture_.fill(Qt::white);
    view_.render(&picture_, {}, {}, QWidget::DrawChildren);
  }
  return {.pixels = reinterpret_cast<const std::uint32_t*>(picture_.constBits()),
          .width = picture_.width(),
          .height = picture_.height(),
          .pixelsPerRow = picture_.width()};
}

}  // namespace desktop
