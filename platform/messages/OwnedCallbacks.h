#pragma once
#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace qJ {

// Callbacks that belong to an owner (a screen, a component): each entry holds its owner's handle
// and is dropped once the owner is destroyed, so a late host answer after a scene switch never
// calls into a screen that is gone.
template <class... Args>
class OwnedCallbacks {
 public:
  using Callback = std::function<void(Args...)>;

  // Adds a callback for as long as its owner lives; an entry without a live owner or without a
  // function is refused (0). The id serves Remove.
  int Add(eng::Handle<eng::Object> owner, Callback callback) {
    if (!owner || !callback) {
      eng::Log::Error("a host callback needs a live owner and a function: not added");
      return 0;
    }
    entries_.push_back({nextId_, owner, std::move(callback)});
    return nextId_++;
  }
  // Replaces every entry by this one (a later screen takes over the slot).
  int Assign(eng::Handle<eng::Object> owner, Callback callback) {
    entries_.clear();
    return Add(std::move(owner), std::move(callback));
  }
  void Remove(int id) { std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }); }
  void RemoveOwner(const eng::Handle<eng::Object>& owner) {
    std::erase_if(entries_, [&owner](const Entry& e) { return e.owner == owner; });
  }
  void Clear() { entries_.clear(); }

  // Whether an entry with a live owner is there.
  bool IsSet() const { return Count() > 0; }
  std::size_t Count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return bool(e.owner); }));
  }

  // Calls every entry whose owner lives, in the order they were added. Entries added meanwhile
  // wait for the next call; entries removed meanwhile are skipped. A callback's exception, of
  // any type, is logged and the others still run; false when one threw.
  bool Invoke(Args... args) {
    DropDead();
    std::vector<int> ids;
    for (const Entry& e : entries_) ids.push_back(e.id);
    bool ran = true;
    for (int id : ids) ran = Run(id, args...) && ran;
    return ran;
  }
  // Calls every entry from the last added to the first and removes them all (one-shot waits).
  void InvokeOnceFromLast(Args... args) {
    std::vector<Entry> taken = std::exchange(entries_, {});
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
      if (it->owner) Call(it->callback, args...);
  }

 private:
  struct Entry {
    int id = 0;
    eng::Handle<eng::Object> owner;
    Callback callback;
  };

  void DropDead() { std::erase_if(entries_, [](const Entry& e) { return !e.owner; }); }
  bool Run(int id, Args... args) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end() || !it->owner) return true;
    Callback callback = it->callback;  // the entry may go while it runs
    return Call(callback, args...);
  }
  static bool Call(const Callback& callback, Args... args) {
    try {
      callback(args...);
      return true;
    } catch (const std::exception& e) {
      eng::Log::Error("a host callback failed: ", e.what());
    } catch (...) {
      eng::Log::Error("a host callback failed with an exception that is no standard one");
    }
    return false;
  }

  std::vector<Entry> entries_;
  int nextId_ = 1;
};

}  // namespace qJ
