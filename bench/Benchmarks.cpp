#include "bench/Benchmarks.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

#include "app/Pictures.h"
#include "app/XMain.h"
#include "bench/App.h"
#include "platform/engine/Director.h"

namespace bench {
namespace {

using benchmark::State;
using engine::Vec2;

constexpr int kFewRows = 10;
constexpr int kManyRows = 1000;

int rowsOf(const State& state) { return static_cast<int>(state.range(0)); }

void frameCopy(State& state, App& app) {
  const engine::PixelView screen = app.runtime().screen();
  std::vector<std::uint32_t> copy(screen.width * screen.height);
  for (auto _ : state) {
    std::memcpy(copy.data(), screen.pixels, copy.size() * sizeof(copy[0]));
    benchmark::ClobberMemory();
  }
  require(!copy.empty() && std::equal(copy.begin(), copy.end(), screen.pixels), "the frame was not copied");
}

// A finger goes up and down over the same few rows, so that a short and a long list show the same amount.
// What a row costs when it is first seen is part of the footprint.
void scrollFrame(State& state, App& app) {
  constexpr float kStep = 20;
  constexpr int kStepsEachWay = 30;
  app.showRows(rowsOf(state));
  Vec2 finger{app.list().centre().x, app.list().sceneFrame().bottom() + kStep};
  int steps = 0;
  const auto movesAndPaints = [&] {
    const float before = app.list().getOffset().y;
    finger.y += steps++ / kStepsEachWay % 2 == 0 ? kStep : -kStep;
    app.fingerMove(finger);
    return app.frame() && std::round(std::abs(app.list().getOffset().y - before)) == kStep;
  };

  app.fingerDown(finger);
  while (steps < kStepsEachWay) movesAndPaints();
  benchmark::IterationCount frames = 0;
  for (auto _ : state) frames += movesAndPaints();
  engine::director().input().cancelTouches();
  require(frames == state.iterations(), "a frame did not move the list or was not painted");
}

void userCentreFrame(State& state, App& app) {
  app.showUserCentre();
  benchmark::IterationCount painted = 0;
  for (auto _ : state) {
    engine::director().requestDraw();
    painted += app.frame();
  }
  require(painted == state.iterations(), "a frame was not painted");
}

void idleFrame(State& state, App& app) {
  app.showRows(rowsOf(state));
  const double start = engine::director().now();
  int painted = 0;
  for (auto _ : state) painted += app.frame();
  require(engine::director().now() > start, "the frames did not run");
  // The status bar's clock may reach its next minute.
  require(painted <= 1, "frames were painted though nothing changed");
}

benchmark::IterationCount piecesInBasket() {
  benchmark::IterationCount pieces = 0;
  for (const OrderInfo& line : XMain::getInstance()->getAllShopping()) pieces += line.count;
  return pieces;
}

void tap(State& state, App& app) {
  app.showRows(rowsOf(state));
  const Vec2 button = app.reach(pictures::kAddToBasket, rowsOf(state) / 2);
  const auto before = piecesInBasket();
  for (auto _ : state) {
    app.fingerDown(button);
    app.fingerUp(button);
  }
  require(piecesInBasket() == before + state.iterations(), "the basket did not grow with every tap");
}

// The app's own work from the request to the frame that holds the new rows, without the round trip to the
// shop, which takes what the machine's load makes it take. Their pictures arrive over the following frames.
void appendPage(State& state, App& app) {
  // Rows cannot be taken away again, and filling the list anew for each page would take too long.
  constexpr int kMostExtraRows = 200;
  int expected = rowsOf(state);
  app.showRows(expected);
  for (auto _ : state) {
    const float height = app.list().getContainer()->height();
    app.askForNextPage();
    state.PauseTiming();
    app.awaitReply();
    state.ResumeTiming();
    require(app.frame() && app.list().getContainer()->height() > height, "the longer list was not painted");

    state.PauseTiming();
    app.settle();
    expected += LongCatalogue::kPageRows;
    app.requireRows(expected);
    if (expected > rowsOf(state) + kMostExtraRows) app.showRows(expected = rowsOf(state));
    state.ResumeTiming();
  }
}

}  // namespace

void registerBenchmarks(App& app) {
  const auto add = [&app](const char* name, void (*measure)(State&, App&)) {
    const auto checked = [&app, name, measure](State& state) {
      try {
        measure(state, app);
      } catch (const driver::Failure& failure) {
        throw driver::Failure(std::string(name) + ": " + failure.what());
      }
    };
    return benchmark::RegisterBenchmark(name, checked)->Unit(benchmark::kMicrosecond);
  };
  add("FrameCopy", frameCopy);
  add("ScrollFrame", scrollFrame)->Arg(kFewRows)->Arg(kManyRows);
  add("UserCentreFrame", userCentreFrame);
  add("IdleFrame", idleFrame)->Arg(kManyRows);
  add("Tap", tap)->Arg(kManyRows);
  add("AppendPage", appendPage)->Arg(kManyRows);
}

}  // namespace bench
