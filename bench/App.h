// The real app on a shop of its own, and the ways into the states that are measured. What does not come
// about throws a driver::Failure.
#pragma once

#include "bench/LongCatalogue.h"
#include "platform/engine/ScrollView.h"
#include "tools/driver/Driver.h"

class HomeCatsLayer;

namespace bench {

void require(bool condition, const std::string& complaint);

// A base class, because these must outlive the driver.
struct Surroundings {
  driver::TemporaryFolder dataFolder;
  demo::DemoShop shop;
};

class App : private Surroundings, public driver::Driver {
 public:
  // Launches it, as far as the home page.
  App();

  // The home page at rest with exactly that many rows, scrolled to their middle.
  void showRows(int count);
  // Signed in, with the head picture.
  void showUserCentre();

  // The home page's list.
  engine::ScrollView& list() const { return *list_; }
  // Exactly that many, each with a picture of its own.
  void requireRows(int count) const;
  // Asks for the list's next page, and waits for its rows. Their pictures come later.
  void appendPage();

  // One tick of the window. True when it painted.
  bool frame() { return runtime().frame(kFrameSeconds); }

 private:
  int rowCount() const;

  LongCatalogue catalogue_{shop};
  HomeCatsLayer* categories_ = nullptr;
  engine::ScrollView* list_ = nullptr;
};

}  // namespace bench
