#include "tools/demo-shop/Listener.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace demo {
namespace {

// A pause after a failed accept, which mostly means that the process is out of descriptors.
constexpr std::chrono::milliseconds kRetryPause{1};

int listenOn(int port) {
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  const int on = 1;
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket >= 0 && setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
      bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      listen(socket, SOMAXCONN) == 0) {
    return socket;
  }
  const int error = errno;
  if (socket >= 0) close(socket);
  throw std::system_error{error, std::generic_category(), "cannot listen on port " + std::to_string(port)};
}

int portOf(int socket) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

}  // namespace

class Listener::Client {
 public:
  Client(int socket, const Handler& handler) : socket{socket}, thread{[this, &handler] { run(handler); }} {}

  ~Client() {
    hangUp();
    thread.join();
    close(socket);
  }

  bool isDone() const { return done; }

 private:
  void run(const Handler& handler) {
    handler(socket);
    hangUp();
    done = true;
  }

  void hangUp() const { shutdown(socket, SHUT_RDWR); }

  int socket;
  std::atomic<bool> done = false;
  std::thread thread;
};

Listener::Listener(int port, Handler handler)
    : handler{std::move(handler)},
      socket{listenOn(port)},
      boundPort{portOf(socket)},
      acceptor{&Listener::acceptClients, this} {}

Listener::~Listener() {
  stopping = true;
  shutdown(socket, SHUT_RDWR);
  acceptor.join();
  clients.clear();
  close(socket);
}

void Listener::acceptClients() {
  while (!stopping) {
    const int client = accept4(socket, nullptr, nullptr, SOCK_CLOEXEC);
    clients.remove_if(std::mem_fn(&Client::isDone));
    if (client >= 0) {
      clients.emplace_back(client, handler);
    } else if (!stopping) {
      std::this_thread::sleep_for(kRetryPause);
    }
  }
}

}  // namespace demo
