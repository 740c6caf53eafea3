// Collects named texts and writes them as one flat JSON object, in the order they were added.
#pragma once

#include <string>
#include <vector>

struct MsgValue {
  std::string value;
  std::string key;
};

class XWriteJson {
 public:
  void addMemmber(const std::string& key, const std::string& value) { members.push_back({value, key}); }
  // Leaves the writer empty.
  std::string getJsonString();

 private:
  std::vector<MsgValue> members;
};
