// Loading the thirteen design tables (read into rows, load-time changes, start-up checks) beside
// a bare JSON parse of the same bytes, so the cost of the record mapping shows on its own.
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "data/tables/PMConfigReader.h"
#include "engine/core/Log.h"

namespace {

using Database::PMConfig::PMConfigReader;

// The content's table files, read once: path ("Excel/#Level") → text.
const std::map<std::string, std::string, std::less<>>& TableTexts() {
  static const auto texts = [] {
    std::map<std::string, std::string, std::less<>> out;
    PMConfigReader names;
    for (const auto* table : names.Tables()) {
      std::ifstream file(std::string(GAME_CONTENT_DIR) + "/" + table->FileName() + ".json", std::ios::binary);
      std::ostringstream text;
      text << file.rdbuf();
      out[table->FileName()] = text.str();
    }
    return out;
  }();
  return texts;
}

std::int64_t TotalBytes() {
  std::int64_t bytes = 0;
  for (const auto& [path, text] : TableTexts()) bytes += static_cast<std::int64_t>(text.size());
  return bytes;
}

void BM_LoadAllTables(benchmark::State& state) {
  eng::Log::SetStderrLevel(eng::LogLevel::Silent);
  const auto& texts = TableTexts();
  const Database::PMConfig::TableSource source = [&texts](std::string_view path) -> std::optional<std::string> {
    const auto it = texts.find(path);
    if (it == texts.end()) return std::nullopt;
    return it->second;
  };
  for (auto _ : state) {
    PMConfigReader reader;
    reader.Init(source);
    if (reader.Validate()) state.SkipWithError("the content tables do not validate");
    benchmark::DoNotOptimize(reader.level.Count());
  }
  state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMicrosecond);

void BM_BareJsonParseAllTables(benchmark::State& state) {
  const auto& texts = TableTexts();
  for (auto _ : state) {
    for (const auto& [path, text] : texts) {
      nlohmann::json parsed = nlohmann::json::parse(text);
      benchmark::DoNotOptimize(parsed.size());
    }
  }
  state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_BareJsonParseAllTables)->Unit(benchmark::kMicrosecond);

// The named numbers are read through key lookups on every access.
void BM_ExGlobalAccessors(benchmark::State& state) {
  const auto& texts = TableTexts();
  PMConfigReader reader;
  reader.Init([&texts](std::string_view path) -> std::optional<std::string> { return texts.find(path)->second; });
  for (auto _ : state) {
    benchmark::DoNotOptimize(reader.exGlobal.MaxHP() + reader.exGlobal.HeadshotScore() +
                             reader.exGlobal.GunDamageCoef());
  }
  state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_ExGlobalAccessors);

}  // namespace
