#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"

namespace eng {

// A content file holding one record: parsed, read by the record's schema and checked by
// `check(record, context)`, every fault logged with the file and field; nothing when any.
template <class T, class Check>
std::optional<T> ReadRecordText(std::string_view text, const std::string& file, Check&& check) {
  std::string error;
  const auto doc = JsonValue::Parse(text, &error);
  if (!doc) {
    Log::Error(file, ": not valid JSON: ", error);
    return std::nullopt;
  }
  ReadContext ctx(file);
  T record;
  if (SchemaOf<T>().Read(*doc, record, ctx)) check(record, ctx);
  for (const auto& e : ctx.Errors()) Log::Error(e);
  if (!ctx.Ok()) return std::nullopt;
  return record;
}

}  // namespace eng
