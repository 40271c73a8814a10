/*
 * Turns clip JSON into an AnimationClip, or into a list of faults. Load passes a resource's text
 * to Parse, which parses the JSON and hands the root to a Reader; that walks the fields, tracks
 * and events while c_ gathers messages along with the current field path. A fault rarely ends the
 * walk: the faulty element is skipped and reading goes on, so one load can report many of them.
 * The clip is filled along the way and handed out only if no fault was recorded by the end.
 */
#include "engine/anim/ClipReader.h"

#include <cmath>
#include <initializer_list>
#include <set>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"

namespace eng {
namespace {

using Scope = ReadContext::Scope;

// "[i]", built by appending: gcc 12 warns falsely (-Wrestrict) on "[" + std::string.
std::string Index(std::size_t i) {
  std::string out = "[";
  out += std::to_string(i);
  out += ']';
  return out;
}

// Accepts both kinds of slash: "anims/walk.clip.json" gives "walk". A file named by the extension
// alone keeps its full name, so the result does not become empty.
std::string DefaultName(const std::string& file) {
  std::string name = file.substr(file.find_last_of("/\\") == std::string::npos ? 0 : file.find_last_of("/\\") + 1);
  const std::string ext = AnimationClip::kExtension;
  if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
    name.erase(name.size() - ext.size());
  return name;
}

// Reads one clip document into errors-or-clip, keeping the field path for messages.
class Reader {
 public:
  explicit Reader(const std::string& file) : c_(file), file_(file) {}

  std::shared_ptr<AnimationClip> Read(const JsonValue& root) {
    if (!Expect(root.IsObject(), root, "an object")) return nullptr;
    Keys(root, {"name", "length", "wrapMode", "tracks", "events"});
    std::string name = DefaultName(file_);
    if (root.Has("name")) {
      Scope s(c_, "name");
      if (Expect(root["name"].IsString() && !root["name"].AsString().empty(), root["name"], "a non-empty string"))
        name = root["name"].AsString();
    }
    float length = 0.0f;
    {
      // The surrounding braces end this scope, so that "length" does not stay in the field path of
      // later messages.
      Scope s(c_, "length");
      if (!root.Has("length")) c_.Error("missing: every clip states its length in seconds");
      else if (Number(root["length"], length) && length < 0.0f) c_.Error("must not be negative");
    }
    WrapMode wrap = WrapMode::Default;
    if (root.Has("wrapMode")) {
      Scope s(c_, "wrapMode");
      FieldCodec<WrapMode>::Read(root["wrapMode"], wrap, c_);
    }
    // Must be set before the tracks and events are read, because KeyTime checks against it. If the
    // length was missing it is 0, and keys later than 0 are then reported as well.
    length_ = length;
    auto clip = std::make_shared<AnimationClip>(name, length, wrap);
    Elements(root, "tracks", [&](const JsonValue& t) { ReadTrack(t, *clip); });
    Elements(root, "events", [&](const JsonValue& e) { ReadEvent(e, *clip); });
    return c_.Ok() ? clip : nullptr;
  }

  const std::vector<std::string>& Errors() const { return c_.Errors(); }

