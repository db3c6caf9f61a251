/*
 * Keeps named text values in one SQLite table behind a process-wide object. A call made while the
 * store is closed goes through ensure_open() to open(), which runs integrity checks, sets a
 * damaged file aside and prepares the statements that later calls reuse. Writes of values run
 * between the cached BEGIN and COMMIT, with ROLLBACK on failure. The cached statements are shared
 * by all calls, so each use must end in a reset before the next one binds. Results come back as
 * return values, with the reason for a failure left in last_error_.
 */
#include "platform/core/storage.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::platform {

namespace {

// Says loudly that something went wrong with the store: the trace sink always hears it,
// and standard error shows it even when tracing is off.
void report(const std::string& in_text) {
  trace_warning("storage", in_text);
  // With tracing on, trace_warning() has already printed to standard error, so printing here as
  // well would show the text twice.
  if (!trace_enabled()) std::fprintf(stderr, "[storage] %s\n", in_text.c_str());
}

struct statement_deleter {
  void operator()(sqlite3_stmt* in_stmt) const { sqlite3_finalize(in_stmt); }
};
using statement = std::unique_ptr<sqlite3_stmt, statement_deleter>;

// Resets a cached statement when the call that used it returns, so no read stays open.
struct reset_guard {
  sqlite3_stmt* stmt_;
  ~reset_guard() {
    // A reset alone keeps the bindings. They are cleared too because bind_text() leaves pointers
    // into the caller's strings, which may be gone by the next use.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
};

bool is_damage(int in_code) {
  // Extended result codes carry the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and
  // 267 & 0xff gives 11, SQLITE_CORRUPT.
  int primary = in_code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace

struct local_storage::impl {
  sqlite3* db_ = nullptr;
  statement get_, set_, remove_, names_, begin_, commit_, rollback_;

  ~impl() { close(); }

  // Finalizes the statements before closing their connection; with one left over, sqlite3_close_v2
  // would keep the connection alive until it was finalized. A second call finds only nulls and
  // does nothing.
  void close() {
    get_.reset();
    set_.reset();
    remove_.reset();
    names_.reset();
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
  }

  std::string error_text() const { return db_ ? sqlite3_errmsg(db_) : "storage is not open"; }

  bool prepare(statement& out_stmt, const char* in_sql) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db_, in_sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out_stmt.reset(raw);
    return rc == SQLITE_OK;
  }

  // For statements that yield no rows: one step runs them to the end, and the guard readies them
  // for the next use.
  bool step_done(sqlite3_stmt* in_stmt) {
    reset_guard guard{in_stmt};
    return sqlite3_step(in_stmt) == SQLITE_DONE;
  }

  bool bind_text(sqlite3_stmt* in_stmt, int in_index, const std::string& in_text) {
    // SQLITE_STATIC means SQLite makes no copy, so in_text must stay alive until the statement is
    // reset. The explicit length keeps any zero bytes inside the text.
    return sqlite3_bind_text(in_stmt, in_index, in_text.data(), static_cast<int>(in_text.size()), SQLITE_STATIC) ==
           SQLITE_OK;
  }

  // Opens no transaction itself; callers put BEGIN before it. Since the statement is an upsert, a
  // name given twice in a batch ends with its last value.
  bool put(const std::string& in_name, const std::string& in_value) {
    reset_guard guard{set_.get()};
    if (!bind_text(set_.get(), 1, in_name) || !bind_text(set_.get(), 2, in_value)) return false;
    return sqlite3_step(set_.get()) == SQLITE_DONE;
  }
};

local_storage& local_storage::getInstance() {
  static local_storage instance;
  // A static initializer, so the reset hook is registered on the first call only.
  static const bool joined = reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

local_storage::local_storage() : impl_(std::make_unique<impl>()) {}
// Defined here because unique_ptr needs the complete impl type to destroy it, and the header only
// declares that type.
local_storage::~local_storage() = default;

bool local_storage::is_open() const { return impl_->db_ != nullptr; }

void local_storage::close() {
  impl_->close();
  path_.clear();
}

void local_storage::clear() {
  close();
  write_check_ = nullptr;
  last_error_.clear();
  // Forgetting the failed path lets the next failure on that same path be reported again.
  failed_path_.clear();
}

bool local_storage::ensure_open() const {
  if (is_open()) return true;
  auto path = data_root() / "storage.db";
  // get() and names() are const yet may have to open the store, hence the cast. After close() this
  // opens the default file, not the one that was open before.
  return const_cast<local_storage*>(this)->open(path.string());
}

// Opens the file and proves it is a usable store: the table exists (or was made) and
// SQLite's quick check passes. On failure the handle is closed again and *out_damaged
// says whether the file itself is bad (as opposed to, say, a folder we cannot write).
static sqlite3* open_store(const std::string& in_path, std::string& out_error, bool& out_damaged) {
  out_damaged = false;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(in_path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](int in_code) -> sqlite3* {
    // The message belongs to the connection, so it is copied before the close below. A null db
    // means SQLite could not even allocate one.
    out_error = db ? sqlite3_errmsg(db) : sqlite3_errstr(in_code);
    out_damaged = is_damage(in_code);
    if (db) sqlite3_close_v2(db);
    return nullptr;
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 1000);
  // WAL keeps each commit atomic while costing one sync per checkpoint rather than per write.
  rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
  // Only damage stops the opening here; if the journal mode cannot be set for another reason, the
  // store goes on without it.
  if (rc != SQLITE_OK && is_damage(rc)) return fail(rc);
  rc = sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS storage (name TEXT PRIMARY KEY, value TEXT)", nullptr, nullptr,
                    nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  rc = sqlite3_step(check);
  std::string verdict;
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(check, 0);
    verdict = text ? reinterpret_cast<const char*>(text) : "";
  }
  // The verdict was copied above because the column text dies with the statement.
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return fail(rc);
  if (verdict != "ok") {
    // The check can list hundreds of problems; the start is enough to say why.
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    out_error = "integrity check failed: " + verdict.substr(0, 200);
    // The step itself succeeded with SQLITE_ROW, so is_damage() would see no error; the flag has
    // to be set by hand.
    out_damaged = true;
    sqlite3_close_v2(db);
    return nullptr;
  }
  return db;
}

// Moves a damaged store (and its journal files, which must not be replayed into the
// fresh store) to "<path>.damaged-<epoch ms>". Returns the new name, empty on failure.
static std::string move_aside(const std::string& in_path) {
  std::string base = in_path + ".damaged-" + std::to_string(current_clock().epoch_ms());
  std::string target = base;
  std::error_code ec;
  // Two moves within the same millisecond would collide: if "x.damaged-5" exists, "x.damaged-5-1"
  // is tried next, then "x.damaged-5-2".
  for (int n = 1; std::filesystem::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  std::filesystem::rename(in_path, target, ec);
  if (ec) return {};
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    // The suffix goes after the new name, as in "x.damaged-5-wal", so SQLite still finds the
    // journal that belongs to the kept file.
    std::string side = in_path + suffix;
    if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, target + suffix, ec);
  }
  return target;
}

bool local_storage::open(const std::string& in_path) {
  // The old store is closed first, so a failed open leaves nothing open rather than the former
  // store.
  close();
  if (open_checked(in_path)) {
    last_error_.clear();
    return true;
  }
  return false;
}

bool local_storage::open_checked(const std::string& in_path) {
  std::error_code ec;
  auto parent = std::filesystem::path(in_path).parent_path();
  // The error is ignored here: a folder that could not be made shows up as a failure to open the
  // file.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);

  std::string error;
  bool damaged = false;
  sqlite3* db = open_store(in_path, error, damaged);
  if (!db && damaged) {
    std::string moved = move_aside(in_path);
    if (moved.empty()) {
      last_error_ = "storage file " + in_path + " is damaged (" + error + ") and could not be moved aside";
      report(last_error_);
      return false;
    }
    report("storage file " + in_path + " is damaged (" + error + "); kept it as " + moved +
           " and started a fresh store");
    // One retry only; if the fresh store fails too, the branch below reports it.
    db = open_store(in_path, error, damaged);
  }
  if (!db) {
    last_error_ = "cannot open storage file " + in_path + ": " + error;
    // Calls before open() retry on every use; say it once per path, not on every call.
    if (in_path != failed_path_) report(last_error_);
    failed_path_ = in_path;
    return false;
  }
  failed_path_.clear();
  // Set before preparing, since prepare() and error_text() use it; from here impl owns the handle.
  impl_->db_ = db;
  bool ok = impl_->prepare(impl_->get_, "SELECT value FROM storage WHERE name = ?1") &&
            impl_->prepare(impl_->set_,
                           "INSERT INTO storage (name, value) VALUES (?1, ?2) "
                           "ON CONFLICT(name) DO UPDATE SET value = excluded.value") &&
            impl_->prepare(impl_->remove_, "DELETE FROM storage WHERE name = ?1") &&
            impl_->prepare(impl_->names_, "SELECT name FROM storage ORDER BY name") &&
            impl_->prepare(impl_->begin_, "BEGIN IMMEDIATE") && impl_->prepare(impl_->commit_, "COMMIT") &&
            impl_->prepare(impl_->rollback_, "ROLLBACK");
  if (!ok) {
    last_error_ = "cannot prepare storage statements: " + impl_->error_text();
    report(last_error_);
    impl_->close();
    return false;
  }
  path_ = in_path;
  return true;
}

std::optional<std::string> local_storage::get(const std::string& in_name) const {
  if (!ensure_open()) return std::nullopt;
  sqlite3_stmt* stmt = impl_->get_.get();
  reset_guard guard{stmt};
  if (!impl_->bind_text(stmt, 1, in_name)) {
    last_error_ = impl_->error_text();
    return std::nullopt;
  }
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    last_error_.clear();
    const void* blob = sqlite3_column_blob(stmt, 0);
    int size = sqlite3_column_bytes(stmt, 0);
    // The string is built before the guard resets the statement and invalidates blob. A stored
    // empty value gives an empty string, while a missing name gives nullopt.
    return blob ? std::string(static_cast<const char*>(blob), static_cast<std::size_t>(size)) : std::string();
  }
  if (rc == SQLITE_DONE) {
    // An empty last_error_ beside nullopt tells a missing name from a failed read.
    last_error_.clear();
  } else {
    last_error_ = "cannot read \"" + in_name + "\": " + impl_->error_text();
  }
  return std::nullopt;
}

