/*
 * Converts between JSON and typed C++ fields, driven by one field list per record type. Describe
 * registers member pointers in a Schema, whose entries forward to the FieldCodec of each member's
 * type; the codec of a described record leads back to that record's own schema, so records and
 * vectors nest to any depth. One ReadContext travels through the whole read, holding the current
 * path and collecting errors, while the bool results tell callers whether their part succeeded.
 * Remap is a separate step that needs a CloneMap already filled with the copies.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

// Originals to copies while a subtree is copied.
using CloneMap = std::map<const Object*, Object*>;

// Where a read is, for error messages naming the file and the field, and the errors so far.
class ReadContext {
 public:
  explicit ReadContext(std::string file) : file_(std::move(file)) {}

  // The path is put into the text at the moment of the call, so report an error while the Scope of
  // the failing field is still alive. Stored errors are not removed, so Ok() stays false after the
  // first one.
  void Error(const std::string& message) { errors_.push_back(file_ + ": " + FieldPath() + ": " + message); }
  const std::vector<std::string>& Errors() const { return errors_; }
  bool Ok() const { return errors_.empty(); }
  const std::string& File() const { return file_; }
  std::string FieldPath() const {
    std::string out;
    for (const auto& p : path_) {
      // Index parts join without a dot: the parts items, [2] and name give items[2].name.
      if (!out.empty() && p.front() != '[') out += '.';
      out += p;
    }
    return out.empty() ? "(root)" : out;
  }
  // RAII: enter a field or element while reading it.
  class Scope {
   public:
    // Scopes must end in the reverse order of their creation, because the destructor pops
    // whichever part is last. Keep each one in a named local: an unnamed temporary would leave the
    // path again before the read starts.
    Scope(ReadContext& c, std::string part) : c_(c) { c_.path_.push_back(std::move(part)); }
    ~Scope() { c_.path_.pop_back(); }
   private:
    ReadContext& c_;
  };

  // Templates resolve object and component references by path inside the template.
  std::function<Object*(std::string_view path, bool wantComponent, const std::type_info* type)> resolveReference;

 private:
  std::string file_;
  std::vector<std::string> path_;
  std::vector<std::string> errors_;
};

// Declared ahead of its definition because the concept below needs the name, while Schema's own
// members need the codecs that come in between.
template <class T>
class Schema;

// A record describes its public fields once: `template <class S> static void Describe(S& s)`.
template <class T>
concept DescribedRecord = requires(Schema<T>& s) { T::Describe(s); };

// How one field type reads, writes, copies and re-points its handles.
template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static bool Read(const JsonValue& v, bool& out, ReadContext& c) {
    if (!v.IsBool()) return c.Error(std::string("expected true or false, got ") + v.KindName()), false;
    out = v.AsBool();
    return true;
  }
  static JsonBuilder Write(const bool& v) { return JsonBuilder::Bool(v); }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static bool Read(const JsonValue& v, T& out, ReadContext& c) {
    if (!v.IsIntegral()) {
      c.Error(std::string("expected a whole number, got ") +
              (v.IsNumber() ? "the fraction " + v.Dump() : std::string(v.KindName()) + " " + v.Dump()));
      return false;
    }
    const std::int64_t i = v.AsInt();
    // The lower bound is compared as signed and the upper as unsigned, since the maximum of a
    // 64-bit unsigned type would turn into -1 as an int64. The i > 0 test stops a valid -5 in a
    // signed field from becoming a huge unsigned number. For an 8-bit unsigned field, -1 fails the
    // first test, 300 exceeds 255 in the second, and 255 passes.
    if (i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        (i > 0 && static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))) {
      c.Error("number " + v.Dump() + " is out of range");
      return false;
    }
    out = static_cast<T>(i);
    return true;
  }
  static JsonBuilder Write(const T& v) { return JsonBuilder::Int(static_cast<std::int64_t>(v)); }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool Read(const JsonValue& v, T& out, ReadContext& c) {
    if (!v.IsNumber()) return c.Error(std::string("expected a number, got ") + v.KindName()), false;
    out = static_cast<T>(v.AsDouble());
    return true;
  }
  static JsonBuilder Write(const T& v) { return JsonBuilder::Number(static_cast<double>(v)); }
};

// Enums are stored as numbers. The codec of the underlying type checks kind and range, so a number
// within that range reads even if no enumerator has that value.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static bool Read(const JsonValue& v, T& out, ReadContext& c) {
    using U = std::underlying_type_t<T>;
    U raw{};
    if (!FieldCodec<U>::Read(v, raw, c)) return false;
    out = static_cast<T>(raw);
    return true;
  }
  static JsonBuilder Write(const T& v) { return JsonBuilder::Int(static_cast<std::int64_t>(v)); }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const JsonValue& v, std::string& out, ReadContext& c) {
    if (!v.IsString()) return c.Error(std::string("expected a string, got ") + v.KindName()), false;
    out = v.AsString();
    return true;
  }
  static JsonBuilder Write(const std::string& v) { return JsonBuilder::String(v); }
};

// Vectors, rotations and colours read from arrays of numbers: [x, y(, z)], Euler degrees
// [x, y, z] for rotations, [r, g, b(, a)] in 0..1 or "rrggbb(aa)" hex for colours.
bool ReadFloats(const JsonValue& v, float* out, std::size_t minCount, std::size_t maxCount, ReadContext& c);
JsonBuilder WriteFloats(const float* values, std::size_t count);

template <>
struct FieldCodec<Vector2> {
  static bool Read(const JsonValue& v, Vector2& out, ReadContext& c) { return ReadFloats(v, &out.x, 2, 2, c); }
  static JsonBuilder Write(const Vector2& v) { return WriteFloats(&v.x, 2); }
};
template <>
struct FieldCodec<Vector3> {
  static bool Read(const JsonValue& v, Vector3& out, ReadContext& c) { return ReadFloats(v, &out.x, 3, 3, c); }
  static JsonBuilder Write(const Vector3& v) { return WriteFloats(&v.x, 3); }
};
// The angles go through a local vector, so a failed read leaves the rotation untouched. Written
// angles can differ from the ones read, as several sets of Euler angles describe the same
// rotation.
template <>
struct FieldCodec<Quaternion> {
  static bool Read(const JsonValue& v, Quaternion& out, ReadContext& c) {
    Vector3 e;
    if (!ReadFloats(v, &e.x, 3, 3, c)) return false;
    out = Quaternion::Euler(e);
    return true;
  }
  static JsonBuilder Write(const Quaternion& q) {
    const Vector3 e = q.EulerAngles();
    return WriteFloats(&e.x, 3);
  }
};
template <>
struct FieldCodec<Color> {
  static bool Read(const JsonValue& v, Color& out, ReadContext& c);
  // Writes all four channels, so a colour that was read from hex text or from three numbers comes
  // back as an array of four.
  static JsonBuilder Write(const Color& v) { return WriteFloats(&v.r, 4); }
};

template <class U>
struct FieldCodec<std::vector<U>> {
  static bool Read(const JsonValue& v, std::vector<U>& out, ReadContext& c) {
    if (!v.IsArray()) return c.Error(std::string("expected an array, got ") + v.KindName()), false;
    // The new vector replaces out as a whole even when some elements failed, so indexes still
    // match the JSON array and a failed element holds whatever its codec left in it. Only a value
    // that is not an array leaves out alone. U must be default constructible.
    std::vector<U> items(v.Size());
    bool ok = true;
    for (std::size_t i = 0; i < v.Size(); ++i) {
      std::string index = "[";
      index += std::to_string(i);
      index += ']';
      ReadContext::Scope scope(c, std::move(index));
      // The read stands on the left of && on purpose: with ok first, the elements after a bad one
      // would be skipped and their errors would go unreported.
      ok = FieldCodec<U>::Read(v[i], items[i], c) && ok;
    }
    out = std::move(items);
    return ok;
  }
  static JsonBuilder Write(const std::vector<U>& items) {
    JsonBuilder a = JsonBuilder::Array();
    for (const U& item : items) a.Push(FieldCodec<U>::Write(item));
    return a;
  }
  static void Remap(std::vector<U>& items, const CloneMap& map) {
    // Codecs of plain values such as numbers have no Remap; for those the loop is not compiled and
    // this call does nothing.
    if constexpr (requires(U& u) { FieldCodec<U>::Remap(u, map); })
      for (U& item : items) FieldCodec<U>::Remap(item, map);
  }
};

// An optional record or value: absent or null reads as none, anything else as the value.
template <class U>
struct FieldCodec<std::optional<U>> {
  static bool Read(const JsonValue& v, std::optional<U>& out, ReadContext& c) {
    if (v.IsNull()) {
      out.reset();
      return true;
    }
    // The value is built aside and stored only on success, so a failed read keeps the previous
    // content.
    U value{};
    if (!FieldCodec<U>::Read(v, value, c)) return false;
    out = std::move(value);
    return true;
  }
  static JsonBuilder Write(const std::optional<U>& v) {
    return v ? FieldCodec<U>::Write(*v) : JsonBuilder();
  }
};

// A reference to an object or component, written as a path inside the template
// ("Body/Head", or "Body/Head:Collider" for a component).
template <class U>
struct FieldCodec<Handle<U>> {
  static bool Read(const JsonValue& v, Handle<U>& out, ReadContext& c) {
    if (v.IsNull()) {
      out = nullptr;
      return true;
    }
    if (!v.IsString()) return c.Error(std::string("expected a path string, got ") + v.KindName()), false;
    if (!c.resolveReference) return c.Error("references are only resolved inside templates"), false;
    // The second argument asks for a component unless U is SceneObject itself. A missing target
    // and a target of the wrong type both come out of the dynamic_cast as null, so one message
    // covers both, and the handle keeps its old value.
    Object* target = c.resolveReference(v.AsString(), !std::is_same_v<U, class SceneObject>, &typeid(U));
    U* typed = dynamic_cast<U*>(target);
    if (!typed) return c.Error("no " + std::string(typeid(U).name()) + " at path '" + v.AsString() + "'"), false;
    out = Handle<U>(typed);
    return true;
  }
  static JsonBuilder Write(const Handle<U>& h) { return h ? JsonBuilder::String(h->Name()) : JsonBuilder(); }
  static void Remap(Handle<U>& h, const CloneMap& map) {
    // The map holds only objects that were copied. A handle to something outside the copied
    // subtree is not found and goes on pointing at the same target as the original's handle.
    auto it = map.find(h.Get());
    if (it != map.end()) h = Handle<U>(dynamic_cast<U*>(it->second));
  }
};

// Only declared here, because the bodies need SchemaOf, which has to come after Schema.
template <DescribedRecord T>
struct FieldCodec<T> {
  static bool Read(const JsonValue& v, T& out, ReadContext& c);
  static JsonBuilder Write(const T& v);
  static void Remap(T& v, const CloneMap& map);
};

// The fields of a record by name: reads JSON objects into records (unknown keys are skipped,
// absent keys keep their defaults; a wrong type is an error naming the field), writes them back,
// copies them, and re-points handles after a subtree copy.
template <class T>
class Schema {
 public:
  // One field with its C++ type hidden behind functions, so that fields of different types fit in
  // one list. The remap function stays empty when the field's codec has no Remap, and must be
  // tested before it is called.
  struct Entry {
    std::string name;
    std::function<bool(const JsonValue&, T&, ReadContext&)> read;
    std::function<JsonBuilder(const T&)> write;
    std::function<void(T&, const T&)> copy;
    std::function<void(T&, const CloneMap&)> remap;
  };

  // C may be a base of T because a pointer to an inherited member carries the base's type, which
  // lets a record list fields it inherits. The order of these calls is the order in which fields
  // are read, written and copied.
  template <class F, class C>
    requires std::is_base_of_v<C, T>
  Schema& Field(std::string_view name, F C::*member) {
    Entry e;
    e.name = std::string(name);
    // The functions capture the member pointer and no object, so one schema serves all records of
    // type T.
    e.read = [member](const JsonValue& v, T& t, ReadContext& c) { return FieldCodec<F>::Read(v, t.*member, c); };
    e.write = [member](const T& t) { return FieldCodec<F>::Write(t.*member); };
    e.copy = [member](T& dst, const T& src) { dst.*member = src.*member; };
    if constexpr (requires(F& f, const CloneMap& m) { FieldCodec<F>::Remap(f, m); })
      e.remap = [member](T& t, const CloneMap& m) { FieldCodec<F>::Remap(t.*member, m); };
    entries_.push_back(std::move(e));
    return *this;
  }

  // Good fields are stored even when another one fails, so a false result can mean a partly filled
  // record.
  bool Read(const JsonValue& object, T& out, ReadContext& c) const {
    if (!object.IsObject()) return c.Error(std::string("expected an object, got ") + object.KindName()), false;
    bool ok = true;
    for (const Entry& e : entries_) {
      JsonValue v = object[e.name];
      // Tests for the key and not for null: an explicit null has to reach the codec, where it
      // clears an optional, while a missing key leaves the field as it is.
      if (!object.Has(e.name)) continue;
      ReadContext::Scope scope(c, e.name);
      ok = e.read(v, out, c) && ok;
    }
    return ok;
  }
  JsonBuilder Write(const T& record) const {
    JsonBuilder o = JsonBuilder::Object();
    for (const Entry& e : entries_) o.Set(e.name, e.write(record));
    return o;
  }
  // Touches registered fields only; a member left out of Describe keeps its value in dst. Handles
  // are assigned like other fields and still refer to the original's targets until Remap runs.
  void Copy(T& dst, const T& src) const {
    for (const Entry& e : entries_) e.copy(dst, src);
  }
  void Remap(T& record, const CloneMap& map) const {
    for (const Entry& e : entries_)
      if (e.remap) e.remap(record, map);
  }
  const std::vector<Entry>& Entries() const { return entries_; }
  bool HasField(std::string_view name) const {
    for (const Entry& e : entries_)
      if (e.name == name) return true;
    return false;
  }

 private:
  std::vector<Entry> entries_;
};

// The one schema of a described record type.
template <class T>
const Schema<T>& SchemaOf() {
  // Built on the first call and kept for the rest of the run; the language makes this
  // initialisation thread-safe. Describe must not call SchemaOf for its own type, as that would
  // re-enter the unfinished static. A type without Describe gets a schema with no fields.
  static const Schema<T> schema = [] {
    Schema<T> s;
    if constexpr (DescribedRecord<T>) T::Describe(s);
    return s;
  }();
  return schema;
}

template <DescribedRecord T>
bool FieldCodec<T>::Read(const JsonValue& v, T& out, ReadContext& c) { return SchemaOf<T>().Read(v, out, c); }
template <DescribedRecord T>
JsonBuilder FieldCodec<T>::Write(const T& v) { return SchemaOf<T>().Write(v); }
template <DescribedRecord T>
void FieldCodec<T>::Remap(T& v, const CloneMap& map) { SchemaOf<T>().Remap(v, map); }

// Reads a whole JSON array of records ("[{...}, {...}]"), naming the row in errors.
template <class T>
bool ReadRecords(const JsonValue& array, std::vector<T>& out, ReadContext& c) {
  // Rows that fail stay in out at their index, so a false result does not mean an empty vector.
  return FieldCodec<std::vector<T>>::Read(array, out, c);
}

}  // namespace eng
