// What is remembered of the login between runs, in "login.txt". Each setter saves at once.
#pragma once

#include <string>
#include <system_error>

#include "store/Store.h"

class DataManager : public Store<DataManager> {
 public:
  // A missing or damaged file is replaced by the shipped one. A file that is there but cannot be read may
  // hold a saved login all the same, so it is left as it is for the whole run, which starts signed out.
  void initData();

  const std::string& getUserName() const { return userName; }
  const std::string& getPassword() const { return password; }
  bool getAutoLogin() const { return autoLogin; }
  const std::string& getVersion() const { return version; }

  void setLoginInfo(const std::string& name, const std::string& newPassword);
  void setAutoLogin(bool enabled);

  // The file's text, in which the password is sealed.
  std::string WriteToJson() const;
  // A login too long for the file is not remembered, and neither is the one before it.
  void saveData() const;

 private:
  bool load(const std::string& path, std::error_code* why = nullptr);
  std::string fileText(const std::string& name, const std::string& secret, bool automatic) const;

  std::string userName;
  std::string password;
  bool autoLogin = false;
  std::string version;
  bool fileIsOutOfReach = false;
};
