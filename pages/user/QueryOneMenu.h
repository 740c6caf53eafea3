// The look of one row of the help centre: a caption and a chevron.
#pragma once

#include "app/XLayer.h"

class QueryOneMenu : public XLayer {
 public:
  static QueryOneMenu* create(const std::string& caption) { return engine::make<QueryOneMenu>(caption); }
  bool init(const std::string& caption);
};
