/*
 * Streams the collected pairs through JsonText; a key added twice is passed on twice.
 */
#include "net/XWriteJson.h"

#include "net/JsonText.h"

std::string XWriteJson::getJsonString() {
  JsonText json;
  json.beginObject();
  for (const MsgValue& member : members) json.text(member.key, member.value);
  json.endObject();
  members.clear();
  return json.result();
}
