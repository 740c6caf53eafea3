// The real app on a shop of its own, and the ways into the states that are measured. What does not come
// about throws a driver::Failure.
#pragma once

#include <memory>

#include "bench/LongCatalogue.h"
#include "platform/engine/ScrollView.h"
#include "tools/driver/Driver.h"
#include "tools/driver/HeldReplies.h"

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

  // The home page at rest with exactly that many rows, scrolled to their middle, with pictures from the
  // folder set last.
  void showRows(int count);
  // The folder of the rows' pictures from the next rows on, and their size; empty for the shop's own.
  void setPictureFolder(std::string url, engine::Size size = LongCatalogue::kPictureSize) {
    catalogue_.setPictureFolder(url);
    pictureFolder_ = std::move(url);
    pictureSize_ = size;
  }
  // Signed in, with the head picture.
  void showUserCentre();

  // The home page's list.
  engine::ScrollView& list() const { return *list_; }
  // Exactly that many, each with a picture of its own.
  void requireRows(int count) const;
  // Asks for the list's next page; then waits until its reply has come, which the app is not yet given.
  // Its next frame takes it and shows the rows. Their pictures come later.
  void askForNextPage();
  void awaitReply();

  // One tick of the window. True when it painted.
  bool frame() { return runtime().frame(kFrameSeconds); }

 private:
  int rowCount() const;

  LongCatalogue catalogue_{shop};
  std::string pictureFolder_;
  std::string listFolder_;  // That of the rows shown.
  engine::Size pictureSize_ = LongCatalogue::kPictureSize;
  // Keeps the reply to the page asked for from the app until awaitReply has seen it come.
  std::unique_ptr<driver::HeldReplies> replies_;
  HomeCatsLayer* categories_ = nullptr;
  engine::ScrollView* list_ = nullptr;
};

}  // namespace bench
