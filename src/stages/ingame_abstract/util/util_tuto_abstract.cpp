/*
 * Carries out tutorial states on the running battle. state_change() picks an action by its number;
 * the find, get and make actions hand what they found (a rectangle or a unit) to next_step(),
 * which moves the tutorial service on, while the others only act on the battle or its UI. An
 * action that fails ends the tutorial. Some results come later: a monster made here moves the step
 * on once it has loaded, so success then means only that the work has begun.
 */
#include "stages/ingame_abstract/util/util_tuto_abstract.h"

#include <nlohmann/json.hpp>

#include "common_lib/popup/popup_enums.h"
#include "logic/battle/battle_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "logic/util/position.h"
#include "logic/util/rect.h"
#include "obj/monster/logic/util/monster_manager.h"
#include "obj/monster/ui/monster.h"
#include "obj/monster/ui/monster_factory.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_enum.h"
#include "obj/unit/unit_list.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::ingame_abstract::util {

using logic::battle::battle_manager;
using obj::unit::unit_enum;

namespace {

// Anything but a number, such as an object or null, gives -1; states that take an object read
// their own fields from it.
int index_of(const nlohmann::json& in_info) {
  if (in_info.is_number()) return in_info.get<int>();
  return -1;
}

util_tuto_abstract::unit_ptr first_of(const battle_manager::list_ptr& in_list, int in_index) {
  return in_list ? in_list->get_unit_using_index(in_index, false, false) : nullptr;
}

}  // namespace

util_tuto_abstract::~util_tuto_abstract() = default;

// The payload travels as std::any, which gives a value back only as the exact type put in, so the
// type passed here matters to the reader.
bool util_tuto_abstract::next_step(std::any in_data) {
  return logic::services::tutorial().next_step(0, std::move(in_data));
}

bool util_tuto_abstract::end_tuto() { return logic::services::tutorial().end(); }

bool util_tuto_abstract::find_obj(const platform::display_object* in_obj, double in_offset_x, double in_offset_y,
                                  double in_offset_w, double in_offset_h) {
  auto rect = ui::util::gpu::util::get_touch_rect(in_obj, in_offset_x, in_offset_y, in_offset_w, in_offset_h);
  // Without a rectangle the step does not move, and the caller decides what the failure means.
  if (!rect) return false;
  next_step(*rect);
  return true;
}

bool util_tuto_abstract::find_unit(const unit_ptr& in_unit) {
  if (!in_unit) return false;
  logic::util::position root;
  if (const auto* parent = in_unit->parent()) ui::util::gpu::util::get_root_pos(parent, &root);
  // The unit's edges are added to its parent's root position; without a parent the default
  // position is used. The rectangle gets left, right, top and bottom in that order, and only the
  // sides are widened by the margin.
  const double top = root.y + in_unit->origin_y();
  const logic::util::rect rect(root.x + in_unit->left() - FIND_UNIT_MARGIN_X,
                               root.x + in_unit->right() + FIND_UNIT_MARGIN_X, top, top + in_unit->height());
  next_step(rect);
  return true;
}

bool util_tuto_abstract::make_monster(int in_index, controller_abstract& io_controller) {
  auto& bm = battle_manager::getInstance();
  if (!bm.enemy_monster_list()) return false;
  // The order of search is the battle's list, then the units already made for the scene, then a
  // new monster, so a repeated request does not make a second one.
  if (auto existing = first_of(bm.enemy_monster_list(), in_index)) {
    next_step(existing);
    return true;
  }
  auto scene = io_controller.character_scene();
  // The unit an earlier request made for the scene is handed back, so a scene that shows
  // the boss and later hides it gets the same unit both times.
  if (auto made = scene ? scene->get_tuto_unit(unit_enum::UNIT_TYPE_MONSTER, in_index) : nullptr) {
    next_step(made);
    return true;
  }
  auto make_data = obj::monster::logic::util::monster_manager::getInstance().make_default_data(in_index, true);
  // The scene may be null up to here; only a new monster has to have one to stand in.
  if (!scene || !make_data) return false;
  auto made = obj::monster::ui::monster_factory().make(make_data.get());
  if (!made) return false;
  // The step moves on once the model has loaded; the monster is held weakly meanwhile.
  std::weak_ptr<obj::monster::ui::monster> weak = made;
  // Listening starts before the monster joins the scene, so a load that ends while it is being
  // added is not missed.
  loaded_listeners_.push_back(platform::listen(*made, unit_enum::EVENT_LOADED, [weak](const platform::common_event&) {
    // Cast to the plain unit pointer because std::any keeps the exact type, and a monster pointer
    // would not be read back as a unit.
    if (auto live = weak.lock()) next_step(std::static_pointer_cast<obj::unit::unit>(live));
  }));
  scene->add_child(made);
  // Registering the monster is what lets a later get_tuto_unit() find it; it is not put into the
  // battle's enemy list here.
  scene->add_tuto_unit(made);
  return true;
}

