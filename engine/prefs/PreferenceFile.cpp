#include "engine/prefs/PreferenceFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <ctime>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Marks a database as one of our preference stores ("LSPF"); the version changes with the schema.
constexpr int kApplicationId = 0x4C535046;
constexpr int kSchemaVersion = 1;
// Another instance of the game may hold the file briefly; wait rather than fail at once.
constexpr int kBusyTimeoutMs = 2000;
// Bounds the search for a free "<file>.corrupt-<stamp>-<n>" name.
constexpr int kMaxAsideAttempts = 1000;

// Kind names as stored, indexed like the alternatives of PreferenceValue.
constexpr std::array<std::string_view, 3> kKindNames = {"int", "float", "string"};
static_assert(kKindNames.size() == std::variant_size_v<PreferenceValue>);

// Floats are stored as their IEEE bits in an integer so that every float, -0 and NaN payloads
// included, reads back bit for bit.
constexpr const char* kCreateTable =
    "CREATE TABLE preferences("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')),"
    " value ANY NOT NULL"
    ") STRICT, WITHOUT ROWID";
constexpr const char* kSelectTableSql = "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'preferences'";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM preferences";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM preferences";

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
struct DatabaseDeleter {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
using Database = std::unique_ptr<sqlite3, DatabaseDeleter>;

// Result codes that mean the file's content is wrong, as opposed to the file being out of reach.
bool IsContentError(int code) {
  switch (code & 0xff) {
    case SQLITE_ERROR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_CONSTRAINT:
    case SQLITE_RANGE:
      return true;
    default:
      return false;
  }
}

std::string Describe(sqlite3* db, int code) {
  const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  return Log::Join(message, " (code ", code, ")");
}

PreferenceFile::OpenResult Failure(sqlite3* db, int code, std::string_view doing) {
  const auto status = IsContentError(code) ? PreferenceFile::OpenStatus::Unreadable
                                           : PreferenceFile::OpenStatus::Unavailable;
  return {status, nullptr, Log::Join(doing, ": ", Describe(db, code))};
}

int Prepare(sqlite3* db, const char* sql, Statement& out) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  out.reset(raw);
  return code;
}

// Steps a statement that returns no rows, then readies it for the next use.
int Run(sqlite3_stmt* statement) {
  int code = sqlite3_step(statement);
  if (code == SQLITE_DONE) code = SQLITE_OK;
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return code;
}

int Exec(sqlite3* db, const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }

std::string_view ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = sqlite3_column_text(row, column);
  if (!text) return {};
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

// Runs `sql` and hands its first row to `read` (nothing happens when there is no row).
template <class Read>
int QueryFirstRow(sqlite3* db, const char* sql, Read read) {
  Statement statement;
  if (const int code = Prepare(db, sql, statement); code != SQLITE_OK) return code;
  const int code = sqlite3_step(statement.get());
  if (code == SQLITE_ROW) read(statement.get());
  return code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
}

int QueryText(sqlite3* db, const char* sql, std::string& out) {
  out.clear();
  return QueryFirstRow(db, sql, [&](sqlite3_stmt* row) { out = ColumnText(row, 0); });
}

int QueryInt(sqlite3* db, const char* sql, std::int64_t& out) {
  out = 0;
  return QueryFirstRow(db, sql, [&](sqlite3_stmt* row) { out = sqlite3_column_int64(row, 0); });
}

// Reads a stored value of the given kind into `out`; false when the row holds no valid one.
bool Decode(std::string_view kind, sqlite3_stmt* row, int column, PreferenceValue& out) {
  const int type = sqlite3_column_type(row, column);
  if (kind == kKindNames[2]) {
    if (type != SQLITE_TEXT) return false;
    out.emplace<std::string>(ColumnText(row, column));
    return true;
  }
  if (type != SQLITE_INTEGER) return false;
  const sqlite3_int64 n = sqlite3_column_int64(row, column);
  if (kind == kKindNames[0]) {
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) return false;
    out.emplace<std::int32_t>(static_cast<std::int32_t>(n));
    return true;
  }
  if (kind == kKindNames[1]) {
    if (n < 0 || n > std::numeric_limits<std::uint32_t>::max()) return false;
    out.emplace<float>(std::bit_cast<float>(static_cast<std::uint32_t>(n)));
    return true;
  }
  return false;
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const PreferenceValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return sqlite3_bind_int64(statement, index, *i);
  if (const auto* f = std::get_if<float>(&value)) return sqlite3_bind_int64(statement, index, std::bit_cast<std::uint32_t>(*f));
  return BindText(statement, index, std::get<std::string>(value));
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path result = path;
  result += std::string(suffix);
  return result;
}

