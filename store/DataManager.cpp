#include "store/DataManager.h"

#include <optional>
#include <system_error>

#include "net/JsonText.h"
#include "platform/engine/Log.h"
#include "store/SealedPassword.h"
#include "store/StoreFile.h"

namespace {

constexpr auto kFile = "login.txt";

// A file that is there but cannot be read, unlike a missing or damaged one, which is replaced.
bool isOutOfReach(const std::error_code& why) {
  return why && why != std::errc::no_such_file_or_directory && why != std::errc::not_a_directory &&
         why != engine::FileRefusal::TooLong;
}

}  // namespace

void DataManager::initData() {
  const std::string path = storePath(kFile);
  std::error_code why;
  if (load(path, &why)) return;
  const std::string shipped = engine::files().resourcePath() + kFile;
  if (isOutOfReach(why)) {
    fileIsOutOfReach = true;
    engine::logProblem("cannot read " + path + ": " + why.message() +
                       "; the app runs signed out and leaves that file as it is");
  } else {
    XReadJson::copyFile(shipped, path, kLargestRecord);
  }
  // Not the copy, which is missing where the folder cannot be written.
  load(shipped);
}

bool DataManager::load(const std::string& path, std::error_code* why) {
  const std::optional<std::string> text = engine::readFile(path, kLargestRecord, why);
  rapidjson::Document file;
  if (!text || !XReadJson::getJsonRootValueByJsonData(*text, file) || !file.IsObject()) return false;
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

std::string DataManager::WriteToJson() const { return fileText(userName, password, autoLogin); }

std::string DataManager::fileText(const std::string& name, const std::string& secret, bool automatic) const {
  JsonText json;
  json.beginObject();
  json.text("UserName", name);
  json.text("Password", sealPassword(secret));
  json.boolean("AutoLogin", automatic);
  json.text("Version", version);
  json.endObject();
  return json.result();
}

void DataManager::saveData() const {
  if (fileIsOutOfReach) return;
  const std::string path = storePath(kFile);
  std::string text = WriteToJson();
  if (text.size() > kLargestRecord) {
    tellUnsaved(path, tooLongForItsFile(), "the next launch is signed out");
    // Not the login before, which the next launch would sign in.
    text = fileText("", "", false);
  }
  saveStoreFile(path, text, "the next launch finds the login that was saved before",
                engine::FileAccess::OwnerOnly);
}
