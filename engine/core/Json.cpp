/*
 * Wraps the nlohmann JSON library behind views for reading and a builder for writing. Parse puts
 * the text into one shared Document, and each view pairs a pointer to a node with a share of that
 * document. Lookups that find nothing return an empty view, so calls can be chained and end in the
 * fallback of an As method. The builder owns its value outright and shares nothing with any view.
 */
#include "engine/core/Json.h"

#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <nlohmann/json.hpp>

namespace eng {
namespace {

using json = nlohmann::json;
const json& Node(const void* p) { return *static_cast<const json*>(p); }

// A parsed text: its root, and the keys each object holds more than once (the library keeps the
// last value of a repeated key, so the others would vanish without a word).
struct Document {
  json root;
  // The map sits on the heap, so its address stays the same when the library moves the json value
  // that owns it. That makes it usable as a key both during the parse and afterwards.
  std::unordered_map<const void*, std::vector<std::string>> repeated;  // by the object's member map
};

// The keys of one object while it is read.
struct KeyScope {
  std::unordered_set<std::string> seen;
  std::vector<std::string> repeated;
};

}  // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text, std::string* error) {
  // The library stops reading at a NUL byte as if the text ended there, so "[1]" NUL "[2]" would
  // read as [1]; no valid JSON text holds one.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    if (error) *error = "a NUL byte at offset " + std::to_string(nul) + " (no JSON text holds one)";
    return std::nullopt;
  }
  auto doc = std::make_shared<Document>();
  // Each object needs its own scope: in {"a":{"a":1}} the inner "a" is no repeat of the outer one.
  std::vector<KeyScope> open;  // the objects being read, innermost last
  const json::parser_callback_t noteRepeats = [&](int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start) {
      open.emplace_back();
    } else if (event == json::parse_event_t::key) {
      std::string key = parsed.get<std::string>();
      // The set gets a copy, so the key can still be moved into the list. Each repeat adds an
      // entry: {"a":1,"a":2,"a":3} lists "a" twice.
      if (!open.back().seen.insert(key).second) open.back().repeated.push_back(std::move(key));
    } else if (event == json::parse_event_t::object_end) {
      if (!open.back().repeated.empty())
        doc->repeated[&parsed.get_ref<const json::object_t&>()] = std::move(open.back().repeated);
      open.pop_back();
    }
    // Returning false would make the library drop the value just read.
    return true;
  };
  // Every library fault is a read error, not only the syntax ones: a number beyond a double
  // ("1e999") is reported as out of range.
  try {
    doc->root = json::parse(text, noteRepeats);
  } catch (const json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
  const json* root = &doc->root;
  // The view holds the whole Document, not just the root, because RepeatedKeys casts doc_ back to
  // it.
  return JsonValue(std::shared_ptr<const void>(doc, doc.get()), root);
}

std::vector<std::string> JsonValue::RepeatedKeys() const {
  if (!IsObject()) return {};
  // The cast holds because doc_ comes from Parse alone, and the other methods only pass it on. A
  // view that passed the object check has a node, and so a document too.
  const auto& repeated = static_cast<const Document*>(doc_.get())->repeated;
  const auto it = repeated.find(&Node(node_).get_ref<const json::object_t&>());
  return it == repeated.end() ? std::vector<std::string>{} : it->second;
}

// A missing member and a literal null look the same here; Has tells them apart.
bool JsonValue::IsNull() const { return !node_ || Node(node_).is_null(); }
bool JsonValue::IsBool() const { return node_ && Node(node_).is_boolean(); }
bool JsonValue::IsNumber() const { return node_ && Node(node_).is_number(); }
bool JsonValue::IsString() const { return node_ && Node(node_).is_string(); }
bool JsonValue::IsArray() const { return node_ && Node(node_).is_array(); }
bool JsonValue::IsObject() const { return node_ && Node(node_).is_object(); }

bool JsonValue::IsIntegral() const {
  if (!node_) return false;
  const json& n = Node(node_);
  if (n.is_number_integer()) return true;
  if (!n.is_number_float()) return false;
  const double d = n.get<double>();
  // The bound lies just under 2^63, about 9.223e18, so the cast from double in AsInt can't
  // overflow. 2.0 passes, 2.5 fails on floor, and 1e300 is whole but fails on size.
  return std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.2e18;
}

const char* JsonValue::KindName() const {
  if (IsNull()) return "null";
  const json& n = Node(node_);
  if (n.is_boolean()) return "bool";
  // Integers must be tested before numbers, since is_number holds for both. A value written 2.0 is
  // called "number", although IsIntegral accepts it.
  if (n.is_number_integer()) return "integer";
  if (n.is_number()) return "number";
  if (n.is_string()) return "string";
  if (n.is_array()) return "array";
  return "object";
}

bool JsonValue::AsBool(bool fallback) const { return IsBool() ? Node(node_).get<bool>() : fallback; }