bool util_tuto_abstract::get_zevi(controller_abstract& io_controller) {
  auto scene = io_controller.character_scene();
  if (!scene) return false;
  // A companion brought in now moves the step on itself once it has loaded.
  if (!scene->tuto_zevi()) return scene->init_tuto_zevi();
  next_step(scene->tuto_zevi());
  return true;
}

// True means that the state is known here, not that it worked: a failed action also returns true,
// after ending the tutorial.
bool util_tuto_abstract::state_change(int in_type, const nlohmann::json& in_additional_info,
                                      controller_abstract* in_controller) {
  if (!in_controller) return false;
  auto& bm = battle_manager::getInstance();
  const int index = index_of(in_additional_info);
  bool ok = false;
  switch (in_type) {
    case STATE_FIND_HERO:
      ok = find_unit(bm.hero());
      break;
    case STATE_FIND_PET:
      ok = find_unit(first_of(bm.my_pet_list(), index));
      break;
    case STATE_FIND_MONSTER: {
      // A monster of the battle wins over one made only for the scene. The attack and skill states
      // below search the battle alone.
      auto target = first_of(bm.enemy_monster_list(), index);
      if (!target) {
        if (auto scene = in_controller->character_scene())
          target = scene->get_tuto_unit(unit_enum::UNIT_TYPE_MONSTER, index);
      }
      ok = find_unit(target);
      break;
    }
    case STATE_MAKE_MONSTER:
      ok = make_monster(index, *in_controller);
      break;
    case STATE_GET_MONSTER_BIG: {
      const auto& big = bm.enemy_monster_big();
      // The big monster must also be the one asked for: a request for 5 while 7 is present fails
      // and ends the tutorial.
      ok = big && big->index() == index;
      if (ok) next_step(big);
      break;
    }
    case STATE_FIND_ZEVI: {
      auto scene = in_controller->character_scene();
      // Needs the companion to be there already; unlike STATE_GET_ZEVI it does not bring one in.
      ok = scene && scene->tuto_zevi() && find_obj(scene->tuto_zevi().get());
      break;
    }
    case STATE_GET_ZEVI:
      ok = get_zevi(*in_controller);
      break;
    case STATE_ATTACK_MONSTER: {
      auto target = first_of(bm.enemy_monster_list(), index);
      // The step is not moved on here; the unit's answer only decides whether the tutorial
      // survives.
      ok = target && target->ani_attack_start_tuto();
      break;
    }
    case STATE_USE_SKILL_MONSTER: {
      auto target = first_of(bm.enemy_monster_list(), index);
      ok = target && target->ani_skill_tuto();
      break;
    }
    case STATE_MAKE_REWARD:
      // Fields left out become -1 for the type and index and 0 for the point, and the controller's
      // answer decides.
      ok = in_additional_info.is_object() &&
           in_controller->make_reward_for_tuto(in_additional_info.value("reward_type", -1),
                                               in_additional_info.value("reward_index", -1),
                                               in_additional_info.value("x", 0.0), in_additional_info.value("y", 0.0));
      break;
    case STATE_TAKE_REWARD:
      // Counts as done even when there was nothing to gain.
      in_controller->gain_all_reward();
      ok = true;
      break;
    case STATE_SHOW_UI:
    case STATE_HIDE_UI: {
      const bool show = in_type == STATE_SHOW_UI;
      auto& popups = ui::popup::gpu::popup_manager::getInstance();
      if (show) {
        popups.show(common_lib::popup::popup_enums::POPUP_STAT);
      } else {
        popups.hide(common_lib::popup::popup_enums::POPUP_STAT);
      }
      in_controller->set_visible_ui(show, true);
      ok = true;
      break;
    }
    case STATE_HIDE_UNIT: {
      // Only monsters are known here.
      if (in_additional_info.is_object() && in_additional_info.value("unit_type", -1) == unit_enum::UNIT_TYPE_MONSTER) {
        auto target = first_of(bm.enemy_monster_list(), in_additional_info.value("unit_index", -1));
        // Another unit type, or a monster not in the battle's list, leaves ok false and so ends
        // the tutorial.
        ok = target && target->hide(true);
      }
      break;
    }
    default:
      // Returns before the check below, so an unknown state leaves the tutorial running.
      return false;
  }
  // What the step needs is missing: the tutorial ends (and counts as done); the battle
  // goes on.
  if (!ok) end_tuto();
  return true;
}

}  // namespace vesk::stages::ingame_abstract::util
