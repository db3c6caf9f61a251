/*
 * Ties constants to the lookup keys of one atlas and returns the keys together as an array.
 * Several constants use a different word from their key, so the text on the right decides which
 * picture is found. Some keys also occur in the common list, which means a key has to be used with
 * the atlas of its own class.
 */
#pragma once
// Names of the sub-textures of the `outgame` atlas that the screens look up (35).
#include <array>

namespace vesk::common_lib::image {

class embed_image_outgame_name {
 public:
  static constexpr const char* item_empty = "item/empty";
  static constexpr const char* title = "title";
  static constexpr const char* plus_icon = "plus_icon";
  // The button has two keys, and the second adds "_on"; switching its look means looking up the
  // other key.
  static constexpr const char* menu_infinite_bridge = "infinite_bridge/btn";
  static constexpr const char* menu_infinite_bridge_on = "infinite_bridge/btn_on";
  static constexpr const char* infinite_bridge_light = "infinite_bridge/light";
  static constexpr const char* event_alarm = "event_msg";
  // Not to be confused with menu_pvp_btn below, whose key is "menu/btn_pvp". The common list has a
  // menu_pvp with this same text.
  static constexpr const char* menu_pvp = "menu/pvp";
  static constexpr const char* bubble = "menu/icon_small/bubble";
  static constexpr const char* option_btn = "menu/option";
  static constexpr const char* menu_dragon_stone_btn = "menu/btn_dragon_stone";
  static constexpr const char* menu_rebirth_btn = "menu/btn_rebirth";
  static constexpr const char* menu_mission_btn = "menu/btn_mission";
  static constexpr const char* menu_notice_btn = "menu/btn_notice";
  // Album in the constant, "library" in the key. The hero and shop buttons below differ likewise,
  // with "btn_vesk" and "btn_market".
  static constexpr const char* menu_album_btn = "menu/btn_library";
  static constexpr const char* menu_reward_box_btn = "menu/btn_reward_box";
  static constexpr const char* menu_hero_btn = "menu/btn_vesk";
  static constexpr const char* menu_pet_btn = "menu/btn_pet";
  static constexpr const char* menu_skill_btn = "menu/btn_skill";
  static constexpr const char* menu_artifact_btn = "menu/btn_artifact";
  static constexpr const char* menu_gacha_btn = "menu/btn_gacha";
  static constexpr const char* menu_shop_btn = "menu/btn_market";
  static constexpr const char* menu_dungeon_btn = "menu/btn_dungeon";
  static constexpr const char* menu_guide_btn = "menu/btn_guide";
  static constexpr const char* menu_trial_btn = "menu/btn_trial";
  static constexpr const char* menu_ranking_btn = "menu/btn_ranking";
  // This key and the three after it lack the "btn_" part, so a key can't be derived from the
  // constant's name by a rule.
  static constexpr const char* menu_platform_btn = "menu/google_play";
  static constexpr const char* menu_achievement_btn = "menu/achievement";
  // The platform's ranking button is "menu/ranking"; the one three lines up is "menu/btn_ranking".
  static constexpr const char* menu_ranking_platform_btn = "menu/ranking";
  static constexpr const char* menu_replay_btn = "menu/replay";
  static constexpr const char* menu_rebirth_buff_btn = "menu/btn_event_rebirth_buff";
  static constexpr const char* menu_animal_btn = "menu/btn_animal";
  static constexpr const char* menu_pvp_btn = "menu/btn_pvp";
  // Button and lettering are separate pictures, so replacing one leaves the other as it was.
  static constexpr const char* btn_start = "menu/btn_start";
  static constexpr const char* txt_start = "menu/start";

  // Every name, in the order above.
  static constexpr std::array<const char*, 35> all() {
    // Entries follow the declarations, which makes a missing one easy to spot by comparing the two
    // lists from the top.
    return {item_empty,
            title,
            plus_icon,
            menu_infinite_bridge,
            menu_infinite_bridge_on,
            infinite_bridge_light,
            event_alarm,
            menu_pvp,
            bubble,
            option_btn,
            menu_dragon_stone_btn,
            menu_rebirth_btn,
            menu_mission_btn,
            menu_notice_btn,
            menu_album_btn,
            menu_reward_box_btn,
            menu_hero_btn,
            menu_pet_btn,
            menu_skill_btn,
            menu_artifact_btn,
            menu_gacha_btn,
            menu_shop_btn,
            menu_dungeon_btn,
            menu_guide_btn,
            menu_trial_btn,
            menu_ranking_btn,
            menu_platform_btn,
            menu_achievement_btn,
            menu_ranking_platform_btn,
            menu_replay_btn,
            menu_rebirth_buff_btn,
            menu_animal_btn,
            menu_pvp_btn,
            btn_start,
            txt_start};
  }
};

}  // namespace vesk::common_lib::image
