#pragma once
// One board's rows as read from the server's pages: kept by user id, sorted by rank,
// named by the names replies.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vesk::contents::ranking::logic {

struct ranking_data {
  ranking_data(std::string in_uid, int32_t in_entry_code) : uid(std::move(in_uid)), entry_code(in_entry_code) {}
  std::string uid;
  int32_t entry_code = 0;
  std::string name;
  double value = 0;
  std::vector<int32_t> pets;
  int32_t rank = 0;
  bool is_deck_visible = false;
  double sec = 0;
  // Fills the party slot by slot; the slots of one page replace those of an earlier one.
  void add_pet_index(int32_t in_pet_index) { pets.push_back(in_pet_index); }
  // The pet of slot 1 to 6; -1 for a slot never filled.
  int32_t pet(int in_slot) const {
    return in_slot >= 1 && in_slot <= static_cast<int>(pets.size()) ? pets[in_slot - 1] : -1;
  }
};

class ranking_list {
 public:
  // A page holds at most this many rows; the rest of a longer reply is not read.
  static constexpr int MAX_ROWS = 20;

  explicit ranking_list(int in_party_count) : party_count_(in_party_count) {}
  // Reads the rows of a page reply (header first) and asks for their names.
  bool set_info_from_server(const std::vector<std::string>& in_fields);
  bool set_name_from_server(const std::vector<std::string>& in_fields);
  const std::vector<std::shared_ptr<ranking_data>>& item_vec() const { return item_vec_; }
  std::size_t size() const { return item_vec_.size(); }
  int32_t last_rank() const { return item_vec_.empty() ? -1 : item_vec_.back()->rank; }

 private:
  std::vector<std::shared_ptr<ranking_data>> item_vec_;
  int party_count_;
};

}  // namespace vesk::contents::ranking::logic
