// The files of the stores, which lie directly in the writable directory.
#pragma once

#include <string>

#include "net/XReadJson.h"
#include "platform/engine/Director.h"

inline std::string storePath(const char* fileName) { return engine::files().writablePath() + fileName; }

// A file need not name every field: one that it leaves out keeps its value.
inline void readIfPresent(const rapidjson::Value& file, const char* name, std::string& field) {
  if (XReadJson::isHave(file, name)) field = XReadJson::getString_json(file, name);
}
