/*
 * Plays a scripted boss-stage scene by turning each entry of a step table into calls on the
 * battle, notice, curtain and tutorial managers. set_step receives a step number and a datum,
 * keeps a rectangle found in the datum, masks the screen if asked and runs the step's one
 * operation. A find step only sends a request; the rectangle handed in with a later step is where
 * talk puts its bubble. Units and figures arrive in the datum too, so a step that shows one
 * depends on the request before it. end runs the shared ending before the script's own closing
 * choices.
 */
#include "tutorial/logic/type/story/type_stage_scene.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "common_lib/stage/stage_enum.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/loading_service.h"
#include "logic/services/registry.h"
#include "logic/services/stage_service.h"
#include "logic/services/story_service.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/monster_big/logic/util/monster_big_manager.h"
#include "obj/unit/unit.h"
#include "platform/display/display_object.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"

namespace vesk::tutorial::logic::type::story {

namespace {

using vesk::logic::lang::lang_enum;

// The pointer form of any_cast gives null for an empty datum or another type instead of throwing,
// so a step with the wrong datum does nothing to a unit. The result is borrowed: it is good only
// while something still holds the shared pointer.
obj::unit::unit* unit_of(const std::any& in_data) {
  const auto* u = std::any_cast<std::shared_ptr<obj::unit::unit>>(&in_data);
  return u ? u->get() : nullptr;
}

// Matches the exact held type, so a shared pointer to a derived class would come back as null.
// Unlike unit_of, it returns a shared pointer, which the fade helpers hand on to the juggler.
std::shared_ptr<platform::display_object> figure_of(const std::any& in_data) {
  const auto* f = std::any_cast<std::shared_ptr<platform::display_object>>(&in_data);
  return f ? *f : nullptr;
}

void send(int in_code, const nlohmann::json& in_info = nlohmann::json()) {
  tutorial_manager::getInstance().dispatch_state_change_event(in_code, in_info);
}

}  // namespace

// script_ is a reference, not a copy, so the script must outlive the scene. The base constructor
// has already picked the party's pets by the time the body runs.
type_stage_scene::type_stage_scene(const scene_script& in_script, ui::tutorial* in_tutorial)
    : type_story(in_script.id, in_tutorial), script_(in_script) {
  set_index();
}

bool type_stage_scene::set_index() {
  // One past the last step: a script of 5 steps plays 0 to 4 and refuses 5.
  step_end_ = static_cast<int>(script_.steps.size());
  return true;
}

bool type_stage_scene::set_step(int in_step, const std::any& in_data) {
  if (in_step < 0 || in_step >= step_end_) return false;
  // Must come before the switch, because talk reads the kept rectangle. A datum without one leaves
  // the earlier rectangle in place, so several lines in a row can share one find.
  keep_rect(in_data);
  const scene_step& s = script_.steps[static_cast<std::size_t>(in_step)];
  // The blocker goes first: a request answered at once has shown the next step by the
  // time it returns, and nothing of this step may touch the overlay after it.
  if (s.mask) set_mask_all_area();
  auto& battle = vesk::logic::battle::battle_manager::getInstance();
  auto& etc = vesk::logic::game::game_etc_manager::getInstance();
  switch (s.op) {
    case scene_op::start:
      report("start");
      send(tutorial_enum::STATE_HIDE_UI);
      // Code 0 stands for no request; then only the delay, if there is one, moves this step on
      // from here.
      if (s.code != 0) request(s);
      break;
    case scene_op::find:
      find(s.who);
      break;
    case scene_op::talk:
      talk(s);
      break;
    case scene_op::request:
      request(s);
      break;
    case scene_op::show_boss:
      if (auto* u = unit_of(in_data)) {
        // The big boss comes back with its own fade-in, where it fell, untinted.
        if (s.own_fade)
          u->show(true);
        else
          show_boss(u);
      }
      break;
    case scene_op::hide_boss: {
      auto* u = unit_of(in_data);
      // hide_unit accepts null, so the shake below still runs when no unit came. The reward does
      // need the unit, since it is dropped at the unit's position.
      hide_unit(u);
      if (s.sec > 0) battle.shake(s.sec);
      if (u && s.code == tutorial_enum::STATE_MAKE_REWARD)
        send(s.code,
             nlohmann::json{{"reward_type", REWARD_DRAGON_STONE}, {"reward_index", 0}, {"x", u->x()}, {"y", u->y()}});
      break;
    }
    case scene_op::show_beast:
      // x_share is a fraction of the screen width: 0.5 puts the unit's x at half of it.
      show_monster(unit_of(in_data), s.x_share * vesk::logic::enums::WIDTH);
      break;
    case scene_op::show_zevi:
      show_zevi(figure_of(in_data));
      break;
    case scene_op::hide_zevi:
      hide_zevi(figure_of(in_data));
      break;
    case scene_op::turn_boss:
      if (auto* u = unit_of(in_data)) {
        u->set_dir(DIR_RIGHT);
        u->show_bubble_msg(BUBBLE_SURPRISE);
      }
      break;
    case scene_op::shake:
      // The shake and the bubbles are independent: a step with sec 0 can still show bubbles alone.
      if (s.sec > 0) battle.shake(s.sec);
      if (s.bubbles) etc.bubble_show(BUBBLE_SURPRISE, TEAM_PLAYER, -1, -1);
      break;
    case scene_op::bubble:
      // Picks by unit type and the payload index with the team left at -1, where the shake step
      // picks by team and leaves the other two at -1.
      etc.bubble_show(BUBBLE_SURPRISE, -1, UNIT_TYPE_MONSTER, s.payload);
      break;
    case scene_op::notice:
      // A notice step must have its key set, as the key is read directly here; only talk steps can
      // use a literal instead.
      vesk::logic::notice::notice_manager::getInstance().show_notice(text(*s.key), true, s.color, s.sec);
      if (s.code != 0) send(s.code);
      break;
    case scene_op::wait:
      break;
    case scene_op::to_story_talk: {
      report("start");
      // The stage changes once the curtain is down, unless the scene has ended meanwhile
      // (its closing work has then chosen the way on).
      const int id = type_;
      // The callback captures the scene's id by value and not the scene itself, so it can ask
      // whether the scene is still playing without touching an object that may be gone.
      vesk::logic::services::loading().show_curtain(
          [id] {
            if (tutorial_manager::getInstance().is_playing(id))
              vesk::logic::services::stages().change_stage(
                  static_cast<int32_t>(common_lib::stage::stage_enum::ID_STORY_TALK));
          },
          CURTAIN_SEC, CURTAIN_COLOR, "");
      break;
    }
  }
  // With a delay of 1500 the next step is asked for after 1500 ms. With 0 nothing is scheduled,
  // and the step waits for a touch or the screen's answer.
  if (s.delay_ms > 0) next_step(s.delay_ms);
  return true;
}

void type_stage_scene::find(scene_who in_who) {
  switch (in_who) {
    case scene_who::hero:
      dispatch_find_pet(-1);
      break;
    case scene_who::pet1:
      dispatch_find_pet(pet1_index_);
      break;
    case scene_who::pet2:
      dispatch_find_pet(pet2_index_);
      break;
    // Both kinds of boss are found by the same request and index; they differ only in talk, where
    // each has its own manager for name and picture.
    case scene_who::boss:
    case scene_who::big_boss:
      send(tutorial_enum::STATE_FIND_MONSTER, script_.boss);
      break;
    case scene_who::zevi:
      send(tutorial_enum::STATE_FIND_ZEVI);
      break;
    case scene_who::zuzur:
    case scene_who::nobody:
      send(tutorial_enum::STATE_FIND_ZUZUR);
      break;
  }
}

bool type_stage_scene::talk(const scene_step& in_step) {
  // The key wins over the literal, and with neither the line is empty.
  const std::string line = in_step.key ? text(*in_step.key) : std::string(in_step.literal ? in_step.literal : "");
  const int side = in_step.side;
  auto& mgr = tutorial_manager::getInstance();
  // The big boss's lines come without a talk bubble.
  if (in_step.who != scene_who::big_boss) show_talk_bubble(rect_of(info_));
  switch (in_step.who) {
    case scene_who::hero:
      return set_msg_pet(-1, line, true, side);
    case scene_who::pet1:
      return set_msg_pet(pet1_index_, line, true, side);
    case scene_who::pet2:
      return set_msg_pet(pet2_index_, line, true, side);
    case scene_who::boss: {
      const auto& monsters = obj::monster::logic::util::monster_manager::getInstance();
      return set_msg(line, true, side, monsters.get_name(script_.boss), monsters.get_pic_big(script_.boss), false);
    }
    case scene_who::big_boss: {
      const auto& bigs = obj::monster_big::logic::util::monster_big_manager::getInstance();
      return set_msg(line, true, side, bigs.get_name(script_.boss), bigs.get_pic_big(script_.boss), false);
    }
    case scene_who::zevi:
      return set_msg(line, true, side, text(lang_enum::ZEVI), mgr.pic_zevi(), false);
    case scene_who::zuzur:
      return set_msg(line, true, side, text(lang_enum::ZUZUR), mgr.pic_zuzur(), false);
    case scene_who::nobody:
      return set_msg(line, true, side, "???", "", false);
  }
  // Reached only by a speaker value that has no case above.
  return false;
}

// Builds one of three payloads. With payload 7 and unit_info set it sends unit_type 2 and
// unit_index 7; without unit_info it sends the bare number 7; with NO_PAYLOAD the info stays JSON
// null.
void type_stage_scene::request(const scene_step& in_step) {
  nlohmann::json info;
  if (in_step.unit_info)
    info = nlohmann::json{{"unit_type", UNIT_TYPE_MONSTER}, {"unit_index", in_step.payload}};
  else if (in_step.payload != scene_step::NO_PAYLOAD)
    info = in_step.payload;
  send(in_step.code, info);
}

bool type_stage_scene::show_monster(obj::unit::unit* in_unit, double in_x) {
  if (!in_unit) return false;
  in_unit->set_position(static_cast<float>(in_x), in_unit->y());
  in_unit->set_tint(BEAST_TINT, 1);
  // The tint runs on real time, so the game speed does not shorten it; it is removed at
  // its end.
  in_unit->ani_tint(BEAST_TINT, BEAST_TINT_SEC, 0, true, false, true);
  return true;
}

// The base ending goes first, so the interface request is out before the boss is hidden or the
// stage is led on. The two script flags are independent, and "complete" is reported after both.
bool type_stage_scene::end(bool in_is_skip) {
  type_story::end(in_is_skip);
  if (script_.hide_boss_at_end) dispatch_hide_unit(UNIT_TYPE_MONSTER, script_.boss);
  if (script_.lead_on_after_talk) lead_on_after_talk();
  report("complete");
  return true;
}

void type_stage_scene::lead_on_after_talk() {
  // A true answer means the picture story takes over, so the game type and curtain must be left
  // alone. Otherwise the type goes back to normal before the curtain to the next stage is asked
  // for.
  if (vesk::logic::services::stories().check_start(STORY_STAGE_400, false)) return;
  vesk::logic::game::game_manager::getInstance().set_game_type(vesk::logic::game::game_enum::GAME_TYPE_NORMAL);
  vesk::logic::game::game_etc_manager::getInstance().show_curtain_before_next_stage(false);
}

}  // namespace vesk::tutorial::logic::type::story
