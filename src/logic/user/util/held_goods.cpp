/*
 * Keeps a list of handed-out goods in memory and mirrors it as one JSON object in local storage.
 * The list is read on first use, and a change to it rewrites the whole object. An entry starts
 * with add(), is marked by set_paid() once its good is in the records, and ends with remove().
 * Only paid entries are named for the user record, and ids_named_in() reads such a list back so
 * that ids can be compared.
 */
#include "logic/user/util/held_goods.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "common_lib/save_data/save_data_abstract.h"
#include "platform/core/clock.h"
#include "platform/core/json_util.h"
#include "platform/core/reset_registry.h"
#include "platform/core/storage.h"

namespace vesk::logic::user::util {

namespace {
// 48 bits: read exactly by any reader of the document, numbers of doubles included.
uint64_t draw_id(uint64_t in_fallback) {
  unsigned char bytes[6];
  if (!platform::random_id_bytes(bytes, sizeof bytes)) return in_fallback;
  uint64_t id = 0;
  // The first byte ends up highest: 01 02 as the last two bytes gives 0x0102. Six bytes stay below
  // 2^48, well under the 2^53 up to which doubles hold every whole number.
  for (unsigned char b : bytes) id = id << 8 | b;
  // Zero marks an entry without an id and is refused on reading, so a draw of zero takes the
  // fallback too.
  return id != 0 ? id : in_fallback;
}

// The range is tested in 64 bits before the callers narrow the value: 2147483648 is refused here
// instead of turning into a negative type or index.
bool whole_int32(const nlohmann::json& in_v) {
  return in_v.is_number_integer() && in_v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
         in_v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
}

bool finite_number(const nlohmann::json& in_v) { return in_v.is_number() && std::isfinite(in_v.get<double>()); }

nlohmann::json write_entry(const held_goods::entry& in_e) {
  nlohmann::json goods = nlohmann::json::array();
  for (const auto& g : in_e.goods) goods.push_back(nlohmann::json::array({g.type, g.value}));
  nlohmann::json rewards = nlohmann::json::array();
  for (const auto& r : in_e.rewards) rewards.push_back(nlohmann::json::array({r.type, r.index, r.value}));
  nlohmann::json out{{"s", in_e.id}, {"k", in_e.kind}, {"n", in_e.name}, {"a", in_e.account},
                     {"g", goods},   {"r", rewards},   {"p", in_e.paid}};
  nlohmann::json seen;
  // The text is stored as nested JSON, not as a quoted string; read_entry() dumps it back to text.
  // Text that does not parse is left out, and the entry is stored without it.
  if (!in_e.seen.empty() && platform::parse_json(in_e.seen, seen)) out["w"] = std::move(seen);
  return out;
}

// An entry whose fields do not read is left out: it holds nothing that could be paid right.
std::optional<held_goods::entry> read_entry(const nlohmann::json& in_item) {
  if (!in_item.is_object()) return std::nullopt;
  const auto id = in_item.find("s");
  if (id == in_item.end() || !id->is_number_unsigned() || id->get<uint64_t>() == 0) return std::nullopt;
  held_goods::entry e;
  e.id = id->get<uint64_t>();
  e.kind = in_item.value("k", std::string());
  e.name = in_item.value("n", std::string());
  e.account = in_item.value("a", std::string());
  e.paid = in_item.value("p", false);
  // Without an account the entry could never be matched by of(), and without a kind its name in
  // the user record would say nothing of its source.
  if (e.kind.empty() || e.account.empty()) return std::nullopt;
  if (const auto goods = in_item.find("g"); goods != in_item.end() && goods->is_array())
    for (const auto& g : *goods) {
      // One bad pair drops the whole entry, since paying the remaining pairs would hand out less
      // than was promised. A missing list is accepted and reads as empty.
      if (!g.is_array() || g.size() != 2 || !whole_int32(g[0]) || !finite_number(g[1])) return std::nullopt;
      e.goods.push_back({g[0].get<int32_t>(), g[1].get<double>()});
    }
  if (const auto rewards = in_item.find("r"); rewards != in_item.end() && rewards->is_array())
    for (const auto& r : *rewards) {
      if (!r.is_array() || r.size() != 3 || !whole_int32(r[0]) || !whole_int32(r[1]) || !finite_number(r[2]))
        return std::nullopt;
      e.rewards.push_back({r[0].get<int32_t>(), r[1].get<int32_t>(), r[2].get<double>()});
    }
  // Absent from an entry stored before takes kept what they saw: its reset is done again whole.
  if (const auto seen = in_item.find("w"); seen != in_item.end() && !seen->is_null())
    e.seen = platform::dump_json(*seen);
  return e;
}
}  // namespace

held_goods& held_goods::getInstance() {
  static held_goods instance;
  // The static makes the registration happen once, at the first call. The callback empties memory
  // only; what is stored stays and is read again at the next use.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void held_goods::ensure_loaded() const {
  if (!loaded_) const_cast<held_goods*>(this)->load();
}

void held_goods::load() {
  // Set before reading, so that a missing or unreadable object also counts as loaded. Otherwise
  // each access would read again and throw away entries added since.
  loaded_ = true;
  entries_.clear();
  auto text = platform::local_storage::getInstance().get(STORAGE_NAME);
  if (!text) return;
  nlohmann::json doc;
  if (!platform::parse_json(*text, doc) || !doc.is_object() || !doc.contains("e") || !doc["e"].is_array()) {
    // Kept beside the fresh record rather than lost.
    platform::local_storage::getInstance().set(std::string(STORAGE_NAME) + "_unreadable", *text);
    return;
  }
  for (const auto& item : doc["e"])
    if (auto e = read_entry(item)) entries_.push_back(std::move(*e));
}

void held_goods::store() {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& e : entries_) list.push_back(write_entry(e));
  // Inside a take's transaction the record is stored with the groups its good went into.
  (void)common_lib::save_data::save_data_abstract::store_object(STORAGE_NAME,
                                                                platform::dump_json(nlohmann::json{{"e", list}}));
}

