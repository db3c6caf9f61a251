/*
 * Sets up the figures of the middle layer and keeps their visibility in step with tutorial and
 * dungeon progress. Building starts from the current lobby kind: the infinity lobby gets Zevi
 * directly, the other two request an atlas and continue in on_atlas, build_room and refresh. The
 * sleeping dragon has a touch listener that leads to touch_sleep. Members a room does not use stay
 * null, and the show and hide helpers answer false for them. A remake clears everything, the
 * request and the listener included, before it builds anew.
 */
#include "stages/world/scene/deco_mid_scene.h"

#include "common_lib/file_loader/texture_atlas/texture_atlas_loader.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "logic/achievement/achievement_enum.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/enums.h"
#include "logic/game/game_etc_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/display_events.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/texture.h"
#include "platform/display/texture_atlas.h"
#include "stages/ingame_abstract/game_ui/deco/figure_abstract.h"
#include "stages/ingame_abstract/game_ui/deco/zevi.h"
#include "stages/ingame_abstract/util/util_atlas_load.h"
#include "stages/world/stage_world.h"
#include "ui/gpu/decoration.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/util.h"

namespace vesk::stages::world::scene {

using kit = ui::util::gpu::util;
using deco_util = ui::util::skeleton::util;
using kind = stage_world::lobby_kind;
namespace atlas_ns = common_lib::file_loader::texture_atlas;

namespace {
constexpr const char* ATLAS_DRAGON = "outgame_dragon";
constexpr const char* FOLDER_DRAGON = "outgame/dragon/";
constexpr const char* ATLAS_TRIAL = "outgame_trial";
constexpr const char* FOLDER_TRIAL = "outgame/trial/";
// Placeholder pillars (no art): tall boxes at the screen's sides.
constexpr int STONE_PLACEHOLDER_W = 318;
// Used instead of the placeholder's own size, so that the pillars take up their room on screen
// without art.
constexpr int STONE_PLACEHOLDER_H = 420;
constexpr double SLEEP_Y = 200;
constexpr double SHAKE_SECONDS = 0.3;
constexpr int BUBBLE_SURPRISE = 2;
constexpr int TEAM_PLAYER = 1;
}  // namespace

std::shared_ptr<deco_mid_scene> deco_mid_scene::create() {
  auto s = platform::make_node<deco_mid_scene>();
  s->build();
  return s;
}

// The layer accepts touches for the sake of the sleeping dragon; the stones opt out one by one.
deco_mid_scene::deco_mid_scene() { set_touchable(true); }
deco_mid_scene::~deco_mid_scene() = default;

void deco_mid_scene::build() {
  switch (stage_world::current_lobby_kind()) {
    case kind::infinity_lobby:
      // No atlas and no refresh: Zevi stays hidden until the next show that acts.
      make_zevi(100, 330);
      break;
    case kind::trial_room:
      request_atlas(ATLAS_TRIAL, FOLDER_TRIAL);
      break;
    case kind::dragon_room:
      request_atlas(ATLAS_DRAGON, FOLDER_DRAGON);
      break;
  }
}

void deco_mid_scene::request_atlas(const char* in_name, const char* in_folder) {
  (void)ingame_abstract::util::util_atlas_load::load(*this, on_atlas_, in_name, in_folder,
                                                     [this](const auto& in_atlas) { on_atlas(in_atlas); });
}

// Second half of the build for the rooms with an atlas. If the load gives null, nothing is made,
// so such a room has no Zevi either.
void deco_mid_scene::on_atlas(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  on_atlas_.reset();
  if (!in_atlas) return;
  atlas_ = in_atlas;
  build_room();
  refresh();
}

void deco_mid_scene::build_room() {
  const double w = logic::enums::WIDTH;
  switch (stage_world::current_lobby_kind()) {
    // build requests no atlas for this kind, so this case is met only when the lobby kind changed
    // between the request and the arrival.
    case kind::infinity_lobby:
      make_zevi(100, 330);
      break;
    case kind::trial_room:
      make_zevi(120, 370);
      break;
    case kind::dragon_room: {
      // Makes one pillar at the top of the layer. A placeholder texture is swapped for the tall
      // box, a real one keeps its size.
      auto stone = [&](const char* in_name, double in_x) {
        auto tex = atlas_->get_texture(in_name);
        if (tex && tex->is_placeholder())
          tex = platform::placeholder::make_texture(std::string(ATLAS_DRAGON) + "/" + in_name, STONE_PLACEHOLDER_W,
                                                    STONE_PLACEHOLDER_H);
        auto img = kit::init_img_using_texture(this, tex, in_x, 0);
        if (img) img->set_touchable(false);
        return img;
      };
      stone_left_ = stone("stone_left", 0);
      // The offset of 318 equals the placeholder's width, so that box ends exactly at the right
      // edge of the screen.
      stone_right_ = stone("stone_right", w - STONE_RIGHT_FROM_RIGHT);
      // Added after the stones and before the dragon, which sets the drawing order: stones, Zevi,
      // dragon.
      make_zevi(140, 130);
      // Both callbacks below hold the scene weakly. A shared pointer would form a cycle, as the
      // scene owns the dragon and the listener that store them.
      std::weak_ptr<deco_mid_scene> weak = std::static_pointer_cast<deco_mid_scene>(shared_from_this());
      // Works out as half the width plus 40: a width of 720 gives 320 + 80 = 400.
      const double sleep_x = (w - 80) / 2 + 80;
      sleep_ = deco_util::init_deco(
          this, "skeleton/worldmap/dragon_sleep", "dragon_sleep", sleep_x, SLEEP_Y, false, 1, 1, "", "",
          platform::weak_call(weak, [sleep_x](deco_mid_scene& in_self, const platform::common_event&) {
            // The member is null until init_deco has returned and again after clear_contents,
            // hence the check. The same x and y as above are passed, so a placeholder is aligned
            // to the spot of the real art.
            if (in_self.sleep_)
              ingame_abstract::game_ui::deco::figure_abstract::align_placeholder(*in_self.sleep_, sleep_x, SLEEP_Y,
                                                                                 false);
          }));
      if (sleep_) {
        sleep_->set_touchable(true);
        sleep_touch_ = platform::listen(
            *sleep_, platform::display_events::TOUCH,
            platform::weak_call(weak, [](deco_mid_scene& in_self, const platform::common_event& in_event) {
              // Reacts to the end of a touch on the dragon, so pressing down alone does nothing.
              if (kit::is_touch_end(in_event, in_self.sleep_.get())) in_self.touch_sleep();
            }));
      }
      break;
    }
  }
}

void deco_mid_scene::make_zevi(double in_x, double in_y) {
  // An existing Zevi is kept with its old position. A new position therefore takes effect only
  // after clear_contents, as in remake.
  if (zevi_) return;
  zevi_ = ingame_abstract::game_ui::deco::zevi::create();
  zevi_->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  add_child(zevi_);
}

void deco_mid_scene::refresh() {
  if (zevi_) {
    // Zevi stays out of sight while this tutorial plays and comes back with the first refresh
    // after it.
    if (logic::services::tutorial().is_playing(TUTORIAL_TRIAL_INTRO))
      zevi_->hide(0, 0);
    else
      zevi_->show(0);
  }
  if (sleep_) {
    // A cleared dragon no longer sleeps here; the node is hidden, not removed, so sleep() still
    // returns it.
    if (contents::dungeon::logic::dungeon_manager::getInstance().did_clear_dragon())
      deco_util::hide_deco(sleep_.get());
    else
      deco_util::show_deco(sleep_.get());
  }
}

void deco_mid_scene::touch_sleep() {
  // The toast is refused while a tutorial plays; the rest runs all the same.
  logic::notice::notice_manager::getInstance().show_notice(
      logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::DRAGON_SLEEP), false);
  // Keeps no record of earlier pokes: every call shakes, shows the bubble and dispatches the
  // achievement again.
  logic::battle::battle_manager::getInstance().shake(SHAKE_SECONDS);
  logic::game::game_etc_manager::getInstance().bubble_show(BUBBLE_SURPRISE, TEAM_PLAYER, -1, -1);
  logic::achievement::achievement_manager::getInstance().dispatch_complete(
      logic::achievement::achievement_enum::ID_DRAGON_TOUCH());
}