 private:
  bool Expect(bool ok, const JsonValue& v, const char* what) {
    if (!ok) c_.Error(std::string("expected ") + what + ", got " + v.KindName() + " " + v.Dump());
    return ok;
  }
  // Reports each unknown key on its own instead of stopping at the first, which makes several
  // misspellings show up in one load.
  void Keys(const JsonValue& object, std::initializer_list<const char*> allowed) {
    object.ForEachMember([&](const std::string& key, const JsonValue&) {
      for (const char* a : allowed)
        if (key == a) return;
      Scope s(c_, key);
      c_.Error("unknown key");
    });
  }
  bool Number(const JsonValue& v, float& out) {
    if (!Expect(v.IsNumber(), v, "a number")) return false;
    out = static_cast<float>(v.AsDouble());
    // A number can be finite as a double and still not fit a float, such as 1e39, so the check
    // comes after the conversion.
    if (std::isfinite(out)) return true;
    c_.Error("number " + v.Dump() + " is too large");
    return false;
  }
  bool Floats(const JsonValue& v, float* out, std::size_t count) {
    if (!ReadFloats(v, out, count, count, c_)) return false;
    for (std::size_t i = 0; i < count; ++i)
      if (!std::isfinite(out[i])) return c_.Error("number " + v.Dump() + " is too large"), false;
    return true;
  }
  // An absent key is no fault, which is what makes tracks, events and the channels of a track
  // optional. Elements that are not objects are reported and skipped, and the rest are still
  // visited.
  template <class Visit>
  void Elements(const JsonValue& object, const char* key, Visit visit) {
    if (!object.Has(key)) return;
    Scope s(c_, key);
    const JsonValue list = object[key];
    if (!Expect(list.IsArray(), list, "an array")) return;
    for (std::size_t i = 0; i < list.Size(); ++i) {
      Scope item(c_, Index(i));
      if (Expect(list[i].IsObject(), list[i], "an object")) visit(list[i]);
    }
  }
  // A key's time: a number in [0, length], not before the previous key of its channel.
  bool KeyTime(const JsonValue& key, float previous, float& time) {
    Scope s(c_, "time");
    if (!key.Has("time")) return c_.Error("missing"), false;
    if (!Number(key["time"], time)) return false;
    if (time < 0.0f || time > length_)
      return c_.Error("time " + key["time"].Dump() + " lies outside the clip (0 to " + std::to_string(length_) + " s)"), false;
    // Equal times pass. Two keys at the same time make a jump, since sampling goes towards the
    // first before that time and from the second after it.
    if (time < previous) return c_.Error("keys must be in time order"), false;
    return true;
  }
  void VectorKeys(const JsonValue& track, const char* channel, std::vector<Keyframe<Vector3>>& out) {
    float previous = 0.0f;
    Elements(track, channel, [&](const JsonValue& key) {
      Keys(key, {"time", "value"});
      Keyframe<Vector3> k;
      if (!KeyTime(key, previous, k.time)) return;
      // Moves on before the value is checked, so a key with a bad value still counts for the order
      // of the next one. A key with a bad time returned above and does not.
      previous = k.time;
      Scope s(c_, "value");
      if (!key.Has("value")) return c_.Error("missing");
      if (Floats(key["value"], &k.value.x, 3)) out.push_back(k);
    });
  }
  void RotationKeys(const JsonValue& track, std::vector<Keyframe<Quaternion>>& out) {
    float previous = 0.0f;
    Elements(track, "rotation", [&](const JsonValue& key) {
      Keys(key, {"time", "euler", "quaternion"});
      Keyframe<Quaternion> k;
      if (!KeyTime(key, previous, k.time)) return;
      previous = k.time;
      // The two are equal when both are present or both are missing, so this one test catches
      // either case.
      if (key.Has("euler") == key.Has("quaternion"))
        return c_.Error("a rotation key has either \"euler\" (degrees) or \"quaternion\" (x, y, z, w)");
      if (key.Has("euler")) {
        Scope s(c_, "euler");
        Vector3 e;
        if (Floats(key["euler"], &e.x, 3)) out.push_back({k.time, Quaternion::Euler(e)});
        return;
      }
      Scope s(c_, "quaternion");
      Quaternion q;
      if (!Floats(key["quaternion"], &q.x, 4)) return;
      // The dot product is the squared length, so the limit corresponds to a length of 1e-6.
      // Anything shorter has no usable direction to normalise.
      if (Quaternion::Dot(q, q) < 1e-12f) return c_.Error("a rotation quaternion must not be zero");
      // Any other length is accepted and scaled to one: (0, 0, 0, 2) is stored as (0, 0, 0, 1).
      out.push_back({k.time, q.Normalized()});
    });
  }
  void ReadTrack(const JsonValue& t, AnimationClip& clip) {
    Keys(t, {"bone", "position", "rotation", "scale"});
    BoneTrack track;
    {
      Scope s(c_, "bone");
      if (!t.Has("bone")) return c_.Error("missing: the bone's path below the animated object (\"\" for itself)");
      if (!Expect(t["bone"].IsString(), t["bone"], "a string")) return;
      track.bone = t["bone"].AsString();
      // The path is recorded before the channels are read, so a second track for the same bone is
      // refused even if the first had faulty keys.
      if (!bones_.insert(track.bone).second) return c_.Error("bone '" + track.bone + "' already has a track");
    }
    VectorKeys(t, "position", track.position);
    RotationKeys(t, track.rotation);
    VectorKeys(t, "scale", track.scale);
    clip.AddTrack(std::move(track));
  }
  void ReadEvent(const JsonValue& e, AnimationClip& clip) {
    Keys(e, {"time", "functionName", "stringParameter", "floatParameter", "intParameter"});
    // c_ gathers faults for the whole document, so only a change in the count tells whether this
    // event failed.
    const std::size_t before = c_.Errors().size();
    AnimationEvent event;
    SchemaOf<AnimationEvent>().Read(e, event, c_);
    if (c_.Errors().size() != before) return;
    if (!e.Has("functionName") || event.functionName.empty()) {
      Scope s(c_, "functionName");
      return c_.Error("missing: the name of the function the event calls");
    }
    float time = 0.0f;
    // Reads the time again to apply the range check and to demand that it is present. Passing 0 as
    // the previous time means events may stand in any order in the file.
    if (!KeyTime(e, 0.0f, time)) return;
    event.time = time;
    clip.AddEvent(std::move(event));
  }

  ReadContext c_;
  std::string file_;
  float length_ = 0.0f;
  std::set<std::string> bones_;
};

}  // namespace

std::shared_ptr<AnimationClip> ClipReader::Parse(std::string_view text, const std::string& file,
                                                 std::vector<std::string>& errors) {
  std::string parseError;
  const auto doc = JsonValue::Parse(text, &parseError);
  if (!doc) {
    errors.push_back(file + ": not valid JSON: " + parseError);
    return nullptr;
  }
  Reader reader(file);
  auto clip = reader.Read(*doc);
  // Appends, so messages already in the caller's list are kept.
  errors.insert(errors.end(), reader.Errors().begin(), reader.Errors().end());
  return clip;
}

std::shared_ptr<AnimationClip> ClipReader::Load(const ResourceFile& file) {
  std::vector<std::string> errors;
  auto clip = Parse(file.Text(), file.location.generic_string(), errors);
  for (const std::string& e : errors) Log::Error(e);
  return clip;
}

}  // namespace eng
