/*
 * Makes one plain grey PNG of the catalogue's picture size, has it padded to engine::kLargestBody,
 * and serves it whatever the path. The picture is built once, while the server is constructed.
 */
#include "bench/PaddedPictures.h"

#include "bench/LongCatalogue.h"
#include "platform/engine/Director.h"
#include "platform/engine/Http.h"
#include "tools/driver/Png.h"
#include "tools/driver/TemporaryFolder.h"

namespace bench {
namespace {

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

// The maker only hands out another pointer to the same bytes, so any number of requests at a time
// adds no copy.
PaddedPictures::PaddedPictures()
    : PictureServer([picture = std::make_shared<const std::string>(paddedPicture())](
                        const std::string&) { return picture; },
                    0) {}

}  // namespace bench
