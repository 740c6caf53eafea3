// How every local store is made and reached: on first use, for the rest of the process.
#pragma once

template <class Manager>
class Store {
 public:
  Store() = default;
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  virtual ~Store() = default;

  // The store can already be reached while it loads.
  static Manager* getIntanse() {
    if (!s_mMapManager) {
      s_mMapManager = new Manager;
      s_mMapManager->initData();
    }
    return s_mMapManager;
  }

 private:
  static inline Manager* s_mMapManager = nullptr;
};
