// A small shop server on loopback, with sample data and its state in memory. A test can read what the
// shop was asked and make it misbehave. Every operation may be called from any thread.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/demo-shop/Exchange.h"

namespace demo {

// The customer that every new shop knows, with a balance, addresses, favourites and orders.
inline constexpr auto kCustomerPhone = "13800000000";
inline constexpr auto kCustomerPassword = "123456";

class DemoShop {
 public:
  // Sees a request and may change the reply. It runs on a server thread, never two at a time.
  using Hook = std::function<void(const Request&, Reply&)>;

  // Listens on `port`, or on any free port for 0. Throws std::runtime_error if it cannot.
  explicit DemoShop(int port = 0);
  // Closes every connection at once, whatever is under way.
  ~DemoShop();

  int port() const;
  std::string origin() const;   // "http://127.0.0.1:N"
  std::string baseUrl() const;  // origin() + "/index.php?g=App&"

  // What was received so far, oldest first. Here and below, `action` is as in Request::action.
  std::vector<Request> requests() const;
  std::vector<Request> requests(std::string_view action) const;

  // Each of these affects one reply to `action`; several calls affect the following replies in turn.
  // After replaceNext and dropNext the shop has not acted on the request; after the others it has.
  void replaceNext(std::string action, std::string body, int status = 200);
  void dropNext(std::string action);
  void cutOffNext(std::string action);
  void delayNext(std::string action, std::chrono::milliseconds delay);
  void holdNext(std::string action);

  // Lets go of the replies to `action` that holdNext or a hook holds, or that holdNext is yet to hold.
  void release(std::string_view action);

  // Shows `hook` every request with the reply it is about to get; an empty hook ends that. Once this
  // returns, the previous hook is no longer running.
  void setHook(Hook hook);

  // Answers `path` (such as "/broken.png", whatever its query) with `bytes`, and returns its URL.
  std::string serve(std::string path, std::string bytes, int status = 200);

 private:
  class Server;
  std::unique_ptr<Server> server;
};

}  // namespace demo
