#include "platform/desktop/Runtime.h"

#include <malloc.h>

#include <QApplication>
#include <QLoggingCategory>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>

#include "app/Settings.h"
#include "platform/desktop/CurlClient.h"
#include "platform/desktop/Host.h"
#include "platform/desktop/Overlay.h"
#include "platform/desktop/QtBrowser.h"
#include "platform/desktop/QtCanvas.h"
#include "platform/desktop/QtPictureCodec.h"
#include "platform/desktop/QtTypesetter.h"
#include "platform/desktop/Threads.h"
#include "platform/engine/Application.h"
#include "platform/engine/Director.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using engine::director;

constexpr auto kName = "Pelmora";
// Qt's pool gives its threads this name, and they scale pictures smoothly while they are drawn.
constexpr auto kToolkitPoolThread = "Thread (pooled)";
constexpr auto kPatienceForThreads = std::chrono::seconds(30);
// A downloaded picture passes through buffers of several megabytes on its way to a texture. Left to itself,
// the allocator raises the size from which a block is mapped apart, and then keeps such buffers in its
// heaps once they are freed: tens of megabytes after a long list of large pictures.
constexpr int kLargestHeapBlock = 1 << 20;

// Qt starts with remarks on the desktop session, and answers a display that cannot be opened with a page of
// advice and a core dump.
void reportOnlyFailureToStart(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::cerr << "pelmora: cannot open the display\n";
  std::_Exit(EXIT_FAILURE);
}

std::unique_ptr<QApplication> makeToolkit(bool headless) {
  if (headless) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A damaged picture is the server's fault, and nothing that a customer needs to read about.
  QLoggingCategory::setFilterRules("qt.gui.imageio*=false\nqt.gui.icc=false");
  prepareBrowser();
  // Qt keeps referring to its arguments.
  static char program[] = "pelmora";
  static char* arguments[] = {program, nullptr};
  static int count = 1;
  const QtMessageHandler usual = qInstallMessageHandler(reportOnlyFailureToStart);
  auto toolkit = std::make_unique<QApplication>(count, arguments);
  qInstallMessageHandler(usual);
  return toolkit;
}

void setFolders(const Options& options) {
  // The app runs on without a data folder; it then only remembers nothing.
  std::error_code ignored;
  const fs::path data = fs::absolute(dataFolder(options), ignored);
  fs::create_directories(data, ignored);
  const fs::path programs = QCoreApplication::applicationDirPath().toStdString();
  engine::files().setFolders(programs.parent_path() / "resources", data);
}

}  // namespace

// In the order of their making: each may need those before it until it is gone.
struct Runtime::Parts {
  bool headless = false;
  std::unique_ptr<QApplication> toolkit = makeToolkit(headless);
  QtTypesetter typesetter;
  QtCanvas canvas{typesetter};
  QtPictureCodec pictures;
  std::unique_ptr<engine::HttpClient> http = makeHttpClient();
  std::unique_ptr<engine::WebBrowser> browser = makeBrowser();
  Host host{&QtPictureCodec::fit};
  Overlay overlay{host, canvas, typesetter};
  std::unique_ptr<engine::Application> application;
  bool inBackground = false;
};

Runtime::Runtime(const Options& options) : parts_(new Parts{options.headless}) {
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  if (!options.server.empty()) settings::useShop(options.server);
  setFolders(options);
  director().setView({kName, options.size});
  director().setBackend({.canvas = &parts_->canvas,
                         .typesetter = &parts_->typesetter,
                         .pictures = &parts_->pictures,
                         .http = parts_->http.get(),
                         .browser = parts_->browser.get(),
                         .social = &parts_->host.socialSdk()});
  parts_->canvas.beginFrame(options.size);
}

Runtime::~Runtime() {
  director().shutDown();
  // The toolkit waits for its pool's work as it goes, but those threads are detached, so each of them still
  // has its own end to run. The process must not end, nor meet its leak check, with one half torn down.
  parts_.reset();
  if (!awaitEndOfThreads(kToolkitPoolThread, kPatienceForThreads))
    std::cerr << "pelmora: the toolkit's threads did not end\n";
}

bool Runtime::launch() {
  parts_->application = engine::createApplication();
  return parts_->application->onLaunched();
}

bool Runtime::frame(float seconds, Drawing drawing) {
  if (parts_->headless) {
    QCoreApplication::processEvents();
    // Outside an event loop, Qt never gets round to these by itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  director().advance(seconds);
  parts_->host.advance(seconds);
  return drawing == Drawing::Paint && paint();
}

bool Runtime::paint() {
  if (parts_->overlay.isStale()) director().requestDraw();
  if (!director().draw()) return false;
  parts_->overlay.draw(director().view()->pixels);
  parts_->canvas.endFrame();
  return true;
}

void Runtime::enterBackground() {
  if (!parts_->application || std::exchange(parts_->inBackground, true)) return;
  director().input().cancelTouches();
  parts_->application->onBackground();
}

void Runtime::enterForeground() {
  if (std::exchange(parts_->inBackground, false)) parts_->application->onForeground();
}

Host& Runtime::host() { return parts_->host; }

engine::PixelView Runtime::screen() {
  paint();
  const QImage& image = parts_->canvas.image();
  return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(), image.height(),
          image.width()};
}

engine::Color Runtime::pixel(int x, int y) {
  paint();
  const QColor color = parts_->canvas.image().pixelColor(x, y);
  return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
          static_cast<std::uint8_t>(color.blue())};
}

engine::Color Runtime::colorAt(engine::Vec2 scenePoint) {
  const engine::Vec2 point = director().sceneToFrame().apply(scenePoint);
  return pixel(static_cast<int>(point.x), static_cast<int>(point.y));
}

bool Runtime::screenshot(const std::string& path) {
  paint();
  return parts_->canvas.image().save(QString::fromStdString(path), "PNG");
}

}  // namespace desktop
