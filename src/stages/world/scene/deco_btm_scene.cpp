/*
 * Fills the layer for the lobby kind that is current when it builds. The dragon room's chains and
 * light are made at once, while the other kinds first load an atlas and then create the planet and
 * one figure. Building and revealing are separate steps: refresh does the showing, called once the
 * atlas is in and again from show, and hide puts everything away. One kind creates only its own
 * nodes, so the members are checked for null before use. Both remake and dispose go through
 * clear_contents, which has to run before another build.
 */
#include "stages/world/scene/deco_btm_scene.h"

#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "logic/enums.h"
#include "logic/game/game_etc_manager.h"
#include "obj/effect/logic/effect_enum.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture_atlas.h"
#include "stages/ingame_abstract/util/util_atlas_load.h"
#include "stages/ingame_abstract/util/util_screen_light.h"
#include "stages/world/game_ui/deco/duran.h"
#include "stages/world/game_ui/deco/onlooker.h"
#include "stages/world/stage_world.h"
#include "tutorial/tutorial_data_manager.h"
#include "ui/gpu/decoration.h"
#include "ui/gpu/particle_obj.h"
#include "ui/util/skeleton/util.h"

namespace vesk::stages::world::scene {

namespace atlas_ns = common_lib::file_loader::texture_atlas;

namespace {
using deco_util = ui::util::skeleton::util;
using kind = stage_world::lobby_kind;
constexpr int TUTO_TRIAL_INTRO = 31;
constexpr const char* ATLAS_FOLDER = "outgame/trial/";
constexpr int PLANET_W = 520;
constexpr int PLANET_H = 260;
// With the 520 x 260 placeholder this gives a planet of 156 x 78.
constexpr double PLANET_SMALL_SCALE = 0.3;
constexpr double PLANET_SMALL_X = 40;
constexpr double PLANET_SMALL_Y = 30;
constexpr double PLANET_TOP_Y = 20;
constexpr double CHAIN_Y = 0;
constexpr double CHAIN_R_FROM_RIGHT = 250;
constexpr double DURAN_Y = 230;
}  // namespace

std::shared_ptr<deco_btm_scene> deco_btm_scene::create() {
  auto made = platform::make_node<deco_btm_scene>();
  made->build();
  return made;
}

deco_btm_scene::deco_btm_scene() : light_(std::make_unique<ingame_abstract::util::util_screen_light>()) {
  set_touchable(false);
}

deco_btm_scene::~deco_btm_scene() = default;

const std::shared_ptr<ui::gpu::particle_obj>& deco_btm_scene::light() const { return light_->light(); }

void deco_btm_scene::build() {
  const kind k = stage_world::current_lobby_kind();
  if (k == kind::dragon_room) {
    // Added before the chains, so that the particles lie behind them.
    particle_scene_ = platform::display_object_container::create();
    add_child(particle_scene_);
    light_->make(obj::effect::logic::effect_enum::BASE_TYPE_WORLDMAP_LIGHT, LIGHT_HEIGHT, *this);
    chain_l_ = deco_util::init_deco(this, "skeleton/worldmap/dragon_chain_l", "dragon_chain_l", 0, CHAIN_Y, false);
    chain_r_ = deco_util::init_deco(this, "skeleton/worldmap/dragon_chain_r", "dragon_chain_r",
                                    logic::enums::WIDTH - CHAIN_R_FROM_RIGHT, CHAIN_Y, false);
    // This path ends without a refresh, so the chains stay hidden until a show that acts.
    for (auto* chain : {chain_l_.get(), chain_r_.get()})
      if (chain) chain->set_visible(false);
    return;
  }
  (void)ingame_abstract::util::util_atlas_load::load(*this, on_atlas_, ATLAS_NAME, ATLAS_FOLDER,
                                                     [this](const auto& in_atlas) { on_atlas(in_atlas); });
}

void deco_btm_scene::on_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // The request is over whatever its result; a null atlas leaves the layer empty.
  on_atlas_.reset();
  if (!in_atlas) return;
  atlas_ = in_atlas;
  // The kind is read again on arrival, not carried over from the request, so the contents match
  // the lobby of this moment.
  const kind k = stage_world::current_lobby_kind();
  particle_scene_ = platform::display_object_container::create();
  add_child(particle_scene_);
  auto tex = atlas_->is_placeholder() ? nullptr : atlas_->get_texture("planet");
  if (!tex) tex = platform::placeholder::make_texture(std::string(ATLAS_NAME) + "/planet", PLANET_W, PLANET_H);
  planet_ = platform::image::create(tex);
  planet_->set_touchable(false);
  add_child(planet_);
  if (k == kind::infinity_lobby) {
    planet_->set_scale(static_cast<float>(PLANET_SMALL_SCALE));
    planet_->set_position(static_cast<float>(PLANET_SMALL_X), static_cast<float>(PLANET_SMALL_Y));
    duran_ = game_ui::deco::duran::create();
    duran_->set_position(0, static_cast<float>(DURAN_Y));
    add_child(duran_);
  } else {
    // Centres by the real width of the texture: the 520 px placeholder lands at WIDTH / 2 - 260.
    planet_->set_position(static_cast<float>((logic::enums::WIDTH - planet_->width()) * 0.5),
                          static_cast<float>(PLANET_TOP_Y));
    onlooker_ = game_ui::deco::onlooker::create();
    onlooker_->set_x(static_cast<float>((logic::enums::WIDTH - game_ui::deco::onlooker::WIDTH) * 0.5));
    add_child(onlooker_);
  }
  // A reset made before the atlas arrived did nothing, as there was no particle layer, so it is
  // made up for here.
  reset();
  refresh();
}