bool local_storage::set(const std::string& in_name, const std::string& in_value) {
  return set_many({{in_name, in_value}});
}

bool local_storage::set_many(const std::vector<std::pair<std::string, std::string>>& in_pairs) {
  if (!ensure_open()) return false;
  if (write_check_) {
    std::vector<std::string> names;
    names.reserve(in_pairs.size());
    for (const auto& p : in_pairs) names.push_back(p.first);
    if (!write_check_(names)) {
      last_error_ = "write refused (injected fault)";
      return false;
    }
  }
  // BEGIN IMMEDIATE takes the write lock now, so a lock held elsewhere fails here, before any pair
  // is written.
  if (!impl_->step_done(impl_->begin_.get())) {
    last_error_ = "cannot start a write: " + impl_->error_text();
    return false;
  }
  for (const auto& [name, value] : in_pairs) {
    if (!impl_->put(name, value)) {
      // Read before the rollback, whose own result would replace the connection's error text.
      last_error_ = "cannot write \"" + name + "\": " + impl_->error_text();
      impl_->step_done(impl_->rollback_.get());
      return false;
    }
  }
  if (!impl_->step_done(impl_->commit_.get())) {
    last_error_ = "cannot commit a write: " + impl_->error_text();
    // A failed commit can leave the transaction open, and the next BEGIN would then fail.
    impl_->step_done(impl_->rollback_.get());
    return false;
  }
  last_error_.clear();
  return true;
}

