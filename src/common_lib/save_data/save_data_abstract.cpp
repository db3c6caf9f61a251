#include "common_lib/save_data/save_data_abstract.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/local_obj.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/util/util_crypt.h"
#include "platform/core/json_util.h"
#include "platform/core/reset_registry.h"
#include "platform/core/storage.h"
#include "platform/core/trace.h"

namespace vesk::common_lib::save_data {

save_data_abstract::save_data_abstract(std::string in_data_name) : data_name_(std::move(in_data_name)) {
  // Construction runs the base init only: a derived init cannot run before the derived
  // object exists, so each derived constructor calls its own init.
  save_data_abstract::init();
}

save_data_abstract::~save_data_abstract() = default;

void save_data_abstract::init() {
  if (!local_) local_ = std::make_unique<local_obj>();
}

bool save_data_abstract::set_info(const nlohmann::json&) { return false; }
bool save_data_abstract::set_info_text(const std::string&, const nlohmann::json& in_obj) { return set_info(in_obj); }
nlohmann::json save_data_abstract::make_info_obj() const { return nullptr; }
bool save_data_abstract::set_info_enemy(const nlohmann::json&) { return false; }
bool save_data_abstract::reset_info_enemy() { return false; }

bool save_data_abstract::did_load_saved_data() const {
  return logic::game::boot_loader::getInstance().did_load_saved_data();
}

std::string save_data_abstract::log_excerpt(const std::string& in_text) {
  constexpr std::size_t MAX_BYTES = 120;
  return platform::log_excerpt(in_text, MAX_BYTES);
}

void save_data_abstract::mark_unreadable(const std::string& in_text, const std::string& in_why) {
  platform::trace_warning(TAG, "load error : " + data_name_ + " " + log_excerpt(in_why));
  if (!unreadable_) {
    // Kept aside once, as first found: a later forced save of downloaded data must not
    // lose the only copy of what the device held.
    local_->save(data_name_, PATH, KEY_UNREADABLE, in_text);
  }
  unreadable_ = true;
  unreadable_text_ = in_text;
}

void save_data_abstract::clear_unreadable() {
  unreadable_ = false;
  unreadable_text_.clear();
}

void save_data_abstract::restore_unreadable(const std::string& in_text) {
  unreadable_ = true;
  unreadable_text_ = in_text;
}

const nlohmann::json* save_data_abstract::find_member(const nlohmann::json& in_obj, const char* in_key) {
  if (!in_obj.is_object()) return nullptr;
  auto it = in_obj.find(in_key);
  return it == in_obj.end() ? nullptr : &*it;
}

bool save_data_abstract::apply_text(const std::string& in_text, bool in_use_cipher, bool in_mark_unreadable) {
  try {
    const std::string plain = in_use_cipher ? logic::util::util_crypt::getInstance().decrypt(in_text) : in_text;
    if (plain.empty()) {
      if (in_mark_unreadable) mark_unreadable(in_text, "does not decipher");
      return false;
    }
    nlohmann::json obj;
    std::string why;
    if (!platform::parse_json(plain, obj, &why) || !obj.is_object()) {
      if (in_mark_unreadable) mark_unreadable(in_text, "is not a JSON object " + why);
      return false;
    }
    // A group answers false for a record that does not hold its fields as it writes
    // them: defaults in its place would lose the record.
    const bool ok = set_info_text(plain, obj);
    if (ok) {
      clear_unreadable();
    } else if (in_mark_unreadable) {
      mark_unreadable(in_text, "does not hold the group's fields");
    }
    return ok;
  } catch (const std::exception& e) {
    // A group that throws on strange content must not take the boot down.
    if (in_mark_unreadable) mark_unreadable(in_text, std::string("set_info failed: ") + e.what());
    return false;
  }
}

bool save_data_abstract::load() {
  const std::string text = local_->load(data_name_, PATH, KEY_ENCRYPT);
  if (text.empty()) return false;
  return apply_text(text, true, true);
}

bool save_data_abstract::load_internal(const std::string& in_text, bool in_use_cipher) {
  if (in_text.empty()) return false;
  return apply_text(in_text, in_use_cipher, false);
}

bool save_data_abstract::load_using_obj(const nlohmann::json* in_obj) {
  if (!in_obj || in_obj->is_null()) return false;
  const bool ok = set_info(*in_obj);
  if (ok) clear_unreadable();
  return ok;
}

bool save_data_abstract::save(bool in_force) {
  // Defaults must not overwrite a record the device could not read, not even through
  // the forced rewrite of a download that did not bring this group.
  if (unreadable_) return false;
  if (!in_force) {
    if (!did_load_saved_data()) return false;
    if (!is_enable_save()) return false;
  }
  refresh_time();
  const std::string text = make_save_str(true);
  if (text.empty()) return false;
  return save_local(text);
}

nlohmann::json save_data_abstract::make_info() const { return make_info_obj(); }

std::string save_data_abstract::make_info_text() const { return platform::dump_json(make_info_obj()); }

std::string save_data_abstract::make_save_str(bool in_use_cipher) const {
  // The group's own text: a group may write its members in an order of its own.
  const std::string text = make_info_text();
  if (text.empty() || text == "null") return {};
  return in_use_cipher ? logic::util::util_crypt::getInstance().encrypt(text) : text;
}

namespace {
// Groups live for the process, so plain pointers stay valid.
std::vector<save_data_abstract*>& dirty_groups() {
  static std::vector<save_data_abstract*> groups;
  return groups;
}
// Objects of no group whose last write failed: name -> latest text.
std::vector<std::pair<std::string, std::string>>& dirty_objects() {
  static std::vector<std::pair<std::string, std::string>> objects;
  return objects;
}
bool write_error_shown = false;
bool retrying = false;
// Depth of the open transactions and the writes they hold: each group's and each
// object's latest text, in first-write order.
int transaction_depth = 0;
std::vector<std::pair<save_data_abstract*, std::string>>& held_writes() {
  static std::vector<std::pair<save_data_abstract*, std::string>> writes;
  return writes;
}
std::vector<std::pair<std::string, std::string>>& held_objects() {
  static std::vector<std::pair<std::string, std::string>> objects;
  return objects;
}
// The write state is process-wide: a reset of the process (tests) forgets an open
// transaction and the failed writes with every manager.
void join_reset() {
  static const bool joined = platform::reset_registry::join([] {
    transaction_depth = 0;
    held_writes().clear();
    held_objects().clear();
    save_data_abstract::clear_write_failures();
  });
  (void)joined;
}
void put_latest(std::vector<std::pair<std::string, std::string>>& io_list, const std::string& in_name,
                const std::string& in_text) {
  auto it = std::find_if(io_list.begin(), io_list.end(), [&](const auto& in_o) { return in_o.first == in_name; });
  if (it == io_list.end())
    io_list.emplace_back(in_name, in_text);
  else
    it->second = in_text;
}
}  // namespace

bool save_data_abstract::save_local(const std::string& in_text) {
  join_reset();
  if (transaction_depth > 0) {
    auto& held = held_writes();
    auto it = std::find_if(held.begin(), held.end(), [this](const auto& in_w) { return in_w.first == this; });
    if (it == held.end())
      held.emplace_back(this, in_text);
    else
      it->second = in_text;
    return true;
  }
  const bool ok = local_->save(data_name_, PATH, KEY_ENCRYPT, in_text);
  note_write(ok);
  return ok;
}

bool save_data_abstract::store_object(const std::string& in_storage_name, const std::string& in_text) {
  if (transaction_depth > 0) {
    put_latest(held_objects(), in_storage_name, in_text);
    return true;
  }
  begin_transaction();
  put_latest(held_objects(), in_storage_name, in_text);
  return commit_transaction();
}

void save_data_abstract::begin_transaction() {
  join_reset();
  if (transaction_depth++ > 0) return;
  held_writes().clear();
  held_objects().clear();
}

bool save_data_abstract::commit_transaction() {
  if (transaction_depth <= 0) return false;
  if (--transaction_depth > 0) return true;
  auto held = std::move(held_writes());
  held_writes().clear();
  auto objects = std::move(held_objects());
  held_objects().clear();
  if (held.empty() && objects.empty()) return true;
  std::vector<std::pair<std::string, std::string>> pairs;
  pairs.reserve(held.size() + objects.size());
  for (const auto& [group, text] : held)
    pairs.emplace_back(local_obj::storage_name(group->data_name_, PATH, KEY_ENCRYPT), text);
  for (const auto& o : objects) pairs.push_back(o);
  const bool ok = platform::local_storage::getInstance().set_many(pairs);
  if (!ok) {
    // Retried with the dirty groups, so that the set still lands whole.
    for (const auto& [name, text] : objects) put_latest(dirty_objects(), name, text);
    if (held.empty()) {
      platform::trace_warning(
          TAG, "cannot save " + objects.front().first + ": " + platform::local_storage::getInstance().last_error());
      return false;
    }
  }
  for (const auto& w : held) w.first->note_write(ok);
  if (held.empty() && ok) retry_dirty();
  return ok;
}

void save_data_abstract::clear_write_failures() {
  for (auto* g : dirty_groups()) g->dirty_ = false;
  dirty_groups().clear();
  dirty_objects().clear();
  write_error_shown = false;
}

void save_data_abstract::note_write(bool in_ok) {
  auto& dirty = dirty_groups();
  if (!in_ok) {
    // Each group's first failed write is logged; the player is told once.
    if (!dirty_) {
      dirty.push_back(this);
      platform::trace_warning(TAG,
                              "cannot save " + data_name_ + ": " + platform::local_storage::getInstance().last_error());
    }
    dirty_ = true;
    if (write_error_shown) return;
    write_error_shown = true;
    (void)logic::services::popups().show_popup(common_lib::popup::popup_enums::POPUP_COMMON, "LOCAL_SAVE_FAIL", "",
                                               nullptr);
    return;
  }
  if (dirty_) {
    dirty_ = false;
    dirty.erase(std::remove(dirty.begin(), dirty.end(), this), dirty.end());
  }
  retry_dirty();
}

void save_data_abstract::retry_dirty() {
  auto& dirty = dirty_groups();
  if ((dirty.empty() && dirty_objects().empty()) || retrying) return;
  // The store takes writes again: the groups and objects whose last write failed write
  // what they hold now, in one transaction as a failed transaction would have.
  retrying = true;
  const std::vector<save_data_abstract*> pending = dirty;
  begin_transaction();
  for (auto* g : pending) {
    if (g->unreadable_) continue;
    const std::string text = g->make_save_str(true);
    if (!text.empty()) (void)g->save_local(text);
  }
  for (const auto& [name, text] : dirty_objects()) put_latest(held_objects(), name, text);
  dirty_objects().clear();
  (void)commit_transaction();
  retrying = false;
  if (dirty.empty() && dirty_objects().empty()) {
    write_error_shown = false;
    platform::trace_warning(TAG, "saves are written again");
  }
}

}  // namespace vesk::common_lib::save_data
