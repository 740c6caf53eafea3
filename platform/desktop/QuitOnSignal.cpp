#include "platform/desktop/QuitOnSignal.h"

#include <sys/eventfd.h>

#include <QCoreApplication>
#include <csignal>

namespace desktop {
namespace {

// A signal handler may do next to nothing, but it may write to a descriptor.
int wakeUp() {
  static const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  return descriptor;
}

void handleSignals(void (*handler)(int)) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, handler);
}

}  // namespace

QuitOnSignal::QuitOnSignal() : notifier_(wakeUp(), QSocketNotifier::Read) {
  QObject::connect(&notifier_, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });
  handleSignals([](int) { eventfd_write(wakeUp(), 1); });
}

QuitOnSignal::~QuitOnSignal() { handleSignals(SIG_DFL); }

}  // namespace desktop
