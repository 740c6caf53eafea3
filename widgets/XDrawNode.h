// A picture from a shipped file or from a URL. A URL's picture comes from the cache, or else is
// downloaded once the node is in the scene; meanwhile the node is empty but can hold its place. One whose
// bytes were let go and cannot be read again is fetched anew.
#pragma once

#include "app/EngineNames.h"

class XDrawNode : public Sprite {
 public:
  static XDrawNode* create() { return create("", false); }
  static XDrawNode* create(const std::string& name, bool isUrl) {
    return engine::make<XDrawNode>(name, isUrl);
  }
  bool init(const std::string& name, bool isUrl);

  // Stretches the picture to the size, now or when it arrives.
  void setImgSize(Size size);
  // Shrinks each axis that exceeds a positive limit.
  void setMaxSize(Size size);
  // Shows another URL's picture in the same place and size.
  void changImg(const std::string& url);
  void setImgTexture(std::shared_ptr<const engine::Texture> texture) { setTexture(std::move(texture)); }
  void addUrlImg(const std::string& body);

 protected:
  void onEnter() override;

 private:
  Size shownSize() const { return {width() * getScale().x, height() * getScale().y}; }
  void showUrl(const std::string& url);
  void download();
  // Null when the picture is in the cache.
  void arrived(const std::string* body);
  void fitTo(Size size);

  std::string pendingName;
  engine::EventListener pictureListener;
  std::string shownUrl;
  engine::EventListener lossListener;
  bool loaded = false;
  Size maxSize;
};
