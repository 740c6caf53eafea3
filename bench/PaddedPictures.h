// A server of pictures on loopback, each a valid PNG of the catalogue's size padded to the longest body
// that a download may bring. It streams them all from one copy.
#pragma once

#include "bench/PictureServer.h"

namespace bench {

class PaddedPictures : public PictureServer {
 public:
  PaddedPictures();
};

}  // namespace bench
