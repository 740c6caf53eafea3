/*
 * Shows a picture from a file or a URL. For a URL, showUrl tries the stored picture and otherwise
 * notes the address as pending; download then listens and asks for it, and arrived tries the store
 * again before it turns to the bytes. The shown size is measured before each change of picture and
 * applied again afterwards.
 */
#include "widgets/XDrawNode.h"

#include "app/Iconv.h"
#include "net/PictureCache.h"
#include "net/XHttp.h"

namespace {

bool isGif(const std::string& name) { return name.find(".gif") != std::string::npos; }

float shrinkFactor(float length, float limit) { return limit > 0 && length > limit ? limit / length : 1; }

}  // namespace

bool XDrawNode::init(const std::string& name, bool isUrl) {
  if (!Sprite::init()) return false;
  if (isUrl) {
    showUrl(name);
    lossListener.listen(engine::kTextureLost, [this](const engine::Texture* lost) {
      if (lost == getTexture()) changImg(std::string(shownUrl));
    });
  } else {
    loaded = !name.empty() && !isGif(name) && setPicture(name);
  }
  return true;
}

void XDrawNode::onEnter() {
  Sprite::onEnter();
  download();
}

void XDrawNode::showUrl(const std::string& url) {
  // A late answer for the previous URL must not replace the new picture.
  pictureListener.stopListening();
  shownUrl = url;
  loaded = !url.empty() && !isGif(url) && setPicture(Iconv::getInstance()->URL2STR(url));
  if (loaded) PictureCache::markUsed(url);
  // A name left here means that a download is still due; an empty URL leaves none.
  pendingName = loaded ? "" : url;
  if (!loaded) setTexture(nullptr);
}

void XDrawNode::download() {
  if (pendingName.empty()) return;
  // Listening comes before the request, so that an immediate answer is not missed.
  pictureListener.listen(XHttp::pictureEvent(pendingName),
                         [this](const std::string* body) { arrived(body); });
  XHttp::getInstance()->getImgShow(this, pendingName);
}

void XDrawNode::addUrlImg(const std::string& body) {
  if (!body.empty()) arrived(&body);
}

void XDrawNode::arrived(const std::string* body) {
  const Size place = shownSize();
  showUrl(std::string(pendingName));
  // The bytes serve when the cache could not be written.
  if (!loaded && body && !isGif(pendingName)) setTexture(engine::makeTexture(*body));
  // Cleared even when no picture could be made, so that entering the scene again does not repeat
  // the request.
  pendingName.clear();
  loaded = true;
  setMaxSize(maxSize);
  // Comes after the limits, so a size the node already held wins over them.
  fitTo(place);
}

void XDrawNode::changImg(const std::string& url) {
  const Size place = shownSize();
  showUrl(url);
  fitTo(place);
  download();
}

void XDrawNode::fitTo(Size size) {
  if (!size.isEmpty()) setImgSize(size);
}

void XDrawNode::setImgSize(Size size) {
  if (!hasTexture()) setContentSize(size);
  // A picture of 100 by 50 set to 200 by 200 is scaled by 2 and 4. An empty node takes the size
  // itself at scale 1, so shownSize gives 200 by 200 either way.
  setScale(hasTexture() ? Vec2{size.width / width(), size.height / height()} : Vec2{1, 1});
}

void XDrawNode::setMaxSize(Size size) {
  maxSize = size;
  if (hasTexture()) setScale({shrinkFactor(width(), size.width), shrinkFactor(height(), size.height)});
}
