// A Chromium page in a window that is never shown, laid out like a phone's and read back as pixels.
#pragma once

#include <QDeadlineTimer>
#include <QImage>
#include <QPointer>
#include <QQuickWidget>
#include <QTimer>
#include <QWebEngineView>

#include "platform/desktop/browser/GuardedPage.h"
#include "platform/engine/Web.h"

namespace desktop {

class DocumentStore;

class OffscreenPage : public QObject, public engine::WebPage {
 public:
  OffscreenPage(QWebEngineProfile& profile, DocumentStore& documents, Observer observer);
  ~OffscreenPage() override;

  void loadUrl(const std::string& url) override;
  void loadHtml(const std::string& html, const std::string& baseUrl) override;
  void loadFile(const std::string& path) override;
  void evaluate(const std::string& script) override;
  void setCallbackScheme(const std::string& scheme) override;
  void setScalesToFit(bool scales) override;

  void resize(engine::Size pixels) override;
  void touch(engine::TouchPhase phase, engine::Vec2 point) override;
  void scroll(engine::Vec2 point, float distance) override;
  engine::PixelView snapshot() override;

  bool isBusy() const;

 private:
  enum class Load { Done, Asked, Running };

  void load(const QUrl& address);
  void loadingChanged(const QWebEngineLoadingInfo& info);
  void installScripts();
  void applyZoom();
  void logged(const QString& line);
  void documentCreated();
  void refused(const QUrl& address);
  void awaitAnswer();
  void awaitPaint();
  void caughtUp();
  void touchHandled();
  void watchSurface();
  void repainted();
  QQuickItem* inputItem() const;
  QPointF inViewUnits(engine::Vec2 pixels) const;

  DocumentStore& documents_;
  Observer observer_;
  QString callbackScheme_;
  bool scalesToFit_ = false;

  QUrl address_;
  Load load_ = Load::Done;
  QTimer loadStarter_;
  QStringList waitingScripts_;

  QTimer touchTimeout_;  // Runs while the page has a touch to handle.
  int lastWait_ = 0;
  bool awaitingPaint_ = false;
  QDeadlineTimer patience_;
  QDeadlineTimer motion_;
  QTimer quiet_;

  QPointer<QQuickWidget> surface_;
  QImage picture_;
  bool pictureIsStale_ = false;

  GuardedPage page_;
  QWebEngineView view_;
};

}  // namespace desktop