std::int64_t JsonValue::AsInt(std::int64_t fallback) const {
  if (!IsIntegral()) return fallback;
  const json& n = Node(node_);
  // The library stores a non-negative integer as unsigned, so a plain 5 comes this way and -5
  // takes the next branch. 9223372036854775808 is one above the int64 maximum and gives the
  // fallback instead of wrapping to a negative number.
  if (n.is_number_unsigned()) {
    const auto u = n.get<std::uint64_t>();
    return u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) ? fallback
                                                                                   : static_cast<std::int64_t>(u);
  }
  if (n.is_number_integer()) return n.get<std::int64_t>();
  return static_cast<std::int64_t>(n.get<double>());
}

double JsonValue::AsDouble(double fallback) const { return IsNumber() ? Node(node_).get<double>() : fallback; }
std::string JsonValue::AsString(std::string fallback) const {
  return IsString() ? Node(node_).get<std::string>() : fallback;
}

std::size_t JsonValue::Size() const {
  return (IsArray() || IsObject()) ? Node(node_).size() : 0;
}

JsonValue JsonValue::operator[](std::size_t index) const {
  if (!IsArray() || index >= Node(node_).size()) return {};
  // The element's view takes its own share of the document, so it outlives the array view it came
  // from.
  return JsonValue(doc_, &Node(node_)[index]);
}

JsonValue JsonValue::operator[](std::string_view key) const {
  if (!IsObject()) return {};
  const json& n = Node(node_);
  auto it = n.find(key);
  if (it == n.end()) return {};
  return JsonValue(doc_, &*it);
}

bool JsonValue::Has(std::string_view key) const { return IsObject() && Node(node_).contains(key); }

void JsonValue::ForEachMember(const std::function<void(const std::string&, const JsonValue&)>& visit) const {
  if (!IsObject()) return;
  // The library's default object type is a sorted map, so members come in key order, not in the
  // order of the text.
  for (auto it = Node(node_).begin(); it != Node(node_).end(); ++it) visit(it.key(), JsonValue(doc_, &it.value()));
}

std::string JsonValue::Dump(int indent) const { return node_ ? Node(node_).dump(indent) : "null"; }

// Keeps the library's type out of the header, which is why the destructor and the moves are
// defined here, where Impl is complete.
struct JsonBuilder::Impl {
  json value;
};

JsonBuilder::JsonBuilder() : impl_(std::make_unique<Impl>()) {}
JsonBuilder::~JsonBuilder() = default;
JsonBuilder::JsonBuilder(const JsonBuilder& o) : impl_(std::make_unique<Impl>(*o.impl_)) {}
JsonBuilder& JsonBuilder::operator=(const JsonBuilder& o) {
  *impl_ = *o.impl_;
  return *this;
}
// A move leaves its source without an Impl, so afterwards the source may only be destroyed or
// move-assigned.
JsonBuilder::JsonBuilder(JsonBuilder&&) noexcept = default;
JsonBuilder& JsonBuilder::operator=(JsonBuilder&&) noexcept = default;

JsonBuilder JsonBuilder::Object() {
  JsonBuilder b;
  b.impl_->value = json::object();
  return b;
}
JsonBuilder JsonBuilder::Array() {
  JsonBuilder b;
  b.impl_->value = json::array();
  return b;
}
JsonBuilder JsonBuilder::Bool(bool v) {
  JsonBuilder b;
  b.impl_->value = v;
  return b;
}
JsonBuilder JsonBuilder::Int(std::int64_t v) {
  JsonBuilder b;
  b.impl_->value = v;
  return b;
}
JsonBuilder JsonBuilder::Number(double v) {
  JsonBuilder b;
  b.impl_->value = v;
  return b;
}
JsonBuilder JsonBuilder::String(std::string_view v) {
  JsonBuilder b;
  b.impl_->value = std::string(v);
  return b;
}
JsonBuilder JsonBuilder::From(const JsonValue& v) {
  JsonBuilder b;
  // Going through text gives a copy independent of the document. An empty view dumps as "null" and
  // so becomes a null builder.
  b.impl_->value = json::parse(v.Dump(), nullptr, false);
  return b;
}

JsonBuilder& JsonBuilder::Set(std::string_view key, JsonBuilder value) {
  // Any value that isn't an object is replaced, not merged: a fresh builder becomes an object on
  // its first Set, and an array loses its elements. Push does the same the other way round.
  if (!impl_->value.is_object()) impl_->value = json::object();
  impl_->value[std::string(key)] = std::move(value.impl_->value);
  return *this;
}

JsonBuilder& JsonBuilder::Push(JsonBuilder value) {
  if (!impl_->value.is_array()) impl_->value = json::array();
  impl_->value.push_back(std::move(value.impl_->value));
  return *this;
}

std::string JsonBuilder::Dump(int indent) const { return impl_->value.dump(indent); }

}  // namespace eng
