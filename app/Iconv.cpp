/*
 * Gathers the text conversions behind one class, most of them thin calls into the base64 and
 * normalising functions. The work done here is in URL2STR(), which makes a file name from a
 * picture's address with the help of digestOf(), replaceURL() and canNameAFile().
 */
#include "app/Iconv.h"

#include <sodium.h>

#include <array>
#include <climits>
#include <cstring>

#include "app/Base64.h"
#include "app/Normalize.h"

namespace {

constexpr std::size_t kDigestDigits = 16;
constexpr char kBeforeDigest = '~';

// The first hexadecimal digits of the text's SHA-256.
std::string digestOf(const std::string& text) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest;
  crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
  std::array<char, 2 * crypto_hash_sha256_BYTES + 1> hex;
  return std::string(sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size()), kDigestDigits);
}

bool canNameAFile(const std::string& name) {
  return name.size() <= NAME_MAX && name != "." && name != ".." && name.find('\0') == std::string::npos;
}

}  // namespace

Iconv* Iconv::getInstance() {
  if (!m_sIconvPtr) {
    m_sIconvPtr = new Iconv;
    normalize_init();
  }
  return m_sIconvPtr;
}

void Iconv::normalize_init() { str_normalize_init(); }

std::string Iconv::utf82gbk(const char* text) {
  const std::size_t length = std::strlen(text);
  // More than the two bytes for each byte of input, and one for the NUL, that the converter may
  // write.
  std::string gbk(3 * length + 1, '\0');
  char* out = gbk.data();
  int written = 0;
  // For an empty text the converter answers -1 and leaves `written` at 0, so the result is empty
  // too.
  utf8_to_gbk(text, static_cast<unsigned>(length), &out, &written);
  gbk.resize(written);
  return gbk;
}

std::string Iconv::URL2STR(const std::string& url) {
  if (url.find_first_of("/\\") == std::string::npos) return canNameAFile(url) ? url : digestOf(url);
  // Without their separators two addresses can read alike, so a digest of the whole one follows what is
  // readable, and that is cut short where the name would be too long.
  const std::string readable = replaceURL("\\", replaceURL("/", replaceURL(":", url)));
  const std::string name = readable.substr(0, NAME_MAX - kDigestDigits - 1) + kBeforeDigest + digestOf(url);
  // The length is right by now, so only a NUL inside the address leads to the bare digest.
  return canNameAFile(name) ? name : digestOf(url);
}

std::string Iconv::replaceURL(const std::string& pattern, const std::string& text) {
  // An empty pattern is found at every position, and the loop below would insert "_" without end.
  if (pattern.empty()) return text;
  std::string replaced = text;
  // The search goes on behind the "_" just written, so the loop ends even for the pattern "_".
  for (auto at = replaced.find(pattern); at != std::string::npos; at = replaced.find(pattern, at + 1)) {
    replaced.replace(at, pattern.size(), "_");
  }
  return replaced;
}

std::string Iconv::encode_base64(const std::string& path) { return encodeBase(path); }

std::string Iconv::encode_base64(const unsigned char* path, int /*length*/) {
  return encode_base64(reinterpret_cast<const char*>(path));
}

std::string Iconv::decode_base64(const std::string& text) { return decodeBase(text); }
