// Normalises UTF-8 and GBK texts in place, and converts between the two encodings.
#pragma once

enum NormalizeFlag : unsigned {
  kToLowerCase = 1,
  kToUpperCase = 2,  // Gives way to kToLowerCase.
  kToHalfWidth = 4,
  kToSimplified = 8,
};

// Builds the tables now rather than at their first use.
void str_normalize_init();

// Both return `text`, which never grows.
char* str_normalize_utf8(char* text, unsigned flags);
char* str_normalize_gbk(char* text, unsigned flags);

// Both write a NUL-terminated text into the caller's buffer `*out`, leaving out what the other encoding
// lacks. Two bytes for each byte of input, and one more, always suffice. They answer 0, or -1 without input
// or buffer.
int gbk_to_utf8(const char* in, int length, char** out, int* outLength);
int utf8_to_gbk(const char* in, unsigned length, char** out, int* outLength);
