/*
 * Turns pages of server text fields into ranking, fight record and hall of fame entries. Each
 * reader starts at field 1, walks fixed-size groups and appends the rows that pass its checks. A
 * new entry borrows its name from one already held where it can; the uids left over go out
 * together after the loop, so an entry may stay nameless until the names reply arrives.
 */
#include "contents/pvp/logic/data/pvp_lists.h"

#include <algorithm>

#include "contents/pvp/logic/pvp_connect_manager.h"
#include "contents/ranking/api/ranking_hub.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"

namespace vesk::contents::pvp::logic::data {

namespace {

using ::vesk::logic::user::util::answer_reader;

bool has_uid(const std::vector<std::string>& in_ids, const std::string& in_uid) {
  return std::find(in_ids.begin(), in_ids.end(), in_uid) != in_ids.end();
}

}  // namespace

// An entry names its player by uid and name; a fight record by the enemy's.
template <class D>
std::string& pvp_list_abstract<D>::name_of(D& in_data) {
  return in_data.name;
}
template <class D>
const std::string& pvp_list_abstract<D>::uid_of(const D& in_data) {
  return in_data.uid;
}
template <>
std::string& pvp_list_abstract<pvp_record_data>::name_of(pvp_record_data& in_data) {
  return in_data.enemy_name;
}
template <>
const std::string& pvp_list_abstract<pvp_record_data>::uid_of(const pvp_record_data& in_data) {
  return in_data.enemy_uid;
}

template <class D>
bool pvp_list_abstract<D>::set_name_from_server(const fields* in_fields) {
  if (!in_fields) return false;
  const auto& f = *in_fields;
  // A uid at the very end without a partner still counts: after the header, "a", "Ann", "b" names
  // a and passes an empty name for b.
  for (std::size_t pos = 1; pos < f.size(); pos += 2) {
    const std::string& uid = f[pos];
    if (uid.empty()) continue;
    const std::string name = pvp_connect_manager::safe_name(pos + 1 < f.size() ? f[pos + 1] : std::string());
    // No stop at the first match, since one enemy can appear in several fight records.
    for (auto& item : items_)
      if (uid_of(*item) == uid) name_of(*item) = name;
  }
  return true;
}

template <class D>
void pvp_list_abstract<D>::take_known_name(D& io_data, std::vector<std::string>& io_ask) const {
  for (const auto& item : items_) {
    // The callers append the entry before calling this, so the scan meets the entry itself and
    // must pass over it.
    if (item.get() != &io_data && uid_of(*item) == uid_of(io_data) && !name_of(*item).empty()) {
      name_of(io_data) = name_of(*item);
      return;
    }
  }
  if (!uid_of(io_data).empty() && !has_uid(io_ask, uid_of(io_data))) io_ask.push_back(uid_of(io_data));
}

template <class D>
void pvp_list_abstract<D>::ask_names(const std::vector<std::string>& in_ids) {
  if (!in_ids.empty()) (void)ranking::api::hub().users_name_get(in_ids);
}

template <class D>
template <int32_t D::*Number, bool ByNumber>
bool pvp_list_abstract<D>::read_numbered_rows(const fields* in_fields) {
  if (!in_fields) return false;
  const auto& f = *in_fields;
  std::vector<std::string> ask;
  // Skipped rows count towards the page limit too. With 8 fields, rows start at 1 and 4; the lone
  // value at 7 is not read.
  for (std::size_t pos = 1, rows = 0; pos + 3 <= f.size() && rows < MAX_PAGE_ROWS; pos += 3, ++rows) {
    const auto number = answer_reader::int_at(f, pos);
    const std::string& uid = f[pos + 1];
    if (!number || *number < 1 || uid.empty()) continue;
    // Without ByNumber, a player who slips from rank 20 to 21 between two pages stays once, at 20.
    // With it, the same player may hold several periods, and one period several players.
    if (std::any_of(items_.begin(), items_.end(), [&](const auto& in_item) {
          return (!ByNumber || (*in_item).*Number == *number) && in_item->uid == uid;
        }))
      continue;
    auto item = std::make_shared<D>();
    (*item).*Number = *number;
    item->uid = uid;
    item->score = std::max(0.0, answer_reader::num_at(f, pos + 2).value_or(0));
    items_.push_back(item);
    take_known_name(*item, ask);
  }
  ask_names(ask);
  return true;
}

// The template bodies live only here, so other sources link against these instantiations. They
// must come after the name_of and uid_of specializations above.
template class pvp_list_abstract<pvp_ranking_data>;
template class pvp_list_abstract<pvp_record_data>;
template class pvp_list_abstract<pvp_hall_of_fame_data>;

bool pvp_ranking_list::set_info_from_server(const fields* in_fields) {
  return read_numbered_rows<&pvp_ranking_data::rank, false>(in_fields);
}

bool pvp_record_list::set_info_from_server(const fields* in_fields) {
  if (!in_fields) return false;
  const auto& f = *in_fields;
  const std::string& own = ::vesk::logic::user::user_data::getInstance().uid();
  std::vector<std::string> ask;
  // A short trailing group (fewer than six values) is no record and is not read.
  for (std::size_t pos = 1, rows = 0; pos + 6 <= f.size() && rows < MAX_PAGE_ROWS; pos += 6, ++rows) {
    const auto no = answer_reader::num_at(f, pos);
    const auto time = answer_reader::num_at(f, pos + 5);
    if (!no || !time) continue;
    // The fight's time alone marks a duplicate; its number is not compared.
    if (std::any_of(items_.begin(), items_.end(), [&](const auto& in_item) { return in_item->time == *time; }))
      continue;
    // Own uid first: the enemy is at +2 and the score at +3. Otherwise the enemy is at +1 and the
    // score at +4.
    const bool is_attack = f[pos + 1] == own;
    const std::string& enemy = is_attack ? f[pos + 2] : f[pos + 1];
    const int32_t score = answer_reader::int_at(f, is_attack ? pos + 3 : pos + 4).value_or(0);
    auto item = std::make_shared<pvp_record_data>(static_cast<int64_t>(*no), enemy, score, *time, is_attack);
    items_.push_back(item);
    take_known_name(*item, ask);
  }
  ask_names(ask);
  return true;
}

bool pvp_hall_of_fame_list::set_info_from_server(const fields* in_fields) {
  return read_numbered_rows<&pvp_hall_of_fame_data::period, true>(in_fields);
}

}  // namespace vesk::contents::pvp::logic::data
