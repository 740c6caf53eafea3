// The files of the stores, which lie directly in the writable directory.
#pragma once

#include <cstddef>
#include <string>

#include "net/XReadJson.h"
#include "platform/engine/Director.h"

inline std::string storePath(const char* fileName) { return engine::files().writablePath() + fileName; }

// The login and the pick-up point take a few hundred bytes. A longer file is damaged, and is not read.
inline constexpr std::size_t kLargestRecord = 8 * 1024;

// A file need not name every field: one that it leaves out keeps its value.
inline void readIfPresent(const rapidjson::Value& file, const char* name, std::string& field) {
  if (XReadJson::isHave(file, name)) field = XReadJson::getString_json(file, name);
}
