#pragma once
// What rewards, tutorials, the lobby, the shop and the reward boxes need of the equipment
// pick cards: handing them out, counting them, their grades and names, and writing their
// group. Provided by the equipment feature's installer; the null stand-in holds no card.
#include <cstdint>
#include <string>

#include "logic/services/service_slot.h"

namespace vesk::contents::equipment::api {

class equipment_card_grants {
 public:
  virtual ~equipment_card_grants() = default;
  // Adds pick cards of a card type (saved when asked); false for a count below 1.
  virtual bool take_card(int32_t in_card_type, int32_t in_count, bool in_is_save) = 0;
  // equipment_card_info_manager.is_exist: some kind of equipment pick card is held.
  virtual bool is_exist_card() = 0;
  // Pick cards held of a card type, and a card type's grade type (-1 for none).
  virtual int32_t get_card_count(int32_t in_card_type) = 0;
  virtual int32_t get_card_grade(int32_t in_card_type) = 0;
  // The name of a pick card type; "" for an unknown one.
  virtual std::string str_equipment_card(int32_t in_card_type) = 0;
  // Writes the pick card group locally.
  virtual bool save_cards() = 0;
};

class null_equipment_card_grants : public equipment_card_grants {
 public:
  bool take_card(int32_t, int32_t, bool) override { return false; }
  bool is_exist_card() override { return false; }
  int32_t get_card_count(int32_t) override { return 0; }
  int32_t get_card_grade(int32_t) override { return -1; }
  std::string str_equipment_card(int32_t) override { return {}; }
  bool save_cards() override { return false; }
};

}  // namespace vesk::contents::equipment::api

VESK_FEATURE_SLOT(vesk::contents::equipment::api, equipment_card_grants, card_grants,
                  "contents/equipment/equipment_installer.h")
