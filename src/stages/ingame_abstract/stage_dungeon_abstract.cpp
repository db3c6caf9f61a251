/*
 * Runs the shared life of a dungeon stage: build, reset, frame and dispose. init_contents fills
 * one slot of layers_ per place, either with a stock layer chosen in setup_ or with one the
 * derived class places itself. Each slot keeps the node with a table of hooks taken from its
 * concrete type, so reset and the list getters work on both sorts without knowing the type. The UI
 * layer is kept apart, by the base class, and is reset and updated through ui_scene_abstract().
 */
#include "stages/ingame_abstract/stage_dungeon_abstract.h"

#include <utility>

#include "logic/services/expedition_service.h"
#include "logic/services/registry.h"
#include "stages/ingame_abstract/bg/bg_list_abstract.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_list_abstract.h"
#include "stages/ingame_abstract/bg_effect/bg_effect_list_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/field/field_list_abstract.h"
#include "stages/ingame_abstract/scene/bg_deco_scene.h"
#include "stages/ingame_abstract/scene/bg_effect_scene.h"
#include "stages/ingame_abstract/scene/bg_scene.h"
#include "stages/ingame_abstract/scene/deco_btm_scene.h"
#include "stages/ingame_abstract/scene/deco_scene.h"
#include "stages/ingame_abstract/scene/field_scene.h"
#include "stages/ingame_abstract/scene/scene_enum.h"
#include "stages/ingame_abstract/scene/ui_scene_abstract.h"

