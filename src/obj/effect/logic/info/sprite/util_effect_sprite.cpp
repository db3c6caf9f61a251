/*
 * Writes the built-in frame animations into the catalogue. init() has init_base_item() register
 * the animations with their frame prefix and rate, then adds the effect ids, which carry tint,
 * opacity, scale and offset. Many ids can therefore reuse one animation with a different look.
 * Unlike the other two kinds, these rows hold no content address, only a name prefix.
 */
#include "obj/effect/logic/info/sprite/util_effect_sprite.h"

#include <memory>

#include "obj/effect/logic/effect_enum.h"
#include "obj/effect/logic/effect_info_manager.h"
#include "obj/effect/logic/info/sprite/effect_base_info_sprite.h"
#include "obj/effect/logic/info/sprite/effect_info_sprite.h"

namespace vesk::obj::effect::logic::info::sprite {

using e = effect_enum;

bool util_effect_sprite::init(effect_info_manager* in_manager) {
  if (!init_base_item(in_manager)) return false;
  struct row {
    int32_t type, base;
    uint32_t tint_color;
    double tint_value, alpha, scale_x, scale_y, scale_offset, offset_x, offset_y;
  };
  // Six bomb ids share one animation and differ by scale, from 1.5 to 6, or by tint. Where
  // tint_value is 0 the colour has no effect, so 0xFFFFFF is just a filler there. TYPE_DEAD (-1,
  // -1) and TYPE_SPRITE_SWORD_ATTACK (0, 0) have no fixed scale and so use the width fit, with
  // factors 2 and 3; the slash rows have scale 1, 1, which takes precedence over their 1.27.
  static constexpr row rows[] = {
      {e::TYPE_BOMB, e::BASE_TYPE_BOMB, 0xFFFFFF, 0, 1, 3, 3, 0, 0, 0},
      {e::TYPE_BOMB_BERSERKER, e::BASE_TYPE_BOMB, 0xFFFFFF, 0, 1, 3, 3, 0, 0, 0},
      {e::TYPE_BOMB_SMALL, e::BASE_TYPE_BOMB, 0xFFFFFF, 0, 1, 1.5, 1.5, 0, 0, 0},
      {e::TYPE_BOMB_BIG, e::BASE_TYPE_BOMB, 0xFFFFFF, 0, 1, 6, 6, 0, 0, 0},
      {e::TYPE_BOMB_DRUM, e::BASE_TYPE_BOMB, 0x007D73, 0.64, 1, 3, 3, 0, 0, 0},
      {e::TYPE_BOMB_BLUE, e::BASE_TYPE_BOMB, 0x23A4FF, 0.64, 1, 2, 2, 0, 0, 0},
      {e::TYPE_DEAD, e::BASE_TYPE_DEAD, 0xFFFFFF, 0, 1, -1, -1, 2, 0, 0},
      {e::TYPE_ICE, e::BASE_TYPE_ICE, 0xFFFFFF, 0, 1, 1, 1, 0, 0, 0},
      {e::TYPE_THUNDER, e::BASE_TYPE_THUNDER, 0xFFFFFF, 0, 1, 3.5, 3.69, 0, 0, -e::THUNDER_HEIGHT},
      // The black bolt stands 100 px higher than the plain one.
      {e::TYPE_THUNDER_BLACK, e::BASE_TYPE_THUNDER, 0x000000, 1, 1, 3.5, 3.69, 0, 0, -(e::THUNDER_HEIGHT + 100)},
      {e::TYPE_SLASH, e::BASE_TYPE_SLASH_SPRITE, 0xFFFFFF, 0, 0.56, 1, 1, 1.27, 0, 0},
      {e::TYPE_SLASH_BLACK, e::BASE_TYPE_SLASH_SPRITE, 0x000000, 1, 1, 1, 1, 1.27, 0, 0},
      {e::TYPE_ATTACK1, e::BASE_TYPE_ATTACK1, 0xFFFFFF, 0, 1, 1.5, 1.5, 0, 0, -50},
      {e::TYPE_SPRITE_SWORD_ATTACK, e::BASE_TYPE_SPRITE_SWORD, 0xFFFFFF, 0, 1, 0, 0, 3, 0, 0},
  };
  for (const auto& r : rows)
    in_manager->add_item(
        r.type, std::make_shared<effect_info_sprite>(r.type, r.base, r.tint_color, r.tint_value, r.alpha, r.scale_x,
                                                     r.scale_y, r.scale_offset, r.offset_x, r.offset_y));
  return true;
}

bool util_effect_sprite::init_base_item(effect_info_manager* in_manager) {
  if (!in_manager) return false;
  struct row {
    int32_t type;
    const char* filename;
    int32_t fps;
    double max_scale;
  };
  // Only the dead and sword animations have an upper bound, 6 and 2, matching the two effect ids
  // that are fitted to a width. The bound of -1 means none.
  static constexpr row rows[] = {
      {e::BASE_TYPE_BOMB, "bomb", 24, -1},          {e::BASE_TYPE_DEAD, "dead", 16, 6},
      {e::BASE_TYPE_ICE, "bullet_ice", 24, -1},     {e::BASE_TYPE_THUNDER, "thunder", 16, -1},
      {e::BASE_TYPE_SLASH_SPRITE, "slash", 24, -1}, {e::BASE_TYPE_ATTACK1, "hurt", 24, -1},
      {e::BASE_TYPE_SPRITE_SWORD, "sword", 24, 2},
  };
  // The layer is -1 for each row, so all of these animations go on top of their parent.
  for (const auto& r : rows)
    in_manager->add_base_item(r.type,
                              std::make_shared<effect_base_info_sprite>(r.type, r.filename, -1, r.fps, r.max_scale));
  return true;
}

}  // namespace vesk::obj::effect::logic::info::sprite
