// Runs a server of the test on loopback, for what the demo shop does not do: redirects, other hosts, kept
// connections and TLS. Loopback answers every address of 127/8, so a second host can be 127.0.0.2.
#pragma once

#include <httplib.h>

#include <string>
#include <thread>
#include <utility>

class Serving {
 public:
  explicit Serving(httplib::Server& server, std::string host = "127.0.0.1")
      : server_(server.set_keep_alive_timeout(1)),
        host_(std::move(host)),
        port_(server.bind_to_any_port(host_)),
        thread_([&server] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Serving() { server_.stop(); }

  std::string origin(const std::string& scheme = "http") const {
    return scheme + "://" + host_ + ":" + std::to_string(port_);
  }
  std::string url(const std::string& path, const std::string& scheme = "http") const {
    return origin(scheme) + path;
  }

 private:
  httplib::Server& server_;
  std::string host_;
  int port_;
  std::jthread thread_;
};
