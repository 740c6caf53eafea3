// Accepts connections on loopback and gives each a thread of its own, so that no slow reply keeps
// another waiting. Unlike cpp-httplib's own loop, it stops without waiting for idle connections.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <thread>

namespace demo {

class Listener {
 public:
  using Handler = std::function<void(int socket)>;

  Listener(int port, Handler handler);
  // Shuts every connection down and waits for its handler to return.
  ~Listener();

  int port() const { return boundPort; }

 private:
  class Client;

  void acceptClients();

  Handler handler;
  int socket;
  int boundPort;
  std::atomic<bool> stopping = false;
  std::list<Client> clients;  // The acceptor's alone while it runs.
  std::thread acceptor;
};

}  // namespace demo
