/*
 * Draws an ingredient drop, sends it off on pickup and reports the amount gained. The stage id
 * picks the exit: in the fire mountain dungeon the drop flies to its slot, elsewhere the base
 * class's exit runs. The arrival step tests the stage again on its own, so both tests have to name
 * the same stage.
 */
#include "obj/reward/ui/item/reward_ingredient.h"

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/ingredient_service.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/reward/ui/item/reward_pictures.h"

namespace vesk::obj::reward::ui::item {

namespace {
// The name of an ingredient type 0 to 3.
std::string ingredient_name(int32_t in_type) { return ::vesk::logic::services::ingredients().get_name(in_type); }
}  // namespace

void reward_ingredient::init() {
  reward_pictures::add_centered(*this, logic::reward_manager::getInstance().get_texture(type_, index_),
                                "ingredient_" + std::to_string(index_));
}

void reward_ingredient::hide_effect(double in_delay) {
  const bool in_fire_mountain = common_lib::stage::stage_manager::getInstance().current_stage_id() ==
                                common_lib::stage::stage_enum::ID_DUNGEON_FIRE_MOUNTAIN;
  // Only indices 0 to 3 fly to a slot: index 2 does so in the dungeon, while index 4 there, or
  // index 2 in another stage, takes the base exit.
  if (!in_fire_mountain || index_ < 0 || index_ > 3) {
    reward_abstract::hide_effect(in_delay);
    return;
  }
  // The drop flies to where the type's reward slot was last laid out.
  const auto pos = ::vesk::logic::services::ingredients().get_pos_info(index_);
  // With no position recorded for the slot, the drop heads for (0, 0).
  hide_effect_move(in_delay, pos ? pos->first : 0, pos ? pos->second : 0);
}

void reward_ingredient::on_complete_hide_effect() {
  if (common_lib::stage::stage_manager::getInstance().current_stage_id() ==
      common_lib::stage::stage_enum::ID_DUNGEON_FIRE_MOUNTAIN)
    ::vesk::logic::services::ingredients().shake(index_);
}

void reward_ingredient::show_notice() {
  // The amount is cut to a whole number for the text, so 2.7 reads as 2.
  const auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  ::vesk::logic::notice::notice_manager::getInstance().show_notice(
      lang.fill(lang.get_text_using_str("INGREDIENT_TAKE_NOTICE"),
                {ingredient_name(index_), std::to_string(static_cast<int64_t>(value_))}),
      false);
}

}  // namespace vesk::obj::reward::ui::item
