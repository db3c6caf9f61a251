#pragma once
// The player's three pet parties (0 to 2, six slots each) and which one is current;
// stages without a party of their own field the current one. Every successful change
// writes the "pet_party" group at once. Process-wide.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "common_lib/data/data_struct.h"

namespace vesk::obj::pet::logic::party_info {

class pet_party_info;

class pet_party_info_manager {
 public:
  static constexpr int32_t PARTY_COUNT = 3;
  static constexpr int32_t SLOT_COUNT = 6;
  static constexpr const char* KEY_CURRENT_PARTY = "c_p_";

  static pet_party_info_manager& getInstance();

  // A party index of -1 means the current party.
  std::shared_ptr<pet_party_info> get_info(int32_t in_party_index = -1) const;
  std::vector<int32_t>* get_party_data(int32_t in_party_index = -1) const;
  int32_t get_party_count(int32_t in_party_index = -1) const;
  // -1: any party.
  bool is_party(int32_t in_pet_index, int32_t in_party_index) const;
  int32_t party_add(int32_t in_party_index, int32_t in_pet_index);
  bool party_remove(int32_t in_party_index, int32_t in_pet_index);
  // Takes the pet out of every party; saves once when one changed, asks no refresh.
  bool party_remove_all(int32_t in_pet_index);
  bool party_reset(int32_t in_party_index, bool in_need_save, bool in_need_refresh);
  bool party_set(int32_t in_party_index, int32_t in_slot, int32_t in_pet_index, bool in_need_save = true,
                 bool in_need_refresh = true);
  int32_t current_party_index() const { return current_party_index_; }
  // Ignored when unchanged, negative or naming no party.
  void set_current_party_index(int32_t in_index);
  int32_t count() const { return parties_.size(); }
  const std::vector<int32_t>& index_vec() const { return parties_.index_vec(); }
  bool reset();
  void save();
  // The login repair: empties every slot whose pet the player does not own, saving once
  // when one was; true then.
  bool check_exception();

  nlohmann::json save_info() const;
  // After reading, missing parties 0 to 2 come back empty and a current index that
  // names no party becomes 0 (a damaged record must not leave the stages without a
  // party to field).
  bool load_info(const nlohmann::json* in_obj);
  nlohmann::json save_etc_info() const;
  bool load_etc_info(const nlohmann::json* in_obj);

 private:
  pet_party_info_manager();
  void make_parties();
  void repair();

  common_lib::data::data_struct parties_;
  int32_t current_party_index_ = 0;
};

}  // namespace vesk::obj::pet::logic::party_info