bool deco_mid_scene::show(double in_duration) {
  // Relies on the base class to say whether it acted. On false, Zevi and the dragon keep their
  // present state.
  if (!ui_sprite::show(in_duration)) return false;
  refresh();
  return true;
}

bool deco_mid_scene::hide(double in_delay, double in_duration) {
  if (!ui_sprite::hide(in_delay, in_duration)) return false;
  // The result is ignored, because it is false in every room without a dragon.
  hide_sleep();
  if (zevi_) zevi_->hide(0, 0);
  return true;
}

bool deco_mid_scene::remake() {
  clear_contents();
  build();
  return true;
}

// False without a Zevi, for example while the atlas is still loading; otherwise the figure's own
// answer is passed on.
bool deco_mid_scene::show_zevi(double in_duration) { return zevi_ && zevi_->show(in_duration); }

bool deco_mid_scene::hide_zevi(double in_duration) { return zevi_ && zevi_->hide(0, in_duration); }

bool deco_mid_scene::hide_sleep() { return sleep_ && deco_util::hide_deco(sleep_.get()); }

bool deco_mid_scene::zevi_ani_bright() { return zevi_ && zevi_->ani_bright(1, 1, true, true); }

// Empty without a Zevi, so a caller must be ready for no rectangle until the room is complete.
std::optional<logic::util::rect> deco_mid_scene::get_zevi_rect() const {
  return zevi_ ? zevi_->get_rect() : std::nullopt;
}

void deco_mid_scene::clear_contents() {
  on_atlas_.reset();
  // The listener goes before the dragon it is attached to, and the atlas is released last, after
  // the stones that draw from it.
  sleep_touch_.reset();
  stone_left_ = kit::clear_img(stone_left_, false);
  stone_right_ = kit::clear_img(stone_right_, false);
  sleep_ = deco_util::clear_deco(sleep_);
  zevi_ = platform::dispose(zevi_);
  if (atlas_) atlas_ns::texture_atlas_loader::getInstance().release_atlas(atlas_);
  atlas_.reset();
}

void deco_mid_scene::dispose() {
  if (is_disposed()) return;
  clear_contents();
  ui_sprite::dispose();
}

}  // namespace vesk::stages::world::scene
