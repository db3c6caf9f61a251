#include "tutorial/logic/type/story/type_story.h"

#include <nlohmann/json.hpp>

#include "common_lib/stage/stage_enum.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/registry.h"
#include "logic/services/stage_service.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/unit.h"
#include "platform/display/anim/juggler.h"
#include "platform/display/display_object.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::tutorial::logic::type::story {

namespace {

nlohmann::json unit_info(int in_unit_type, int in_unit_index) {
  return nlohmann::json{{"unit_type", in_unit_type}, {"unit_index", in_unit_index}};
}

}  // namespace

type_story::type_story(int in_type, ui::tutorial* in_tutorial) : type_abstract(in_type, in_tutorial, true, true) {
  pick_pets();
}

void type_story::pick_pets() {
  const auto* party = obj::pet::logic::pet_manager::getInstance().get_party_data_vec(-1);
  if (!party) return;
  for (int32_t index : *party) {
    if (index < 0) continue;
    if (pet1_index_ < 0) {
      pet1_index_ = index;
    } else {
      pet2_index_ = index;
      break;
    }
  }
  if (pet2_index_ < 0) pet2_index_ = pet1_index_;
}

bool type_story::end(bool in_is_skip) {
  type_abstract::end(in_is_skip);
  tutorial_manager::getInstance().dispatch_state_change_event(tutorial_enum::STATE_SHOW_UI);
  return true;
}

bool type_story::clear() {
  pet1_index_ = -1;
  pet2_index_ = -1;
  return type_abstract::clear();
}

bool type_story::show_boss(obj::unit::unit* in_unit) {
  if (!in_unit) return false;
  in_unit->set_home_pos(in_unit->home_x(), in_unit->home_y(), true);
  in_unit->set_position(static_cast<float>(in_unit->home_x()), static_cast<float>(in_unit->home_y()));
  in_unit->show(true);
  // Fades in from half transparency.
  in_unit->set_alpha(0.5f);
  in_unit->set_dir(1);
  in_unit->ani_tint(BOSS_TINT_COLOR, BOSS_TINT_SEC, BOSS_TINT_VALUE, true, false, false);
  return true;
}

bool type_story::hide_unit(obj::unit::unit* in_unit) {
  if (!in_unit) return false;
  in_unit->hide(true);
  auto& battle = vesk::logic::battle::battle_manager::getInstance();
  battle.make_dead_effect(in_unit->x(), in_unit->y(), in_unit->width(), vesk::logic::battle::battle_manager::FRAME_MS);
  return true;
}

bool type_story::show_zevi(const std::shared_ptr<platform::display_object>& in_zevi) {
  if (!in_zevi) return false;
  in_zevi->set_position(static_cast<float>(ZEVI_X), static_cast<float>(ZEVI_Y));
  in_zevi->set_visible(true);
  in_zevi->set_alpha(0);
  platform::juggler::real_time().remove_tweens(in_zevi);
  platform::juggler::real_time().tween_to(in_zevi, ZEVI_FADE_SEC)->animate("alpha", 1);
  return true;
}

bool type_story::hide_zevi(const std::shared_ptr<platform::display_object>& in_zevi) {
  if (!in_zevi) return false;
  platform::juggler::real_time().remove_tweens(in_zevi);
  platform::juggler::real_time().tween_to(in_zevi, ZEVI_FADE_SEC)->animate("alpha", 0);
  return true;
}

bool type_story::move_story_tuto_stage() {
  return vesk::logic::services::stages().change_stage(
      static_cast<int32_t>(common_lib::stage::stage_enum::ID_STORY_TALK));
}

bool type_story::dispatch_get_unit(int in_unit_type, int in_unit_index) {
  tutorial_manager::getInstance().dispatch_state_change_event(tutorial_enum::STATE_GET_UNIT,
                                                              unit_info(in_unit_type, in_unit_index));
  return true;
}

bool type_story::dispatch_find_pet(int in_pet_index) {
  auto& mgr = tutorial_manager::getInstance();
  if (in_pet_index < 0) {
    mgr.dispatch_state_change_event(tutorial_enum::STATE_FIND_HERO);
  } else {
    mgr.dispatch_state_change_event(tutorial_enum::STATE_FIND_PET, in_pet_index);
  }
  return true;
}

bool type_story::dispatch_hide_unit(int in_unit_type, int in_unit_index) {
  tutorial_manager::getInstance().dispatch_state_change_event(tutorial_enum::STATE_HIDE_UNIT,
                                                              unit_info(in_unit_type, in_unit_index));
  return true;
}

bool type_story::set_msg_pet(int in_pet_index, const std::string& in_text, bool in_touch_to_advance, int in_side) {
  if (in_pet_index < 0) {
    const auto& hero = obj::hero::logic::hero_manager::getInstance();
    return set_msg(in_text, in_touch_to_advance, in_side, hero.get_name(), hero.get_pic_big(), false);
  }
  const auto& pets = obj::pet::logic::pet_manager::getInstance();
  return set_msg(in_text, in_touch_to_advance, in_side, pets.get_name(in_pet_index), pets.get_pic_big(in_pet_index),
                 false);
}

}  // namespace vesk::tutorial::logic::type::story
