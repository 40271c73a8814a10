#pragma once
#include <any>
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Waits.h"

namespace eng {

class Routine;

// What a routine yielded last. A nested routine is shared so the scheduler and a hand-stepper
// can both hold it.
class YieldValue {
 public:
  enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, Async, Nested, Other };

  YieldValue() = default;
  Kind GetKind() const { return static_cast<Kind>(value_.index()); }
  float Seconds() const;
  const AsyncOperation* Async() const { return std::get_if<AsyncOperation>(&value_); }
  const std::shared_ptr<Routine>* Nested() const { return std::get_if<std::shared_ptr<Routine>>(&value_); }
  // Any other yielded value, such as a game's own custom wait object.
  const std::any* Other() const { return std::get_if<std::any>(&value_); }
  template <class T>
  const T* OtherAs() const {
    const std::any* a = Other();
    return a ? std::any_cast<T>(a) : nullptr;
  }

  template <class T>
  static YieldValue From(T&& v);

 private:
  using Storage = std::variant<std::monostate, WaitForSeconds, WaitForRealSeconds, WaitForEndOfFrame, AsyncOperation,
                               std::shared_ptr<Routine>, std::any>;
  Storage value_;
};

// A resumable routine: a C++20 coroutine that yields wait values. The scheduler resumes it once a
// frame when its wait is over; another routine can also step it by hand with MoveNext and read
// Current. Destroying a suspended routine abandons it and runs its locals' destructors.
class Routine {
 public:
  struct promise_type {
    YieldValue current;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    template <class T>
    std::suspend_always yield_value(T&& v) {
      current = YieldValue::From(std::forward<T>(v));
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  // Runs to the next yield. False once the routine has ended. An exception thrown inside the
  // routine ends it and is thrown again here.
  bool MoveNext() {
    if (!handle_ || handle_.done()) return false;
    handle_.promise().current = YieldValue();
    handle_.resume();
    if (handle_.promise().error) std::rethrow_exception(std::exchange(handle_.promise().error, nullptr));
    return !handle_.done();
  }
  const YieldValue& Current() const {
    static const YieldValue kNone;
    return handle_ ? handle_.promise().current : kNone;
  }
  bool IsDone() const { return !handle_ || handle_.done(); }
  bool IsValid() const { return static_cast<bool>(handle_); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

template <class T>
YieldValue YieldValue::From(T&& v) {
  using D = std::decay_t<T>;
  YieldValue y;
  if constexpr (std::is_same_v<D, std::nullptr_t>) {
  } else if constexpr (std::is_same_v<D, YieldValue>) {
    // A driver stepping a routine by hand hands its wait on as it is.
    y = v;
  } else if constexpr (std::is_same_v<D, WaitForSeconds> || std::is_same_v<D, WaitForRealSeconds> ||
                       std::is_same_v<D, WaitForEndOfFrame> || std::is_same_v<D, AsyncOperation>) {
    y.value_ = v;
  } else if constexpr (std::is_same_v<D, Routine>) {
    y.value_ = std::make_shared<Routine>(std::move(v));
  } else if constexpr (std::is_same_v<D, std::shared_ptr<Routine>>) {
    y.value_ = v;
  } else {
    y.value_ = std::any(std::forward<T>(v));
  }
  return y;
}

inline float YieldValue::Seconds() const {
  if (auto* g = std::get_if<WaitForSeconds>(&value_)) return g->seconds;
  if (auto* r = std::get_if<WaitForRealSeconds>(&value_)) return r->seconds;
  return 0.0f;
}

}  // namespace eng
