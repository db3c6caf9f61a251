/*
 * Gives the pictures of one atlas compile-time names and offers the same keys as an array for code
 * that walks the whole set. Nothing is loaded or checked here, so a key without a picture goes
 * unnoticed until it is looked up. Constants and array are kept by hand in the same order, and the
 * declared size has to grow with them.
 */
#pragma once
// Names of the sub-textures of the `ingame` atlas that the screens look up (60).
#include <array>

namespace vesk::common_lib::image {

// The class serves as a scope: short names such as vs, arrow or bubble-like words can exist here
// without clashing with those of the other atlases.
class embed_image_ingame_name {
 public:
  static constexpr const char* hud_btn_circle = "hud/btn_circle";
  static constexpr const char* hud_btn_rect = "hud/btn_rect";
  // The hp_ prefix exists in the constants only; the keys begin with "gauge/". The boss gauges
  // further down use a folder of their own.
  static constexpr const char* hp_gauge_bg = "gauge/bg";
  static constexpr const char* hp_gauge_type1 = "gauge/type1";
  static constexpr const char* hp_gauge_type2 = "gauge/type2";
  static constexpr const char* hp_gauge_poison = "gauge/poison";
  // The background's key ends in "map", not in "bg" as the constant might suggest.
  static constexpr const char* minimap_bg = "minimap/map";
  static constexpr const char* minimap_hero = "minimap/hero";
  static constexpr const char* minimap_boss = "minimap/boss";
  static constexpr const char* game_torch_bar = "game/torch_bar";
  static constexpr const char* hud_pause = "hud/pause";
  // The speed factor is the last digit of the key, so factor 2 gives "hud/speed/x2". Factors
  // outside 1 to 3 have no picture in this list.
  static constexpr const char* hud_btn_speedx1 = "hud/speed/x1";
  static constexpr const char* hud_btn_speedx2 = "hud/speed/x2";
  static constexpr const char* hud_btn_speedx3 = "hud/speed/x3";
  static constexpr const char* control_auto = "hud/control/text_auto";
  static constexpr const char* icon_reward_box = "hud/reward_box/reward_box";
  // Three similar folders have to be kept apart: "hud/lv_up_all/" here, "hud/lv_up/" on the next
  // lines, and "hud/level_up/" further down.
  static constexpr const char* btn_level_up_all = "hud/lv_up_all/btn";
  static constexpr const char* icon_level_up_auto = "hud/lv_up/auto";
  static constexpr const char* icon_level_up_lock = "hud/lv_up/lock";
  static constexpr const char* hud_item_slot_bg = "hud/item_slot_bg";
  // The four words share the folder "game/ui/word/", and the ending is the word itself, so win
  // gives "game/ui/word/win".
  static constexpr const char* word_start = "game/ui/word/start";
  static constexpr const char* word_win = "game/ui/word/win";
  static constexpr const char* word_lose = "game/ui/word/lose";
  static constexpr const char* word_clear = "game/ui/word/clear";
  static constexpr const char* fail_icon = "fail/icon";
  static constexpr const char* revival_bg = "revival/bg";
  // Stored directly under "game/", not with the words above.
  static constexpr const char* damage_miss = "game/miss";
  static constexpr const char* skill_cooltime_gauge = "skill_cooltime/guage";
  static constexpr const char* skill_cooltime_gauge_bg = "skill_cooltime/gauge_bg";
  static constexpr const char* skill_cooltime_time_bg = "skill_cooltime/time_bg";
  // The title lies one level deeper, in "type1", while the four gauges that follow sit directly in
  // "boss_gauge/".
  static constexpr const char* boss_title = "boss_gauge/type1/title";
  // Numbering starts at 1, so a zero-based index i needs i + 1: index 0 is "boss_gauge/gauge1",
  // index 3 "boss_gauge/gauge4".
  static constexpr const char* boss_gauge_gauge1 = "boss_gauge/gauge1";
  static constexpr const char* boss_gauge_gauge2 = "boss_gauge/gauge2";
  static constexpr const char* boss_gauge_gauge3 = "boss_gauge/gauge3";
  static constexpr const char* boss_gauge_gauge4 = "boss_gauge/gauge4";
  static constexpr const char* character_info_bg = "character_info/bg";
  static constexpr const char* character_info_gold_bg = "character_info/gold_bg";
  static constexpr const char* character_info_transcedence_lv_bg = "character_info/transcedence_lv_bg";
  static constexpr const char* hud_option = "hud/option";
  static constexpr const char* hud_back = "hud/back";
  // The constants of this group differ in form, but the keys share the folder "hud/level_up/".
  static constexpr const char* lv_up_btn_vesk = "hud/level_up/img";
  static constexpr const char* txt_lv_up = "hud/level_up/txt_lv";
  static constexpr const char* hud_level_up_txt_skill = "hud/level_up/txt_skill";
  static constexpr const char* hud_unit_skill = "hud/unit_skill";
  static constexpr const char* gold_gold_pack = "gold/gold_pack";
  static constexpr const char* gold_gold_box = "gold/gold_box";
  // The common atlas has a gold picture as well, under "goods/gold"; the two keys aren't
  // interchangeable.
  static constexpr const char* gold_gold = "gold/gold";
  static constexpr const char* game_ui_next_stage_bg = "game/ui/next_stage_bg";
  static constexpr const char* note_bg = "note/bg";
  static constexpr const char* deco_planet = "deco/planet";
  static constexpr const char* touch_reward_gold = "touch_reward/gold";
  static constexpr const char* touch_reward_star_stone = "touch_reward/star_stone";
  // The outgame atlas lists its rebirth buff button under another key,
  // "menu/btn_event_rebirth_buff".
  static constexpr const char* btn_rebirth_buff = "event/event_rebirth_buff";
  static constexpr const char* goods_soul_stone_bg = "soul_stone/bg";
  static constexpr const char* hud_btn_return = "hud/btn_return";
  static constexpr const char* hud_slot_gold = "hud/slot_gold";
  // A general name for a particular picture: the key belongs to the "character_info/" group.
  static constexpr const char* arrow = "character_info/arrow";
  // The constants say vs, the folder says "pvp".
  static constexpr const char* vs_bg = "pvp/bg";
  static constexpr const char* vs = "pvp/vs";
  static constexpr const char* hud_btn_sleep = "hud/btn_sleep";

