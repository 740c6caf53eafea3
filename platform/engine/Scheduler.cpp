/*
 * Runs tasks once a frame until they return false or are cancelled, and functions handed over from
 * other threads. Cancelling only marks an entry as ended; advance skips marked entries and erases
 * them after its loop. The queue alone is guarded by the mutex, so the entries belong to one
 * thread.
 */
#include "platform/engine/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Frame times are summed as floats; six sixtieths must still count as a tenth of a second.
constexpr float kRoundingSlack = 1e-4f;

}  // namespace

FrameTask after(float delay, std::function<void()> callback) {
  return [remaining = delay, callback = std::move(callback)](float seconds) mutable {
    remaining -= seconds;
    if (remaining > kRoundingSlack) return true;
    callback();
    return false;
  };
}

FrameTask every(float interval, std::function<void()> callback) {
  return [interval, remaining = interval, callback = std::move(callback)](float seconds) mutable {
    remaining -= seconds;
    if (remaining > kRoundingSlack) return true;
    // Carries the overrun into the next interval: with 0.1 and 0.02 left over, the next wait is
    // 0.08. After a very long frame the floor of 0 gives one call in the next frame, not a debt of
    // many.
    remaining = std::max(remaining + interval, 0.f);
    callback();
    return true;
  };
}

void Scheduler::add(const void* owner, std::string_view key, FrameTask task) {
  entries_.push_back(std::make_shared<Entry>(Entry{owner, std::string(key), std::move(task)}));
}

template <class Predicate>
void Scheduler::endIf(Predicate matches) {
  // Erasing here could destroy a task that is cancelling itself while it runs.
  for (const auto& entry : entries_) entry->ended |= matches(*entry);
}

void Scheduler::cancel(const void* owner, std::string_view key) {
  endIf([&](const Entry& entry) { return entry.owner == owner && entry.key == key; });
}

void Scheduler::cancelAll(const void* owner) {
  endIf([&](const Entry& entry) { return entry.owner == owner; });
}

bool Scheduler::has(const void* owner, std::string_view key) const {
  return std::ranges::any_of(entries_, [&](const auto& entry) {
    return !entry->ended && entry->owner == owner && entry->key == key;
  });
}

void Scheduler::runOnMainThread(std::function<void()> function) {
  const std::lock_guard lock(queueMutex_);
  queue_.push_back(std::move(function));
}

std::vector<std::function<void()>> Scheduler::takeQueue() {
  const std::lock_guard lock(queueMutex_);
  // Empties the queue under the lock but leaves the calls to the caller, so a queued function can
  // queue another without deadlock.
  return std::exchange(queue_, {});
}

void Scheduler::advance(float seconds) {
  // The copy keeps the loop valid when a task adds entries, and keeps each running task alive.
  const auto due = entries_;
  for (const auto& function : takeQueue()) function();
  for (const auto& entry : due) {
    if (!entry->ended && !entry->task(seconds)) entry->ended = true;
  }
  std::erase_if(entries_, [](const auto& entry) { return entry->ended; });
}

void Scheduler::clear() {
  entries_.clear();
  takeQueue();
}

}  // namespace engine
