// An empty scene, with what the tests of several widgets need.
#pragma once

#include "app/XLayer.h"
#include "tests/support/SceneTest.h"

class KitTest : public SceneTest {
 protected:
  // Writes a picture of one colour to the data folder, and returns its path.
  std::string plainPictureFile(const std::string& name, Color color) const {
    engine::Image image{.width = 40, .height = 30};
    for (int pixel = 0; pixel < image.width * image.height; ++pixel) {
      image.rgba.insert(image.rgba.end(), {color.r, color.g, color.b, color.a});
    }
    EXPECT_TRUE(engine::director().backend().pictures->save(image, dataFolder / name));
    return dataFolder / name;
  }

  std::vector<std::string> plainPictureUrls(const std::vector<Color>& colors) {
    std::vector<std::string> urls;
    for (const Color color : colors) {
      const std::string name = "plain" + std::to_string(++picturesServed) + ".png";
      plainPictureFile(name, color);
      urls.push_back(shop.serve("/" + name, readData(name)));
    }
    return urls;
  }

  // A drag that stands still before it lets go, so that nothing coasts.
  void pull(Vec2 from, Vec2 distance) {
    fingerDown(from);
    fingerMove(from + distance);
    runClock(0.2f);
    fingerUp(from + distance);
    settle();
  }

  Color colorAt(Vec2 point) { return runtime().colorAt(point); }

 private:
  int picturesServed = 0;
};
