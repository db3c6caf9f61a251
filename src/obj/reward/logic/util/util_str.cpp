#include "obj/reward/logic/util/util_str.h"

#include <cmath>

#include "contents/equipment/api/equipment_grants.h"
#include "contents/equipment/api/equipment_screens.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/ingredient_service.h"
#include "logic/services/material_service.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "logic/services/shop_service.h"
#include "logic/services/skill_service.h"
#include "logic/util/util.h"
#include "obj/reward/logic/reward_enum.h"
#include "obj/unit/data/unit_local_data.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/unit_manager.h"

namespace vesk::obj::reward::logic::util {

namespace {

using ::vesk::logic::game::UserCurrency;
using ::vesk::logic::lang::lang_manager;

constexpr int UNIT_TYPE_PET = 1;

std::string text(const char* in_key) { return lang_manager::getInstance().get_text_using_str(in_key); }
std::string whole(double in_v) { return std::to_string(static_cast<int64_t>(std::trunc(in_v))); }
std::string grouped(double in_v) { return UserCurrency::thousandsSeperate(in_v); }
std::string percent(double in_v) { return UserCurrency::number_text(::vesk::logic::util::util::convert_percent(in_v)); }
std::string fill(const std::string& in_text, std::initializer_list<std::string_view> in_values) {
  return lang_manager::fill(in_text, in_values);
}
// An amount of a currency: the value rounded and grouped, then the currency's word.
std::string cost(double in_v, const char* in_unit) { return grouped(std::floor(in_v + 0.5)) + " " + text(in_unit); }

}  // namespace

std::string util_str::str_reward(int32_t in_type, int32_t in_index, double in_value) const {
  switch (in_type) {
    case reward_enum::TYPE_GOLD_BOX:
    case reward_enum::TYPE_GOLD:
    case reward_enum::TYPE_GOLD_PACK:
      return cost(in_value, "GOLD");
    case reward_enum::TYPE_STAR_STONE:
      return cost(in_value, "STAR_STONE");
    case reward_enum::TYPE_RUBY:
      return vesk::logic::services::shop().str_cost(4, in_value, true);
    case reward_enum::TYPE_REBIRTH_POINT:
      return cost(in_value, "REBIRTH_POINT");
    case reward_enum::TYPE_BLOOD_TEAR:
      return cost(in_value, "BLOOD_TEAR");
    case reward_enum::TYPE_REWARD_BOX:
      return text("REWARD_BOX_INVEN");
    case reward_enum::TYPE_STAR_ADD_ITEM:
      return fill(text("STAR_ADD_ITEM_VALUE"), {grouped(in_value)});
    case reward_enum::TYPE_PET_FREE:
      if (in_index == 0) return fill(text("PET_PICK_FREE"), {"1", "3"}) + "x" + whole(in_value);
      if (in_index == 1) return fill(text("PET_PICK_FREE"), {"4", "5"}) + "x" + whole(in_value);
      if (in_index == 2) return text("PET_PICK_CHOICE") + "x" + whole(in_value);
      return "";
    case reward_enum::TYPE_PET_RESTORE:
      return fill(text("PET_RESTORE_VALUE"), {grouped(in_value)});
    case reward_enum::TYPE_RING_PET_MATERIAL:
      return fill(text("RING_PET_MATERIAL_VALUE"), {grouped(in_value)});
    case reward_enum::TYPE_SOUL_STONE:
      return in_value < 0 ? "" : fill(text("SOUL_STONE_VALUE"), {grouped(in_value)});
    case reward_enum::TYPE_REBIRTH_POINT_USING_RATIO:
      return fill(text("REBIRTH_POINT_USING_RATIO"), {percent(in_value)});
    case reward_enum::TYPE_EVENT_NEW_YEAR:
      return text("EVENT_NEW_YEAR_TITLE");
    case reward_enum::TYPE_EVENT_RECORD_BOAST:
      return text("EVENT_RECORD_BOAST_TITLE");
    case reward_enum::TYPE_EVENT_10000:
      return text("EVENT_10000_TITLE");
    case reward_enum::TYPE_EVENT_STORY:
      return text("EVENT_STORY_TITLE");
    case reward_enum::TYPE_EVENT_ART:
      return text("EVENT_ART_TITLE");
    case reward_enum::TYPE_EVENT_TOP:
      return text("EVENT_TOP_TITLE");
    case reward_enum::TYPE_INGREDIENT:
    case reward_enum::TYPE_MATERIAL: {
      const std::string name = in_type == reward_enum::TYPE_INGREDIENT
                                   ? ::vesk::logic::services::ingredients().get_name(in_index)
                                   : ::vesk::logic::services::materials().get_name(in_index);
      return fill(text("INGREDIENT_VALUE"), {name.empty() ? "#" + std::to_string(in_index) : name, whole(in_value)});
    }
    case reward_enum::TYPE_BERRY: {
      // Berry type n raises stat n (attack, defence, skill attack, skill defence, hp).
      if (in_index < 0 || in_index > 4) return "";
      const std::string inner = fill(
          "{0}+{1}%", {::vesk::obj::unit::stat::stat_manager::getInstance().str_name(in_index), percent(in_value)});
      return fill("{0}({1})", {text("BERRY"), inner});
    }
    case reward_enum::TYPE_PET: {
      const auto* row = obj::unit::unit_manager::getInstance().get_unit_local_data(UNIT_TYPE_PET, in_index);
      return row ? fill("{0} '{1}'", {text("PET"), row->name()}) : "";
    }
    case reward_enum::TYPE_SKILL: {
      const std::string name = ::vesk::logic::services::skills().str_name(in_index);
      return name.empty() ? "" : fill(text("SKILL_REWARD"), {name});
    }
    case reward_enum::TYPE_RING_PET: {
      const std::string name = ::vesk::logic::services::ring_pets().get_name(in_index);
      if (!name.empty()) return name;
      return "#" + std::to_string(in_index);
    }
    case reward_enum::TYPE_EQUIPMENT:
      // The base name of the equipment record; "" when the record or its base is missing.
      return ::vesk::contents::equipment::api::screens().get_equipment_name(in_index);
    case reward_enum::TYPE_EQUIPMENT_CARD: {
      const std::string name = ::vesk::contents::equipment::api::grants().str_equipment_card(in_index);
      return name.empty() ? "" : name + "x" + whole(in_value);
    }
    default:
      return "";
  }
}

}  // namespace vesk::obj::reward::logic::util
