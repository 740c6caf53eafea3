// A node that writes down what the engine tells it, and lets a test act in the middle of that.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Layer.h"
#include "tests/support/SceneTest.h"

using Journal = std::vector<std::string>;

class Probe : public engine::Layer {
 public:
  bool init(const std::string& name, std::shared_ptr<Journal> journal) {
    setName(name);
    journal_ = std::move(journal);
    return Layer::init();
  }

  // Writes down "NAME WHAT" and runs the reaction to `what`, if there is one.
  void note(const std::string& what) {
    journal_->push_back(getName() + " " + what);
    if (reactions.contains(what)) reactions[what]();
  }

  std::map<std::string, std::function<void()>> reactions;
  bool takesTouches = true;

 protected:
  void onEnter() override {
    note("enters");
    Layer::onEnter();
  }
  void onExit() override {
    Layer::onExit();
    note("leaves");
  }
  bool onTouchBegan(const engine::Touch&) override {
    note("began");
    return takesTouches;
  }
  void onTouchMoved(const engine::Touch&) override { note("moved"); }
  void onTouchEnded(const engine::Touch&) override { note("ended"); }
  void onTouchCancelled(const engine::Touch&) override { note("cancelled"); }

 private:
  std::shared_ptr<Journal> journal_;
};

class ProbeTest : public SceneTest {
 protected:
  Probe* probe(const std::string& name) { return engine::make<Probe>(name, journal_); }
  // Adds a probe to the scene, or to `parent`, without writing down its entry.
  Probe* addProbe(const std::string& name, engine::Node* parent = nullptr, int z = 0) {
    Probe* added = (parent ? parent : scene())->add(probe(name), {}, z);
    takeJournal();
    return added;
  }
  Journal takeJournal() { return std::exchange(*journal_, {}); }

 private:
  // Shared, because the probes leave the scene after this fixture's members have gone.
  std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
};
