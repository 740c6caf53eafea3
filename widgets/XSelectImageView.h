// A row of square pictures followed by a button that asks the host for one more. A double tap on a picture
// removes it.
#pragma once

#include <vector>

#include "widgets/XMenuSprite.h"

class XSelectImageView : public XLayer {
 public:
  static constexpr float kPictureSide = 108;

  bool init();

  // Shows these URLs in place of whatever was there.
  void setImageList(const std::vector<std::string>& urls);
  // The URLs, then the paths of the picked pictures.
  const std::vector<std::string>& getImageList() const { return imageList; }
  void setMenuTouchEnable(bool value);
  // A strip that only displays has no add button, from its next layout on.
  void setIsShowView(bool value) { isShowView = value; }

  void menuSelectClickCallback(XMenuNode* button, XTouchType type);
  void selectCallBack(const std::string& path);
  void addCallBackImage(float);
  void refreshView();
  Sprite* getItemForTouch(const Touch& touch) const;
  // Open and close the time in which a second tap makes a double tap.
  void addTimer();
  void removeTimer();
  void timer(float);
  // Null for bytes that are no picture.
  static Sprite* getSpriteByData(const std::string& bytes);

 protected:
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void showNewestEntry(Sprite* picture);
  void removePicture(Sprite* picture);

  std::vector<std::string> pickedFiles;
  std::vector<std::string> imageList;
  // A picture's tag is its index in imageList, which also holds the files that could not be shown.
  std::vector<Sprite*> imageNodes;
  int pickCount = 0;
  Sprite* firstTouched = nullptr;
  Sprite* secondTouched = nullptr;
  XMenuSprite* addButton = nullptr;
  bool menuTouchEnable = false;
  bool isShowView = false;
  bool timerArmed = false;
  std::string lastPicked;
};
