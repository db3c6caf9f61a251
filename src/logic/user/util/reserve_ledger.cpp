#include "logic/user/util/reserve_ledger.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "common_lib/save_data/save_data_abstract.h"
#include "conf.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_data.h"
#include "platform/core/clock.h"
#include "platform/core/json_util.h"
#include "platform/core/reset_registry.h"
#include "platform/core/storage.h"
#include "platform/core/trace.h"

namespace vesk::logic::user::util {

namespace {
// A grant as the records' list names it: its kind, key and the number it is named by.
struct named_grant {
  std::string kind;
  std::string key;
  uint64_t id = 0;
};

nlohmann::json held_item(const reserve_ledger::entry& in_e) {
  return {{"k", in_e.kind}, {"id", in_e.key}, {"s", in_e.named_as()}};
}

std::optional<named_grant> read_held_item(const nlohmann::json& in_item) {
  if (!in_item.is_object()) return std::nullopt;
  const auto id = in_item.find("s");
  if (id == in_item.end() || !id->is_number_unsigned()) return std::nullopt;
  named_grant out{in_item.value("k", std::string()), in_item.value("id", std::string()), id->get<uint64_t>()};
  if (!reserve_ledger::is_grant(out.kind) || out.key.empty() || out.id == 0) return std::nullopt;
  return out;
}
}  // namespace

reserve_ledger& reserve_ledger::getInstance() {
  static reserve_ledger instance;
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

std::string reserve_ledger::reward_key(int32_t in_type, int32_t in_index, double in_value) {
  std::ostringstream out;
  out.precision(17);
  out << in_type << "|" << in_index << "|" << in_value;
  return out.str();
}

std::string reserve_ledger::restore_key(std::string_view in_document) {
  uint64_t h = 14695981039346656037ull;
  for (const char c : in_document) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  std::ostringstream out;
  out << std::hex;
  out.width(16);
  out.fill('0');
  out << h;
  return out.str();
}

void reserve_ledger::ensure_loaded() {
  if (!loaded_) load();
}

void reserve_ledger::load() {
  loaded_ = true;
  entries_.clear();
  next_seq_ = 1;
  auto text = platform::local_storage::getInstance().get(STORAGE_NAME);
  if (!text) return;
  nlohmann::json doc;
  if (!platform::parse_json(*text, doc) || !doc.is_object() || !doc.contains("e") || !doc["e"].is_array()) {
    // Keep what could not be read beside the fresh ledger rather than lose it.
    platform::local_storage::getInstance().set(std::string(STORAGE_NAME) + "_unreadable", *text);
    return;
  }
  for (const auto& item : doc["e"]) {
    if (!item.is_object()) continue;
    entry e;
    e.kind = item.value("k", std::string());
    e.key = item.value("id", std::string());
    e.time_ms = item.value("t", 0.0);
    e.seq = item.value("s", uint64_t{0});
    if (const auto account = item.find("a"); account != item.end() && account->is_string())
      e.account = account->get<std::string>();
    if (const auto copy = item.find("c"); copy != item.end() && copy->is_boolean()) e.in_copy = copy->get<bool>();
    if (const auto held = item.find("h"); held != item.end() && held->is_number_unsigned())
      e.held_id = held->get<uint64_t>();
    if (const auto learnt = item.find("l"); learnt != item.end() && learnt->is_boolean())
      e.learnt = learnt->get<bool>();
    if (const auto counted = item.find("n"); counted != item.end() && counted->is_number_integer())
      e.pays_counted = counted->get<int64_t>();
    if (e.kind.empty() || e.key.empty()) continue;
    next_seq_ = std::max(next_seq_, e.seq + 1);
    entries_.push_back(std::move(e));
  }
}

void reserve_ledger::store() {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& e : entries_) {
    nlohmann::json item = {{"k", e.kind}, {"id", e.key}, {"t", e.time_ms}, {"s", e.seq}};
    if (e.account) item["a"] = *e.account;
    if (!e.in_copy) item["c"] = false;
    if (e.held_id != 0) item["h"] = e.held_id;
    if (e.learnt) item["l"] = true;
    if (e.pays_counted) item["n"] = *e.pays_counted;
    list.push_back(std::move(item));
  }
  nlohmann::json doc = {{"e", list}};
  // Inside a purchase's transaction the ledger is stored with the grant's groups.
  (void)common_lib::save_data::save_data_abstract::store_object(STORAGE_NAME, platform::dump_json(doc));
}

uint64_t reserve_ledger::record(const std::string& in_kind, const std::string& in_key, double in_time_ms,
                                std::optional<int64_t> in_pays_counted) {
  ensure_loaded();
  entry e{in_kind, in_key, in_time_ms, next_seq_++, user_data::getInstance().uid(), !is_grant(in_kind)};
  if (is_grant(in_kind)) e.held_id = draw_held_id(e.seq);
  e.pays_counted = in_pays_counted;
  entries_.push_back(e);
  store();
  return e.seq;
}

uint64_t reserve_ledger::draw_held_id(uint64_t in_seq) {
  // 48 bits: read exactly by any reader of the document, numbers of doubles included.
  unsigned char bytes[6];
  if (!platform::random_id_bytes(bytes, sizeof bytes)) return in_seq;
  uint64_t id = 0;
  for (unsigned char b : bytes) id = id << 8 | b;
  return id != 0 ? id : in_seq;
}

bool reserve_ledger::row_keeps_copy() {
  return conf::is_mobile() || !user_data::getInstance().platform_user_id().empty();
}

bool reserve_ledger::waits_for_copy(const entry& in_e) {
  if (!is_grant(in_e.kind) || !row_keeps_copy()) return false;
  if (!in_e.in_copy) return true;
  return in_e.account && logic::save_data::save_data_manager::awaited_copy_version(*in_e.account).has_value();
}

bool reserve_ledger::is_grant(const std::string& in_kind) {
  return in_kind == KIND_PURCHASE || in_kind == KIND_REFUND || in_kind == KIND_REWARD || in_kind == KIND_RESTORE;
}

std::vector<reserve_ledger::entry> reserve_ledger::held_in_records(const std::string& in_account) const {
  const_cast<reserve_ledger*>(this)->ensure_loaded();
  std::vector<entry> out;
  for (const auto& e : entries_)
    if (is_grant(e.kind) && e.account && *e.account == in_account) out.push_back(e);
  return out;
}

nlohmann::json reserve_ledger::held_list(const std::string& in_account) const {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& e : held_in_records(in_account)) list.push_back(held_item(e));
  return list;
}