uint64_t held_goods::add(entry in_entry) {
  ensure_loaded();
  uint64_t fallback = 1;
  // One past the highest held id, so the fallback cannot repeat an entry still in the list: with 5
  // and 9 held it is 10.
  for (const auto& e : entries_) fallback = std::max(fallback, e.id + 1);
  in_entry.id = draw_id(fallback);
  entries_.push_back(in_entry);
  // Kept in memory only, and left alone by remove(): an entry handed out in this run still answers
  // true to handed_this_run() after it is dropped.
  this_run_.insert(in_entry.id);
  store();
  return in_entry.id;
}

bool held_goods::set_paid(uint64_t in_id, const std::optional<std::vector<amount>>& in_goods) {
  ensure_loaded();
  for (auto& e : entries_) {
    if (e.id != in_id) continue;
    e.paid = true;
    // No value keeps the goods as handed out, while a given list replaces them whole, even an
    // empty one. The rewards are not touched.
    if (in_goods) e.goods = *in_goods;
    store();
    return true;
  }
  return false;
}

std::optional<held_goods::entry> held_goods::find(uint64_t in_id) const {
  ensure_loaded();
  for (const auto& e : entries_)
    if (e.id == in_id) return e;
  return std::nullopt;
}

std::vector<held_goods::entry> held_goods::of(const std::string& in_account) const {
  ensure_loaded();
  // Copies are returned, so a caller may walk the result while calling remove() or set_paid().
  std::vector<entry> out;
  for (const auto& e : entries_)
    if (e.account == in_account) out.push_back(e);
  return out;
}

void held_goods::remove(const std::vector<uint64_t>& in_ids) {
  ensure_loaded();
  const auto before = entries_.size();
  std::erase_if(entries_,
                [&](const entry& e) { return std::find(in_ids.begin(), in_ids.end(), e.id) != in_ids.end(); });
  // Ids that match nothing cost no write.
  if (entries_.size() != before) store();
}

nlohmann::json held_goods::named_list(const std::string& in_account) const {
  nlohmann::json list = nlohmann::json::array();
  // Unpaid entries are skipped because the records do not hold their good yet; naming them would
  // make a loaded copy claim it. A paid entry 7 of kind "message" and name "12" becomes [7,
  // "message 12"].
  for (const auto& e : of(in_account))
    if (e.paid) list.push_back(nlohmann::json::array({e.id, e.kind + " " + e.name}));
  return list;
}

std::vector<uint64_t> held_goods::named_ids(const std::string& in_account) const {
  std::vector<uint64_t> out;
  for (const auto& e : of(in_account))
    if (e.paid) out.push_back(e.id);
  return out;
}

std::set<uint64_t> held_goods::ids_named_in(const nlohmann::json* in_list) {
  std::set<uint64_t> out;
  if (in_list == nullptr || !in_list->is_array()) return out;
  // Only the id is read, and an item of another shape is passed over without spoiling the rest of
  // the list.
  for (const auto& name : *in_list)
    if (name.is_array() && !name.empty() && name[0].is_number_unsigned()) out.insert(name[0].get<uint64_t>());
  return out;
}

void held_goods::clear() {
  entries_.clear();
  // Makes the next access read storage again; without it the emptied list would pass for the
  // stored one, and the next store() would overwrite the real entries.
  loaded_ = false;
  this_run_.clear();
}

}  // namespace vesk::logic::user::util
