// The one way to show the customer a message. The host activity draws it.
#pragma once

#include <string>

// A wish only: the host decides how long a toast stays.
enum class ShowTimeType { Short = 0 };

class XToast {
 public:
  XToast() = delete;

  // Converts the text for display itself, so that callers need not.
  static void show(const std::string& text, ShowTimeType type = ShowTimeType::Short);
};