std::vector<uint64_t> reserve_ledger::outside_copy(const std::string& in_account) const {
  std::vector<uint64_t> out;
  for (const auto& e : held_in_records(in_account))
    if (!e.in_copy) out.push_back(e.seq);
  return out;
}

std::vector<reserve_ledger::entry> reserve_ledger::confirm_in_copy(const std::vector<uint64_t>& in_seqs) {
  ensure_loaded();
  std::vector<entry> out;
  for (auto& e : entries_) {
    if (e.in_copy || std::find(in_seqs.begin(), in_seqs.end(), e.seq) == in_seqs.end()) continue;
    e.in_copy = true;
    out.push_back(e);
  }
  if (!out.empty()) store();
  return out;
}

std::vector<reserve_ledger::entry> reserve_ledger::copy_loaded(const std::string& in_account,
                                                               const nlohmann::json* in_held) {
  ensure_loaded();
  // The grants the copy names, each once.
  std::vector<named_grant> named;
  if (in_held != nullptr && in_held->is_array())
    for (const auto& item : *in_held)
      if (auto grant = read_held_item(item)) {
        const bool seen = std::any_of(named.begin(), named.end(), [&](const named_grant& in_g) {
          return in_g.kind == grant->kind && in_g.key == grant->key && in_g.id == grant->id;
        });
        if (!seen) named.push_back(std::move(*grant));
      }
  std::vector<bool> known(named.size(), false);
  std::vector<entry> out;
  std::vector<uint64_t> void_seqs;
  std::string void_grants;
  for (auto& e : entries_) {
    if (!is_grant(e.kind) || !e.account || *e.account != in_account) continue;
    bool in_it = false;
    for (std::size_t i = 0; i < named.size() && !in_it; ++i) {
      if (known[i] || named[i].kind != e.kind || named[i].key != e.key || named[i].id != e.named_as()) continue;
      known[i] = in_it = true;
    }
    if (in_it) {
      if (e.in_copy) continue;
      e.in_copy = true;
      out.push_back(e);
      continue;
    }
    void_seqs.push_back(e.seq);
    void_grants += (void_grants.empty() ? "" : ", ") + e.kind + " " + e.key + " (#" + std::to_string(e.seq) + ")";
  }
  std::erase_if(entries_, [&](const entry& e) {
    return std::find(void_seqs.begin(), void_seqs.end(), e.seq) != void_seqs.end();
  });
  // A grant of the copy this ledger does not hold was made into these records elsewhere (or
  // its entry here was lost): it covers the copy the server still lists for it.
  std::string learnt;
  for (std::size_t i = 0; i < named.size(); ++i) {
    if (known[i]) continue;
    entry e{named[i].kind, named[i].key, 0, next_seq_++, in_account, true, named[i].id, true};
    entries_.push_back(e);
    out.push_back(e);
    learnt += (learnt.empty() ? "" : ", ") + e.kind + " " + e.key + " (#" + std::to_string(e.seq) + ")";
  }
  if (!out.empty() || !void_seqs.empty()) store();
  // The grant is not lost: the server still holds it for the account, whose next list
  // grants it into these records.
  if (!void_grants.empty())
    platform::trace("reserve_ledger",
                    "grants the loaded copy does not hold end with the records that held them: " + void_grants);
  // The copy may name a grant whose held copy the server no longer holds (its removal or
  // reset was carried out and the copy not uploaded again since): a player who reports a
  // purchase or reward missing finds here that a held copy of it was taken for this one.
  if (!learnt.empty())
    platform::trace_warning("reserve_ledger",
                            "grants learnt from the loaded copy (made into these records on another device, or "
                            "their entry here lost): a held copy the server still lists for each is taken for it, "
                            "and removed or reset without being granted again: " +
                                learnt);
  return out;
}

