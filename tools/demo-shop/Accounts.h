// The shop's customers: registration, login, passwords and profiles.
#pragma once

#include "tools/demo-shop/Action.h"
#include "tools/demo-shop/Files.h"
#include "tools/demo-shop/Records.h"

namespace demo {

class Accounts {
 public:
  Accounts(Customer firstCustomer, Files& uploads, std::string origin);

  Data sendSmsCode(const Request& request);
  Data signUp(const Request& request);
  Data logIn(const Request& request);
  Data recoverPassword(const Request& request);
  Data changePassword(const Request& request);
  Data changeProfile(const Request& request);

  const Customer* find(std::string_view uid) const;
  // The customer whose `key` the request sends as `field`. Refuses anyone else.
  Customer& sender(const Request& request, std::string_view field = "uid",
                   std::string Customer::*key = &Customer::uid);

 private:
  Customer* named(std::string_view username);
  Customer& add(std::string username, std::string password);
  void useUpSmsCode(const std::string& phone, const std::string& code);
  void storeHeadPicture(Customer& customer, std::string_view base64);
  Data profileOf(const Customer& customer) const;

  std::vector<Customer> customers;
  std::map<std::string, std::string> smsCodes;  // By phone number.
  Files& uploads;
  std::string origin;
  int nextUid = 2001;
  int nextSmsCode = 583920;  // Predictable, so that a scripted journey can type it.
  int nextUpload = 1;
};

}  // namespace demo
