#pragma once
// The pick cards held: a count per card type, kept in the order the types were first
// added, stored in "equip_card". Every count change sends "refresh_free_count" on the
// equipment facade. Process-wide; no opponent copy.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace vesk::contents::equipment::logic::equipment_card {

struct equipment_card_info {
  int32_t type = -1;
  int32_t count = 0;
};

class equipment_card_info_manager {
 public:
  static equipment_card_info_manager& getInstance();

  int32_t get_count(int32_t in_card_type) const;
  // None for a negative type or one without a record.
  const equipment_card_info* get_item(int32_t in_card_type) const;
  // Adds in_count (a record is made when needed); saves when asked; true.
  bool take_card(int32_t in_card_type, int32_t in_count, bool in_is_save);
  // False (nothing changed, nothing sent) when fewer than in_count are held.
  bool use_card(int32_t in_card_type, int32_t in_count);
  bool is_exist() const;
  std::vector<int32_t> index_vec() const;
  // Removes every record and saves.
  bool reset();
  void save() const;
  nlohmann::json save_info() const;
  // False (holder unchanged) for no object; otherwise replaces every record.
  bool load_info(const nlohmann::json* in_obj);

 private:
  equipment_card_info_manager() = default;
  equipment_card_info* find(int32_t in_card_type);
  // False for a type without a record; stores max(count, 0) and announces the count asked.
  bool set_count(int32_t in_card_type, int32_t in_count, bool in_need_save, bool in_need_dispatch);
  std::vector<equipment_card_info> items_;
};

}  // namespace vesk::contents::equipment::logic::equipment_card