bool reserve_ledger::has_outside_copy(const std::string& in_kind, const std::string& in_account) const {
  for (const auto& e : held_in_records(in_account))
    if (e.kind == in_kind && waits_for_copy(e)) return true;
  return false;
}

std::vector<reserve_ledger::entry> reserve_ledger::pending(const std::string& in_kind) const {
  const_cast<reserve_ledger*>(this)->ensure_loaded();
  std::vector<entry> out;
  for (const auto& e : entries_)
    if (e.kind == in_kind) out.push_back(e);
  return out;
}

std::vector<reserve_ledger::entry> reserve_ledger::pending(const std::string& in_kind,
                                                           const std::string& in_account) const {
  std::vector<entry> out = pending(in_kind);
  std::erase_if(out, [&](const entry& e) { return !e.belongs_to(in_account); });
  return out;
}

bool reserve_ledger::acknowledge(const std::string& in_kind, const std::string& in_account, uint64_t in_seq) {
  ensure_loaded();
  auto before = entries_.size();
  bool named = false;
  std::erase_if(entries_, [&](const entry& e) {
    if (e.kind != in_kind || !e.belongs_to(in_account) || e.seq > in_seq) return false;
    named = named || e.named_in_copy();
    return true;
  });
  if (entries_.size() != before) store();
  return named;
}

