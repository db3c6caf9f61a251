/*
 * Reads flat server replies into ranking rows. A page reply updates the players already held,
 * appends new ones, sorts the whole set by rank and asks the hub for the names of the users it
 * read. The names arrive later in a separate reply and are matched to the rows by user id.
 */
#include "contents/ranking/logic/ranking_list.h"

#include <algorithm>
#include <cmath>

#include "contents/ranking/api/ranking_hub.h"
#include "logic/user/util/answer_reader.h"

namespace vesk::contents::ranking::logic {

namespace {

using ::vesk::logic::user::util::answer_reader;

int32_t int_or(const std::vector<std::string>& in_fields, std::size_t in_index, int32_t in_default) {
  return answer_reader::int_at(in_fields, in_index).value_or(in_default);
}
double clamped_num(const std::vector<std::string>& in_fields, std::size_t in_index) {
  return std::max(0.0, answer_reader::num_at(in_fields, in_index).value_or(0));
}

}  // namespace

bool ranking_list::set_info_from_server(const std::vector<std::string>& in_fields) {
  if (party_count_ < 1 || in_fields.empty()) return false;
  // A row is uid, value, the party slots, rank, entry code, deck visibility and seconds. With a
  // party of 6 that is 12 fields: pets at offsets 2 to 7, rank at 8, code at 9, visibility at 10
  // and seconds at 11.
  const std::size_t row_size = 6 + static_cast<std::size_t>(party_count_);
  std::vector<std::string> ids;
  // Whole rows only, and no more than a page holds.
  for (std::size_t pos = 1, rows = 0; pos + row_size <= in_fields.size() && rows < MAX_ROWS; pos += row_size, ++rows) {
    const std::string& uid = in_fields[pos];
    const auto code = answer_reader::int_at(in_fields, pos + 3 + party_count_);
    // A skipped row still counts towards MAX_ROWS, because the loop header advances both counters.
    if (uid.empty() || !code || *code < 0) continue;
    auto it = std::find_if(item_vec_.begin(), item_vec_.end(), [&](const auto& in_row) { return in_row->uid == uid; });
    std::shared_ptr<ranking_data> row;
    if (it == item_vec_.end()) {
      row = std::make_shared<ranking_data>(uid, *code);
      item_vec_.push_back(row);
    } else {
      // The same object is updated in place, so list items sharing it see the new values, and its
      // name stays until a names reply replaces it.
      row = *it;
    }
    row->value = clamped_num(in_fields, pos + 1);
    row->pets.clear();
    for (int i = 0; i < party_count_; ++i) row->add_pet_index(std::max(-1, int_or(in_fields, pos + 2 + i, -1)));
    row->rank = std::max(0, int_or(in_fields, pos + 2 + party_count_, 0));
    row->is_deck_visible = int_or(in_fields, pos + 4 + party_count_, 0) != 0;
    row->sec = clamped_num(in_fields, pos + 5 + party_count_);
    ids.push_back(uid);
  }
  // last_rank() reads the back element, so the rows must be in rank order after each page. Rows of
  // equal rank keep their earlier order.
  std::stable_sort(item_vec_.begin(), item_vec_.end(),
                   [](const auto& in_a, const auto& in_b) { return in_a->rank < in_b->rank; });
  if (!ids.empty()) (void)api::hub().users_name_get(ids);
  return true;
}

bool ranking_list::set_name_from_server(const std::vector<std::string>& in_fields) {
  if (in_fields.empty()) return false;
  // After the header come pairs of uid and name; a uid left over without its name is not read.
  for (std::size_t pos = 1; pos + 2 <= in_fields.size(); pos += 2) {
    const std::string& uid = in_fields[pos];
    if (uid.empty()) continue;
    for (auto& row : item_vec_)
      if (row->uid == uid) row->name = in_fields[pos + 1];
  }
  return true;
}

}  // namespace vesk::contents::ranking::logic
