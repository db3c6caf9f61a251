#pragma once
// The pet draws: three paid draws (normal, premium, all), two draws paid with a free
// ticket, the choice draw that spends a choice ticket on a chosen pet, and take, the last
// step that adds a pet or a duplicate card of it. Every fifteenth paid draw of a kind
// grants a ticket for a pet not owned yet. The star and the pet are drawn before
// anything is paid, so a draw that finds no pet costs nothing. Stateless; the pet
// manager owns one.
#include <cstdint>
#include <string>

namespace vesk::obj::pet::logic::util {

class util_pick {
 public:
  static constexpr int32_t GOODS_PICK_NORMAL = 11;
  static constexpr int32_t GOODS_PICK_PREMIUM = 12;
  static constexpr int32_t GOODS_PICK_ALL = 69;
  static constexpr int32_t MISSION_PET_TAKE = 35;
  static constexpr int32_t TUTORIAL_PET_TAKE_1 = 4;
  static constexpr int32_t TUTORIAL_PET_TAKE_2 = 5;
  static constexpr int32_t TUTORIAL_PET_CARD = 14;

  bool pick_normal();
  bool pick_premium();
  bool pick_all();
  bool pick_normal_free();
  bool pick_premium_free();
  bool pick_choice(int32_t in_pet_index, int32_t in_pick_type);
  bool take(int32_t in_pet_index, bool in_need_show_popup);
  // A pet by the star roll of ticket type 3 (normal), 4 (premium) or 8 (all); -1 for any
  // other type or a star without pickable pets. Nothing is paid or added.
  int32_t get_random_pet_index(int32_t in_pick_type) const;

  // The star of a roll of a draw kind (0 normal, 1 premium, 7 all); -1 for other kinds.
  static int32_t roll_star(int32_t in_pick_type);
  // A pickable pet of that star, all equally likely; -1 when there is none.
  static int32_t pick_pet_using_star(int32_t in_star);

 private:
  bool pick_paid(int32_t in_pick_type, int32_t in_goods, int32_t in_ticket_type, const std::string& in_reason);
  bool pick_free(int32_t in_pick_type);
};

}  // namespace vesk::obj::pet::logic::util
