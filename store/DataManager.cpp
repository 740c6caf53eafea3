#include "store/DataManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "net/JsonText.h"
#include "platform/engine/Log.h"
#include "store/SealedPassword.h"
#include "store/StoreFile.h"

namespace {

constexpr auto kFile = "login.txt";

std::error_code lastError() { return {errno, std::generic_category()}; }

// Why a file that is there cannot be read; nothing when it can be, or when there is no such file.
std::error_code whyUnreadable(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) return errno == ENOENT || errno == ENOTDIR ? std::error_code() : lastError();
  char byte = 0;
  const std::error_code error = read(file, &byte, 1) < 0 ? lastError() : std::error_code();
  close(file);
  return error;
}

}  // namespace

void DataManager::initData() {
  const std::string path = storePath(kFile);
  if (load(path)) return;
  const std::string shipped = engine::files().resourcePath() + kFile;
  if (const std::error_code error = whyUnreadable(path)) {
    fileIsOutOfReach = true;
    engine::logProblem("cannot read " + path + ": " + error.message() +
                       "; the app runs signed out and leaves that file as it is");
  } else {
    XReadJson::copyFile(shipped, path, kLargestRecord);
  }
  // Not the copy, which is missing where the folder cannot be written.
  load(shipped);
}

bool DataManager::load(const std::string& path) {
  rapidjson::Document file;
  if (!XReadJson::getJsonRootValue(path, file, kLargestRecord)) return false;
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
  if (fileIsOutOfReach) return;
  engine::writeFile(storePath(kFile), WriteToJson(), engine::FileAccess::OwnerOnly);
}
