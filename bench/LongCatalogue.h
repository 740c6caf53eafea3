// Makes the demo shop's product list endless. Every row has texts and a 600×450 picture of its own.
#pragma once

#include <atomic>
#include <mutex>

#include "platform/engine/Graphics.h"
#include "tools/demo-shop/DemoShop.h"
#include "tools/demo-shop/Json.h"
#include "tools/driver/TemporaryFolder.h"

namespace bench {

class LongCatalogue {
 public:
  static constexpr int kPageRows = 10;
  static constexpr engine::Size kPictureSize{600, 450};

  explicit LongCatalogue(demo::DemoShop& shop);
  ~LongCatalogue();

  // A long first page fills a list at once. The later pages have the usual length, and rows that the app
  // has never seen.
  void setFirstPageRows(int rows) { firstPageRows_ = rows; }
  // The folder of the rows' pictures from now on; empty for the shop's own.
  void setPictureFolder(std::string url);

 private:
  void answer(const demo::Request& request, demo::Reply& reply);
  std::string page(bool isFirst);
  demo::Json product(int number) const;
  std::string picture(int number);

  demo::DemoShop& shop_;
  const std::string ownPictures_;
  mutable std::mutex mutex_;
  std::string pictureUrl_;
  const driver::TemporaryFolder folder_;
  engine::Image picture_;
  std::atomic<int> firstPageRows_ = kPageRows;
  int nextUnseen_;
};

}  // namespace bench