// Each step of opening answers Opened to go on, or the failure that ends the opening.
PreferenceFile::OpenResult Proceed() { return {PreferenceFile::OpenStatus::Opened, nullptr, {}}; }

PreferenceFile::OpenResult Mismatch(std::string why) {
  return {PreferenceFile::OpenStatus::Unreadable, nullptr, std::move(why)};
}

// Reads only, so nothing is written to a file that turns out not to be ours. `fresh` tells an
// empty database, which gets our table next.
PreferenceFile::OpenResult CheckIsOurs(sqlite3* db, bool& fresh) {
  std::string check;
  if (const int code = QueryText(db, "PRAGMA quick_check(1)", check); code != SQLITE_OK) {
    // Reading a store needs its journal files beside it: a folder that cannot take them is no
    // fault of the file.
    const int primary = code & 0xff;
    if (primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_PERM)
      return Failure(db, code, "its folder does not let the store create its journal files there");
    return Failure(db, code, "integrity check failed");
  }
  if (check != "ok") {
    std::replace(check.begin(), check.end(), '\n', ' ');  // one log line
    return Mismatch(Log::Join("integrity check failed: ", check));
  }
  std::int64_t applicationId = 0, version = 0, objects = 0;
  for (const auto& [sql, out] : {std::pair{"PRAGMA application_id", &applicationId},
                                 std::pair{"PRAGMA user_version", &version},
                                 std::pair{"SELECT count(*) FROM sqlite_schema", &objects}}) {
    if (const int code = QueryInt(db, sql, *out); code != SQLITE_OK) return Failure(db, code, "cannot read the header");
  }
  fresh = applicationId == 0 && version == 0 && objects == 0;
  if (fresh) return Proceed();
  if (applicationId != kApplicationId || version != kSchemaVersion) {
    return Mismatch(Log::Join("not a preference store (application id ", applicationId, ", schema version ", version, ")"));
  }
  // Our table and nothing else: a stray trigger or view in a damaged file must never run.
  std::string tableSql;
  if (const int code = QueryText(db, kSelectTableSql, tableSql); code != SQLITE_OK) {
    return Failure(db, code, "cannot read the schema");
  }
  if (objects != 1 || tableSql != kCreateTable) return Mismatch(Log::Join("not the preference schema (", objects, " objects)"));
  return Proceed();
}

PreferenceFile::OpenResult SetUp(sqlite3* db, const std::filesystem::path& path, bool fresh) {
  // Write-ahead logging keeps the last committed save intact when the game is killed mid-save.
  std::string mode;
  const int modeCode = QueryText(db, "PRAGMA journal_mode = WAL", mode);
  if (modeCode != SQLITE_OK || mode != "wal") {
    Log::Warning("PreferenceStore: ", path.string(), " stays in journal mode '", mode, "' (", Describe(db, modeCode), ")");
  }
  // Saves are rare; each one should survive a power cut too.
  if (const int code = Exec(db, "PRAGMA synchronous = FULL"); code != SQLITE_OK) return Failure(db, code, "cannot set up");
  if (!fresh) return Proceed();
  const std::string create = Log::Join("BEGIN IMMEDIATE; ", kCreateTable, "; PRAGMA application_id = ", kApplicationId,
                                       "; PRAGMA user_version = ", kSchemaVersion, "; COMMIT;");
  if (const int code = Exec(db, create); code != SQLITE_OK) {
    auto failure = Failure(db, code, "cannot create the table");
    Exec(db, "ROLLBACK");
    return failure;
  }
  return Proceed();
}

PreferenceFile::OpenResult ReadAll(sqlite3* db, const std::filesystem::path& path, PreferenceMap& values) {
  Statement select;
  if (const int code = Prepare(db, kSelectAll, select); code != SQLITE_OK) return Failure(db, code, "cannot read");
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
    const std::string_view key = ColumnText(select.get(), 0);
    PreferenceValue value;
    if (!Decode(ColumnText(select.get(), 1), select.get(), 2, value)) {
      Log::Warning("PreferenceStore: ", path.string(), ": key '", key, "' holds no valid value; it reads as absent");
      continue;
    }
    values.insert_or_assign(std::string(key), std::move(value));
  }
  return step == SQLITE_DONE ? Proceed() : Failure(db, step, "cannot read");
}

}  // namespace

struct PreferenceFile::Connection {
  Database db;
  Statement upsert;
  Statement remove;
  Statement removeAll;
  Statement begin;
  Statement commit;
  Statement rollback;

