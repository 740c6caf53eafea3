/*
 * Counts the monkey's steps by the page in front and samples the heap whenever that is the home
 * page. The page's name comes from its runtime type, and the routes use the same names. The
 * summary reports the last sample, not a peak.
 */
#include "tools/driver/monkey/Tally.h"

#include <cxxabi.h>
#include <malloc.h>

#include <memory>
#include <sstream>

#include "app/XBarActivity.h"
#include "app/XBarScroll.h"
#include "app/XMain.h"
#include "pages/home/HomePage.h"
#include "tools/driver/Screen.h"
#include "tools/driver/monkey/Invariants.h"

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace driver {
namespace {

std::size_t heapBytes() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  const auto heap = mallinfo2();
  // Blocks in use within the arena, plus those that malloc mapped separately.
  return heap.uordblks + heap.hblkhd;
#endif
}

std::string className(const Node& node) {
  // The demangled name is allocated with malloc, so it must go back through free, not delete.
  const std::unique_ptr<char, decltype(&std::free)> name{
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free};
  return name.get();
}

}  // namespace

std::string frontPageName() {
  Node& page = *frontNode();
  // Compares the exact type: a class derived from XBarActivity keeps its own name, and only the
  // plain one is told by its first shown panel.
  if (typeid(page) != typeid(XBarActivity)) return className(page);
  const auto panels = ofClass<XBarScroll>(shownNodes(&page));
  return panels.empty() ? className(page) : className(*panels.front());
}

void Tally::noteStep() {
  ++stepsOnPage_[frontPageName()];
  ++steps_;
  if (XMain::getInstance()->isLogin()) ++stepsSignedIn_;
  // No other page is open then, so that two runs' figures can be compared.
  if (dynamic_cast<HomePage*>(frontNode())) heapAtHome_ = heapBytes();
}

std::string Tally::summary() const {
  std::ostringstream text;
  text << "monkey took " << steps_ << " steps, " << stepsSignedIn_ << " of them signed in\n";
  for (const auto& [page, steps] : stepsOnPage_) text << "monkey on " << page << ' ' << steps << '\n';
  text << "monkey left " << heapAtHome_ / 1024 << " KiB on the heap when last on the home page\n";
  return text.str();
}

}  // namespace driver