  // Every name, in the order above.
  static constexpr std::array<const char*, 60> all() {
    // Positions count from 0, so the sixty names occupy 0 to 59. Leaving out an entry without
    // lowering the size would put a null pointer at 59.
    return {hud_btn_circle,
            hud_btn_rect,
            hp_gauge_bg,
            hp_gauge_type1,
            hp_gauge_type2,
            hp_gauge_poison,
            minimap_bg,
            minimap_hero,
            minimap_boss,
            game_torch_bar,
            hud_pause,
            hud_btn_speedx1,
            hud_btn_speedx2,
            hud_btn_speedx3,
            control_auto,
            icon_reward_box,
            btn_level_up_all,
            icon_level_up_auto,
            icon_level_up_lock,
            hud_item_slot_bg,
            word_start,
            word_win,
            word_lose,
            word_clear,
            fail_icon,
            revival_bg,
            damage_miss,
            skill_cooltime_gauge,
            skill_cooltime_gauge_bg,
            skill_cooltime_time_bg,
            boss_title,
            boss_gauge_gauge1,
            boss_gauge_gauge2,
            boss_gauge_gauge3,
            boss_gauge_gauge4,
            character_info_bg,
            character_info_gold_bg,
            character_info_transcedence_lv_bg,
            hud_option,
            hud_back,
            lv_up_btn_vesk,
            txt_lv_up,
            hud_level_up_txt_skill,
            hud_unit_skill,
            gold_gold_pack,
            gold_gold_box,
            gold_gold,
            game_ui_next_stage_bg,
            note_bg,
            deco_planet,
            touch_reward_gold,
            touch_reward_star_stone,
            btn_rebirth_buff,
            goods_soul_stone_bg,
            hud_btn_return,
            hud_slot_gold,
            arrow,
            vs_bg,
            vs,
            hud_btn_sleep};
  }
};

}  // namespace vesk::common_lib::image
