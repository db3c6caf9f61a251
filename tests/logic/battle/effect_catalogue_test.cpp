// The effect catalogue's built-in content and the hit effect chosen per damage type.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "conf.h"
#include "obj/effect/logic/effect_info_manager.h"
#include "obj/effect/logic/effect_manager.h"
#include "obj/effect/logic/info/db/effect_base_info_db.h"
#include "obj/effect/logic/info/db/effect_info_db.h"
#include "obj/effect/logic/info/particle/effect_base_info_particle.h"
#include "obj/effect/logic/info/sprite/effect_base_info_sprite.h"
#include "obj/effect/logic/info/sprite/effect_info_sprite.h"

using namespace vesk::obj::effect::logic;

TEST(effect_catalogue, content_and_lookups) {
  auto& m = effect_info_manager::getInstance();
  // Item ids and base ids are separate number ranges, each with its own gaps. An item names its
  // base through base_type(), and an unknown id gives null in both lookups.
  for (int id : {11, 22, 24, -1}) EXPECT_FALSE(m.get_item(id)) << id;
  for (int base : {12, 23, 24, 25}) EXPECT_FALSE(m.get_base_item(base)) << base;

  auto ice = m.get_item(effect_enum::TYPE_ICE);
  ASSERT_TRUE(ice);
  EXPECT_EQ(ice->base_type(), 8);
  auto ice_base = std::dynamic_pointer_cast<info::sprite::effect_base_info_sprite>(m.get_base_item(8));
  // The cast gives null if base 8 is of another kind, so the test must stop here before it is
  // dereferenced.
  ASSERT_TRUE(ice_base);
  EXPECT_EQ(ice_base->filename(), "bullet_ice");
  EXPECT_EQ(ice_base->fps(), 24);
  EXPECT_EQ(ice_base->obj_type(), effect_enum::OBJ_TYPE_SPRITE);

  auto db = m.get_db_base_info_vec();
  std::vector<int> db_types;
  for (const auto& b : db) db_types.push_back(b->type());
  // Sorting keeps the check independent of the order in which the catalogue returns its entries.
  std::sort(db_types.begin(), db_types.end());
  EXPECT_EQ(db_types, (std::vector<int>{13, 14, 15, 16, 201, 202}));
  EXPECT_EQ(m.get_particle_base_info_vec().size(), 15u);
  // The first list is still alive, so its storage cannot have been reused. A different address
  // therefore proves a separate list, and changing one does not alter the catalogue.
  EXPECT_NE(m.get_db_base_info_vec().data(), db.data()) << "a new list each call";

  auto level_up = std::dynamic_pointer_cast<info::db::effect_base_info_db>(m.get_base_item(202));
  EXPECT_EQ(level_up->path(), vesk::conf::cdnurl() + "images/skeleton/effect/effect_levelup");
  EXPECT_EQ(level_up->armature_name(), "effect_levelup");
  auto bling = std::dynamic_pointer_cast<info::particle::effect_base_info_particle>(m.get_base_item(27));
  EXPECT_EQ(bling->path(), vesk::conf::cdnurl() + "particle/slime_rold_room_bling/");
  EXPECT_EQ(bling->filename(), "slime_rold_room_bling");

  auto plain = std::dynamic_pointer_cast<info::sprite::effect_info_sprite>(m.get_item(3));
  auto black = std::dynamic_pointer_cast<info::sprite::effect_info_sprite>(m.get_item(4));
  // Items 3 and 4 share one base and differ in their own settings: 4 is tinted black and its y
  // offset is 100 less. A change to the shared base affects both.
  EXPECT_EQ(plain->base_type(), black->base_type());
  EXPECT_EQ(plain->tint_value(), 0);
  EXPECT_EQ(black->tint_value(), 1);
  EXPECT_EQ(black->tint_color(), 0x000000u);
  EXPECT_EQ(plain->offset_y(), -256);
  EXPECT_EQ(black->offset_y(), -356);

  // The gun hit is drawn facing right: asked for facing left it is mirrored.
  auto gun = std::dynamic_pointer_cast<info::db::effect_info_db>(m.get_item(15));
  EXPECT_TRUE(gun->is_inverse(1));
  EXPECT_FALSE(gun->is_inverse(2));
  EXPECT_FALSE(gun->is_inverse(0));
  EXPECT_EQ(gun->offset_x_inverse(), 90);

  // A null item is refused even under a valid id, and a negative id even with a valid base.
  EXPECT_FALSE(m.add_item(5, nullptr));
  EXPECT_FALSE(m.add_base_item(-1, m.get_base_item(6)));
}

TEST(effect_catalogue, hit_effect_per_damage_type) {
  const auto& e = effect_manager::getInstance();
  // (damage type, skill index, default effect) -> effect shown.
  struct row {
    // The skill index decides for damage type 2: skills 27 and 67 give effect 0, skill 5 falls
    // back to the default. Defaults other than 10 tell a fixed answer from a fallback: type 10
    // gives 10 although the default is 103, type 7 gives back 103, and the unknown type -1 gives
    // back 55.
    int damage_type, skill, def, effect;
  };
  const row rows[] = {
      {0, -1, 10, 10},   {0, 27, 10, 10},   {1, -1, 10, 12},   {2, 27, 10, 0},    {2, 67, 10, 0},    {2, 5, 10, 10},
      {10, -1, 103, 10}, {21, 67, 103, 0},  {3, 27, 10, 10},   {4, -1, 10, 0},    {5, -1, 10, 15},   {6, -1, 10, 16},
      {7, -1, 103, 103}, {8, -1, 10, 8},    {9, -1, 10, 9},    {11, -1, 10, 301}, {12, -1, 10, 4},   {13, -1, 10, 21},
      {14, -1, 10, 102}, {15, -1, 10, 106}, {16, -1, 10, 103}, {17, -1, 10, 4},   {18, -1, 10, 104}, {19, -1, 10, 105},
      {20, -1, 10, 109}, {22, -1, 10, 10},  {-1, -1, 55, 55},
  };
  for (const auto& r : rows)
    EXPECT_EQ(e.get_hurt_effect_type(r.damage_type, r.skill, r.def), r.effect) << r.damage_type << "/" << r.skill;
  // Every effect the choice can give exists in the catalogue.
  for (int t = 0; t <= 21; ++t)
    EXPECT_TRUE(effect_info_manager::getInstance().get_item(e.get_hurt_effect_type(t, 27, 10))) << t;
}
