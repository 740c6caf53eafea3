// A server of pictures on loopback, each a valid PNG of the catalogue's size padded to the longest body
// that a download may bring. It streams them from one copy, so that serving adds little to what is measured.
#pragma once

#include <memory>
#include <string>

namespace bench {

class PaddedPictures {
 public:
  PaddedPictures();
  ~PaddedPictures();

  // Where a picture's address begins; any name follows.
  const std::string& folderUrl() const { return folderUrl_; }

 private:
  struct Server;

  std::unique_ptr<Server> server_;
  std::string folderUrl_;
};

}  // namespace bench
