#include "store/DataManager.h"

#include "net/JsonText.h"
#include "store/SealedPassword.h"
#include "store/StoreFile.h"

namespace {

constexpr auto kFile = "login.txt";

}  // namespace

void DataManager::initData() {
  if (load(storePath(kFile))) return;
  const std::string shipped = engine::files().resourcePath() + kFile;
  XReadJson::copyFile(shipped, storePath(kFile));
  // Not the copy, which is missing where the folder cannot be written.
  load(shipped);
}

bool DataManager::load(const std::string& path) {
  rapidjson::Document file;
  if (!XReadJson::getJsonRootValue(path, file)) return false;
  readIfPresent(file, "UserName", userName);
  readIfPresent(file, "Version", version);
  if (XReadJson::isHave(file, "Password"))
    password = openPassword(XReadJson::getString_json(file, "Password"));
  if (XReadJson::isHave(file, "AutoLogin")) autoLogin = XReadJson::getBooleanValue_json(file, "AutoLogin");
  return true;
}

void DataManager::setLoginInfo(const std::string& name, const std::string& newPassword) {
  userName = name;
  password = newPassword;
  saveData();
}

void DataManager::setAutoLogin(bool enabled) {
  autoLogin = enabled;
  saveData();
}

std::string DataManager::WriteToJson() const {
  JsonText json;
  json.beginObject();
  json.text("UserName", userName);
  json.text("Password", sealPassword(password));
  json.boolean("AutoLogin", autoLogin);
  json.text("Version", version);
  json.endObject();
  return json.result();
}

void DataManager::saveData() const {
  engine::writeFile(storePath(kFile), WriteToJson(), engine::FileAccess::OwnerOnly);
}
