#include "pages/home/ActivityInfoLayer.h"

#include "widgets/WebBody.h"

bool ActivityInfoLayer::init(const std::string& heading, const std::string& content) {
  if (!XBarActivity::init()) return false;
  setLayerTitle(heading);
  html = content;
  return true;
}

void ActivityInfoLayer::build() { ui::showHtml(*this, html); }
