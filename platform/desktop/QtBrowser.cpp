#include "platform/desktop/QtBrowser.h"

#include <unistd.h>

#include <QByteArrayList>
#include <QCoreApplication>
#include <QLibrary>
#include <QScopeGuard>
#include <iostream>
#include <utility>

#include "platform/desktop/LazyPage.h"
#include "platform/desktop/browser/Module.h"

namespace desktop {
namespace {

QByteArray chromiumFlags() {
  QByteArrayList flags{// The page is wanted as pixels in memory, and nobody ever sees its own window.
                       "--disable-gpu", "--disable-lcd-text", "--disable-background-timer-throttling",
                       // A page that reports a drag navigates once a frame, which would count as a flood.
                       "--touch-events=enabled", "--disable-ipc-flooding-protection", "--disable-pinch",
                       "--disable-touch-drag-drop", "--disable-background-networking",
                       "--disable-component-update", "--no-pings", "--lang=zh-CN", "--disable-logging"};
  // Chromium's sandbox refuses to run as root.
  if (geteuid() == 0) flags << "--no-sandbox";
  return flags.join(' ');
}

void printUnlessWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtWarningMsg) std::cerr << message.toStdString() << '\n';
}

bool chromiumStarted = false;

// Without the module the app goes on, and its web pages stay blank.
std::unique_ptr<engine::WebBrowser> loadModule() {
  chromiumStarted = true;
  // While it starts, Qt WebEngine warns that it has no OpenGL, which software rendering does not need.
  const auto restoreHandler =
      qScopeGuard([usual = qInstallMessageHandler(printUnlessWarning)] { qInstallMessageHandler(usual); });
  QLibrary module{QCoreApplication::applicationDirPath() + '/' + kBrowserModule};
  const auto make = reinterpret_cast<decltype(&pelmoraMakeBrowser)>(module.resolve("pelmoraMakeBrowser"));
  if (make) return std::unique_ptr<engine::WebBrowser>{make()};
  std::cerr << "Web pages cannot be shown: " << module.errorString().toStdString() << '\n';
  return nullptr;
}

class LazyBrowser : public engine::WebBrowser {
 public:
  std::unique_ptr<engine::WebPage> openPage(engine::WebPage::Observer observer) override {
    return std::make_unique<LazyPage>([this, observer = std::move(observer)] {
      if (!std::exchange(started_, true)) browser_ = loadModule();
      return browser_ ? browser_->openPage(observer) : nullptr;
    });
  }

  bool isBusy() const override { return browser_ && browser_->isBusy(); }

 private:
  bool started_ = false;
  std::unique_ptr<engine::WebBrowser> browser_;
};

}  // namespace

// The environment can be changed safely only while there are no other threads.
void prepareBrowser() {
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", chromiumFlags());
}

std::unique_ptr<engine::WebBrowser> makeBrowser() { return std::make_unique<LazyBrowser>(); }

bool chromiumHasStarted() { return chromiumStarted; }

}  // namespace desktop
