// Loads pictures by file name, and shares each among the sprites that show it. What all textures keep of
// their bytes has a bound: beyond it, those drawn longest ago let go of theirs, and read their file again
// when they are next decoded.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Events.h"
#include "platform/engine/Graphics.h"

namespace engine {

class KeptTexture;

// Null for bytes that are no picture that can be shown. They have no file, so once they are let go the
// picture shows as missing.
std::shared_ptr<const Texture> makeTexture(std::string bytes);

// Posted in the frame after a texture was found to have let go of bytes that cannot be had again: its file
// has gone or changed, or it never had one.
inline constexpr Event<const Texture*> kTextureLost{"engine.TextureLost"};

class TextureCache {
 public:
  // Several screens of the largest pictures that are kept, which is what a long list shows in turn.
  static constexpr std::size_t kMostKeptBytes = std::size_t{48} << 20;
  // A longer picture is encoded anew, smaller, before it is kept.
  static constexpr std::size_t kMostBytesKeptAsRead = std::size_t{1} << 20;

  // The name is looked up along the search paths. Null when the picture cannot be had.
  std::shared_ptr<const Texture> load(const std::string& name);
  // The next load reads the file again.
  void forget(const std::string& name);
  // The textures drawn longest ago are the first to let go of their bytes.
  void drawn(const Texture& texture);
  // What the textures keep of their bytes now.
  std::size_t keptBytes() const { return keptBytes_; }

 private:
  friend class KeptTexture;
  friend std::shared_ptr<const Texture> makeTexture(std::string bytes);

  std::shared_ptr<const Texture> make(std::string bytes, const std::string& path);
  // Counts the texture's bytes, and lets others go until the total is within the bound again.
  void keep(const KeptTexture& texture);
  void letGo(const KeptTexture& texture);
  void lost(const KeptTexture& texture);

  // A texture goes with the last sprite that shows it.
  std::map<std::string, std::weak_ptr<const Texture>> byPath_;
  // Those that keep their bytes, the latest drawn first.
  std::list<const KeptTexture*> drawnOrder_;
  std::size_t keptBytes_ = 0;
};

}  // namespace engine
