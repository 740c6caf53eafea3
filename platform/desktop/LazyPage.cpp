/*
 * Opens the real page at the first size that is not empty and passes sizes and input on to it;
 * until then input is dropped and the snapshot is empty.
 */
#include "platform/desktop/LazyPage.h"

#include <utility>

namespace desktop {

void LazyPage::resize(engine::Size pixels) {
  if (!page_ && !pixels.isEmpty()) page_ = open_();
  if (!page_) return;
  page_->resize(pixels);
  // Replays in the order asked, and empties the queue first so that a later resize repeats
  // nothing.
  for (const auto& request : std::exchange(requests_, {})) request(*page_);
}

void LazyPage::touch(engine::TouchPhase phase, engine::Vec2 point) {
  if (page_) page_->touch(phase, point);
}

void LazyPage::scroll(engine::Vec2 point, float distance) {
  if (page_) page_->scroll(point, distance);
}

engine::PixelView LazyPage::snapshot() { return page_ ? page_->snapshot() : engine::PixelView{}; }

}  // namespace desktop