  OpenResult PrepareWrites() {
    for (const auto& [sql, statement] : {std::pair{kUpsert, &upsert}, std::pair{kDelete, &remove},
                                         std::pair{kDeleteAll, &removeAll}, std::pair{"BEGIN IMMEDIATE", &begin},
                                         std::pair{"COMMIT", &commit}, std::pair{"ROLLBACK", &rollback}}) {
      if (const int code = Prepare(db.get(), sql, *statement); code != SQLITE_OK) {
        return Failure(db.get(), code, "cannot prepare writes");
      }
    }
    return Proceed();
  }
};

PreferenceFile::PreferenceFile(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}
PreferenceFile::~PreferenceFile() = default;

PreferenceFile::OpenResult PreferenceFile::Open(const std::filesystem::path& path, PreferenceMap& values) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) return {OpenStatus::Unavailable, nullptr, Log::Join("cannot create its folder: ", ec.message())};

  auto connection = std::make_unique<Connection>();
  sqlite3* db = nullptr;
  const int opened =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  connection->db.reset(db);
  if (opened != SQLITE_OK) return Failure(db, opened, "cannot open");
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // The file is outside data: refuse the features a crafted file could abuse.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);

  if (sqlite3_db_readonly(db, "main") == 1)
    Log::Warning("PreferenceStore: ", path.string(),
                 " is read-only: its values are read, but this run cannot save");
  bool fresh = false;
  OpenResult result = CheckIsOurs(db, fresh);
  if (result.status == OpenStatus::Opened) result = SetUp(db, path, fresh);
  if (result.status == OpenStatus::Opened) result = ReadAll(db, path, values);
  if (result.status == OpenStatus::Opened) result = connection->PrepareWrites();
  if (result.status != OpenStatus::Opened) {
    values.clear();
    return result;
  }
  result.file.reset(new PreferenceFile(std::move(connection)));
  return result;
}

bool PreferenceFile::Write(bool clearFirst, std::span<const Change> changes, std::string& error) {
  Connection& c = *connection_;
  sqlite3* db = c.db.get();
  const auto fail = [&](int code) {
    error = Describe(db, code);
    if (!sqlite3_get_autocommit(db)) Run(c.rollback.get());
    return false;
  };
  if (const int code = Run(c.begin.get()); code != SQLITE_OK) return fail(code);
  if (clearFirst) {
    if (const int code = Run(c.removeAll.get()); code != SQLITE_OK) return fail(code);
  }
  for (const Change& change : changes) {
    sqlite3_stmt* statement = change.value ? c.upsert.get() : c.remove.get();
    int code = BindText(statement, 1, *change.key);
    if (code == SQLITE_OK && change.value) code = BindText(statement, 2, kKindNames[change.value->index()]);
    if (code == SQLITE_OK && change.value) code = BindValue(statement, 3, *change.value);
    if (code == SQLITE_OK) code = Run(statement);
    if (code != SQLITE_OK) {
      sqlite3_clear_bindings(statement);
      return fail(code);
    }
  }
  if (const int code = Run(c.commit.get()); code != SQLITE_OK) return fail(code);
  return true;
}

std::filesystem::path PreferenceFile::MoveAside(const std::filesystem::path& path, std::string& error) {
  const std::filesystem::path stem = WithSuffix(path, ".corrupt-" + UtcStamp());
  std::filesystem::path target;
  std::error_code ec;
  for (int attempt = 1; attempt <= kMaxAsideAttempts && target.empty(); ++attempt) {
    const auto candidate = attempt == 1 ? stem : WithSuffix(stem, Log::Join("-", attempt));
    if (!std::filesystem::exists(candidate, ec)) target = candidate;
  }
  if (target.empty()) {
    error = "no free name to move it to";
    return {};
  }
  std::filesystem::rename(path, target, ec);
  if (ec) {
    error = Log::Join("cannot rename it to ", target.string(), ": ", ec.message());
    return {};
  }
  // A journal left behind would be replayed into the fresh store, so it goes with the file.
  for (const std::string_view suffix : {"-wal", "-shm", "-journal"}) {
    const auto journal = WithSuffix(path, suffix);
    if (!std::filesystem::exists(journal, ec)) continue;
    std::filesystem::rename(journal, WithSuffix(target, suffix), ec);
    if (ec && !std::filesystem::remove(journal, ec)) {
      error = Log::Join("cannot move or remove ", journal.string(), ": ", ec.message());
      return {};
    }
  }
  return target;
}

}  // namespace eng
