#pragma once
// The save groups' rows as the game fixes them, in registry order: the key (the group's name
// in the upload document), the name of its local record, whether it takes a PvP opponent's
// copy, and a change that the group holds instead of a fresh game's value. The rows are
// pinned by save_registry.rows_are_the_fixed_list_in_registry_order; the tests that count
// the groups count this list, and every_group_test.cpp takes each group through the saves,
// the restart, the upload, the download and the resets with its change. A new group adds its
// line at its row's place.
//
// A change is laid over the group's value in a fresh game (an object merges into the object
// of its name, member by member; anything else replaces what stands there). It holds records
// that the group reads back as they are and that a login leaves as they are: none that names
// another group's records, values inside the tables' ranges.
#include <cstddef>

namespace vesk::test {

struct save_group_row {
  const char* key;
  const char* record;
  bool opponent_copy;
  const char* change;
};

inline constexpr save_group_row save_group_rows[] = {
    {"user", "user_data", false, R"({"i": {"g": 777.0, "r": 55.0}})"},
    {"game", "game_data", false, R"({"u_d": false, "u_e": false})"},
    {"dungeon", "d_d", true, R"({"i": {"20": {"c_s": 5, "m_s_t": 5, "m_s_a": 5}}})"},
    {"dungeon_story_cooltime", "dsc_d", false, R"({"i": {"28": 1767300000.0}})"},
    {"equip_ring", "equipment_ring_data", true,
     R"({"i": {"2": {"a": null, "e_i": 126, "i_l": false, "in_i": 2, "l": 0, "s": {"0": {"i": 1, "v": 8.0}}}}})"},
    {"equip_armor", "equipment_armor_data", true,
     R"({"i": {"3": {"a": {"0": {"c": -1.0, "d": -1.0, "i": 211, "p": 1.0, "r": 0.03}}, "e_i": 203, "i_l": false, "in_i": 3, "l": 0, "s": {"0": {"i": 4, "v": 1000.0}}}}})"},
    {"equip_shield", "equipment_shield_data", true,
     R"({"i": {"1": {"a": null, "e_i": 70, "i_l": false, "in_i": 1, "l": 0, "s": {"0": {"i": 1, "v": 38.0}}}}})"},
    {"equip_weapon", "equipment_weapon_data", true,
     R"({"i": {"0": {"a": null, "e_i": 0, "i_l": false, "in_i": 0, "l": 0, "s": {"0": {"i": 0, "v": 11.0}}}}})"},
    {"equip_card", "equipment_card_data", false, R"({"c_i": {"0": {"c": 2, "t": 0}}})"},
    {"equip_fix_grade", "equipment_fix_data", false, R"({"i": {"1": {"c": 3}}})"},
    {"equip_etc", "equipment_etc_data", false, R"({"m_c": 110})"},
    {"equip_deck", "equipment_deck_data", false, R"({"i": {"0": {"i": 0}}})"},
    {"rebirth", "rebirth_data", false, R"({"i": {"r_c": 2}})"},
    {"hero", "hero_data", true, R"({"i": {"l": 12}})"},
    {"equip_set", "equip_s_d", true, R"({"e_i": {"c_s_i": 1}})"},
    {"skill", "skill_data", true, R"({"i": {"0": {"l": 3}}})"},
    {"skill_etc", "skill_etc_data", false, R"({"h_ps": true})"},
    {"skill_set", "sk_s_d", true, R"({"e_i": {"c_s_i": 2}})"},
    {"pet_v2", "pet_data", true,
     R"({"i": {"0": {"c_c": 0, "e_i": {"3": -1}, "e_i2": {"3": -1}, "i": 0, "l": 3, "lv_l": false, "r_l": 0, "rp_i": -1, "rp_i2": -1, "st": 4, "t_l": 0}}})"},
    {"pet_free", "pet_free_data", false, R"({"i": {"0": {"c": 5, "t": 0}}})"},
    {"pet_party", "p_p_d", false, R"({"e_i": {"c_p_": 1}})"},
    {"pet_deck", "pet_deck_data", true, R"({"i": {"0": {"i": 0}}})"},
    {"pet_fix_free", "pet_fix_free_data", false, R"({"i": {"1": {"c": 4}}})"},
    {"tuto", "tutorial_data", false, R"({"i": {"3": 7}})"},
    {"story", "story_data", false, R"({"i": {"1": 2}})"},
    {"reward", "reward_box_data", false, R"({"i": {"0": {"c": 1767226203.5, "g": 0, "i": 0}}})"},
    {"reward_box", "reward_box_etc_data", false, R"({"m_c": 13})"},
    {"daily_m", "daily_mission_data", false, R"({"i": {"0": {"d_r": false, "v": 3}}})"},
    {"mission", "ach_data", false, R"({"i": {"0": {"l": 1, "v": 5}}})"},
    {"ingredient", "ingredient_data", false, R"({"i": {"0": {"t": 0, "c": 2}}})"},
    {"artifact", "artifact_data", true, R"({"i": {"0": {"i": 0, "l": 3}}})"},
    {"monster", "monster_data", false, R"({"i": {"0": 12}})"},
    {"material", "material_data", false, R"({"i": {"0": {"c": 2, "i": 0}}})"},
    {"buff_doll", "buff_doll_data", false, R"({"i": {"0": {"r_s": 300, "a": null}}})"},
    {"ad", "ad_cooltime_data", false, R"({"i": {"0": 1767300000.0}})"},
    {"berry", "berry_data", false, R"({"i": {"0": {"i": 0, "t": 0, "v": 2.0}}})"},
    {"ring_pet", "ring_pet_data", true,
     R"({"i": {"0": {"a": null, "e_i": 0, "i_l": false, "in_i": 0, "l": 0, "s": {"0": {"i": 2, "v": 34.0}, "1": {"i": 6, "v": 0.1}}}}})"},
    {"ring_pet_fix_grade", "ring_pet_fix_data", false, R"({"i": {"2": {"c": 3}}})"},
    {"ring_pet_etc", "ring_pet_etc_data", false, R"({"m_c": 110})"},
    {"ring_pet_card", "ring_pet_card_data", false, R"({"c_i": {"0": {"c": 2, "t": 0}}})"},
    {"ring_pet_m", "ring_pet_m", false, R"({"i": {"0": {"c": 2, "i": 0}}})"},
    {"styling", "styling_data", false, R"({"i": {"0": {"i": 0}}})"},
    {"animal", "animal_data", true, R"({"i": {"0": {"l": 2}}})"},
    {"animal_shop", "animal_shop_data", false, R"({"i": {"0": {"a_i": 1, "c_t": 0, "v": 100.0, "d_b": false}}})"},
    {"soul_stone", "bol_s", false, R"({"i": {"0": {"i": 0, "c": 2}}})"},
    {"dungeon_b", "du_b_d", false, R"({"i": {"e_r": false}})"},
    {"dungeon_ta", "du_ta", false, R"({"i": {"f_c": 7}})"},
    {"equip_album", "equipment_album_data", true,
     R"({"i": {"0": {"a": null, "e_i": 0, "i_l": false, "in_i": 0, "l": 0, "s": {"0": {"i": 0, "v": 11.0}}}}})"},
    {"pvp_shop", "pvp_shop", false, R"({"i": {"0": {"c": 2}}})"},
};

inline constexpr std::size_t save_group_count = std::size(save_group_rows);

}  // namespace vesk::test
