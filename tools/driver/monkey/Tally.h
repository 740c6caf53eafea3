// Where a monkey has been, and what memory the app held there.
#pragma once

#include <map>
#include <string>

namespace driver {

// The class of the page or pop-up in front; for a plain title-bar page, that of its panel.
std::string frontPageName();

class Tally {
 public:
  void noteStep();
  std::string summary() const;

 private:
  std::map<std::string, long> stepsOnPage_;
  long steps_ = 0;
  long stepsSignedIn_ = 0;
  std::size_t heapAtHome_ = 0;
};

}  // namespace driver
