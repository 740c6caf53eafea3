// The shop's own web page about itself.
#pragma once

#include "app/XBarActivity.h"

class AboutUsLayer : public XBarActivity {
 public:
  // Lays an article over that page.
  void replaceData(const rapidjson::Value& data, XReadJson* reader, const std::string& tag) override;

 protected:
  void build() override;
};
