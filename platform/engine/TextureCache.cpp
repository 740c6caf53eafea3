#include "platform/engine/TextureCache.h"

#include "platform/engine/Director.h"
#include "platform/engine/Http.h"

namespace engine {

std::shared_ptr<const Texture> makeTexture(std::string bytes) {
  const std::optional<Size> size = director().backend().pictures->measure(bytes);
  if (!size) return nullptr;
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
