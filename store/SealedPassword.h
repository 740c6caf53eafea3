// Keeps the stored password unreadable: a secret box under a random key, which is made on first use and
// lies in a file of its own that only its owner can read.
#pragma once

#include <string>

// Empty when no key can be kept, because the password must never be written as it is.
std::string sealPassword(const std::string& password);
// A readable password, as older files hold it, comes back unchanged. A box that does not open gives "".
std::string openPassword(const std::string& stored);
