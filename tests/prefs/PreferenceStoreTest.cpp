/*
 * Exercises the preference store from use in memory to damaged and unwritable files. Tables of
 * awkward values are written and compared through a pair of helpers, first in memory and then
 * across a close and reopen of a real file. The file tests share a fixture that holds a store in a
 * fresh folder, and they open the file again to see what reached the disk. The recovery tests
 * prepare a bad file or folder, open it, and judge the outcome by the logged lines, the persistent
 * flag and the files left behind.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "tests/prefs/LogCapture.h"
#include "tests/prefs/TempFolder.h"

namespace eng {
namespace {

using Limits = std::numeric_limits<float>;

const std::int32_t kInts[] = {0, 1, -1, 42, std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max()};
const float kFloats[] = {0.0f, -0.0f, 1.0f, -1.5f, 0.1f, 3.14159265f, Limits::denorm_min(), Limits::min(),
                         Limits::max(), Limits::lowest(), Limits::infinity(), -Limits::infinity(),
                         Limits::epsilon(), Limits::quiet_NaN()};
// The literal is split before "de" because d and e are hex digits and would be read as part of the
// escape. The explicit length of 10 keeps the text after the NUL.
const std::string kStrings[] = {"", "plain", "\xc3\xbcnic\xc3\xb8" "de \xe2\x9c\x93", std::string("nul\0inside", 10),
                                "'); DROP TABLE preferences; --", std::string(100000, 'x')};
// Keys that would break SQL built by concatenation, or a store that trims or stops at NUL.
const std::string kOddKeys[] = {"", " ", "key with spaces", "KEY_STAR_OF_LEVEL7", "'; DROP TABLE preferences; --",
                                "\"quoted\"", std::string("a\0b", 3), "\xe2\x9c\x93"};

std::string Key(const char* prefix, std::size_t i) { return prefix + std::to_string(i); }

void WriteSamples(PreferenceStore& store) {
  for (std::size_t i = 0; i < std::size(kInts); ++i) store.SetInt(Key("int_", i), kInts[i]);
  for (std::size_t i = 0; i < std::size(kFloats); ++i) store.SetFloat(Key("float_", i), kFloats[i]);
  for (std::size_t i = 0; i < std::size(kStrings); ++i) store.SetString(Key("string_", i), kStrings[i]);
  // Each odd key stores its own index, so keys that run together show up as a wrong value. If the
  // single space were trimmed to the empty key, odd_1 would overwrite odd_0.
  for (std::size_t i = 0; i < std::size(kOddKeys); ++i) store.SetString(kOddKeys[i], Key("odd_", i));
}

// The defaults 7 and "?" occur in none of the tables, so a missing key cannot pass as a stored
// one.
void ExpectSamples(const PreferenceStore& store) {
  for (std::size_t i = 0; i < std::size(kInts); ++i) EXPECT_EQ(store.GetInt(Key("int_", i), 7), kInts[i]) << i;
  for (std::size_t i = 0; i < std::size(kFloats); ++i) {
    // Compared by bits, because NaN never equals itself and -0 equals 0 under ordinary comparison.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(Key("float_", i), 7.0f)), std::bit_cast<std::uint32_t>(kFloats[i]))
        << "float " << kFloats[i];
  }
  for (std::size_t i = 0; i < std::size(kStrings); ++i) EXPECT_EQ(store.GetString(Key("string_", i), "?"), kStrings[i]) << i;
  for (std::size_t i = 0; i < std::size(kOddKeys); ++i) EXPECT_EQ(store.GetString(kOddKeys[i], "?"), Key("odd_", i)) << i;
}

// A file that does not exist reads as an empty string, which lets callers add an optional side
// file without a check.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary stream is closed at the end of this statement, so the bytes are written out
  // before the next open.
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// True only for exactly one line that names the file; a second line makes it false even when both
// name it.
bool Mentions(const std::vector<std::string>& lines, const std::filesystem::path& file) {
  return lines.size() == 1 && lines.front().find(file.string()) != std::string::npos;
}

// A store on a file in a fresh temporary folder.
class PreferenceFileTest : public ::testing::Test {
 protected:
  PreferenceStore& Reopen() {
    // The old store is closed first. Assigning directly would open the file again while the old
    // store still held it. References from an earlier call are dead after this.
    store_.reset();
    store_ = PreferenceStore::Open(file_);
    return *store_;
  }

  // Keep this order: each member is initialised from the one before it, and destruction in reverse
  // closes the store before its folder goes.
  TempFolder folder_;
  std::filesystem::path file_ = folder_ / "preferences.sqlite";
  std::unique_ptr<PreferenceStore> store_ = PreferenceStore::Open(file_);
};

TEST(PreferenceStore, InMemoryHoldsEveryTypeAndSavesNothing) {
  const auto store = PreferenceStore::InMemory();
  WriteSamples(*store);
  ExpectSamples(*store);
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_TRUE(store->File().empty());
  EXPECT_TRUE(store->HasUnsavedChanges());
  // Without a file, Save still succeeds and clears the pending mark, unlike a store whose file
  // could not be opened.
  EXPECT_TRUE(store->Save());
  EXPECT_FALSE(store->HasUnsavedChanges());
}

TEST(PreferenceStore, AKeyAnswersOnlyAsTheTypeItHolds) {
  const auto store = PreferenceStore::InMemory();
  store->SetInt("int", 7);
  store->SetFloat("float", 2.5f);
  store->SetString("string", "12");
  EXPECT_EQ(store->GetFloat("int", -1.0f), -1.0f);
  EXPECT_EQ(store->GetString("int", "default"), "default");
  EXPECT_EQ(store->GetInt("float", -1), -1);
  EXPECT_EQ(store->GetString("float", "default"), "default");
  EXPECT_EQ(store->GetInt("string", -1), -1);  // digits in a string are not parsed
  EXPECT_EQ(store->GetFloat("string", -1.0f), -1.0f);
  EXPECT_EQ(store->GetInt("absent", 5), 5);
  EXPECT_FALSE(store->HasKey("absent"));
  // A set of another type replaces the key's value and type.
  store->SetFloat("int", 1.5f);
  EXPECT_EQ(store->GetInt("int", -1), -1);
  EXPECT_EQ(store->GetFloat("int", 0.0f), 1.5f);
}

TEST_F(PreferenceFileTest, EveryTypeRoundTripsBitForBitThroughTheFile) {
  ASSERT_TRUE(store_->IsPersistent());
  WriteSamples(*store_);
  ASSERT_TRUE(store_->Save());
  // Capture starts after the save, so the error check covers only the reopening and reading.
  LogCapture log;
  ExpectSamples(Reopen());
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_FALSE(store_->HasUnsavedChanges());
  EXPECT_EQ(store_->GetFloat("int_1", -7.0f), -7.0f);  // types survive the reopen
}

TEST_F(PreferenceFileTest, OpenMakesMissingFolders) {
  const auto nested = folder_ / "a" / "b" / "preferences.sqlite";
  auto store = PreferenceStore::Open(nested);
  ASSERT_TRUE(store->IsPersistent());
  store->SetInt("k", 1);
  ASSERT_TRUE(store->Save());
  // Open runs before the assignment releases the old store, so two stores on this file overlap for
  // a moment.
  store = PreferenceStore::Open(nested);
  EXPECT_EQ(store->GetInt("k", 0), 1);
}

TEST_F(PreferenceFileTest, DeletesPersistAcrossReopen) {
  for (const char* key : {"a", "b", "c"}) store_->SetInt(key, 1);
  store_->SetInt("born_and_gone", 1);
  store_->DeleteKey("born_and_gone");  // never saved: nothing to delete on disk
  ASSERT_TRUE(store_->Save());
  store_->DeleteKey("b");
  EXPECT_FALSE(store_->HasKey("b"));
  ASSERT_TRUE(store_->Save());
  Reopen();
  EXPECT_TRUE(store_->HasKey("a"));
  EXPECT_FALSE(store_->HasKey("b"));
  EXPECT_FALSE(store_->HasKey("born_and_gone"));
  EXPECT_TRUE(store_->HasKey("c"));

  store_->DeleteAll();
  // A key set after DeleteAll has to survive the same save, so the wipe must take effect before
  // this write and not after it.
  store_->SetInt("after", 2);
  EXPECT_FALSE(store_->HasKey("a"));
  ASSERT_TRUE(store_->Save());
  Reopen();
  EXPECT_FALSE(store_->HasKey("a"));
  EXPECT_FALSE(store_->HasKey("c"));
  EXPECT_EQ(store_->GetInt("after", 0), 2);

  store_->DeleteAll();
  ASSERT_TRUE(store_->Save());
  EXPECT_FALSE(Reopen().HasKey("after"));
}

TEST_F(PreferenceFileTest, SaveWritesOnlyTheKeysChangedSinceTheLastSave) {
  store_->SetInt("mine", 1);
  store_->SetInt("theirs", 1);
  ASSERT_TRUE(store_->Save());
  // A second writer changes a key behind the first one's back; the first must not undo it.
  auto other = PreferenceStore::Open(file_);
  other->SetInt("theirs", 2);
  ASSERT_TRUE(other->Save());
  other.reset();
  // The first store still holds theirs as 1. A save that wrote out every key it knows would put
  // that stale value over the other writer's 2.
  store_->SetInt("mine", 2);
  ASSERT_TRUE(store_->Save());
  Reopen();
  EXPECT_EQ(store_->GetInt("mine", 0), 2);
  EXPECT_EQ(store_->GetInt("theirs", 0), 2);
}

TEST_F(PreferenceFileTest, SaveWithNothingChangedLeavesTheFilesAlone) {
  store_->SetInt("int", 1);
  store_->SetFloat("float", -0.0f);
  store_->SetString("string", "s");
  ASSERT_TRUE(store_->Save());
  // SQLite's write-ahead log can hold commits that are not yet in the main file, so both files are
  // compared.
  const auto wal = std::filesystem::path(file_.string() + "-wal");
  const std::string before = ReadBytes(file_) + ReadBytes(wal);
  // Writing the values the keys already hold, or deleting an absent key, changes nothing.
  store_->SetInt("int", 1);
  store_->SetFloat("float", -0.0f);
  store_->SetString("string", "s");
  store_->DeleteKey("absent");
  EXPECT_FALSE(store_->HasUnsavedChanges());
  EXPECT_TRUE(store_->Save());
  EXPECT_EQ(ReadBytes(file_) + ReadBytes(wal), before);
  // -0 and 0 are different floats.
  store_->SetFloat("float", 0.0f);
  EXPECT_TRUE(store_->HasUnsavedChanges());
}

// Caps the size of files this process may write, as a full disk would; restores it when done.
class FileSizeLimit {
 public:
  // By default SIGXFSZ ends the process. It is ignored before the limit is set, so that an
  // oversized write returns an error instead.
  explicit FileSizeLimit(rlim_t bytes) : oldHandler_(signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limited = old_;
    // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can raise
    // the soft one again without privileges.
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    // The limit is lifted before the old handler returns; in the other order a write in between
    // could raise the signal.
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t oldHandler_;
};

TEST_F(PreferenceFileTest, AFailedSaveKeepsEveryChangeForTheNextSave) {
  store_->SetInt("kept", 1);
  store_->SetInt("deleted", 1);
  ASSERT_TRUE(store_->Save());
  // One MiB against a limit of 256 KiB, so this value cannot fit. With the two changes below, a
  // new key, a changed key and a deleted key are all pending at once.
  const std::string big(1 << 20, 'b');
  store_->SetString("big", big);
  store_->SetInt("kept", 2);
  store_->DeleteKey("deleted");
  {
    FileSizeLimit diskFull(256 * 1024);
    LogCapture log;
    EXPECT_FALSE(store_->Save());
    EXPECT_TRUE(Mentions(log.Errors(), file_)) << (log.Errors().empty() ? "no error" : log.Errors().front());
    EXPECT_TRUE(store_->HasUnsavedChanges());
    EXPECT_EQ(store_->GetString("big", ""), big);
    EXPECT_FALSE(store_->Save());  // still full: still pending
  }
  // Nothing is set again after the limit is lifted, so this save has to work from the changes kept
  // through both failures.
  EXPECT_TRUE(store_->Save());
  Reopen();
  EXPECT_EQ(store_->GetString("big", ""), big);
  EXPECT_EQ(store_->GetInt("kept", 0), 2);
  EXPECT_FALSE(store_->HasKey("deleted"));
}

// A damage done to a real store's bytes.
struct Damage {
  const char* name;
  std::function<void(std::string&)> apply;
};

// Overwrites four bytes with the highest byte first, the order SQLite uses in its header: 9
// becomes 0, 0, 0, 9. The bytes must reach at least to offset + 4.
void Patch(std::string& bytes, std::size_t offset, std::uint32_t bigEndian) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(bigEndian >> (24 - 8 * i));
}

// Each entry spoils a healthy file in its own way. The zeroed page covers bytes 16384 to 20479, so
// the file must be longer than that.
const Damage kDamages[] = {
    {"text instead of a database", [](std::string& b) { b = "these are not the preferences you are looking for\n"; }},
    {"random bytes",
     [](std::string& b) {
       // The fixed seed gives the same bytes on every run.
       std::mt19937 random(7);
       for (char& c : b) c = static_cast<char>(random());
     }},
    {"header only", [](std::string& b) { b.resize(100); }},
    {"truncated to half", [](std::string& b) { b.resize(b.size() / 2); }},
    {"a page zeroed", [](std::string& b) { std::fill(b.begin() + 4 * 4096, b.begin() + 5 * 4096, '\0'); }},
    {"unknown schema version", [](std::string& b) { Patch(b, 60, 9); }},
    {"another application's database", [](std::string& b) { Patch(b, 68, 1); }},
    {"no preference table",
     [](std::string& b) {
       // Each pass turns the match into "xreferences", so the search moves on and the loop ends
       // once no match is left.
       for (auto at = b.find("preferences"); at != std::string::npos; at = b.find("preferences", at)) b[at] = 'x';
     }},
};

TEST(PreferenceStoreRecovery, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    TempFolder folder;
    const auto file = folder / "preferences.sqlite";
    {
      auto store = PreferenceStore::Open(file);
      // 500 values of 200 characters make 100000 bytes, about 24 pages of 4096, well above the six
      // that the size check below asks for. The enclosing scope closes the store before the file's
      // bytes are read.
      for (int i = 0; i < 500; ++i) store->SetString(Key("key_", i), std::string(200, 'v'));
      ASSERT_TRUE(store->Save());
    }
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 6u * 4096);
    damage.apply(bytes);
    WriteBytes(file, bytes);

    LogCapture log;
    auto store = PreferenceStore::Open(file);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(Mentions(log.Errors(), file)) << (log.Errors().empty() ? "no error" : log.Errors().front());
    EXPECT_FALSE(store->HasKey("key_0"));
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      if (entry.path().filename().string().starts_with("preferences.sqlite.corrupt-")) aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    // The damaged file must be kept byte for byte, so nothing is lost by starting afresh.
    EXPECT_EQ(ReadBytes(aside.front()), bytes);

    // The fresh store is a working one.
    store->SetInt("fresh", 1);
    EXPECT_TRUE(store->Save());
    store = PreferenceStore::Open(file);
    EXPECT_EQ(store->GetInt("fresh", 0), 1);
    // Still the single error from the first open: the replacement file opens without another
    // complaint.
    EXPECT_EQ(log.Errors().size(), 1u);
  }
}

TEST(PreferenceStoreRecovery, AFileThatCannotBeOpenedIsLeftAloneAndTheStoreLivesInMemory) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "a folder");
  WriteBytes(folder / "a file", "x");
  // Two ways to fail: the path itself is a folder, or its parent is a plain file. The checks after
  // the loop show that neither was moved or changed.
  for (const auto& file : {folder / "a folder", folder / "a file" / "preferences.sqlite"}) {
    SCOPED_TRACE(file.string());
    LogCapture log;
    const auto store = PreferenceStore::Open(file);
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(Mentions(log.Errors(), file)) << (log.Errors().empty() ? "no error" : log.Errors().front());
    store->SetInt("k", 3);
    EXPECT_EQ(store->GetInt("k", 0), 3);
    // Values can be read back from memory, but Save reports failure and the change stays pending.
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(store->HasUnsavedChanges());
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a folder"));
  EXPECT_EQ(ReadBytes(folder / "a file"), "x");
}

TEST(PreferenceStoreRecovery, AStoreThatCannotSaveSaysSoOnce) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "preferences.sqlite");
  LogCapture log;
  const auto store = PreferenceStore::Open(folder / "preferences.sqlite");
  // Opening logs errors of its own, so they are counted first and the nine failed saves may add
  // just one line.
  const std::size_t atOpen = log.Errors().size();
  for (int i = 0; i < 9; ++i) {
    store->SetInt("k", i);
    EXPECT_FALSE(store->Save());
  }
  EXPECT_EQ(log.Errors().size(), atOpen + 1) << "one \"not saved\" for the run";
  EXPECT_TRUE(store->HasUnsavedChanges());
}

TEST(PreferenceStoreRecovery, AnEmptyFileIsReplacedWithAWarning) {
  TempFolder folder;
  const auto file = folder / "preferences.sqlite";
  WriteBytes(file, "");
  LogCapture log;
  const auto store = PreferenceStore::Open(file);
  EXPECT_TRUE(store->IsPersistent());
  // An empty file holds nothing to rescue, so it earns a warning, and the store is persistent
  // straight away.
  ASSERT_EQ(log.Warnings().size(), 1u);
  EXPECT_NE(log.Warnings().front().find("was an empty file"), std::string::npos)
      << log.Warnings().front();
  EXPECT_TRUE(Mentions(log.Warnings(), file));
  store->SetInt("k", 1);
  EXPECT_TRUE(store->Save());
}

// Permissions bind only a user without the power to ignore them.
TEST(PreferenceStoreRecovery, AReadOnlyFileOrFolderIsNamedForWhatItIs) {
  if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind this user";
  TempFolder folder;
  const auto file = folder / "preferences.sqlite";
  {
    auto store = PreferenceStore::Open(file);
    store->SetInt("k", 5);
    ASSERT_TRUE(store->Save());
  }
  namespace fs = std::filesystem;
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
  {
    LogCapture log;
    const auto store = PreferenceStore::Open(file);
    // Without write permission the stored value must still be readable, with one warning that
    // names the file.
    EXPECT_EQ(store->GetInt("k", 0), 5);
    EXPECT_TRUE(Mentions(log.Warnings(), file));
    // With no warning logged this yields npos, so the check fails instead of calling front() on an
    // empty list.
    EXPECT_NE(log.Warnings().empty() ? std::string::npos : log.Warnings().front().find("read-only"),
              std::string::npos);
  }
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  // The side files go while the folder is still writable, so the next open finds the main file
  // alone in a folder where no new file can be made. Removing one that does not exist is no error.
  fs::remove(fs::path(file.string() + "-wal"));
  fs::remove(fs::path(file.string() + "-shm"));
  fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::remove);
  {
    LogCapture log;
    const auto store = PreferenceStore::Open(file);
    // Other errors are allowed here; what must not happen is that missing permissions are reported
    // as a damaged file.
    for (const std::string& line : log.Errors())
      EXPECT_EQ(line.find("integrity check failed"), std::string::npos) << line;
  }
  // Write permission is given back so that the folder's contents can be deleted again.
  fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
}  // namespace eng
