#include "platform/engine/TextureCache.h"

#include <optional>

#include "platform/engine/Director.h"
#include "platform/engine/Http.h"

namespace engine {
namespace {

// Beyond the height of the scene, which no picture here is shown larger than.
constexpr int kLongestKeptSide = 1280;

struct Shown {
  Size size;
  std::string bytes;
};

// What a texture keeps of a picture's bytes: padding or needless detail would stay in memory with it.
std::optional<Shown> toShow(std::string bytes) {
  PictureCodec& codec = *director().backend().pictures;
  const std::optional<Size> size = codec.measure(bytes);
  if (!size) return std::nullopt;
  if (bytes.size() > TextureCache::kMostBytesKeptAsRead) {
    std::optional<std::string> smaller = codec.reencode(bytes, kLongestKeptSide);
    if (!smaller) return std::nullopt;
    if (smaller->size() < bytes.size()) bytes = std::move(*smaller);
  }
  return Shown{*size, std::move(bytes)};
}

std::size_t idOf(const std::string& bytes) { return std::hash<std::string>()(bytes); }

}  // namespace

// Only the main thread draws, decodes and loads, so the order and the total need no lock.
class KeptTexture final : public Texture, public std::enable_shared_from_this<KeptTexture> {
 public:
  KeptTexture(TextureCache& cache, Shown shown, std::string path)
      : Texture(idOf(shown.bytes), shown.size),
        cache_(cache),
        path_(std::move(path)),
        bytes_(std::make_shared<const std::string>(std::move(shown.bytes))) {}
  ~KeptTexture() override { cache_.letGo(*this); }

  std::shared_ptr<const std::string> bytes() const override {
    if (!bytes_ && !isLost_) readAgain();
    if (bytes_) cache_.drawn(*this);
    return bytes_;
  }

 private:
  friend class TextureCache;

  void readAgain() const {
    std::optional<Shown> again;
    if (!path_.empty()) again = toShow(files().read(path_, kLargestBody).value_or(""));
    // The file may hold another picture by now, which the canvas would take for this one.
    if (!again || idOf(again->bytes) != id) return cache_.lost(*this);
    bytes_ = std::make_shared<const std::string>(std::move(again->bytes));
    cache_.keep(*this);
  }

  TextureCache& cache_;
  const std::string path_;  // Empty for bytes that have no file.
  mutable std::shared_ptr<const std::string> bytes_;
  mutable bool isLost_ = false;
  // Where it stands in the order while it keeps its bytes.
  mutable std::list<const KeptTexture*>::iterator place_;
};

std::shared_ptr<const Texture> makeTexture(std::string bytes) {
  return director().textures().make(std::move(bytes), "");
}

std::shared_ptr<const Texture> TextureCache::make(std::string bytes, const std::string& path) {
  std::optional<Shown> shown = toShow(std::move(bytes));
  if (!shown) return nullptr;
  auto texture = std::make_shared<const KeptTexture>(*this, std::move(*shown), path);
  keep(*texture);
  return texture;
}

std::shared_ptr<const Texture> TextureCache::load(const std::string& name) {
  const std::string path = files().fullPath(name);
  if (path.empty()) return nullptr;
  std::weak_ptr<const Texture>& known = byPath_[path];
  if (auto texture = known.lock()) return texture;
  // A longer file is no picture that was downloaded, and is not decoded: the picture counts as missing.
  auto texture = make(files().read(path, kLargestBody).value_or(""), path);
  known = texture;
  return texture;
}

void TextureCache::forget(const std::string& name) { byPath_.erase(files().fullPath(name)); }

void TextureCache::drawn(const Texture& texture) {
  const auto* kept = dynamic_cast<const KeptTexture*>(&texture);
  if (kept && kept->bytes_) drawnOrder_.splice(drawnOrder_.begin(), drawnOrder_, kept->place_);
}

void TextureCache::keep(const KeptTexture& texture) {
  drawnOrder_.push_front(&texture);
  texture.place_ = drawnOrder_.begin();
  keptBytes_ += texture.bytes_->size();
  while (keptBytes_ > kMostKeptBytes && drawnOrder_.back() != &texture) {
    const KeptTexture& oldest = *drawnOrder_.back();
    letGo(oldest);
    oldest.bytes_.reset();
  }
}

void TextureCache::letGo(const KeptTexture& texture) {
  if (!texture.bytes_) return;
  keptBytes_ -= texture.bytes_->size();
  drawnOrder_.erase(texture.place_);
}

void TextureCache::lost(const KeptTexture& texture) {
  texture.isLost_ = true;
  // The next load reads the file as it is now.
  const auto known = byPath_.find(texture.path_);
  if (known != byPath_.end() && known->second.lock().get() == &texture) byPath_.erase(known);
  // Found while the frame is painted, which nothing may change.
  director().scheduler().runOnMainThread([weak = texture.weak_from_this()] {
    if (const auto alive = weak.lock()) post(kTextureLost, alive.get());
  });
}

}  // namespace engine
