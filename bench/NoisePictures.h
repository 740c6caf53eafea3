// A server of pictures on loopback, each about 1,500 × 1,500 pixels of noise of its own, stored without
// compression, for nothing compresses noise: a PNG of some 7 MB. A picture is made for each request and not
// kept, and only two are served at a time.
#pragma once

#include "bench/PictureServer.h"

namespace bench {

class NoisePictures : public PictureServer {
 public:
  static constexpr int kSide = 1500;

  // The number in a picture's name picks the noise.
  NoisePictures();
};

}  // namespace bench
