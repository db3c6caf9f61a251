/*
 * Offers every table in two forms: embed_data holds the JSON bytes and finds them by a name known
 * at run time, while embed_data_name holds the names as compile-time constants. A table loader
 * keeps such a name as its filename; local_data_abstract::load_data() passes it to get() and
 * parses the bytes it receives. Both lists run in the same alphabetical order and name the same
 * tables, so a change to one belongs in the other too.
 */
#pragma once
// The 53 data tables compiled into the program, each reached by its name. The
// definitions are generated at build time from data/tables/*.json.
#include <string_view>

namespace vesk::common_lib::data {

// All members are static, so no object is needed. The views own nothing: they refer to bytes that
// are part of the program, so a loader can parse them without copying first. A string_view
// promises no closing zero byte, so pass its size along with its data.
struct embed_data {
  // The bytes of the table with that name; empty for a name no table carries.
  static std::string_view get(std::string_view in_name);
  // Lets a caller tell an unknown name before loading. Without this check such a name reaches
  // local_data_abstract::load_text() as an empty text, which is no valid JSON, and shows up only
  // as the "load_data_fail" event.
  static bool has(std::string_view in_name);

  // From here on there is one view for each table, spelled like the name that get() takes. Using a
  // member directly lets the compiler check the spelling. The members are only declared here, so
  // one that is used but has no generated definition fails at link time.
  static const std::string_view ability;
  static const std::string_view adventure;
  static const std::string_view animal;
  static const std::string_view animal_active;
  static const std::string_view animal_buff;
  static const std::string_view animal_buff_attack;
  static const std::string_view artifact;
  static const std::string_view attendance;
  static const std::string_view buff;
  static const std::string_view bullet;
  static const std::string_view bullet_unit;
  static const std::string_view dress;
  // A shared prefix groups nothing in a lookup: "equipment" stands for this table alone, and the
  // eleven tables whose names begin with "equipment_" must each be asked for by their full name.
  static const std::string_view equipment;
  static const std::string_view equipment_ability;
  static const std::string_view equipment_ability_detail;
  static const std::string_view equipment_album;
  static const std::string_view equipment_base;
  static const std::string_view equipment_deck;
  static const std::string_view equipment_set;
  static const std::string_view equipment_stat_armor;
  static const std::string_view equipment_stat_ring;
  static const std::string_view equipment_stat_shield;
  static const std::string_view equipment_stat_weapon;
  static const std::string_view equipment_sub;
  static const std::string_view expedition;
  static const std::string_view game_object;
  static const std::string_view hero;
  static const std::string_view item;
  static const std::string_view lang_kr;
  static const std::string_view material;
  static const std::string_view mission;
  static const std::string_view mission_base;
  static const std::string_view mission_daily;
  static const std::string_view monster;
  static const std::string_view monster_big;
  static const std::string_view monster_big_obj;
  static const std::string_view monster_special_ability;
  static const std::string_view pet;
  static const std::string_view pet_deck;
  static const std::string_view pet_special_ability;
  static const std::string_view pvp_shop;
  static const std::string_view ring_pet;
  static const std::string_view ring_pet_ability;
  static const std::string_view ring_pet_ability_detail;
  static const std::string_view ring_pet_stat;
  static const std::string_view shop_item_data;
  static const std::string_view skill;
  static const std::string_view skill_active;
  static const std::string_view skill_hero;
  static const std::string_view skill_monster;
  static const std::string_view skill_passive;
  static const std::string_view styling;
  static const std::string_view tap_dragon;
};

// One constant per table whose value is its own name.
struct embed_data_name {
  // These constants are constexpr and so need no definition elsewhere, unlike the views above. For
  // example, embed_data_name::ability is "ability", the name under which get() finds the table of
  // embed_data::ability. They are plain character pointers: comparing two with == compares
  // addresses, so compare the text through std::string_view or std::string.
  static constexpr const char* ability = "ability";
  static constexpr const char* adventure = "adventure";
  static constexpr const char* animal = "animal";
  static constexpr const char* animal_active = "animal_active";
  static constexpr const char* animal_buff = "animal_buff";
  static constexpr const char* animal_buff_attack = "animal_buff_attack";
  static constexpr const char* artifact = "artifact";
  static constexpr const char* attendance = "attendance";
  static constexpr const char* buff = "buff";
  static constexpr const char* bullet = "bullet";
  static constexpr const char* bullet_unit = "bullet_unit";
  static constexpr const char* dress = "dress";
  static constexpr const char* equipment = "equipment";
  static constexpr const char* equipment_ability = "equipment_ability";
  static constexpr const char* equipment_ability_detail = "equipment_ability_detail";
  static constexpr const char* equipment_album = "equipment_album";
  static constexpr const char* equipment_base = "equipment_base";
  static constexpr const char* equipment_deck = "equipment_deck";
  static constexpr const char* equipment_set = "equipment_set";
  static constexpr const char* equipment_stat_armor = "equipment_stat_armor";
  static constexpr const char* equipment_stat_ring = "equipment_stat_ring";
  static constexpr const char* equipment_stat_shield = "equipment_stat_shield";
  static constexpr const char* equipment_stat_weapon = "equipment_stat_weapon";
  static constexpr const char* equipment_sub = "equipment_sub";
  static constexpr const char* expedition = "expedition";
  static constexpr const char* game_object = "game_object";
  static constexpr const char* hero = "hero";
  static constexpr const char* item = "item";
  static constexpr const char* lang_kr = "lang_kr";
  static constexpr const char* material = "material";
  static constexpr const char* mission = "mission";
  static constexpr const char* mission_base = "mission_base";
  static constexpr const char* mission_daily = "mission_daily";
  static constexpr const char* monster = "monster";
  static constexpr const char* monster_big = "monster_big";
  static constexpr const char* monster_big_obj = "monster_big_obj";
  static constexpr const char* monster_special_ability = "monster_special_ability";
  static constexpr const char* pet = "pet";
  static constexpr const char* pet_deck = "pet_deck";
  static constexpr const char* pet_special_ability = "pet_special_ability";
  static constexpr const char* pvp_shop = "pvp_shop";
  static constexpr const char* ring_pet = "ring_pet";
  static constexpr const char* ring_pet_ability = "ring_pet_ability";
  static constexpr const char* ring_pet_ability_detail = "ring_pet_ability_detail";
  static constexpr const char* ring_pet_stat = "ring_pet_stat";
  static constexpr const char* shop_item_data = "shop_item_data";
  static constexpr const char* skill = "skill";
  static constexpr const char* skill_active = "skill_active";
  static constexpr const char* skill_hero = "skill_hero";
  static constexpr const char* skill_monster = "skill_monster";
  static constexpr const char* skill_passive = "skill_passive";
  static constexpr const char* styling = "styling";
  // A further table needs a view above and a constant here with the same spelling in its
  // identifier and its value; a constant whose value differs would make get() look for another
  // table.
  static constexpr const char* tap_dragon = "tap_dragon";
};

}  // namespace vesk::common_lib::data
