// Work that runs on later frames, named by an owner and a key.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Runs once a frame with the seconds since the last one, until it returns false.
using FrameTask = std::function<bool(float seconds)>;

// With a delay of 0 the callback runs in the next frame.
FrameTask after(float delay, std::function<void()> callback);
FrameTask every(float interval, std::function<void()> callback);

class Scheduler {
 public:
  // A task that another task or a queued function adds starts in the next frame.
  void add(const void* owner, std::string_view key, FrameTask task);
  void cancel(const void* owner, std::string_view key);
  void cancelAll(const void* owner);
  bool has(const void* owner, std::string_view key) const;

  // Runs the function at the start of the next frame. The one operation that any thread may call.
  void runOnMainThread(std::function<void()> function);

  void advance(float seconds);
  void clear();

 private:
  struct Entry {
    const void* owner;
    std::string key;
    FrameTask task;
    bool ended = false;
  };

  template <class Predicate>
  void endIf(Predicate matches);
  std::vector<std::function<void()>> takeQueue();

  std::vector<std::shared_ptr<Entry>> entries_;
  std::mutex queueMutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace engine
