/*
 * Runs an HTTP server in a thread of its own, on whatever loopback port is free. For each GET the
 * maker supplies the picture, and a content provider sends it in pieces.
 */
#include "bench/PictureServer.h"

#include <httplib.h>

#include <algorithm>
#include <thread>

namespace bench {
namespace {

constexpr std::size_t kPiece = 64 << 10;

}  // namespace

struct PictureServer::Server {
  Server(Maker maker, int threads) {
    if (threads > 0) {
      http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
      // Else a connection that the app keeps open would hold one of the threads.
      http.set_keep_alive_max_count(1);
    }
    http.Get("/.*", [maker = std::move(maker)](const httplib::Request& request, httplib::Response& reply) {
      auto picture = maker(request.path);
      reply.set_content_provider(picture->size(), "image/png",
                                 [picture](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                   // The library asks again from the next offset until all is
                                   // sent: 150 KiB goes as 64, 64 and 22. The captured pointer
                                   // keeps the picture alive until then.
                                   return sink.write(picture->data() + offset, std::min(length, kPiece));
                                 });
    });
    port = http.bind_to_any_port("127.0.0.1");
    thread = std::jthread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
  }
  // Ends the listening, without which the thread's join would wait for ever.
  ~Server() { http.stop(); }

  httplib::Server http;
  int port = 0;
  std::jthread thread;
};

PictureServer::PictureServer(Maker maker, int threads)
    : server_(std::make_unique<Server>(std::move(maker), threads)),
      folderUrl_("http://127.0.0.1:" + std::to_string(server_->port) + "/") {}

PictureServer::~PictureServer() = default;

}  // namespace bench
