/*
 * Unpacks a ZIP archive into the storage folder, leaving the target files untouched until all
 * entries have been verified. uncompress checks the headers in one pass and queues copies of the
 * entries in bytes_vec_. Timed steps then take one entry each, verify it and write it to the
 * staging folder, listing it in staged_. When the queue is empty, the staged files are moved to
 * their real names. A started run reports through finish, unless clear or destruction ends it
 * first.
 */
#include "update/util_unzip.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "platform/core/event_loop.h"
#include "platform/core/files.h"
#include "platform/core/inflate.h"
#include "platform/core/trace.h"

namespace vesk::update {

namespace {

constexpr uint32_t LOCAL_SIGNATURE = 0x04034b50;
constexpr std::size_t HEADER_SIZE = 30;
// Content archives hold pictures and packages; anything claiming more per entry is damaged.
constexpr uint32_t MAX_ENTRY_SIZE = 512u * 1024u * 1024u;

// Assembles the value byte by byte, lowest first as ZIP stores it, so neither alignment nor the
// machine's byte order matters. The caller must make sure that four bytes are there.
uint32_t read_u32(std::string_view b, std::size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint16_t read_u16(std::string_view b, std::size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

}  // namespace

util_unzip::util_unzip() = default;

// Renewing life_ disarms a step that is still queued, so it cannot run on the destroyed object.
util_unzip::~util_unzip() {
  life_.renew();
  if (timer_) platform::event_loop::getInstance().clear_timeout(timer_);
  if (!staged_.empty()) drop_staging();
}

// Removal errors go into ec and are dropped, so this never fails a run. Emptying staged_ also
// restarts the numbering of temporary files at 0.
void util_unzip::drop_staging() {
  staged_.clear();
  const auto folder = platform::storage_files::getInstance().resolve(STAGING_FOLDER);
  std::error_code ec;
  if (!folder.empty()) std::filesystem::remove_all(folder, ec);
}

// Walks the local headers from the start and stops at the first other signature. One bad entry
// refuses the whole archive, before anything of it is written.
bool util_unzip::read_entries(std::string_view in_archive, std::vector<bytes_data>& out_entries,
                              std::string& out_error) {
  std::size_t pos = 0;
  while (pos + 4 <= in_archive.size() && read_u32(in_archive, pos) == LOCAL_SIGNATURE) {
    // The loop condition promises only four bytes, while the fields read below need the whole
    // fixed header.
    if (pos + HEADER_SIZE > in_archive.size()) {
      out_error = "local header cut off at " + std::to_string(pos);
      return false;
    }
    uint16_t flags = read_u16(in_archive, pos + 6);
    uint16_t method = read_u16(in_archive, pos + 8);
    uint32_t crc = read_u32(in_archive, pos + 14);
    uint32_t comp_size = read_u32(in_archive, pos + 18);
    uint32_t size = read_u32(in_archive, pos + 22);
    std::size_t name_len = read_u16(in_archive, pos + 26);
    std::size_t extra_len = read_u16(in_archive, pos + 28);
    std::size_t name_at = pos + HEADER_SIZE;
    if (name_at + name_len + extra_len > in_archive.size()) {
      out_error = "entry name cut off at " + std::to_string(pos);
      return false;
    }
    std::string name(in_archive.substr(name_at, name_len));
    if (flags & 0x0001) {
      out_error = "encrypted entry " + name;
      return false;
    }
    // With this flag the sizes follow the data instead of standing in the header, so the walk
    // could not tell where the next entry begins.
    if (flags & 0x0008) {
      out_error = "entry with a data descriptor " + name;
      return false;
    }
    if (method != 0 && method != 8) {
      out_error = "unknown compression method " + std::to_string(method) + " in " + name;
      return false;
    }
    std::size_t data_at = name_at + name_len + extra_len;
    // Compared by subtraction so that a huge comp_size cannot overflow a sum; data_at is known to
    // lie within the archive. With 100 bytes and data_at 60, a comp_size of 50 exceeds the
    // remaining 40 and is refused.
    if (comp_size > in_archive.size() - data_at) {
      out_error = "entry content cut off: " + name;
      return false;
    }
    // Stored data has equal sizes by definition. The limit is applied here because the claimed
    // size is later handed to the inflater.
    if (size > MAX_ENTRY_SIZE || (method == 0 && size != comp_size)) {
      out_error = "bad entry size in " + name;
      return false;
    }
    bool is_dir = !name.empty() && name.back() == '/';
    // Directory names are checked too: a folder outside the storage folder is as bad as a file.
    std::string check = is_dir ? name + "x" : name;
    if (name.empty() || platform::storage_files::getInstance().resolve(check).empty()) {
      out_error = "entry named outside the storage folder: " + name;
      return false;
    }
    // Such an entry could replace a numbered temporary file that is still to be moved, and would
    // be deleted with the folder afterwards.
    if (std::string_view(name).substr(0, std::string_view(STAGING_FOLDER).size() + 1) ==
        std::string(STAGING_FOLDER) + "/") {
      out_error = "entry named inside the staging folder: " + name;
      return false;
    }
    pos = data_at + comp_size;
    // Folder entries are checked but not queued. install creates the folders that files need, so
    // an empty folder in the archive does not appear.
    if (is_dir) continue;
    out_entries.emplace_back(std::string(in_archive.substr(data_at, comp_size)), method, std::move(name), crc, size);
  }
  // The walk stops at the central directory; an archive whose end record is missing was
  // cut off, even when the cut fell between two entries.
  if (in_archive.substr(pos).find(std::string_view("PK\x05\x06", 4)) == std::string_view::npos) {
    out_error = "archive cut off: no end record";
    return false;
  }
  return true;
}

// False means nothing was started and the callback will not run. After true the result comes
// through the callback, possibly before this returns, as with a bad archive or one without files.
// The entries are copied out, so the caller may free in_archive after the call.
bool util_unzip::uncompress(std::string_view in_archive, callback in_callback) {
  if (cleared_ || in_archive.data() == nullptr || !in_callback) return false;
  callback_ = std::move(in_callback);
  // What a run killed half way left behind is never installed.
  drop_staging();
  std::vector<bytes_data> entries;
  std::string error;
  if (!read_entries(in_archive, entries, error)) {
    platform::trace_warning(TAG, "bad archive: " + error);
    bytes_vec_.clear();
    finish(false, error);
    return true;
  }
  for (auto& e : entries) bytes_vec_.push_back(std::move(e));
  read_data_from_bytes();
  return true;
}

// One step of the run. Three entries take three steps, and a fourth finds the queue empty and
// installs. timer_ is zeroed first because its timeout has fired and must not be cancelled later.
void util_unzip::read_data_from_bytes() {
  timer_ = 0;
  if (bytes_vec_.empty()) {
    std::string error;
    const bool ok = install(error);
    drop_staging();
    if (!ok) platform::trace_warning(TAG, error);
    finish(ok, error);
    return;
  }
  // Written from the last entry of the archive to the first, so the copy nearer the
  // start wins when a name appears twice.
  bytes_data entry = std::move(bytes_vec_.back());
  bytes_vec_.pop_back();
  std::string error;
  if (!read_data_from_bytes_internal(entry, error)) {
    platform::trace_warning(TAG, error);
    bytes_vec_.clear();
    drop_staging();
    finish(false, error);
    return;
  }
  timer_ = platform::event_loop::getInstance().set_timeout(life_.guard([this] { read_data_from_bytes(); }), INTERVAL);
}

// Verifies one entry and stages it; both checks apply to the unpacked content, whichever method
// was used.
bool util_unzip::read_data_from_bytes_internal(bytes_data& in_entry, std::string& out_error) {
  std::string content;
  if (in_entry.comp_method() == 8) {
    std::string why;
    auto out = platform::inflate_raw(in_entry.bytes(), in_entry.uncompressed_size(), &why);
    if (!out) {
      out_error = "cannot inflate " + in_entry.filename() + ": " + why;
      return false;
    }
    content = std::move(*out);
  } else {
    content = std::move(in_entry.bytes());
  }
  if (content.size() != in_entry.uncompressed_size()) {
    out_error = "size mismatch in " + in_entry.filename();
    return false;
  }
  if (platform::crc32_of(content) != in_entry.crc()) {
    out_error = "CRC mismatch in " + in_entry.filename();
    return false;
  }
  auto& files = platform::storage_files::getInstance();
  // Numbered by the count of staged files, so names are unique within a run even when two entries
  // share a name or sit in different folders.
  std::string temp = std::string(STAGING_FOLDER) + "/" + std::to_string(staged_.size());
  if (!files.write(temp, content)) {
    out_error = "cannot write " + in_entry.filename();
    return false;
  }
  staged_.push_back({std::move(temp), in_entry.filename()});
  // Must come last: the file name is still needed for the messages and the staged record above.
  in_entry.clear();
  return true;
}

// Checks all targets first, then moves. If a move still fails, the files moved before it stay in
// place and the caller drops the rest with the staging folder.
bool util_unzip::install(std::string& out_error) {
  namespace fs = std::filesystem;
  auto& files = platform::storage_files::getInstance();
  std::set<std::string> names;
  for (const auto& e : staged_) names.insert(e.name);
  // A rename that would fail half way through must be found before the first one.
  for (const auto& e : staged_) {
    std::error_code ec;
    const fs::path target = files.resolve(e.name);
    if (fs::is_directory(target, ec)) {
      out_error = "a folder stands where " + e.name + " goes";
      return false;
    }
    // For "a/b/c.png" this looks at "a/b" and then "a". Each must be neither a file on disk nor
    // the name of another staged file.
    for (fs::path parent = fs::path(e.name).parent_path(); !parent.empty(); parent = parent.parent_path()) {
      const fs::path at = files.resolve(parent.string());
      if (names.count(parent.string()) || (fs::exists(at, ec) && !fs::is_directory(at, ec))) {
        out_error = "a file stands where the folder of " + e.name + " goes";
        return false;
      }
    }
  }
  for (const auto& e : staged_) {
    std::error_code ec;
    const fs::path target = files.resolve(e.name);
    // The rename overwrites any error left in ec here, but without its folder the rename fails
    // too, so the problem is still reported.
    fs::create_directories(target.parent_path(), ec);
    fs::rename(files.resolve(e.temp), target, ec);
    if (ec) {
      out_error = "cannot write " + e.name + ": " + ec.message();
      return false;
    }
    if (platform::trace_enabled()) platform::trace(TAG, "make_file : " + e.name + ", native : " + target.string());
  }
  return true;
}

// The callback is moved out before it is called because it may start the next archive, whose own
// callback would otherwise be wiped by the reset.
void util_unzip::finish(bool in_ok, const std::string& in_error) {
  auto cb = std::move(callback_);
  callback_ = nullptr;
  if (cb) cb(in_ok, in_error);
}

// Final for this object: cleared_ is not lowered again, so later uncompress calls answer false. A
// run in progress stops without its callback being called.
bool util_unzip::clear() {
  cleared_ = true;
  bytes_vec_.clear();
  if (!staged_.empty()) drop_staging();
  if (timer_) platform::event_loop::getInstance().clear_timeout(timer_);
  timer_ = 0;
  return true;
}

}  // namespace vesk::update
