#include "platform/engine/TextureCache.h"

#include "platform/engine/Director.h"
#include "platform/engine/Http.h"

namespace engine {
namespace {

constexpr std::size_t kMostKeptBytes = std::size_t{1} << 20;
// Beyond the height of the scene, which no picture here is shown larger than.
constexpr int kLongestKeptSide = 1280;

}  // namespace

std::shared_ptr<const Texture> makeTexture(std::string bytes) {
  PictureCodec& codec = *director().backend().pictures;
  const std::optional<Size> size = codec.measure(bytes);
  if (!size) return nullptr;
  // A texture lasts as long as its sprites, so padding or needless detail would stay in memory with it.
  if (bytes.size() > kMostKeptBytes) {
    std::optional<std::string> smaller = codec.reencode(bytes, kLongestKeptSide);
    if (!smaller) return nullptr;
    if (smaller->size() < bytes.size()) bytes = std::move(*smaller);
  }
  const std::size_t id = std::hash<std::string>()(bytes);
  return std::make_shared<const Texture>(Texture{id, *size, std::move(bytes)});
}

std::shared_ptr<const Texture> TextureCache::load(const std::string& name) {
  const std::string path = files().fullPath(name);
  if (path.empty()) return nullptr;
  std::weak_ptr<const Texture>& known = byPath_[path];
  if (auto texture = known.lock()) return texture;
  // A longer file is no picture that was downloaded, and is not decoded: the picture counts as missing.
  auto texture = makeTexture(files().read(path, kLargestBody).value_or(""));
  known = texture;
  return texture;
}

void TextureCache::forget(const std::string& name) { byPath_.erase(files().fullPath(name)); }

}  // namespace engine
