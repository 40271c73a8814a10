#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A read-only view of a parsed JSON value. Views share the document they came from, so they stay
// valid as long as any of them lives. A missing member reads as a null view.
class JsonValue {
 public:
  JsonValue() = default;

  // Parses `text`; on failure, nothing, with a message naming the line and column in `error`.
  // Text after the value, a NUL byte included, and numbers beyond a double are faults too.
  static std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr);

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  // A number with no fractional part that fits an int64 (2 and 2.0, not 2.5).
  bool IsIntegral() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;
  // "null", "bool", "integer", "number", "string", "array" or "object", for error messages.
  const char* KindName() const;

  bool AsBool(bool fallback = false) const;
  std::int64_t AsInt(std::int64_t fallback = 0) const;
  double AsDouble(double fallback = 0.0) const;
  std::string AsString(std::string fallback = {}) const;

  std::size_t Size() const;  // array elements or object members
  JsonValue operator[](std::size_t index) const;
  JsonValue operator[](std::string_view key) const;
  bool Has(std::string_view key) const;
  // The keys an object's text held more than once, in the order of their repeats (the view keeps
  // the last value of each); none for anything else.
  std::vector<std::string> RepeatedKeys() const;
  void ForEachMember(const std::function<void(const std::string& key, const JsonValue& value)>& visit) const;
  std::string Dump(int indent = -1) const;

 private:
  JsonValue(std::shared_ptr<const void> doc, const void* node) : doc_(std::move(doc)), node_(node) {}
  std::shared_ptr<const void> doc_;
  const void* node_ = nullptr;
};

// Builds JSON text: the writer side of the record mapping.
class JsonBuilder {
 public:
  JsonBuilder();  // null
  ~JsonBuilder();
  JsonBuilder(const JsonBuilder&);
  JsonBuilder& operator=(const JsonBuilder&);
  JsonBuilder(JsonBuilder&&) noexcept;
  JsonBuilder& operator=(JsonBuilder&&) noexcept;

  static JsonBuilder Object();
  static JsonBuilder Array();
  static JsonBuilder Bool(bool v);
  static JsonBuilder Int(std::int64_t v);
  static JsonBuilder Number(double v);
  static JsonBuilder String(std::string_view v);
  // A copy of a parsed value.
  static JsonBuilder From(const JsonValue& v);

  JsonBuilder& Set(std::string_view key, JsonBuilder value);
  JsonBuilder& Push(JsonBuilder value);
  std::string Dump(int indent = -1) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
