/*
 * Compares what the scene shows with what the page stack, the network and the menu buttons hold,
 * and throws at the first rule that is broken. The scene's direct children are sorted by class,
 * and the checks on pages build on each other, so their order matters.
 */
#include "tools/driver/monkey/Invariants.h"

#include <algorithm>

#include "app/Activity.h"
#include "app/Frament.h"
#include "app/XLayerManager.h"
#include "app/XLoadingLayer.h"
#include "platform/engine/Http.h"
#include "tools/driver/Failure.h"
#include "widgets/XMenuNode.h"

namespace driver {
namespace {

using engine::director;

void require(bool holds, const char* otherwise) {
  if (!holds) throw Failure(otherwise);
}

void checkPages(const std::vector<Node*>& layers) {
  const XLayerManager& stack = *XLayerManager::getInstance();
  const std::vector<Activity*> pages = ofClass<Activity>(layers);
  const std::vector<Frament*> popUps = ofClass<Frament>(layers);
  if (pages.empty() && !stack.frontLayer()) return;  // The launch picture is still up.

  const auto shown = std::ranges::count_if(pages, &Node::isVisible);
  require(shown > 0, "no page is shown");
  require(shown == 1, "more than one page is shown");
  require(popUps.size() <= 1, "more than one pop-up is open");
  // The checks above have established that exactly one page is visible, so the search finds one
  // and may be dereferenced.
  const XLayer* page = *std::ranges::find_if(pages, &Node::isVisible);
  require(stack.frontLayer() == (popUps.empty() ? page : popUps.front()),
          "the page stack has another page in front than the screen");
  const auto hidden = std::ssize(pages) - shown;
  // One page shown and two hidden need a last layer in the stack; a single hidden page passes
  // without one.
  require(stack.getLastLayer() || hidden <= 1, "a hidden page is left that no back press leads to");
}

}  // namespace

void checkInvariants(bool fingerIsDown) {
  // Comes first, so that the scene is not read once the app has ended.
  require(!director().hasEnded(), "the app has ended");
  const std::vector<Node*> layers = director().runningScene()->getChildren();
  checkPages(layers);
  // Works one way only: a request under way without the overlay is allowed.
  require(director().backend().http->underWay() > 0 ||
              std::ranges::none_of(ofClass<XLoadingLayer>(layers), &XLoadingLayer::isShowing),
          "the loading overlay is shown with no request under way");
  require(fingerIsDown || !XMenuNode::getTouchOwner(), "a button holds the touch lock with no finger down");
}

}  // namespace driver
