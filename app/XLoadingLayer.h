// The one loading overlay: a spinner on a faint cover that blocks touches while a page waits for a reply.
#pragma once

#include "app/XLayer.h"

class XLoadingLayer : public XLayer {
 public:
  // Makes the overlay, and adds it to the running scene, if there is none.
  static XLoadingLayer* getInstance();
  static XLoadingLayer* create(Size size) { return engine::make<XLoadingLayer>(size); }
  static void remove();
  ~XLoadingLayer() override { forget(); }
  bool init(Size size);

  void show(bool value);
  bool isShowing() const { return shown; }
  void ClickBackButton() override {}

 protected:
  void build() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override { return shown && containsScenePoint(touch.location); }
  bool onWheel(Vec2, float) override { return shown; }

 private:
  void forget();

  static inline XLoadingLayer* m_sXLoadingLayer = nullptr;

  bool shown = false;
};
