// What a hostile shop may make of a PNG, by its chunks: a header that is changed, and padding that a
// decoder skips.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace driver {

std::string bigEndian(unsigned number, int bytes);
unsigned crc32(std::string_view bytes);
// The same picture in exactly `length` bytes, the rest in a private chunk in front of the last one. Nothing
// shorter than the picture.
std::string paddedPng(const std::string& png, std::size_t length);

}  // namespace driver
