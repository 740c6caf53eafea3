/*
 * Listens for keys and turns the release of the back key, not its press, into navigation::pop().
 * The call goes through the virtual ClickBackButton(), so a derived layer can answer the key in
 * another way.
 */
#include "app/InvisibleActivity.h"

#include "app/Navigation.h"
#include "app/Pictures.h"
#include "app/Theme.h"
#include "platform/engine/ParticleBurst.h"

bool InvisibleActivity::init() {
  if (!Layer::init()) return false;
  add(ColorLayer::create(theme::kWhite, getContentSize()));
  listenForKeys();
  return true;
}

void InvisibleActivity::onKeyReleased(engine::Key key) {
  if (key == engine::Key::Back) ClickBackButton();
}

void InvisibleActivity::ClickBackButton() { navigation::pop(); }

void InvisibleActivity::createParticle(Vec2 point) {
  constexpr float kSeconds = 0.5f;
  auto* burst = engine::ParticleBurst::create({.picture = pictures::kParticle,
                                               .count = 100,
                                               .startColor = {192, 63, 63, 63},
                                               .endColor = {245, 190, 160, 255},
                                               .seconds = kSeconds});
  // The burst removes itself after the same `kSeconds` that it was created with, so repeated calls
  // do not pile up finished bursts.
  add(burst, point)->run({engine::delay(kSeconds), engine::removeSelf()});
}
