/*
 * Builds a body and two hands from one handed_kind, then drives the boss by answering the events
 * its model sends. init places the body and makes the hands; the end of "appear" leads to hand
 * ready, and the end of that to move or idle. ability_type_ ties the unique ability together:
 * check_use_character_unique_ability stores it, onUniqueAbility reads it to cast, and the base
 * puts it back to -1 on the end event. While it is not -1, set_skill_state refuses the skill.
 */
#include "obj/monster_big/ui/handed/monster_big_handed.h"

#include <cmath>

#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "obj/monster_big/ui/part/handed/handed_hand.h"
#include "obj/monster_big/ui/util/util_monster_big.h"
#include "obj/unit/data/unit_data.h"
#include "obj/unit/model/unit_model_abstract.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/state/brain_abstract.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/util/util_skill.h"
#include "obj/unit/util/util_skill_target.h"

namespace vesk::obj::monster_big::ui::handed {

namespace {
using ::vesk::obj::monster_big::ui::part::handed::handed_hand;
using ::vesk::obj::unit::unit_enum;
}  // namespace

monster_big_handed::monster_big_handed(int in_index, logic::data::monster_big_layer_data in_layer_data, int in_lv,
                                       bool in_is_for_ui, const handed_kind& in_kind)
    : monster_big(in_index, std::move(in_layer_data), in_lv, in_is_for_ui), kind_(in_kind) {}

monster_big_handed::~monster_big_handed() = default;

bool monster_big_handed::init() {
  // The base must run first: it empties items_ and resets the item id counter, so hands made
  // earlier would be dropped from the list.
  if (!monster_big::init()) return false;
  const double x = ::vesk::logic::enums::WIDTH * kind_.x_ratio;
  const double y = ::vesk::logic::enums::HEIGHT - kind_.y_from_bottom;
  set_x(static_cast<float>(x));
  set_y(static_cast<float>(y));
  // Left hand first (id 2001, mirrored), then the right one (2002); origins are whole
  // pixels.
  hand_left_ = make_hand(kind_.hand_row, ++item_last_id_, true);
  // The offsets are added to the double position, not to the float given to the body, and trunc
  // cuts toward zero: 320.5 + 10.25 = 330.75 becomes 330.
  add_hand(hand_left_, std::trunc(x + kind_.left_dx), std::trunc(y + kind_.left_dy));
  hand_right_ = make_hand(kind_.hand_row, ++item_last_id_, false);
  add_hand(hand_right_, std::trunc(x + kind_.right_dx), std::trunc(y + kind_.right_dy));
  return true;
}

// Raises the loading count by one for the hand, which onLoadedObj takes off again when the hand
// reports. A null hand returns before that, since nothing would ever bring the count back down and
// the boss would stay unannounced.
void monster_big_handed::add_hand(const std::shared_ptr<handed_hand>& in_hand, double in_x, double in_y) {
  if (!in_hand) return;
  add_loading_items_count();
  listen_item_loaded(in_hand);
  in_hand->set_origin_pos(in_x, in_y);
  items_.push_back(in_hand);
}

bool monster_big_handed::add_child_reserved_units() { return add_body_and_items(); }

bool monster_big_handed::add_model_event() {
  if (!monster_big::add_model_event()) return false;
  // The callback captures a bare this, which is why remove_model_event and dispose both drop the
  // handle.
  appear_end_listener_ = platform::listen(*model_, EVENT_APPEAR_ANI_END,
                                          [this](const platform::common_event& in_e) { onAppearAniEnd(in_e); });
  hand_ready_end_listener_ = platform::listen(*model_, EVENT_HAND_READY_ANI_END,
                                              [this](const platform::common_event& in_e) { onHandReadyAniEnd(in_e); });
  return true;
}

bool monster_big_handed::remove_model_event() {
  appear_end_listener_.reset();
  hand_ready_end_listener_.reset();
  return monster_big::remove_model_event();
}

bool monster_big_handed::ani_after_show() { return ani_appear(); }

bool monster_big_handed::set_appear() { return set_state(unit_enum::STATE_APPEAR); }

bool monster_big_handed::ani_appear() { return model_ && model_->start_ani(ANI_NAME_APPEAR); }

bool monster_big_handed::ani_sleep() { return model_ && model_->start_ani(ANI_NAME_TALK); }

bool monster_big_handed::ani_hand_ready() {
  if (!util_monster_big_ || items_.empty()) return false;
  if (model_) model_->start_ani(ANI_NAME_HAND_READY);
  // One hand that is missing or refuses turns the result false but does not stop the loop, so the
  // other still plays. The body's own answer is not counted.
  bool all = true;
  for (const auto& part : items_)
    if (!part || !part->model() || !part->model()->start_ani(ANI_NAME_HAND_READY)) all = false;
  return all;
}

void monster_big_handed::on_appear_end() {
  set_state(unit_enum::STATE_HAND_READY);
  reset_obj_pos();
}

void monster_big_handed::onAppearAniEnd(const platform::common_event&) { on_appear_end(); }

void monster_big_handed::onHandReadyAniEnd(const platform::common_event&) {
  reset_obj_pos();
  // Outside a running battle the boss waits in idle instead of moving.
  if (::vesk::logic::battle::battle_manager::getInstance().is_battle_enabled()) {
    set_move();
  } else {
    set_idle();
  }
}

bool monster_big_handed::set_skill_state(bool in_is_force) {
  // A unique ability in progress blocks the skill even when forced; in_is_force skips only the
  // cooldown check below.
  if (ability_type_ != -1 || !data() || skill_index() == -1) return false;
  if (!in_is_force && !is_skill_cooltime_ok()) return false;
  if (!monster_big::set_skill_state(in_is_force)) return false;
  // The hands are hidden only once the base has accepted the skill, so a refusal leaves them as
  // they were.
  hide_items(true);
  return true;
}

void monster_big_handed::onAttackAniEnd(const platform::common_event&) {
  // The boss stays in its state (normally attack), which strikes again when allowed.
  add_attack_cooltime();
  reset_obj_pos();
}

// The ids are indexes into kind_.abilities: 0 and 2 for the right half of the field, 1 and 3 for
// the left. get_ability_type draws one from the lists of the halves that hold targets.
void monster_big_handed::add_ability_side_right(std::vector<int>& in_ids) {
  in_ids.push_back(0);
  in_ids.push_back(2);
}

void monster_big_handed::add_ability_side_left(std::vector<int>& in_ids) {
  in_ids.push_back(1);
  in_ids.push_back(3);
}

bool monster_big_handed::check_use_character_unique_ability() {
  if (!brain_ || !brain_->is_action_enable_state() || !model_) return false;
  // A skill or attack animation that is still playing is not cut short.
  if (model_->is_skill_ani_ing() || model_->is_attack_ani_ing()) return false;
  const int type = get_ability_type();
  // With no player unit that can be hurt in either half there is nothing to throw at:
  // the ability is refused rather than played dry.
  if (type < 0 || type >= static_cast<int>(kind_.abilities.size())) return false;
  // Stored before the animations start, because onUniqueAbility looks the ability up by it when
  // the model's event arrives.
  ability_type_ = type;
  const auto& ability = kind_.abilities[static_cast<std::size_t>(type)];
  model_->start_ani(ability.ani_name);
  // The table entry decides which hand joins in; it plays the same animation name as the body, and
  // the other hand is left alone.
  const auto& hand = ability.is_left_hand ? hand_left_ : hand_right_;
  if (hand && hand->model()) hand->model()->start_ani(ability.ani_name);
  set_state(unit_enum::STATE_UNIQUE_ABILITY);
  return true;
}

void monster_big_handed::onUniqueAbility(const platform::common_event&) {
  // The range is checked again because the event comes later than the choice. With -1 nothing is
  // cast, yet hidden hands are still shown below.
  if (ability_type_ >= 0 && ability_type_ < static_cast<int>(kind_.abilities.size())) {
    const auto& ability = kind_.abilities[static_cast<std::size_t>(ability_type_)];
    make_unique_ability(ability.skill_index, ability.target_type, ability.layer_type);
  }
  if (is_items_hide()) show_items(false);
}

bool monster_big_handed::make_unique_ability(int in_skill_index, int in_target_type, int in_layer_type) {
  const auto record = ::vesk::obj::unit::skill_record::local_data::getInstance().get_data_using_index(in_skill_index);
  if (!record) return false;
  // Targets are searched at the moment of the cast, not when the animation began, so units are
  // judged by where they stand now.
  const auto targets = ::vesk::obj::unit::util::util_skill_target::getInstance().find_target(
      team_for_find_target(), this, in_skill_index, record->action_type(), in_target_type, record->target_team(), true);
  // Forced: the skill is cast even on an empty list.
  return ::vesk::obj::unit::util::util_skill::getInstance().use_skill_using_target_with_data(
      this, record.get(), targets, true, nullptr, in_target_type, true, in_layer_type, false);
}

void monster_big_handed::dispose() {
  // items_ still holds the hands after these resets, so the base can detach and dispose them.
  hand_left_.reset();
  hand_right_.reset();
  appear_end_listener_.reset();
  hand_ready_end_listener_.reset();
  monster_big::dispose();
}

}  // namespace vesk::obj::monster_big::ui::handed
