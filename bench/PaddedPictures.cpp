#include "bench/PaddedPictures.h"

#include <httplib.h>

#include <algorithm>
#include <thread>

#include "bench/LongCatalogue.h"
#include "platform/engine/Director.h"
#include "platform/engine/Http.h"
#include "tools/driver/Png.h"
#include "tools/driver/TemporaryFolder.h"

namespace bench {
namespace {

constexpr std::size_t kPiece = 64 << 10;

std::string paddedPicture() {
  const driver::TemporaryFolder folder;
  const std::string path = folder / "row.png";
  const auto size = LongCatalogue::kPictureSize;
  const engine::Image grey{
      static_cast<int>(size.width), static_cast<int>(size.height),
      std::vector<std::uint8_t>(static_cast<std::size_t>(size.width * size.height * 4), 128)};
  if (!engine::director().backend().pictures->save(grey, path)) return "";
  return driver::paddedPng(engine::files().read(path, engine::kLargestBody).value_or(""),
                           engine::kLargestBody);
}

}  // namespace

struct PaddedPictures::Server {
  Server() {
    http.Get("/.*", [this](const httplib::Request&, httplib::Response& reply) {
      reply.set_content_provider(picture.size(), "image/png",
                                 [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                   return sink.write(picture.data() + offset, std::min(length, kPiece));
                                 });
    });
    port = http.bind_to_any_port("127.0.0.1");
    thread = std::jthread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
  }
  ~Server() { http.stop(); }

  const std::string picture = paddedPicture();
  httplib::Server http;
  int port = 0;
  std::jthread thread;
};

PaddedPictures::PaddedPictures()
    : server_(std::make_unique<Server>()),
      folderUrl_("http://127.0.0.1:" + std::to_string(server_->port) + "/") {}

PaddedPictures::~PaddedPictures() = default;

}  // namespace bench
