// Loads pictures by file name, and shares each among the sprites that show it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Graphics.h"

namespace engine {

// Null for bytes that are no picture that can be shown.
std::shared_ptr<const Texture> makeTexture(std::string bytes);

class TextureCache {
 public:
  // The name is looked up along the search paths. Null when the picture cannot be had.
  std::shared_ptr<const Texture> load(const std::string& name);
  // The next load reads the file again.
  void forget(const std::string& name);

 private:
  // A texture goes with the last sprite that shows it.
  std::map<std::string, std::weak_ptr<const Texture>> byPath_;
};

}  // namespace engine
