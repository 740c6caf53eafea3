// While it lives, SIGTERM, SIGINT and SIGHUP end Qt's event loop, so that the app shuts down in order.
#pragma once

#include <QSocketNotifier>

namespace desktop {

class QuitOnSignal {
 public:
  QuitOnSignal();
  ~QuitOnSignal();

 private:
  QSocketNotifier notifier_;
};

}  // namespace desktop
