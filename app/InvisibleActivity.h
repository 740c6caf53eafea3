// The layer under every page for the whole run: it owns the back key and draws the white backdrop.
#pragma once

#include "app/EngineNames.h"

class InvisibleActivity : public engine::Layer {
 public:
  bool init();

  virtual void ClickBackButton();
  void createParticle(Vec2 point);

 protected:
  void onKeyReleased(engine::Key key) override;
};
