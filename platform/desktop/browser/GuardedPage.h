// A Chromium page that keeps to itself: it shows web addresses only, and opens no dialog and no window.
#pragma once

#include <QWebEnginePage>
#include <functional>

namespace desktop {

class GuardedPage : public QWebEnginePage {
 public:
  struct Listener {
    std::function<void(const QString& line)> logged;
    std::function<void(const QUrl& address)> refused;
  };

  GuardedPage(QWebEngineProfile& profile, Listener listener)
      : QWebEnginePage(&profile), listener_(std::move(listener)) {}

 protected:
  bool acceptNavigationRequest(const QUrl& address, NavigationType, bool isMainFrame) override;
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& line, int,
                                const QString&) override {
    listener_.logged(line);
  }

  void javaScriptAlert(const QUrl&, const QString&) override {}
  bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
  bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
  QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }

 private:
  Listener listener_;
};

}  // namespace desktop
