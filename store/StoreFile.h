// The files of the stores, which lie directly in the writable directory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "net/XReadJson.h"
#include "platform/engine/Director.h"
#include "platform/engine/Files.h"

inline std::string storePath(const char* fileName) { return engine::files().writablePath() + fileName; }

// The login and the pick-up point take a few hundred bytes. A longer file is damaged, and is not read; so
// the stores never write one, and refuse what would make it.
inline constexpr std::size_t kLargestRecord = 8 * 1024;

// Says on the error stream that a store's file was not written, why, and what that costs. Each problem is
// told once a run, since every change saves again.
void tellUnsaved(const std::string& path, std::string_view why, std::string_view cost);
// What tellUnsaved says of a record that does not fit kLargestRecord.
std::string tooLongForItsFile();
// Writes a store's file, and says so when it cannot.
bool saveStoreFile(const std::string& path, std::string_view text, std::string_view cost,
                   engine::FileAccess access = engine::FileAccess::Everyone);

// A file need not name every field: one that it leaves out keeps its value.
inline void readIfPresent(const rapidjson::Value& file, const char* name, std::string& field) {
  if (XReadJson::isHave(file, name)) field = XReadJson::getString_json(file, name);
}