std::vector<reserve_ledger::entry> reserve_ledger::reconcile(const std::string& in_kind, const std::string& in_account,
                                                             const std::map<std::string, int>& in_listed,
                                                             const entry_test& in_on_its_way, bool* out_named_ended) {
  ensure_loaded();
  const auto read = [&](const entry& e) { return e.kind == in_kind && e.belongs_to(in_account); };
  // Per key, how many entries more than listed copies are still to be dropped.
  std::map<std::string, int> excess;
  for (const auto& e : entries_)
    if (read(e)) ++excess[e.key];
  for (auto& [key, count] : excess) {
    auto listed = in_listed.find(key);
    if (listed != in_listed.end()) count -= std::max(0, listed->second);
  }
  // The entries this device granted, and those it learnt from a loaded copy.
  std::string ended, ended_learnt;
  bool named = false;
  std::erase_if(entries_, [&](const entry& e) {
    if (!read(e) || excess[e.key] <= 0) return false;
    if (in_on_its_way && in_on_its_way(e)) return false;
    --excess[e.key];
    std::string& list = e.learnt ? ended_learnt : ended;
    list += (list.empty() ? "" : ", ") + e.key + " (#" + std::to_string(e.seq) + ")";
    named = named || e.named_in_copy();
    return true;
  });
  if (out_named_ended) *out_named_ended = named;
  if (!ended.empty() || !ended_learnt.empty()) store();
  // A player who reports a grant missing or doubled leaves this trace of how the ledger
  // read the list. It says only what is known: the list lacks them, and no answer here
  // confirmed their removal or reset. Whether that request reached the server is not
  // known: it may have been refused or dropped unsent, and the list may be cut short.
  const char* request = in_kind == KIND_PURCHASE ? "removal" : "reset";
  if (!ended.empty())
    platform::trace_warning("reserve_ledger", in_kind + " entries ended, as the server's list no longer holds them " +
                                                  "(their " + request + " was never confirmed here): " + ended);
  // A grant learnt from a copy was made elsewhere (or its entry here lost): the copy still
  // named it, but its held copy was gone, its removal or reset carried out before then.
  if (!ended_learnt.empty())
    platform::trace_warning("reserve_ledger", in_kind +
                                                  " entries learnt from a loaded copy ended, as the server's list no "
                                                  "longer holds them (the copy still named them, but their " +
                                                  request + " had been carried out): " + ended_learnt);
  return covering(in_kind, in_account, in_listed);
}

std::vector<reserve_ledger::entry> reserve_ledger::covering(const std::string& in_kind, const std::string& in_account,
                                                            const std::map<std::string, int>& in_listed) const {
  const_cast<reserve_ledger*>(this)->ensure_loaded();
  std::map<std::string, int> room(in_listed.begin(), in_listed.end());
  std::vector<entry> out;
  for (const auto& e : entries_) {
    if (e.kind != in_kind || !e.belongs_to(in_account)) continue;
    auto left = room.find(e.key);
    if (left == room.end() || left->second <= 0) continue;
    --left->second;
    out.push_back(e);
  }
  return out;
}

bool reserve_ledger::remove_seq(uint64_t in_seq) {
  ensure_loaded();
  auto before = entries_.size();
  bool named = false;
  std::erase_if(entries_, [&](const entry& e) {
    if (e.seq != in_seq) return false;
    named = e.named_in_copy();
    return true;
  });
  if (entries_.size() != before) store();
  return named;
}

void reserve_ledger::rename_account(const std::string& in_from, const std::string& in_to) {
  if (in_from == in_to) return;
  ensure_loaded();
  bool renamed = false;
  for (auto& e : entries_) {
    if (e.account != in_from) continue;
    e.account = in_to;
    renamed = true;
  }
  if (renamed) store();
}

void reserve_ledger::clear() {
  entries_.clear();
  next_seq_ = 1;
  loaded_ = false;
}

}  // namespace vesk::logic::user::util
