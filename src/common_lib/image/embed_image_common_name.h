/*
 * Maps C++ constants to the texts under which pictures are looked up in one atlas, and hands out
 * the same texts as an array. A misspelt constant fails to compile, while a misspelt text would
 * only show up at lookup. The part before a slash groups related pictures and belongs to the key,
 * so it cannot be dropped. A new picture needs three edits that go together: its constant, its
 * entry in all() and the array size.
 */
#pragma once
// Names of the sub-textures of the `common` atlas that the screens look up (113).
#include <array>

namespace vesk::common_lib::image {

// Holds static constants only, so no object is needed. The values are plain C strings: compare
// their characters, because equal texts in different classes need not share an address.
class embed_image_common_name {
 public:
  // The outgame list has this same text, "menu/option", under the name option_btn. A text alone
  // therefore doesn't tell which atlas it belongs to; the class it came from does.
  static constexpr const char* menu_option = "menu/option";
  static constexpr const char* menu_shop = "menu/shop";
  static constexpr const char* menu_upgrade = "menu/upgrade";
  static constexpr const char* menu_map = "menu/map";
  static constexpr const char* menu_inventory = "menu/inventory";
  static constexpr const char* menu_card = "menu/card";
  static constexpr const char* menu_dungeon = "menu/dungeon";
  static constexpr const char* menu_ranking = "menu/ranking";
  static constexpr const char* menu_achievement = "menu/achievement";
  // The constant and the picture differ in wording here: btn_sync looks up "menu/save". Searching
  // the code for the picture's text leads to this line, not to the places that use it.
  static constexpr const char* btn_sync = "menu/save";
  static constexpr const char* menu_blacksmith = "menu/blacksmith";
  // The same text stands in the outgame list as menu_platform_btn, so a change of the picture's
  // name in both atlases has to be made in both headers.
  static constexpr const char* btn_platform_google = "menu/google_play";
  static constexpr const char* menu_pvp = "menu/pvp";
  // The constants say select_character_arrow, the texts "character/choice_"; the left and right
  // texts differ only in their last word.
  static constexpr const char* select_character_arrow_left = "character/choice_left";
  static constexpr const char* select_character_arrow_right = "character/choice_right";
  static constexpr const char* select_character_circle = "character/circle";
  static constexpr const char* reward_icon_gold_box = "reward_icon/gold_box";
  // "star_stone" also occurs under "goods/" below. The folder keeps the two apart:
  // "reward_icon/star_stone" and "goods/star_stone" are different keys.
  static constexpr const char* reward_icon_star_stone = "reward_icon/star_stone";
  static constexpr const char* reward_icon_deck_small = "reward_icon/deck_small";
  static constexpr const char* reward_icon_star_add_item = "reward_icon/star_add_item";
  static constexpr const char* reward_icon_pet_restore = "reward_icon/pet_restore";
  static constexpr const char* reward_icon_ring_pet_material = "reward_icon/ring_pet_material";
  static constexpr const char* reward_icon_present = "reward_icon/present";
  static constexpr const char* reward_icon_soul_stone = "reward_icon/soul_stone";
  // This key and the next have no folder part, so code that splits a name at the slash must cope
  // with finding none.
  static constexpr const char* shadow = "shadow";
  static constexpr const char* lock = "lock";
  static constexpr const char* alarm_bg = "alarm/bg";
  // The number at the end is part of the picture's name and isn't computed from anything. Changing
  // it selects another key and doesn't resize the picture.
  static constexpr const char* alarm_btn_exclamation_8 = "alarm/btn_exclamation_8";
  static constexpr const char* alarm_btn_question_8 = "alarm/btn_question_8";
  static constexpr const char* alarm_btn_question_big_15 = "alarm/btn_question_big_15";
  static constexpr const char* alarm_btn_question_big_20 = "alarm/btn_question_big_20";
  // Here "symbol_legend" is one word joined by an underscore, whereas the grade symbols further
  // down sit in a folder of their own, as in "equipment/symbol/a". A path built from
  // "equipment/symbol/" plus a grade would miss this one.
  static constexpr const char* equipment_symbol_legend = "equipment/symbol_legend";
  // The constant has no underscore but the text does: lv51 stands for "equipment/lv_51".
  static constexpr const char* lv51 = "equipment/lv_51";
  // The digit of the constant is the digit of the text: level 3 gives "equipment/plus3". The run
  // covers 1 to 5, so code that picks a picture by level has to treat 0 and anything above 5
  // separately.
  static constexpr const char* reinforcement_lv_1 = "equipment/plus1";
  static constexpr const char* reinforcement_lv_2 = "equipment/plus2";
  static constexpr const char* reinforcement_lv_3 = "equipment/plus3";
  static constexpr const char* reinforcement_lv_4 = "equipment/plus4";
  static constexpr const char* reinforcement_lv_5 = "equipment/plus5";
  static constexpr const char* slot_bg = "slot_bg";
  // The first of the numbered close pictures carries no number, and the last carries two. The run
  // can't be produced by appending an index: 1 would give "btn/btn_close1", which isn't in this
  // list.
  static constexpr const char* btn_btn_close = "btn/btn_close";
  static constexpr const char* btn_btn_close2 = "btn/btn_close2";
  static constexpr const char* btn_btn_close3 = "btn/btn_close3";
  static constexpr const char* btn_btn_close4 = "btn/btn_close4";
  static constexpr const char* btn_btn_close5 = "btn/btn_close5";
  static constexpr const char* btn_btn_close6_24 = "btn/btn_close6_24";
  static constexpr const char* btn_btn_buy = "btn/btn_buy";
  static constexpr const char* btn_btn_back = "btn/btn_back";
  // The list has no right-hand counterpart under "ui/", unlike the character arrows above, which
  // come as a pair.
  static constexpr const char* ui_btn_arrow_left = "ui/btn_arrow_left";
  // Despite its general name this is the equipment picture, "equipment/question"; the question
  // buttons of the alarm group are separate keys.
  static constexpr const char* question = "equipment/question";
  // Two sets share the endings gold, knight and magic. The constants call them normal and icon,
  // while the folders are "normal" and "small", so buff_doll_icon_gold leads to
  // "buff_doll/small/gold".
  static constexpr const char* buff_doll_normal_gold = "buff_doll/normal/gold";
  static constexpr const char* buff_doll_normal_knight = "buff_doll/normal/knight";
  static constexpr const char* buff_doll_normal_magic = "buff_doll/normal/magic";
  static constexpr const char* buff_doll_icon_gold = "buff_doll/small/gold";
  static constexpr const char* buff_doll_icon_knight = "buff_doll/small/knight";
  static constexpr const char* buff_doll_icon_magic = "buff_doll/small/magic";
  static constexpr const char* ingredient_slot = "ingredient/slot";
  static constexpr const char* ingredient_stone = "ingredient/stone";
  static constexpr const char* ingredient_tear = "ingredient/tear";
  static constexpr const char* ingredient_cube = "ingredient/cube";
  static constexpr const char* ingredient_red_stone = "ingredient/red_stone";
  // The colour is the last part of the key, and the four colours follow in alphabetical order. A
  // fifth would need its own constant and array entry.
  static constexpr const char* rebirth_piece_blue = "rebirth_piece/blue";
  static constexpr const char* rebirth_piece_green = "rebirth_piece/green";
  static constexpr const char* rebirth_piece_pink = "rebirth_piece/pink";
  static constexpr const char* rebirth_piece_yellow = "rebirth_piece/yellow";
  static constexpr const char* ui_txt_top10 = "ui/txt_top10";
  static constexpr const char* ui_txt_top20 = "ui/txt_top20";
  // Background, plus button and the goods themselves share one folder, so listing everything under
  // "goods/" would yield more than the goods.
  static constexpr const char* goods_bg = "goods/bg";
  static constexpr const char* goods_btn_plus = "goods/btn_plus";
  static constexpr const char* goods_gold = "goods/gold";
  static constexpr const char* goods_star_stone = "goods/star_stone";
  static constexpr const char* goods_rebirth_point = "goods/rebirth_point";
  static constexpr const char* goods_ruby = "goods/ruby";
  static constexpr const char* goods_blood_tear = "goods/blood_tear";
  // "bg" and "bg_btm" are two separate pictures. A prefix search for "profile/bg" would match
  // both, so compare the full text.
  static constexpr const char* profile_bg = "profile/bg";
  static constexpr const char* profile_bg_btm = "profile/bg_btm";
  static constexpr const char* profile_pic = "profile/pic";
  static constexpr const char* symbol_title = "symbol_title";
  // The profile stars lie in the "pet/" folder, not under "profile/" or "star/"; the constant's
  // name alone would suggest another place.
  static constexpr const char* star_pet_profile = "pet/star";
  static constexpr const char* star_blood_pet_profile = "pet/star_blood";
  static constexpr const char* notice_notice = "notice/notice";
  static constexpr const char* mission_text_stage = "mission_text/stage";
  static constexpr const char* mission_text_kill = "mission_text/kill";
  static constexpr const char* mission_text_clear = "mission_text/clear";
  // These texts end in the bare type, for example "equipment/type/ring". "ring" is also the start
  // of "ring_pet", so matching has to cover the whole ending.
  static constexpr const char* equipment_type_weapon = "equipment/type/weapon";
  static constexpr const char* equipment_type_shield = "equipment/type/shield";
  static constexpr const char* equipment_type_ring = "equipment/type/ring";
  static constexpr const char* equipment_type_armor = "equipment/type/armor";
  static constexpr const char* equipment_type_ring_pet = "equipment/type/ring_pet";
  // The folder depends on the grade: a and set are found under "equipment/symbol/", b and c under
  // "equipment/label/". Joining a grade to one fixed folder would give keys such as
  // "equipment/symbol/b", which this list doesn't contain.
  static constexpr const char* equipment_symbol_grade_a = "equipment/symbol/a";
  static constexpr const char* equipment_symbol_grade_set = "equipment/symbol/set";
  static constexpr const char* equipment_label_grade_b = "equipment/label/b";
  static constexpr const char* equipment_label_grade_c = "equipment/label/c";
  static constexpr const char* ring_pet_symbol_unique = "ring_pet/symbol/unique";
  // The picture is chosen by a digit in the text: 0 for normal, 1 for unique and 2 for the bright
  // form of unique. The digits are characters of the key, not array positions.
  static constexpr const char* ring_pet_normal = "ring_pet/0";
  static constexpr const char* ring_pet_unique = "ring_pet/1";
  static constexpr const char* ring_pet_unique_bright = "ring_pet/2";
  // The constants say berry, the texts "lumina": berry_atk looks up "reward_icon/lumina_atk". Both
  // words are needed when searching for uses of these pictures.
  static constexpr const char* berry_atk = "reward_icon/lumina_atk";
  static constexpr const char* berry_def = "reward_icon/lumina_def";
  static constexpr const char* berry_skill_atk = "reward_icon/lumina_skill_atk";
  static constexpr const char* berry_skill_def = "reward_icon/lumina_skill_def";
  static constexpr const char* berry_hp = "reward_icon/lumina_hp";
  // "outgame" is part of the picture's name here and doesn't point to the outgame atlas. This
  // second set repeats the five endings of the first: atk, def, skill_atk, skill_def and hp.
  static constexpr const char* berry_outgame_atk = "reward_icon/lumina_outgame_atk";
  static constexpr const char* berry_outgame_def = "reward_icon/lumina_outgame_def";
  static constexpr const char* berry_outgame_skill_atk = "reward_icon/lumina_outgame_skill_atk";
  static constexpr const char* berry_outgame_skill_def = "reward_icon/lumina_outgame_skill_def";
  static constexpr const char* berry_outgame_hp = "reward_icon/lumina_outgame_hp";
  // Weapon and ring are the two card pictures listed, although the type pictures above also cover
  // shield, armor and ring_pet. A card for another type needs a fallback or a new entry.
  static constexpr const char* equipment_card_weapon = "reward_icon/equipment_weapon";
  static constexpr const char* equipment_card_ring = "reward_icon/equipment_ring";
  static constexpr const char* event_goods_period = "event/slot_goods_period";
  // The filled and the empty star are two keys, so showing a count such as 3 of 5 takes three of
  // one and two of the other.
  static constexpr const char* star_star = "star/star";
  static constexpr const char* star_star_empty = "star/star_empty";
  static constexpr const char* hero = "hero/hero";
  // The last constant is also the last array entry. A name added behind it goes to the end of the
  // array too, which keeps existing positions unchanged.
  static constexpr const char* pet_transcedence_lv_bg = "pet/transcedence_lv_bg";

