#pragma once
// What the pick shop and the PvP shop need to run the equipment draws: the draws
// themselves, the pool a draw picks from, the brief over that pool and the name of the
// equipment type drawn. Provided by the equipment feature's installer; the null stand-in
// draws nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/popup/popup_call.h"
#include "logic/services/service_slot.h"

namespace vesk::contents::equipment::api {

class equipment_draws {
 public:
  virtual ~equipment_draws() = default;
  // The draws; each answers its buy and pick result (99 success). pick_free_multi draws
  // ten cards of a card type at once and shows their result popup.
  virtual int32_t pick_premium(int32_t in_type) = 0;
  virtual int32_t pick_free(int32_t in_card_type, bool in_is_use_card) = 0;
  virtual int32_t pick_free_multi(int32_t in_card_type) = 0;
  virtual int32_t pick_choice(int32_t in_card_type, int32_t in_equipment_index) = 0;
  // A ring drawn at random from the ring-sniper rings for blood tears (99 success).
  virtual int32_t pick_ring_sniper() = 0;
  // The card type the equipment choice popup was last opened for (-1 before).
  virtual int32_t temp_pick_card_type() = 0;
  // The equipment brief with arrows over the pickable items of a type and grade type.
  virtual bool show_card_brief(int32_t in_equipment_index, int32_t in_type, int32_t in_grade_type) = 0;
  // The popup show_card_brief shows and its argument, answered instead of shown (for a
  // window's join); none without the draws.
  virtual std::optional<common_lib::popup::popup_call> card_brief_call(int32_t in_equipment_index, int32_t in_type,
                                                                       int32_t in_grade_type) = 0;
  // equipment_manager.get_pick_enable_vec: the equipment indexes a draw can give for an
  // equipment type (0 weapon, 1 shield, 2 ring) at a grade, in table order (a fresh list).
  virtual std::vector<int32_t> get_pick_enable_vec(int32_t in_type, int32_t in_grade) = 0;
  // The name of an equipment type; "" for an unknown one.
  virtual std::string str_equipment(int32_t in_type) = 0;
};

class null_equipment_draws : public equipment_draws {
 public:
  int32_t pick_premium(int32_t) override { return -1; }
  int32_t pick_free(int32_t, bool) override { return -1; }
  int32_t pick_free_multi(int32_t) override { return -1; }
  int32_t pick_choice(int32_t, int32_t) override { return -1; }
  int32_t pick_ring_sniper() override { return -1; }
  int32_t temp_pick_card_type() override { return -1; }
  bool show_card_brief(int32_t, int32_t, int32_t) override { return false; }
  std::optional<common_lib::popup::popup_call> card_brief_call(int32_t, int32_t, int32_t) override {
    return std::nullopt;
  }
  std::vector<int32_t> get_pick_enable_vec(int32_t, int32_t) override { return {}; }
  std::string str_equipment(int32_t) override { return {}; }
};

}  // namespace vesk::contents::equipment::api

VESK_FEATURE_SLOT(vesk::contents::equipment::api, equipment_draws, draws, "contents/equipment/equipment_installer.h")
