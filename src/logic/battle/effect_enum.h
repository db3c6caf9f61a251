#pragma once
// The effect vocabulary: display kinds, nominal frame sizes, layer types, base types
// (one asset each) and effect ids (one way of showing an asset each). Some constants
// name ids that have no definition; asking for them shows nothing. Constants only. They
// sit below the effect package so that the battle registry's effect requests and the
// unit kinds that ask for an effect read the same ids; the effect package names them as
// obj::effect::logic::effect_enum.
#include <cstdint>

namespace vesk::logic::battle {

struct effect_enum {
  static constexpr int32_t OBJ_TYPE_PARTICLE = 0;
  static constexpr int32_t OBJ_TYPE_DB = 1;
  static constexpr int32_t OBJ_TYPE_SPRITE = 2;
  static constexpr int32_t OBJ_TYPE_BUFF = 3;
  static constexpr int32_t OBJ_TYPE_DAMAGE_STRING = 4;

  static constexpr double BOMB_WIDTH = 87;
  static constexpr double BOMB_HEIGHT = 87;
  static constexpr double THUNDER_WIDTH = 171;
  static constexpr double THUNDER_HEIGHT = 256;

  static constexpr int32_t LAYER_TYPE_NORMAL = 0;
  static constexpr int32_t LAYER_TYPE_MONSTER_BIG_OBJ_BTM = 1;

  // Base types: sprite kind.
  static constexpr int32_t BASE_TYPE_BOMB = 6;
  static constexpr int32_t BASE_TYPE_DEAD = 7;
  static constexpr int32_t BASE_TYPE_ICE = 8;
  static constexpr int32_t BASE_TYPE_THUNDER = 9;
  static constexpr int32_t BASE_TYPE_SLASH_SPRITE = 10;
  static constexpr int32_t BASE_TYPE_ATTACK1 = 11;
  static constexpr int32_t BASE_TYPE_ATTACK2 = 12;
  static constexpr int32_t BASE_TYPE_SPRITE_SWORD = 301;
  // Skeletal kind.
  static constexpr int32_t BASE_TYPE_CRITICAL_DB = 13;
  static constexpr int32_t BASE_TYPE_ATTACK_GUN = 14;
  static constexpr int32_t BASE_TYPE_ATTACK_AKADI = 15;
  static constexpr int32_t BASE_TYPE_BLOOD_SUCKING = 16;
  static constexpr int32_t BASE_TYPE_DB_SWORD = 201;
  static constexpr int32_t BASE_TYPE_DB_LEVEL_UP = 202;
  // Particle kind.
  static constexpr int32_t BASE_TYPE_PARTICLE_SLASH = 101;
  static constexpr int32_t BASE_TYPE_PARTICLE_CRITICAL_HIT_RANGE_SHORT = 102;
  static constexpr int32_t BASE_TYPE_PARTICLE_FIRE_RED = 103;
  static constexpr int32_t BASE_TYPE_PARTICLE_FIRE_BLUE = 104;
  static constexpr int32_t BASE_TYPE_PARTICLE_CRITICAL_HIT_RANGE_LONG = 105;
  static constexpr int32_t BASE_TYPE_PARTICLE_MAGIC_CIRCLE = 106;
  static constexpr int32_t BASE_TYPE_PARTICLE_FIST_HIT = 107;
  static constexpr int32_t BASE_TYPE_DEVILDOM_LIGHT = 17;
  static constexpr int32_t BASE_TYPE_WORLDMAP_LIGHT = 18;
  static constexpr int32_t BASE_TYPE_BG_FOG = 19;
  static constexpr int32_t BASE_TYPE_BG_RAIN = 20;
  static constexpr int32_t BASE_TYPE_BG_SMOKE = 21;
  static constexpr int32_t BASE_TYPE_BG_SNOW = 22;
  static constexpr int32_t BASE_TYPE_PICK_PET_LIGHT = 26;
  static constexpr int32_t BASE_TYPE_SLIME_GOLD_ROOM_BLING = 27;
  // Pool keys of the text effects (no base info).
  static constexpr int32_t BASE_TYPE_DAMAGE_STRING = 23;
  static constexpr int32_t BASE_TYPE_DAMAGE_MISS = 24;
  static constexpr int32_t BASE_TYPE_BUFF_STRING = 25;

  // Effect ids: sprite kind.
  static constexpr int32_t TYPE_BOMB = 0;
  static constexpr int32_t TYPE_DEAD = 1;
  static constexpr int32_t TYPE_ICE = 2;
  static constexpr int32_t TYPE_THUNDER = 3;
  static constexpr int32_t TYPE_THUNDER_BLACK = 4;
  static constexpr int32_t TYPE_BOMB_BERSERKER = 7;
  static constexpr int32_t TYPE_BOMB_SMALL = 8;
  static constexpr int32_t TYPE_BOMB_BIG = 9;
  static constexpr int32_t TYPE_ATTACK1 = 10;
  static constexpr int32_t TYPE_ATTACK2 = 11;
  static constexpr int32_t TYPE_SLASH = 18;
  static constexpr int32_t TYPE_SLASH_BLACK = 19;
  static constexpr int32_t TYPE_BOMB_DRUM = 20;
  static constexpr int32_t TYPE_BOMB_BLUE = 21;
  static constexpr int32_t TYPE_SPRITE_SWORD_ATTACK = 301;
  // Skeletal kind.
  static constexpr int32_t TYPE_CRITICAL = 12;
  static constexpr int32_t TYPE_ATTACK_GUN = 15;
  static constexpr int32_t TYPE_ATTACK_AKADI = 16;
  static constexpr int32_t TYPE_BLOOD_SUCKING = 17;
  static constexpr int32_t TYPE_DB_SWORD_ATTACK_ALL = 201;
  static constexpr int32_t TYPE_DB_LEVEL_UP = 202;
  // Particle kind.
  static constexpr int32_t TYPE_PARTICLCE_BOMB_RED_ALL = 101;
  static constexpr int32_t TYPE_PARTICLCE_BOMB_RED = 102;
  static constexpr int32_t TYPE_PARTICLE_SLASH = 103;
  static constexpr int32_t TYPE_PARTICLE_CRITICAL_RANGE_SHORT = 104;
  static constexpr int32_t TYPE_PARTICLE_CRITICAL_RANGE_LONG = 105;
  static constexpr int32_t TYPE_PARTICLCE_BOMB_BLUE = 106;
  static constexpr int32_t TYPE_PARTICLCE_BOMB_BLUE_ALL = 107;
  static constexpr int32_t TYPE_PARTICLE_MAGIC_CIRCLE = 108;
  static constexpr int32_t TYPE_PARTICLE_FIST_HIT = 109;
  // Text effects (no info).
  static constexpr int32_t TYPE_DAMAGE_STRING = 22;
  static constexpr int32_t TYPE_BUFF_STRING = 24;
};

}  // namespace vesk::logic::battle
