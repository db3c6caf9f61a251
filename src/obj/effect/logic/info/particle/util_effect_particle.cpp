/*
 * Writes the built-in particle effects into the catalogue. init() first has init_base_item()
 * register every emitter with its folder, timing, spread and layer, then adds the effect ids that
 * point at them by base type. Several emitters get no effect id here, among them the lights and
 * the background weather, so they are found only by base type.
 */
#include "obj/effect/logic/info/particle/util_effect_particle.h"

#include <memory>
#include <string>

#include "conf.h"
#include "logic/enums.h"
#include "obj/effect/logic/effect_enum.h"
#include "obj/effect/logic/effect_info_manager.h"
#include "obj/effect/logic/info/particle/effect_base_info_particle.h"
#include "obj/effect/logic/info/particle/effect_info_particle.h"

namespace vesk::obj::effect::logic::info::particle {

using e = effect_enum;

bool util_effect_particle::init(effect_info_manager* in_manager) {
  // The null check sits in init_base_item(), so this early return also protects the in_manager
  // calls below.
  if (!init_base_item(in_manager)) return false;
  struct row {
    int32_t type, base;
    double scale_offset;
  };
  // Two ids can share one emitter and differ only in size: the red fire is registered with -1,
  // which keeps the authored sizes, and with 1.5.
  static constexpr row rows[] = {
      {e::TYPE_PARTICLE_SLASH, e::BASE_TYPE_PARTICLE_SLASH, 1},
      {e::TYPE_PARTICLE_CRITICAL_RANGE_LONG, e::BASE_TYPE_PARTICLE_CRITICAL_HIT_RANGE_LONG, 4},
      {e::TYPE_PARTICLE_CRITICAL_RANGE_SHORT, e::BASE_TYPE_PARTICLE_CRITICAL_HIT_RANGE_SHORT, 2},
      {e::TYPE_PARTICLE_MAGIC_CIRCLE, e::BASE_TYPE_PARTICLE_MAGIC_CIRCLE, 4},
      {e::TYPE_PARTICLCE_BOMB_RED_ALL, e::BASE_TYPE_PARTICLE_FIRE_RED, -1},
      {e::TYPE_PARTICLCE_BOMB_RED, e::BASE_TYPE_PARTICLE_FIRE_RED, 1.5},
      {e::TYPE_PARTICLCE_BOMB_BLUE_ALL, e::BASE_TYPE_PARTICLE_FIRE_BLUE, -1},
      {e::TYPE_PARTICLCE_BOMB_BLUE, e::BASE_TYPE_PARTICLE_FIRE_BLUE, 1.5},
      {e::TYPE_PARTICLE_FIST_HIT, e::BASE_TYPE_PARTICLE_FIST_HIT, 4},
  };
  // No built-in row sets a start colour, hence the false and 0.
  for (const auto& r : rows)
    in_manager->add_item(r.type, std::make_shared<effect_info_particle>(r.type, r.base, false, 0, r.scale_offset));
  return true;
}

bool util_effect_particle::init_base_item(effect_info_manager* in_manager) {
  if (!in_manager) return false;
  // The background rows use the screen width constant as their horizontal spread, so they follow
  // it if it changes.
  const double w = ::vesk::logic::enums::WIDTH;
  struct row {
    int32_t type;
    std::string folder, filename;
    double duration, x_variance, y_variance;
    int32_t layer_index;
    double max_scale;
  };
  // Hit effects emit for 0.2 or 0.3 seconds on top of their parent. The magic circle and the
  // lights have duration -1 and layer 0: they run until stopped, at the first child position. The
  // background rows also run until stopped, but on top.
  const row rows[] = {
      {e::BASE_TYPE_PARTICLE_SLASH, "hurt_effect/slash/", "slash", 0.3, 0, 0, -1, 1.5},
      {e::BASE_TYPE_PARTICLE_CRITICAL_HIT_RANGE_SHORT, "hurt_effect/slash2/", "slash2", 0.3, 0, 0, -1, 1.5},
      {e::BASE_TYPE_PARTICLE_CRITICAL_HIT_RANGE_LONG, "hurt_effect/critical_hit/", "critical_hit", 0.3, 0, 0, -1, 1.5},
      {e::BASE_TYPE_PARTICLE_FIRE_RED, "hurt_effect/fire/", "fire", 0.3, 45, 5, -1, 2},
      {e::BASE_TYPE_PARTICLE_FIRE_BLUE, "hurt_effect/fire2/", "fire2", 0.2, 60, 5, -1, 2},
      {e::BASE_TYPE_PARTICLE_MAGIC_CIRCLE, "magic_circle/", "magic_circle", -1, 0, 0, 0, 2},
      {e::BASE_TYPE_DEVILDOM_LIGHT, "devildom_light/", "devildom_light", -1, 0, 0, 0, -1},
      {e::BASE_TYPE_WORLDMAP_LIGHT, "worldmap_light/", "worldmap_light", -1, 0, 0, 0, -1},
      {e::BASE_TYPE_PARTICLE_FIST_HIT, "hurt_effect/fist_hit/", "fist_hit", 0.3, 0, 0, -1, 1.5},
      {e::BASE_TYPE_PICK_PET_LIGHT, "pick_pet_light/", "pick_pet_light", -1, 0, 0, 0, -1},
      // Spelled so in the asset package.
      {e::BASE_TYPE_SLIME_GOLD_ROOM_BLING, "slime_rold_room_bling/", "slime_rold_room_bling", -1, 0, 0, 0, -1},
      {e::BASE_TYPE_BG_FOG, "fog/", "fog", -1, w, 400, -1, -1},
      {e::BASE_TYPE_BG_RAIN, "rain/", "rain", -1, w, 0, -1, -1},
      {e::BASE_TYPE_BG_SMOKE, "smoke/", "smoke", -1, w, 0, -1, -1},
      {e::BASE_TYPE_BG_SNOW, "snow/", "snow", -1, w, 0, -1, -1},
  };
  for (const auto& r : rows) {
    // A row without a folder is passed over, leaving its base type unknown to the catalogue.
    if (r.folder.empty()) continue;
    // For the red fire the folder becomes the content address followed by
    // particle/hurt_effect/fire/, with the name fire kept apart.
    in_manager->add_base_item(r.type, std::make_shared<effect_base_info_particle>(
                                          r.type, conf::cdnurl() + "particle/" + r.folder, r.filename, r.duration,
                                          r.x_variance, r.y_variance, r.layer_index, r.max_scale));
  }
  return true;
}

}  // namespace vesk::obj::effect::logic::info::particle
