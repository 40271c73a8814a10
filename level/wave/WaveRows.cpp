/*
 * Turns the separated text of a level row into spawn lists and counts. Split, Trim and Number do
 * the parsing, Numbers joins them for a whole list, and ReadWaves and ReadTargets put limits on
 * the outcome. Problems are appended to the caller's vector while reading goes on, so a broken
 * piece does not end the read.
 */
#include "level/wave/WaveRows.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include "data/tables/LevelBean.h"

namespace qJ {
namespace {

// "Excel/#Level row 7 EnemyPos": where a problem was found.
std::string Where(const Database::PMConfig::LevelBean& row, std::string_view field) {
  return "Excel/#Level row " + std::to_string(row.LevelID) + " " + std::string(field);
}

}  // namespace

std::string_view WaveRows::Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

int WaveRows::Waves::Total() const { return std::accumulate(counts.begin(), counts.end(), 0); }

// The pieces are views into the caller's text and must not outlive it. There is at least one
// piece: an empty text gives one empty piece, and "1,,2" gives "1", an empty piece and "2".
std::vector<std::string_view> WaveRows::Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

int WaveRows::Number(std::string_view text, int fallback, std::string_view where,
                     std::vector<std::string>& problems) {
  const std::string_view piece = Trim(text);
  int value = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  // from_chars stops at the first character it cannot use, so the check on end is what rejects
  // "12a"; a number too large for int is caught by error.
  if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size()) return value;
  problems.push_back(std::string(where) + ": '" + std::string(piece) + "' is not a whole number");
  return fallback;
}

std::vector<int> WaveRows::Numbers(std::string_view text, std::string_view where,
                                   std::vector<std::string>& problems) {
  std::vector<int> out;
  for (std::string_view piece : Split(text, ',')) {
    if (Trim(piece).empty()) continue;
    // Number tells of a failure only by adding a problem, so the size is compared. The returned 0
    // cannot serve as the sign, because "0" is readable too.
    const std::size_t before = problems.size();
    const int value = Number(piece, 0, where, problems);
    if (problems.size() == before) out.push_back(value);
  }
  return out;
}

WaveRows::Waves WaveRows::ReadWaves(const Database::PMConfig::LevelBean& row,
                                    std::vector<std::string>& problems) {
  Waves waves;
  // For example, EnemyPos "1,2|3" with EnemyNum "2,5" gives the waves {1, 2} and {3}; the second
  // count is cut from 5 to 1 and reported.
  const std::vector<std::string_view> lists = Split(row.EnemyPos, '|');
  const std::vector<std::string_view> counts = Split(row.EnemyNum, ',');
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const std::string wave = " wave " + std::to_string(i + 1);
    std::vector<int> spawns = Numbers(lists[i], Where(row, "EnemyPos") + wave, problems);
    const int size = static_cast<int>(spawns.size());
    int count = size;
    if (i < counts.size())
      count = Number(counts[i], size, Where(row, "EnemyNum") + wave, problems);
    else
      problems.push_back(Where(row, "EnemyNum") + wave + ": no count; every spawn point is used");
    if (count > size || count < 0) {
      problems.push_back(Where(row, "EnemyNum") + wave + ": " + std::to_string(count) +
                         " enemies on " + std::to_string(size) + " spawn points; " +
                         std::to_string(std::clamp(count, 0, size)) + " are sent");
      count = std::clamp(count, 0, size);
    }
    // A list with no readable spawn ends here too, as its size of 0 clamps the count to 0.
    // Skipping before both pushes keeps spawns and counts the same length. The wave numbers in the
    // messages still count the left-out waves.
    if (count == 0) {
      problems.push_back(Where(row, "EnemyNum") + wave + ": no enemy; the wave is left out");
      continue;
    }
    waves.spawns.push_back(std::move(spawns));
    waves.counts.push_back(count);
  }
  const int built = static_cast<int>(waves.spawns.size());
  // The lower bound must not exceed the upper one in clamp, hence min(1, built): with no waves the
  // range is 0 to 0; with three it is 1 to 3, and an EnemyWave of 5 becomes 3.
  waves.winWave = std::clamp(row.EnemyWave, std::min(1, built), built);
  if (waves.winWave != row.EnemyWave)
    problems.push_back(Where(row, "EnemyWave") + ": " + std::to_string(row.EnemyWave) + " with " +
                       std::to_string(built) + " waves; the level is won after " +
                       std::to_string(waves.winWave));
  return waves;
}

WaveRows::Targets WaveRows::ReadTargets(const Database::PMConfig::LevelBean& row,
                                        std::vector<std::string>& problems) {
  Targets targets;
  targets.spawns = Numbers(row.EnemyPos, Where(row, "EnemyPos"), problems);
  const int size = static_cast<int>(targets.spawns.size());
  // Two batches in a row never share a point, so a batch takes at most half the points; a
  // single point can only stand one target at a time.
  const int most = size >= 2 ? size / 2 : size;
  const int asked = Number(row.EnemyNum, 1, Where(row, "EnemyNum"), problems);
  // Five points give most = 2, so a request for 4 becomes 2; with no points both bounds are 0.
  targets.batch = std::clamp(asked, std::min(1, most), most);
  if (targets.batch != asked)
    problems.push_back(Where(row, "EnemyNum") + ": batches of " + std::to_string(asked) + " on " +
                       std::to_string(size) + " spawn points; batches of " +
                       std::to_string(targets.batch) + " stand");
  return targets;
}

}  // namespace qJ
