#pragma once
#include <algorithm>
#include <functional>
#include <vector>

namespace eng {

// A list of handlers, as the kit's events and finish lists hold them: add, add once (removed
// after it has run), remove, replace all, clear. Invoking runs the entries present when it
// starts, in the order they were added; entries added meanwhile wait for the next invoke.
template <class... Args>
class CallbackList {
 public:
  using Fn = std::function<void(Args...)>;

  // Returns an id for Remove.
  int Add(Fn fn) { return Insert(std::move(fn), false); }
  int AddOnce(Fn fn) { return Insert(std::move(fn), true); }
  void Remove(int id) { std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }); }
  // Replaces every entry by this one.
  int Set(Fn fn) {
    entries_.clear();
    return Add(std::move(fn));
  }
  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  std::size_t Size() const { return entries_.size(); }

  void Invoke(Args... args) {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
      if (!Contains(e.id)) continue;  // removed by an earlier handler
      if (e.once) Remove(e.id);
      e.fn(args...);
    }
  }

 private:
  struct Entry {
    int id;
    bool once;
    Fn fn;
  };
  int Insert(Fn fn, bool once) {
    entries_.push_back({nextId_, once, std::move(fn)});
    return nextId_++;
  }
  bool Contains(int id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  }

  std::vector<Entry> entries_;
  int nextId_ = 1;
};

}  // namespace eng
