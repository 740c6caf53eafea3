// Text conversions: for display, to GBK, to and from base64, and from a picture's URL to its file name.
#pragma once

#include <string>

class Iconv {
 public:
  // The first call builds the normalisation tables.
  static Iconv* getInstance();
  virtual ~Iconv() = default;
  static void normalize_init();

  // Every literal that is shown passes through here. The sources are UTF-8, so it comes back unchanged.
  static std::string gbk2utf8(const char* text) { return text; }
  static std::string utf82gbk(const char* text);

  // The name of a picture's file in the cache: whatever the text, one name that a file can have, never a
  // path, and another for every other address. The plain name of a shipped picture stays as it is.
  static std::string URL2STR(const std::string& url);
  // Replaces every occurrence of the pattern by "_".
  static std::string replaceURL(const std::string& pattern, const std::string& text);

  // Both encode the file at a path; a missing file gives an empty text.
  static std::string encode_base64(const std::string& path);
  static std::string encode_base64(const unsigned char* path, int length);
  static std::string decode_base64(const std::string& text);

 private:
  static inline Iconv* m_sIconvPtr = nullptr;
};