// Only ever turns things on; hide is what turns them off. Each call reads the lobby kind and the
// progress records afresh.
void deco_btm_scene::refresh() {
  switch (stage_world::current_lobby_kind()) {
    case kind::infinity_lobby:
      show_duran(0);
      break;
    case kind::trial_room:
      // The onlooker appears only between two points of progress: the intro tutorial is on record
      // and the trial is not yet cleared.
      if (!contents::dungeon::logic::dungeon_manager::getInstance().did_clear_trial() &&
          tutorial::tutorial_data_manager::getInstance().is_exist(TUTO_TRIAL_INTRO))
        show_onlooker(0);
      break;
    case kind::dragon_room:
      for (auto* chain : {chain_l_.get(), chain_r_.get()})
        if (chain) chain->set_visible(true);
      if (const auto& light = light_->light(); light && light->is_loaded()) light->show();
      break;
  }
}

bool deco_btm_scene::show(double in_duration) {
  // A layer caught halfway through a fade, say visible at alpha 0.4, passes this test and is shown
  // again; only a fully opaque one is refused.
  if (visible() && alpha() >= 1) return false;
  ui_sprite::show(in_duration);
  refresh();
  return true;
}

bool deco_btm_scene::hide(double in_delay, double in_duration) {
  if (!visible()) return false;
  ui_sprite::hide(in_delay, in_duration);
  // The fade above may take time, but the decorations go at once, with no delay or duration of
  // their own.
  for (auto* chain : {chain_l_.get(), chain_r_.get()})
    if (chain) chain->set_visible(false);
  hide_onlooker();
  hide_duran();
  if (const auto& light = light_->light()) light->hide();
  return true;
}

bool deco_btm_scene::reset() {
  if (!particle_scene_) return true;
  // The flag tells the two particle layers apart: false for this back one, true for the front one
  // in deco_scene.
  logic::game::game_etc_manager::getInstance().dispatch_bg_particle_reset(particle_scene_, false);
  return true;
}

bool deco_btm_scene::show_onlooker(double in_duration) {
  if (!onlooker_) return false;
  onlooker_->show(in_duration);
  return true;
}

bool deco_btm_scene::hide_onlooker() {
  if (!onlooker_) return false;
  onlooker_->hide(0, 0);
  return true;
}

bool deco_btm_scene::show_duran(double in_duration) {
  if (!duran_) return false;
  duran_->show(in_duration);
  return true;
}

bool deco_btm_scene::hide_duran() {
  if (!duran_) return false;
  duran_->hide(0, 0);
  return true;
}

bool deco_btm_scene::remake() {
  clear_contents();
  build();
  return true;
}

void deco_btm_scene::clear_contents() {
  // Dropped first, before any node goes, so that no request is kept across a remake.
  on_atlas_.reset();
  // Detaches, disposes and nulls one node. A null is skipped, which makes a second clear harmless.
  auto drop = [](auto& in_node) {
    if (!in_node) return;
    in_node->remove_from_parent(false);
    in_node->dispose();
    in_node.reset();
  };
  light_->clear();
  chain_l_ = deco_util::clear_deco(chain_l_);
  chain_r_ = deco_util::clear_deco(chain_r_);
  drop(planet_);
  drop(duran_);
  drop(onlooker_);
  drop(particle_scene_);
  // Comes after the planet is gone, since its texture may belong to this atlas. Without an arrived
  // atlas there is nothing to give back.
  if (atlas_) {
    atlas_ns::texture_atlas_loader::getInstance().release_atlas(atlas_);
    atlas_.reset();
  }
}

void deco_btm_scene::dispose() {
  if (is_disposed()) return;
  clear_contents();
  ui_sprite::dispose();
}

}  // namespace vesk::stages::world::scene
