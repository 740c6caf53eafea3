/*
 * Parses a reply once in the constructor and answers from the result; a text that is not JSON
 * leaves both flags false, and data() then gives a shared null instead of reading the root.
 */
#include "net/ShopReply.h"

#include "net/XReadJson.h"
#include "widgets/XToast.h"

namespace {

const rapidjson::Value& nothing() {
  // Static, because data() hands it out by reference.
  static const rapidjson::Value null;
  return null;
}

}  // namespace

ShopReply::ShopReply(const std::string& text) {
  json = XReadJson::getJsonRootValueByJsonData(text, root);
  accepted = json && XReadJson::getBooleanValue_json(root, "state") && XReadJson::isHave(root, "data");
}

const rapidjson::Value& ShopReply::data() const {
  return json && XReadJson::isHave(root, "data") ? XReadJson::getSubValue_json(root, "data") : nothing();
}

bool ShopReply::isDone() const { return accepted && XReadJson::getBooleanValue_json(data(), "state"); }

bool ShopReply::checkJson() const {
  if (!json) XToast::show("网络错误");
  return json;
}
