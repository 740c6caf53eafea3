#include "widgets/XOnlySelectMenuLayer.h"

#include <algorithm>

#include "app/Events.h"
#include "app/Utils.h"

namespace {

// The button must still be enabled when it reports its tap, which it does just after its release.
constexpr float kChooseDelay = 0.01f;

}  // namespace

bool XOnlySelectMenuLayer::init(const std::string& text) {
  jsonUserData = text;
  return XLayer::init();
}

bool XOnlySelectMenuLayer::isTouchNode(XMenuNode* button) const {
  return std::ranges::find(selectNodes, button) != selectNodes.end();
}

void XOnlySelectMenuLayer::build() {
  const auto first = static_cast<std::size_t>(Utils::toInt(jsonUserData));
  if (!jsonUserData.empty() && first < selectNodes.size()) selectNodes[first]->setEnabled(false);
  listen(events::kUnTouchNode, [this](XMenuNode* button) {
    if (isTouchNode(button)) scheduleOnce("ChangeSize", kChooseDelay, [this, button] { choose(button); });
  });
}

void XOnlySelectMenuLayer::choose(const XMenuNode* chosen) {
  for (XMenuNode* option : selectNodes) option->setEnabled(option != chosen);
}
