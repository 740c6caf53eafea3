// Where a monkey has been, and what memory the app held there.
#pragma once

#include <map>
#include <string>

namespace driver {

class Tally {
 public:
  void noteStep();
  // The class of the page or pop-up that was last in front; for a plain title-bar page, that of its panel.
  const std::string& page() const { return page_; }
  // The steps on that page, against the mean of all pages.
  float shareOfPage() const;
  std::string summary() const;

 private:
  std::string page_;
  std::map<std::string, long> stepsOnPage_;
  long steps_ = 0;
  long stepsSignedIn_ = 0;
  std::size_t heapAtHome_ = 0;
};

}  // namespace driver
