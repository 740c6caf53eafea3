// Writes compact JSON from front to back. The result is valid whatever the values are.
#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>
#include <string_view>

class JsonText {
 public:
  void beginObject() { writer.StartObject(); }
  void endObject() { writer.EndObject(); }
  void beginArray() { writer.StartArray(); }
  void endArray() { writer.EndArray(); }
  void key(std::string_view name) { write(name); }

  void text(std::string_view name, std::string_view value) {
    key(name);
    write(value);
  }
  void integer(std::string_view name, int value) {
    key(name);
    writer.Int(value);
  }
  // In the shortest digits that read back as the same double, and a whole number with ".0".
  void number(std::string_view name, double value);
  void boolean(std::string_view name, bool value) {
    key(name);
    writer.Bool(value);
  }

  std::string result() const { return {buffer.GetString(), buffer.GetSize()}; }

 private:
  void write(std::string_view value) {
    writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
  }

  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};