  // Every name, in the order above.
  static constexpr std::array<const char*, 113> all() {
    // The array size is written by hand. With one entry too many the code doesn't compile; with
    // one too few it does, and the last element is a null pointer that a loop would pass on as a
    // name. The array is returned by value, but its elements point to string literals, which live
    // as long as the program.
    return {menu_option,
            menu_shop,
            menu_upgrade,
            menu_map,
            menu_inventory,
            menu_card,
            menu_dungeon,
            menu_ranking,
            menu_achievement,
            btn_sync,
            menu_blacksmith,
            btn_platform_google,
            menu_pvp,
            select_character_arrow_left,
            select_character_arrow_right,
            select_character_circle,
            reward_icon_gold_box,
            reward_icon_star_stone,
            reward_icon_deck_small,
            reward_icon_star_add_item,
            reward_icon_pet_restore,
            reward_icon_ring_pet_material,
            reward_icon_present,
            reward_icon_soul_stone,
            shadow,
            lock,
            alarm_bg,
            alarm_btn_exclamation_8,
            alarm_btn_question_8,
            alarm_btn_question_big_15,
            alarm_btn_question_big_20,
            equipment_symbol_legend,
            lv51,
            reinforcement_lv_1,
            reinforcement_lv_2,
            reinforcement_lv_3,
            reinforcement_lv_4,
            reinforcement_lv_5,
            slot_bg,
            btn_btn_close,
            btn_btn_close2,
            btn_btn_close3,
            btn_btn_close4,
            btn_btn_close5,
            btn_btn_close6_24,
            btn_btn_buy,
            btn_btn_back,
            ui_btn_arrow_left,
            question,
            buff_doll_normal_gold,
            buff_doll_normal_knight,
            buff_doll_normal_magic,
            buff_doll_icon_gold,
            buff_doll_icon_knight,
            buff_doll_icon_magic,
            ingredient_slot,
            ingredient_stone,
            ingredient_tear,
            ingredient_cube,
            ingredient_red_stone,
            rebirth_piece_blue,
            rebirth_piece_green,
            rebirth_piece_pink,
            rebirth_piece_yellow,
            ui_txt_top10,
            ui_txt_top20,
            goods_bg,
            goods_btn_plus,
            goods_gold,
            goods_star_stone,
            goods_rebirth_point,
            goods_ruby,
            goods_blood_tear,
            profile_bg,
            profile_bg_btm,
            profile_pic,
            symbol_title,
            star_pet_profile,
            star_blood_pet_profile,
            notice_notice,
            mission_text_stage,
            mission_text_kill,
            mission_text_clear,
            equipment_type_weapon,
            equipment_type_shield,
            equipment_type_ring,
            equipment_type_armor,
            equipment_type_ring_pet,
            equipment_symbol_grade_a,
            equipment_symbol_grade_set,
            equipment_label_grade_b,
            equipment_label_grade_c,
            ring_pet_symbol_unique,
            ring_pet_normal,
            ring_pet_unique,
            ring_pet_unique_bright,
            berry_atk,
            berry_def,
            berry_skill_atk,
            berry_skill_def,
            berry_hp,
            berry_outgame_atk,
            berry_outgame_def,
            berry_outgame_skill_atk,
            berry_outgame_skill_def,
            berry_outgame_hp,
            equipment_card_weapon,
            equipment_card_ring,
            event_goods_period,
            star_star,
            star_star_empty,
            hero,
            pet_transcedence_lv_bg};
  }
};

}  // namespace vesk::common_lib::image
