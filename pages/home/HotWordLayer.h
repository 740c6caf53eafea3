// The words that the shop proposes to search for, as a grid of buttons under a heading.
#pragma once

#include <vector>

#include "widgets/XMenuNode.h"

class HotWordLayer : public XLayer {
 public:
  using WordListener = std::function<void(const std::string&)>;

  static HotWordLayer* create(const WordListener& callback, const std::vector<std::string>& words) {
    return engine::make<HotWordLayer>(callback, words);
  }
  bool init(const WordListener& callback, const std::vector<std::string>& words);

  void menuSelectClickCallBack(XMenuNode* button, XTouchType type);

 private:
  void addWord(const std::string& word, int index);

  WordListener wordListener;
};
