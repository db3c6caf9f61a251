/*
 * Turns battle events into drawing calls on the stage. The constructor subscribes to the game
 * manager and the skill object manager, and the callbacks look up the stage's views when an event
 * arrives instead of keeping them, so a view that does not exist at that moment just means nothing
 * is drawn. Effects, numbers and skill objects find their container through effect_layer. The
 * callbacks capture this, so the subscriptions kept in handles_ must not outlast the listener or
 * the stage.
 */
#include "stages/ingame_abstract/listener/effect_listener.h"

#include "logic/battle/battle_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "obj/effect/ui/effect_group.h"
#include "obj/effect/ui/skill_bg_effect/skill_bg_effect.h"
#include "obj/skill_obj/skill_obj_list.h"
#include "obj/skill_obj/skill_obj_manager.h"
#include "stages/ingame_abstract/character/character_layer.h"
#include "stages/ingame_abstract/game_ui/character_info_abstract.h"
#include "stages/ingame_abstract/scene/character_scene.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::ingame_abstract::listener {

namespace {
constexpr int LEVEL_UP_EFFECT_TYPE = 202;
}

effect_listener::effect_listener(stage_ingame_abstract& in_stage) : stage_(&in_stage) {
  using bm = logic::battle::battle_manager;
  auto& h = logic::game::game_manager::getInstance();
  handles_.push_back(h.listen(bm::MAKE_EFFECT, [this](const bm::make_effect_data& in_d) {
    // A container that went (with its unit) during the delay: its coordinates mean
    // nothing on a layer, so nothing is drawn.
    const decltype(in_d.obj) none;
    // A null lock has two meanings: no container was ever given, or the given one has died.
    // Comparing owners with an empty weak_ptr tells them apart. An empty one is equivalent to it,
    // neither comes before the other, and the effect goes on to its layer. An expired one still
    // has its control block, so one of the comparisons is true and the request is dropped.
    auto obj = in_d.obj.lock();
    if (!obj && (in_d.obj.owner_before(none) || none.owner_before(in_d.obj))) return;
    make_effect(in_d.type, obj, in_d.layer_type, in_d.x, in_d.y, in_d.scale, in_d.dir, in_d.delay, in_d.parent_width);
  }));
  handles_.push_back(h.listen(bm::MAKE_LEVEL_UP_EFFECT, [this](const bm::level_up_effect_data& in_d) {
    make_level_up_effect(in_d.unit_type, in_d.unit_index);
  }));
  handles_.push_back(h.listen(bm::MAKE_EFFECT_STRING, [this](const bm::effect_string_data& in_d) {
    if (auto* effects = stage_->effect())
      effects->make_damage_string(effect_layer(0), in_d.x, in_d.y, in_d.damage, in_d.damage_type, in_d.dps_buff_type,
                                  in_d.team);
  }));
  handles_.push_back(h.listen(bm::MAKE_BUFF_STRING, [this](const bm::buff_string_data& in_d) {
    if (auto* effects = stage_->effect())
      effects->make_buff_string(effect_layer(0), in_d.x, in_d.y, in_d.value, in_d.color, in_d.size);
  }));
  handles_.push_back(h.listen(bm::SKILL_BG_EFFECT_MAKE, [this](const bm::skill_bg_effect_make_data& in_d) {
    using overlay = obj::effect::ui::skill_bg_effect::skill_bg_effect;
    // A local converted copy, passed by address: the pointer is good only until this callback
    // returns.
    const overlay::position pos{in_d.position.x, in_d.position.y};
    if (auto* bg = stage_->skill_bg_effect()) bg->make(in_d.filename, in_d.armature_name, &pos);
  }));
  handles_.push_back(h.listen(bm::SKILL_BG_EFFECT_ALPHA_ANI, [this](const bm::skill_bg_effect_alpha_ani_data& in_d) {
    if (auto* bg = stage_->skill_bg_effect())
      bg->alpha_ani(in_d.color, in_d.appear_duration, in_d.idle_duration, in_d.disappear_duration);
  }));
  handles_.push_back(h.listen(bm::SHAKE, [this](double in_duration) {
    // The player's effect setting gates only the start. A stop is passed on regardless, so a shake
    // already running can end after the setting is turned off.
    if (logic::game::save_data::getInstance().use_game_effect()) stage_->shake_start(in_duration);
  }));
  handles_.push_back(h.listen(bm::SHAKE_STOP, [this] { stage_->shake_stop(); }));
  // Skill objects, in any brain mode: the record goes to the stage's list with the
  // container of its layer type.
  handles_.push_back(platform::listen(obj::skill_obj::skill_obj_manager::getInstance(),
                                      obj::skill_obj::skill_obj_manager::EVENT_MAKE_SKILL,
                                      [this](const platform::common_event& in_e) {
                                        const auto* d = in_e.get<obj::skill_obj::skill_obj_ptr>();
                                        auto* list = stage_->skill_obj();
                                        // The checks run in this order because d is null for a
                                        // payload of another type, and may also point to an empty
                                        // skill pointer.
                                        if (d && *d && list) list->make_item(*d, effect_layer((*d)->layer_type()));
                                      }));
}

// Can return null when the character scene or its layer does not exist; callers pass the result on
// without checking it.
effect_listener::container_ptr effect_listener::effect_layer(int in_layer_type) const {
  if (in_layer_type == 0) return stage_->effect_scene();
  auto cs = stage_->character_scene();
  return cs && cs->character_layer() ? cs->character_layer()->effect_scene() : nullptr;
}

void effect_listener::make_effect(int in_type, const container_ptr& in_obj, int in_layer_type, double in_x, double in_y,
                                  double in_scale, int in_dir, double in_delay, double in_parent_width) {
  auto* effects = stage_->effect();
  // A negative type means no effect and is ignored.
  if (in_type < 0 || !effects) return;
  // A container that was given wins over the layer type, and x and y are then handed over together
  // with it.
  effects->make(in_type, in_obj ? in_obj : effect_layer(in_layer_type), in_x, in_y, in_scale, in_dir, in_delay,
                in_parent_width);
}

void effect_listener::make_level_up_effect(int in_unit_type, int in_unit_index) {
  if (in_unit_index < 0) return;
  auto* bar = stage_->character_info();
  auto item = bar ? bar->get_item(in_unit_type, in_unit_index) : nullptr;
  // The portrait supplies the position, so without one there is nowhere to draw the effect.
  if (!item) return;
  // The portrait's place in stage coordinates.
  const auto at = item->local_to_global({0, 0});
  // The null container and layer type 0 send this to the stage's effect scene, which suits the
  // global position. A portrait origin at (200, 500) puts the effect at (210, 490).
  make_effect(LEVEL_UP_EFFECT_TYPE, nullptr, 0, at.x + 10, at.y - 10, -1, 0, 0, -1);
}

}  // namespace vesk::stages::ingame_abstract::listener