namespace vesk::stages::ingame_abstract {

namespace {

namespace se = scene::scene_enum;

// The scene container's layer of each place, in the order of stage_dungeon_abstract::layer.
constexpr unsigned SCENE_INDEX[] = {se::SCENE_BG,    se::SCENE_BG_DECO,        se::SCENE_BG_EFFECT,
                                    se::SCENE_FIELD, se::SCENE_DECORATION_BTM, se::SCENE_DECORATION};

}  // namespace

stage_dungeon_abstract::stage_dungeon_abstract(std::string in_tag, const setup& in_setup)
    : stage_ingame_abstract(std::move(in_tag)), setup_(in_setup) {}

stage_dungeon_abstract::~stage_dungeon_abstract() = default;

void stage_dungeon_abstract::init() {
  stage_ingame_abstract::init();
  schedule_init_internal();
}

// init_parts sets the controller as well as the brain, which is why init_controller in the header
// only answers true.
bool stage_dungeon_abstract::init_brain() {
  init_parts();
  return true;
}

bool stage_dungeon_abstract::init_contents() {
  if (!stage_ingame_abstract::init_contents()) return false;
  init_layer(layer::bg);
  init_layer(layer::bg_deco);
  init_layer(layer::bg_effect);
  init_layer(layer::field);
  const auto ui = make_ui_layer();
  // Handed over before it is added, because entering the tree makes the layer build its parts;
  // code run from that build can already reach the layer through the stage.
  set_ui_scene(ui);
  add_to_scene(se::SCENE_UI, ui);
  init_layer(layer::deco_btm);
  init_layer(layer::deco);
  if (setup_.buff_doll) init_buff_doll();
  // Comes last, so a load that completes here finds the layers in place.
  check_complete_load();
  return true;
}

// An override handles its own place and passes the others on to this method. A place that is not
// wanted leaves its slot empty, and the getters for it answer null.
void stage_dungeon_abstract::init_layer(layer in_place) {
  const layer_set& want = setup_.layers;
  if (in_place == layer::bg) keep_main<scene::bg_scene>(in_place, want.bg);
  if (in_place == layer::bg_deco) keep_main<scene::bg_deco_scene>(in_place, want.bg_deco);
  if (in_place == layer::bg_effect) keep_main<scene::bg_effect_scene>(in_place, want.bg_effect);
  if (in_place == layer::field) keep_main<scene::field_scene>(in_place, want.field);
  // Made without asking setup_, since reset takes a filled deco_btm slot as the sign that the
  // layers exist.
  if (in_place == layer::deco_btm) keep_main<scene::deco_btm_scene>(in_place, true);
  if (in_place == layer::deco) keep_main<scene::deco_scene>(in_place, want.deco);
}

template <class Layer>
void stage_dungeon_abstract::keep_main(layer in_place, bool in_wanted) {
  // The hooks are taken here, while the concrete type is still known; the slot itself only stores
  // a plain display_object.
  if (in_wanted) keep(in_place, Layer::create(), hooks_of<Layer>(), true);
}

bool stage_dungeon_abstract::keep(layer in_place, std::shared_ptr<platform::display_object> in_layer,
                                  const layer_hooks& in_hooks, bool in_main) {
  // The enum value indexes both layers_ and SCENE_INDEX, so a new place needs an entry at the same
  // position in each, and a larger LAYER_COUNT. An earlier layer in the slot is replaced without
  // being disposed, so fill each place once per entry.
  auto& at_place = layers_[static_cast<std::size_t>(in_place)];
  at_place = {in_layer, in_hooks, in_main};
  return add_to_scene(SCENE_INDEX[static_cast<std::size_t>(in_place)], in_layer);
}

bool stage_dungeon_abstract::reset() {
  if (!at(layer::deco_btm).node || !stage_ingame_abstract::reset()) return false;
  // Passes over an empty slot and a layer whose type has no reset.
  const auto reset_at = [this](layer in_place) {
    const placed_layer& at_place = at(in_place);
    if (at_place.node && at_place.hooks.reset) at_place.hooks.reset(*at_place.node);
  };
  reset_at(layer::bg);
  reset_at(layer::bg_deco);
  if (const auto& ui = ui_scene_abstract()) ui->reset();
  // The weather is asked for after the new type is set.
  reset_at(layer::deco);
  reset_at(layer::deco_btm);
  return true;
}

void stage_dungeon_abstract::dispose() {
  // Listeners go before the layers, so no event reaches a layer that is being disposed.
  remove_event();
  // In the order they were built.
  for (placed_layer& at_place : layers_) at_place = {platform::dispose(at_place.node), {}, false};
  // The slots have lost their hooks and main flags by now, so the layer and list getters answer
  // null inside this call, while the UI layer is still held by the base.
  on_layers_disposed();
  stage_ingame_abstract::dispose();
}

bool stage_dungeon_abstract::check_complete_load() { return complete_load_once_loaded(); }

bool stage_dungeon_abstract::reset_rect_pos() { return set_rect_pos(setup_.sky_pos_y_min, setup_.ground_pos_y_min); }

bool stage_dungeon_abstract::reset_after_show() {
  if (!stage_ingame_abstract::reset_after_show()) return false;
  // Reached only when the base's step succeeded, so a failed start leaves the clock untouched. The
  // default in setup is stop; keep must be chosen explicitly.
  switch (setup_.clock) {
    case expedition_clock::keep:
      break;
    case expedition_clock::stop:
      (void)logic::services::expeditions().stop_timer();
      break;
    case expedition_clock::start:
      (void)logic::services::expeditions().start_timer();
      break;
  }
  return true;
}

// Checks the controller before anything moves, so a frame is not left half done. The answers of
// the single updates are ignored: true does not mean that each of them had work.
bool stage_dungeon_abstract::update_game(double in_elapsed, bool in_need_update_cooltime) {
  auto* c = controller();
  if (!c) return false;
  update_ui_scene(in_elapsed, in_need_update_cooltime);
  update_my_team(in_elapsed, in_need_update_cooltime);
  update_enemy_team(in_elapsed, in_need_update_cooltime);
  update_bullet(in_elapsed);
  update_bg(in_elapsed);
  update_bg_effect(in_elapsed);
  // Runs after both teams and the bullets have been updated. A factor of 0.5 with an elapsed time
  // of 20 passes 10.
  if (setup_.land_time_factor != 0) c->update_land(setup_.land_time_factor * in_elapsed, false);
  return true;
}

bool stage_dungeon_abstract::update_ui_scene(double in_elapsed, bool in_need_update_cooltime) {
  const auto& ui = ui_scene_abstract();
  return ui && ui->update(in_elapsed, in_need_update_cooltime);
}

bool stage_dungeon_abstract::update_bg(double in_elapsed) {
  if (!setup_.scrolls_bg) return false;
  auto* list = bg();
  return in_elapsed != 0 && list && list->update(in_elapsed);
}

// Does not look at scrolls_bg, so the effects keep running over a fixed background.
bool stage_dungeon_abstract::update_bg_effect(double in_elapsed) {
  auto* list = bg_effect();
  return in_elapsed != 0 && list && list->update(in_elapsed);
}

// The cast in main_layer relies on the main flag, which keep_main sets only for the stock type of
// that place. A derived class's own layer gives null here, even though the list getters below
// still reach its lists.
scene::bg_scene* stage_dungeon_abstract::bg_scene() const { return main_layer<scene::bg_scene>(layer::bg); }
scene::bg_deco_scene* stage_dungeon_abstract::bg_deco_scene() const {
  return main_layer<scene::bg_deco_scene>(layer::bg_deco);
}
scene::bg_effect_scene* stage_dungeon_abstract::bg_effect_scene() const {
  return main_layer<scene::bg_effect_scene>(layer::bg_effect);
}
scene::deco_btm_scene* stage_dungeon_abstract::deco_btm_scene() const {
  return main_layer<scene::deco_btm_scene>(layer::deco_btm);
}
scene::deco_scene* stage_dungeon_abstract::deco_scene() const { return main_layer<scene::deco_scene>(layer::deco); }

// The second argument picks which hook of the slot to call, so a layer type without a bg method
// simply yields null.
bg::bg_list_abstract* stage_dungeon_abstract::bg() const { return list_at(layer::bg, &layer_hooks::bg); }
bg_deco::bg_deco_list_abstract* stage_dungeon_abstract::bg_deco() const {
  return list_at(layer::bg_deco, &layer_hooks::bg_deco);
}
bg_effect::bg_effect_list_abstract* stage_dungeon_abstract::bg_effect() const {
  return list_at(layer::bg_effect, &layer_hooks::bg_effect);
}
field::field_list_abstract* stage_dungeon_abstract::field() const { return list_at(layer::field, &layer_hooks::field); }
// The list lives in the deco_btm layer, not in the bg_effect one.
obj::effect::ui::skill_bg_effect::skill_bg_effect* stage_dungeon_abstract::skill_bg_effect() const {
  return list_at(layer::deco_btm, &layer_hooks::skill_bg_effect);
}

}  // namespace vesk::stages::ingame_abstract
