// Base64 with the standard alphabet and padding of RFC 4648.
#pragma once

#include <string>
#include <string_view>

inline constexpr int kBase64BufferTooSmall = -16;
inline constexpr int kBase64InvalidCharacter = -18;

std::string encodeBytes(std::string_view bytes);
// The text for a whole file, looked up along the search paths; empty when it is missing or longer than a
// download may be, since only pictures are sent this way.
std::string encodeBase(const std::string& path);
// Line breaks are skipped. An invalid text gives no bytes.
std::string decodeBase(const std::string& text);

// The same into the caller's buffer: `*length` is its capacity before the call and the length written after
// it. The encoder replaces a buffer that is too small, with malloc, and touches nothing for a missing or
// empty file. The decoder answers 0, or one of the codes above; when too small, with the capacity needed.
void base64_encode_file(char** buffer, int* length, const std::string& path);
int base64_decode_x(unsigned char* out, int* length, const char* text, int textLength);
inline void base64_encode_x(const void* /*bytes*/, int /*length*/) {}
