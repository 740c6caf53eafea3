/*
 * Turns a password into text that a file can hold, and back, with libsodium's secret box and a key
 * from a separate file. Sealing makes a key when none of the right length is stored; opening only
 * reads one, so a box is lost with its key. The sealed text is the mark, then base64 of the nonce,
 * the tag and the encrypted password.
 */
#include "store/SealedPassword.h"

#include <sodium.h>

#include <optional>
#include <string_view>

#include "app/Base64.h"
#include "store/StoreFile.h"

namespace {

constexpr auto kKeyFile = "login.key";
// Followed by the nonce and the box, in base64.
constexpr std::string_view kSealedMark = "$secretbox$";
constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* bytes(const std::string& text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::optional<std::string> storedKey() {
  // Any other length is no key, so nothing longer is read.
  auto key = engine::files().read(storePath(kKeyFile), crypto_secretbox_KEYBYTES);
  return key && key->size() == crypto_secretbox_KEYBYTES ? key : std::nullopt;
}

std::optional<std::string> storedOrNewKey() {
  if (auto key = storedKey()) return key;
  std::string key(crypto_secretbox_KEYBYTES, '\0');
  crypto_secretbox_keygen(bytes(key));
  // A key that cannot be saved is given up, since no later launch could open what it sealed.
  if (!saveStoreFile(storePath(kKeyFile), key, "the password is not remembered",
                     engine::FileAccess::OwnerOnly))
    return std::nullopt;
  return key;
}

}  // namespace

std::string sealPassword(const std::string& password) {
  if (password.empty() || sodium_init() < 0) return "";
  const auto key = storedOrNewKey();
  if (!key) return "";
  std::string sealed(kOverhead + password.size(), '\0');
  unsigned char* nonce = bytes(sealed);
  // A nonce must not repeat under one key, so each box gets its own and carries it in front.
  randombytes_buf(nonce, kNonceSize);
  crypto_secretbox_easy(nonce + kNonceSize, bytes(password), password.size(), nonce, bytes(*key));
  return std::string(kSealedMark) + encodeBytes(sealed);
}

std::string openPassword(const std::string& stored) {
  if (!stored.starts_with(kSealedMark)) return stored;
  const std::string sealed = decodeBase(stored.substr(kSealedMark.size()));
  const auto key = storedKey();
  // The length comes first: the subtraction below is unsigned and would wrap for a short box.
  if (!key || sealed.size() < kOverhead || sodium_init() < 0) return "";
  std::string password(sealed.size() - kOverhead, '\0');
  const unsigned char* nonce = bytes(sealed);
  const int failed = crypto_secretbox_open_easy(bytes(password), nonce + kNonceSize,
                                                sealed.size() - kNonceSize, nonce, bytes(*key));
  return failed ? "" : password;
}