bool local_storage::check_writable() {
  if (!ensure_open()) return false;
  if (!impl_->step_done(impl_->begin_.get())) {
    last_error_ = "cannot start a write: " + impl_->error_text();
    return false;
  }
  const bool ok = impl_->put("|storage|write-probe", "");
  if (!ok) last_error_ = "cannot write: " + impl_->error_text();
  // Rolls back after success as well as failure, so the probe row is never stored.
  impl_->step_done(impl_->rollback_.get());
  if (ok) last_error_.clear();
  return ok;
}

bool local_storage::remove(const std::string& in_name) {
  if (!ensure_open()) return false;
  sqlite3_stmt* stmt = impl_->remove_.get();
  reset_guard guard{stmt};
  // Runs outside an explicit transaction, so SQLite commits this single statement by itself.
  if (!impl_->bind_text(stmt, 1, in_name) || sqlite3_step(stmt) != SQLITE_DONE) {
    last_error_ = "cannot remove \"" + in_name + "\": " + impl_->error_text();
    return false;
  }
  last_error_.clear();
  return true;
}

std::vector<std::string> local_storage::names() const {
  std::vector<std::string> out;
  if (!ensure_open()) return out;
  sqlite3_stmt* stmt = impl_->names_.get();
  reset_guard guard{stmt};
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const void* blob = sqlite3_column_blob(stmt, 0);
    int size = sqlite3_column_bytes(stmt, 0);
    out.emplace_back(blob ? static_cast<const char*>(blob) : "", static_cast<std::size_t>(size));
  }
  // After a failure midway, the names read so far are still returned; only last_error_ shows that
  // the list is incomplete.
  if (rc != SQLITE_DONE) {
    last_error_ = "cannot list names: " + impl_->error_text();
  } else {
    last_error_.clear();
  }
  return out;
}

}  // namespace vesk::platform
