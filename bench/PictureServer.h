// A server of pictures on loopback, which sends each in pieces, so that serving adds little to what is
// measured beyond the pictures that it holds while it sends them.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace bench {

class PictureServer {
 public:
  // The picture at a path, held only while it is sent.
  using Maker = std::function<std::shared_ptr<const std::string>(const std::string& path)>;

  // With a number of threads, it serves that many requests at a time, and one on each connection; with 0,
  // as many as the server library likes.
  PictureServer(Maker maker, int threads);
  ~PictureServer();

  // Where a picture's address begins; any path follows.
  const std::string& folderUrl() const { return folderUrl_; }

 private:
  struct Server;

  std::unique_ptr<Server> server_;
  std::string folderUrl_;
};

}  // namespace bench
