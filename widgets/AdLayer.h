// A carousel of pictures from URLs, with a dot for each. It does not clip, so it should be as wide as
// the window. Give it its size before its pictures.
#pragma once

#include <vector>

#include "widgets/XScrollViewAd.h"

struct AdInfo {
  std::string name;
  std::string info2;
  std::string imageUrl;
  std::string info4;
  std::string info5;
};

class AdLayer : public XLayer {
 public:
  static AdLayer* create() { return engine::make<AdLayer>(); }
  bool init();

  // Both append their pages to those that are there.
  void addImageList(const std::vector<std::string>& urls);
  void addImageList(const std::vector<AdInfo>& items);
  // Marks the dot of that index, from 0, as the current one.
  void refresh(int index);
  void menuSelectClickCallback(XMenuNode* dot, XTouchType type);
  void addSelectMenu();

 protected:
  void onEnter() override;

 private:
  XMenuNode* addPage(const std::string& url);

  XScrollViewAd* scrollViewAd = nullptr;
  std::vector<XMenuNode*> selectMenus;
  std::vector<AdInfo> adInfos;
};
