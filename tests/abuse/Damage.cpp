/*
 * Makes damaged variants of one real reply. Some spoil the transfer as a whole; for the others the
 * body is parsed, the path of each member is collected, and substitutes that suit the value's kind
 * are put in its place one at a time. Each variant starts again from the real body, so it carries
 * a single damage, which its name describes.
 */
#include "tests/abuse/Damage.h"

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

#include "app/Utils.h"

namespace abuse {
namespace {

using rapidjson::Pointer;
using rapidjson::Value;

constexpr int kLongArray = 500;
constexpr int kLongText = 10'000;

struct Substitute {
  std::string name;
  std::string json;  // Empty for no member at all.
  bool isCredible = false;
};

std::string repeated(const std::string& piece, int times) {
  std::string text;
  while (times-- > 0) text += piece;
  return text;
}

std::string asText(const std::string& text) { return '"' + text + '"'; }

// A list with one element fewer is something a shop could honestly send, so "missing" is credible
// for an element but not for a member.
std::vector<Substitute> substitutesFor(const Value& value, bool isElement) {
  std::vector<Substitute> all{{"missing", "", isElement}, {"null", "null"},     {"false", "false"},
                              {"a number", "7", true},    {"a text", R"("x")"}, {"an array", "[]"},
                              {"an object", "{}"}};
  if (value.IsArray() && !value.Empty()) {
    const std::string element = Utils::getJsonString(value[0]);
    // The first element 499 times with a comma and once without makes 500.
    all.push_back({"a long array", '[' + repeated(element + ',', kLongArray - 1) + element + ']', true});
  } else if (value.IsString() || value.IsNumber()) {
    all.insert(all.end(), {{"an empty text", asText("")},
                           {"a long word", asText(repeated("长W", kLongText))},
                           {"many lines", asText(repeated("a b\\n", kLongText))},
                           {"broken UTF-8", asText("\x80果\xC0\xAF\xED\xA0\x80\xFF\\u0001\xF0\x9F\xE6")},
                           {"the largest int", "2147483647", true},
                           {"the lowest long", "-9223372036854775808"},
                           {"a huge float", "3.4e38", true},
                           {"a huge double", "1.7e308"},
                           {"endless digits", asText(repeated("9", 400))},
                           {"not a number", asText("nan")}});
  }
  return all;
}

// Lists parents before their content, and leaves out the root, whose path is empty.
// {"data":[{"id":1}]} gives /data, /data/0 and /data/0/id. Names are joined as they are, which
// requires that none holds a slash or a tilde.
void collectPlaces(const Value& value, const std::string& path, std::vector<std::string>& places) {
  if (!path.empty()) places.push_back(path);
  if (value.IsArray() && !value.Empty()) collectPlaces(value[0], path + "/0", places);
  if (!value.IsObject()) return;
  for (const auto& member : value.GetObject())
    collectPlaces(member.value, path + '/' + member.name.GetString(), places);
}

// Spliced in as text, because a writer would refuse or repair some of the substitutes.
std::string substituted(const std::string& body, const Pointer& place, const std::string& json) {
  constexpr auto kMark = "<substitute>";
  rapidjson::Document reply;
  reply.Parse(body.c_str());
  if (json.empty()) {
    place.Erase(reply);
    return Utils::getJsonString(reply);
  }
  place.Set(reply, kMark);
  std::string text = Utils::getJsonString(reply);
  // The quotes are replaced together with the mark, so that a number or null stands bare:
  // {"id":"<substitute>"} becomes {"id":null}. The first match is taken, so the body must not
  // contain the mark itself.
  return text.replace(text.find(asText(kMark)), asText(kMark).size(), json);
}

}  // namespace

std::vector<Damage> brokenTransfers(const demo::Reply& real) {
  const std::string page = "<!DOCTYPE html><html><body><h1>系统维护中</h1></body></html>";
  // Here the delivery does the damage to a whole body, while "half a body" is a normal delivery of
  // text that ends too early.
  return {{"a cut-off transfer", {.body = real.body, .delivery = demo::Delivery::CutOff}},
          {"half a body", {.body = real.body.substr(0, real.body.size() / 2)}},
          {"an empty body", {}},
          {"no envelope", {.body = "[7]"}},
          {"HTML", {.body = page, .contentType = "text/html"}},
          {"status 500", {.body = page, .status = 500, .contentType = "text/html"}},
          {"a closed connection", {.delivery = demo::Delivery::Dropped}},
          {"silence", {.body = real.body, .delivery = demo::Delivery::Held}}};
}

// The stride is a divisor, so it must be at least 1.
std::vector<Damage> brokenMembers(const demo::Reply& real, std::size_t stride) {
  rapidjson::Document reply;
  reply.Parse(real.body.c_str());
  std::vector<std::string> paths;
  collectPlaces(reply, "", paths);

  std::vector<Damage> damages;
  // Runs on from one path to the next, which shifts the choice. With a stride of 3 and two objects
  // of seven substitutes each, the first gets numbers 0, 3 and 6, the second 2 and 5.
  std::size_t turn = 0;
  for (const std::string& path : paths) {
    const Pointer place(path.c_str());
    for (const auto& [name, json, isCredible] : substitutesFor(*place.Get(reply), path.ends_with("/0"))) {
      if (turn++ % stride != 0) continue;
      damages.push_back({path + " is " + name, {.body = substituted(real.body, place, json)}, isCredible});
    }
  }
  return damages;
}

}  // namespace abuse
