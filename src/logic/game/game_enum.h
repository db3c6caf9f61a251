/*
 * Gathers constants under one class name, so that subsystems can agree on a text or a code without
 * including each other. A sender and a listener meet only through equal event text, and a code set
 * works only while both sides use the same numbers. Four members are writable:
 * DEACTIVATE_NOT_PAUSE, HERO_POS_X and the x positions of the gold and star stone stats. Each is a
 * single copy for the whole program, so code that reads one before its writer has run gets the
 * initial value. The three functions at the end cover what has to be asked at run time, the
 * platform and the base path.
 */
#pragma once
// The game's shared vocabulary: the names of the game-wide events carried by the hub
// (game_manager), the small code sets that subsystems exchange, layout numbers and
// delays, and the few writable statics that carry state between subsystems. The
// event values travel in events, requests and saves: keep them exactly as written.
#include <string>

#include "common_lib/event/hub_event.h"

namespace vesk::logic::game {

// Everything here is static, so members are used by name without an object. A static constexpr
// member is implicitly inline since C++17, and the writable ones say inline themselves, so many
// sources can include this header without a separate definition. The texts are plain const char
// pointers: compare their contents, since == between two of them compares addresses. A new event
// needs a text that no other event on the same dispatcher uses, or listeners of one would also
// hear the other.
class game_enum {
 public:
  // Sent and heard through the hub (119)
  static constexpr const char* EVENT_START = "event_start";
  static constexpr const char* EVENT_RESUME = "event_resume";
  static constexpr const char* EVENT_PAUSE = "event_pause";
  static constexpr const char* EVENT_TOUCH_BACK_BTN = "event_touch_back_btn";
  // Not the same event as EVENT_DEACTIVATE_MAIN, whose text is "deactivate_main"; a listener for
  // one does not hear the other.
  static constexpr const char* EVENT_DEACTIVATE = "event_deactivate";
  static constexpr const char* EVENT_PLAY_BGM = "event_play_bgm";
  static constexpr const char* EVENT_EXIT_GAME = "event_exit_game";
  static constexpr const char* EVENT_AGREE_SERVICE_TERMS = "event_agree_service_terms";
  static constexpr const char* EVENT_TUTORIAL_START = "event_tutorial_start";
  static constexpr const char* EVENT_TUTORIAL_END = "event_tutorial_end";
  static constexpr const char* EVENT_TRACK_EVENT = "event_track_event";
  static constexpr const char* EVENT_TRACK_PAGE_VIEW = "event_track_page_view";
  // The text has no "event_" in front although the constant's name does, and such texts are mixed
  // with prefixed ones throughout the list. The text therefore cannot be worked out from the name:
  // use the constant, never a retyped literal.
  static constexpr const char* EVENT_RESOURCE_LOAD = "resource_load";
  // Begins with the whole text of EVENT_RESOURCE_LOAD, as several completion events do with their
  // requests. Names must be matched in full; a prefix test for "resource_load" would also accept
  // this one.
  static constexpr const char* EVENT_RESOURCE_LOAD_COMPLETE = "resource_load_complete";
  static constexpr const char* EVENT_SHOW_WEBPAGE = "event_show_webpage";
  static constexpr const char* EVENT_SET_LOADING_LEVEL = "event_set_loading_level";
  static constexpr const char* EVENT_ENTER_GAME = "event_enter_game";
  static constexpr const char* EVENT_TOUCH_UNIT = "event_touch_unit";
  static constexpr const char* EVENT_REVIVAL_HERO = "event_revival_hero";
  static constexpr const char* EVENT_REVIVAL_ONE = "revival_one";
  static constexpr const char* EVENT_REVIVAL_COMPLETE = "revival_complete";
  static constexpr const char* EVENT_REVIVAL_OPPONENT = "revival_opponent";
  static constexpr const char* EVENT_NEXT_STAGE = "event_next_stage";
  static constexpr const char* EVENT_REFRESH_SPEED = "event_refresh_speed";
  static constexpr const char* EVENT_REFRESH_GAME_SPEED_BUFF = "event_refresh_game_speed_buff";
  static constexpr const char* EVENT_REFRESH_CONTROL_TYPE = "event_refresh_control_type";
  static constexpr const char* EVENT_CHARACTER_SELECT = "event_character_select";
  static constexpr const char* EVENT_CHARACTER_DARK_LAYER_VISIBLE = "event_character_dark_layer_visible";
  static constexpr const char* EVENT_CHARACTER_SORT_ALL = "event_character_sort_all";
  static constexpr const char* EVENT_CHARACTER_SORT_LAST = "event_character_sort_last";
  static constexpr const char* EVENT_BUBBLE_SHOW = "event_bubble_show";
  static constexpr const char* EVENT_SHOW_ADS = "event_show_ads";
  static constexpr const char* EVENT_PET_SKILL_REMAIN_TIME = "pet_skill_remain_time";
  static constexpr const char* EVENT_HERO_SKILL_REMAIN_TIME = "hero_skill_remain_time";
  static constexpr const char* EVENT_PET_CHOICE = "pet_choice";
  static constexpr const char* EVENT_SKILL_BG_EFFECT_MAKE = "event_skill_bg_effect_make";
  static constexpr const char* EVENT_SKILL_BG_EFFECT_ALPHA_ANI = "event_skill_bg_effect_alpha_ani";
  // Has to stand before the typed event below, whose initializer reads it: inside a class, a
  // static member's initializer sees only the members declared above it. Both then share one text,
  // so changing it here changes both.
  static constexpr const char* EVENT_SERVER_STATUS_RESULT = "server_status_result";
  // The network monitor's report: true when the game server answers.
  static constexpr common_lib::event::hub_event<bool> SERVER_STATUS_RESULT{EVENT_SERVER_STATUS_RESULT};
  static constexpr const char* EVENT_ANE_INIT = "ane_init";
  static constexpr const char* EVENT_ANE_INIT_COMPLETE = "ane_init_complete";
  static constexpr const char* EVENT_ANE_SET_USER_INFO = "ane_set_user_info";
  // One of three close names: this text, "event_saved_data_load_complete" for saved data, and
  // "load_data" of EVENT_LOAD_DATA. They are separate events, so check which one a listener needs
  // before swapping them.
  static constexpr const char* EVENT_DATA_LOAD_COMPLETE = "event_data_load_complete";
  static constexpr const char* EVENT_SAVED_DATA_LOAD_COMPLETE = "event_saved_data_load_complete";
  static constexpr const char* EVENT_PLATFORM_LOGIN = "event_platform_login";
  static constexpr const char* EVENT_PLATFORM_LOGIN_COMPLETE = "event_platform_login_complete";
  // Unprefixed, unlike "event_platform_login" and "event_platform_login_complete", its neighbours.
  static constexpr const char* EVENT_PLATFORM_LOGOUT = "platform_logout";
  static constexpr const char* EVENT_IAP_INIT = "iap_init";
  static constexpr const char* EVENT_ATLAS_LOAD_COMPLETE = "atlas_load_complete";
  static constexpr const char* EVENT_STORY_END = "event_story_end";
  static constexpr const char* EVENT_MAKE_EFFECT = "make_effect";
  static constexpr const char* EVENT_MAKE_EFFECT_STRING = "make_effect_string";
  static constexpr const char* EVENT_MAKE_LEVEL_UP_EFFECT = "make_level_up_effect";
  // Carries the "event_" prefix that "make_effect_string" and "make_level_up_effect" lack.
  static constexpr const char* EVENT_MAKE_BUFF_STRING = "event_make_buff_string";
  static constexpr const char* EVENT_MAKE_REWARD_AFTER_MONSTER_DEAD = "event_make_reward_after_monster_dead";
  static constexpr const char* EVENT_MAKE_REWARD_GOLD_SHOWER = "event_make_reward_gold_shower";
  static constexpr const char* EVENT_MAKE_REWARD_STAR_STONE_SHOWER = "event_make_reward_star_stone_shower";
  static constexpr const char* EVENT_RUBY_FREE_SHOW = "event_ruby_free_show";
  static constexpr const char* EVENT_HP_GAUGE_REFRESH = "event_hp_gauge_refresh";
  static constexpr const char* EVENT_SKIP = "event_skip";
  static constexpr const char* EVENT_PVP_NOT_ENABLE = "pvp_not_enable";
  static constexpr const char* EVENT_RE_LOGIN = "event_re_login";
  static constexpr const char* EVENT_SHAKE = "shake";
  static constexpr const char* EVENT_SHAKE_STOP = "shake_stop";
  // Separate from EVENT_UNIT_DEAD: the texts are "unit_dead_ing" and "unit_dead", so code that
  // must react to both has to register for both.
  static constexpr const char* EVENT_UNIT_DEAD_ING = "unit_dead_ing";
  static constexpr const char* EVENT_UNIT_DEAD = "unit_dead";
  static constexpr const char* EVENT_PUSH_DB_LOADER_DATA = "event_push_db_loader_data";
  static constexpr const char* EVENT_ALL_RESERVED_UNIT_LOADED = "all_reserved_unit_loaded";
  static constexpr const char* EVENT_CHANGE_CHARACTER_INFO_BTN_MODE = "change_character_info_btn_mode";
  static constexpr const char* EVENT_SHOW_SKILL_DETAIL = "show_skill_detail";
  static constexpr const char* EVENT_ENTER_DUNGEON_DRAGON = "enter_dungeon_dragon";
  static constexpr const char* EVENT_ENTER_DUNGEON_TRIAL = "enter_dungeon_trial";
  // The near names EVENT_LOADED_DATA and EVENT_LOAD_DATA_FAIL stand in the local group further
  // down, so a listener placed on the hub is the wrong place to wait for them.
  static constexpr const char* EVENT_LOAD_DATA = "load_data";
  static constexpr const char* EVENT_SYNC_COMPLETE = "sync_complete";
  static constexpr const char* EVENT_SAVE_CLOUD_COMPLETE = "save_cloud_complete";
  static constexpr const char* EVENT_SAVE_CLOUD_FAIL = "save_cloud_fail";
  static constexpr const char* EVENT_SERVICE_TERMS_COMPLETE = "service_terms_complete";
  // Differs from "event_platform_login_complete" and from "event_complete_login" of
  // EVENT_COMPLETE_LOGIN, which is listed below as having no sender. Listening for that last one
  // by mistake compiles and then stays silent.
  static constexpr const char* EVENT_LOGIN_COMPLETE = "login_complete";
  static constexpr const char* EVENT_LOGIN_FAIL = "login_fail";
  static constexpr const char* EVENT_BOSS_GAUGE_INIT = "boss_gauge_init";
  static constexpr const char* EVENT_BOSS_GAUGE_REFRESH = "boss_gauge_refresh";
  static constexpr const char* EVENT_REFRESH_POS = "refresh_pos";
  // The name says RESET while the text says "bg_particle_set". The text is what a dispatcher
  // compares, so search for both spellings when tracing this event.
  static constexpr const char* EVENT_BG_PARTICLE_RESET = "bg_particle_set";
  static constexpr const char* EVENT_UNIT_ADD = "unit_add";
  static constexpr const char* EVENT_UNIT_REMOVE = "unit_remove";
  static constexpr const char* EVENT_PARTY_MEMBER_CHANGE_SELECT = "party_member_change_select";
  static constexpr const char* EVENT_STAT_GOLD_SHAKE = "stat_gold_shake";
  static constexpr const char* EVENT_STAT_STAR_STONE_SHAKE = "stat_star_stone_shake";
  static constexpr const char* EVENT_HERO_REVIVAL_TIME_REFRESH = "hero_revival_time_refresh";
  static constexpr const char* EVENT_REFRESH_STAGE = "refresh_stage";
  static constexpr const char* EVENT_THUNDER_BLACK_TRIAL_END = "thunder_black_trial_end";
  // The first of three separate texts: "level_up_all", "level_up_all_end" and
  // "level_up_all_complete". The end and complete events are not interchangeable, because a
  // listener for one is not called for the other.
  static constexpr const char* EVENT_LEVEL_UP_ALL = "level_up_all";
  static constexpr const char* EVENT_LEVEL_UP_ALL_END = "level_up_all_end";
  static constexpr const char* EVENT_LEVEL_UP_ALL_COMPLETE = "level_up_all_complete";
  static constexpr const char* EVENT_COUPON_REFRESH = "coupon_refresh";
  static constexpr const char* EVENT_INPUT_TEXT_VISIBLE = "input_text_visible";
  static constexpr const char* EVENT_EXIT_INGAME = "exit_ingame";
  static constexpr const char* EVENT_EQUIPMENT_CHOICE = "equipment_choice";
  static constexpr const char* EVENT_EQUIPMENT_DETAIL_VISIBLE = "equipment_detail_visible";
  static constexpr const char* EVENT_TAP_START = "tap_start";
  static constexpr const char* EVENT_TAP_END = "tap_end";
  static constexpr const char* EVENT_TAP_GAUGE_SHOW = "tap_gauge_show";
  static constexpr const char* EVENT_TAP_GAUGE_COMPLETE = "tap_gauge_complete";
  static constexpr const char* EVENT_DEBUG_TEXT = "debug_text";
  static constexpr const char* EVENT_INGAME_SET_IDLE_STATE = "ingame_set_idle_state";
  // The single p is part of the text itself, so a respelled literal elsewhere would no longer
  // match.
  static constexpr const char* EVENT_RESOURCE_UNZIPING = "resource_unziping";
  static constexpr const char* EVENT_LEVEL_UP_LOCK = "level_up_lock";
  static constexpr const char* EVENT_LEVEL_REFRESH = "level_refresh";
  static constexpr const char* EVENT_EQUIPMENT_DETAIL_HIDE = "equipment_detail_hide";
  static constexpr const char* EVENT_RING_PET_DETAIL_HIDE = "ring_pet_detail_hide";
  static constexpr const char* EVENT_ICON_POS_REFRESH = "icon_pos_refresh";
  static constexpr const char* EVENT_STAGE_PASS = "stage_pass";
  static constexpr const char* EVENT_DUNGEON_TIME_ATTACK_TIME_ADD = "dungeon_time_attack_time_add";
  static constexpr const char* EVENT_SET_LEVEL_UP_MODE = "set_level_up_mode";
  // Goes with EVENT_PET_COMPOSE_SELECT, "pet_compose_select", which sits in the next group because
  // no sender is specified for it.
  static constexpr const char* EVENT_PET_COMPOSE_SELECT_COMPLETE = "pet_compose_select_complete";
  static constexpr const char* EVENT_PET_COMPOSE_UNSELECT = "pet_compose_unselect";
  static constexpr const char* EVENT_PET_COMPOSE_SHOW = "pet_compose_show";
  static constexpr const char* EVENT_PET_COMPOSE_HIDE = "pet_compose_hide";
  static constexpr const char* EVENT_PET_COMPOSE_RESET = "pet_compose_reset";
  static constexpr const char* EVENT_PET_COMPOSE_REFRESH_LIST = "pet_compose_refresh_list";
  // Heard through the hub, with no sender specified (10)
  static constexpr const char* EVENT_ACTIVATE_MAIN = "activate_main";
  // The counterpart of EVENT_ACTIVATE_MAIN; both texts are unprefixed, while "event_vibrate" right
  // after them is prefixed.
  static constexpr const char* EVENT_DEACTIVATE_MAIN = "deactivate_main";
  static constexpr const char* EVENT_VIBRATE = "event_vibrate";
  static constexpr const char* EVENT_PHONE_NOTI = "event_phone_noti";
  static constexpr const char* EVENT_PHONE_NOTI_CANCEL = "event_phone_noti_cancel";
  static constexpr const char* EVENT_REVIVAL_SCENE_SHOW = "revival_scene_show";
  static constexpr const char* EVENT_BATTLE_START = "event_battle_start";
  static constexpr const char* EVENT_HURT_MY_TEAM = "event_hurt_my_team";
  static constexpr const char* EVENT_SHOW_EQUIPMENT_DECK_DETAIL = "show_equipment_deck_detail";
  static constexpr const char* EVENT_PET_COMPOSE_SELECT = "pet_compose_select";
  // Sent through the hub, with no listener specified (6)
  static constexpr const char* EVENT_PET_CHOICE_FOR_TRADE = "pet_choice_for_trade";
  // A general death text, apart from "unit_dead", "pet_dead", "event_dead" and "event_hero_dead".
  // None of them implies another, so sending one does not reach listeners of the rest.
  static constexpr const char* EVENT_GAME_OBJ_DEAD = "game_obj_dead";
  static constexpr const char* EVENT_REWARD_TAKE_POPUP_SHOW = "event_reward_take_popup_show";
  static constexpr const char* EVENT_RESULT_AUTO_TIMER_STOP = "event_result_auto_timer_stop";
  static constexpr const char* EVENT_IAP_RESTORE = "iap_restore";
  // Distinct from "pet_choice" of EVENT_PET_CHOICE and from "pet_choice_for_trade", though all
  // three speak of a pet choice.
  static constexpr const char* EVENT_RING_PET_CHOICE = "ring_pet_choice";
  // Names of local events of other objects only, never on the hub (11)
  static constexpr const char* EVENT_REFRESH = "refresh";
  static constexpr const char* EVENT_HIDE = "event_hide";
  // Easy to confuse with EVENT_LOADED_DATA, "loaded_data", and with EVENT_COMPLETE_LOAD,
  // "event_complete_load". The sending object decides which one its listeners must use.
  static constexpr const char* EVENT_LOADED = "event_loaded";
  static constexpr const char* EVENT_COMPLETE_LOAD = "event_complete_load";
  static constexpr const char* EVENT_COMPLETE = "event_complete";
  // Such a general word is clear only on the object that sends it. On the shared hub a listener
  // could not tell one object's click from another's, which is why this group has to stay local.
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr const char* EVENT_STAT_CLICK = "stat_click";
  static constexpr const char* EVENT_RING_PET_OVERVIEW_CLICK = "ring_pet_overview_click";
  static constexpr const char* EVENT_SHOW_ANI_COMPLETE = "show_ani_complete";
  static constexpr const char* EVENT_LOADED_DATA = "loaded_data";
  // The failure side of "loaded_data". A caller that waits for a result needs a listener for both,
  // or a failed load leaves it waiting.
  static constexpr const char* EVENT_LOAD_DATA_FAIL = "load_data_fail";
  // Defined, with no sender and no listener specified (50)
  static constexpr const char* EVENT_DEAD = "event_dead";
  static constexpr const char* EVENT_HIDE_CHANCE_POPUP = "event_hide_chance_popup";
  static constexpr const char* EVENT_CLEAR_CHANCE_POPUP = "event_clear_chance_popup";
  static constexpr const char* EVENT_UNLOCK_WORLD = "event_unlock_world";
  static constexpr const char* EVENT_SELECT_FULL_SET = "event_select_full_set";
  static constexpr const char* EVENT_REFRESH_USER_MSG = "refresh_user_msg";
  static constexpr const char* EVENT_VISIBLE_CARD_SHOP_OBJECT = "event_visible_card_shop_object";
  // Word order is the only difference from the events that are in use: "event_complete_login"
  // here, "login_complete" in the hub group.
  static constexpr const char* EVENT_COMPLETE_LOGIN = "event_complete_login";
  static constexpr const char* EVENT_SHOW_LOGIN_BTN = "event_show_login_btn";
  static constexpr const char* EVENT_REFRESH_WORLDMAP = "event_refresh_worldmap";
  static constexpr const char* EVENT_HIDE_NEW_ITEM_POPUP = "event_hide_new_item_popup";
  static constexpr const char* EVENT_SEND_ADDITIONAL_INFO_REQ = "event_send_additional_info_req";
  static constexpr const char* EVENT_REFRESH_EVENT_BTN = "event_refresh_event_btn";
  static constexpr const char* EVENT_STAGE_BUY = "event_stage_buy";
  static constexpr const char* EVENT_STAGE_HELP = "event_stage_help";
  static constexpr const char* EVENT_HIDE_CARD_SUGGEST_MISSION = "event_hide_card_suggest_mission";
  static constexpr const char* EVENT_CHASE_OBJ_CAUGHT = "event_chase_obj_caught";
  static constexpr const char* EVENT_TOUCH_CHARACTER_MANAGE_UNIT = "event_touch_character_manage_unit";
  static constexpr const char* EVENT_SELECT_SKILL = "event_select_skill";
  static constexpr const char* EVENT_HERO_DEAD = "event_hero_dead";
  static constexpr const char* EVENT_SELECT_STAGE_OVERVIEW = "event_select_stage_overview";
  static constexpr const char* EVENT_RETRY_STAGE = "event_retry_stage";
  static constexpr const char* EVENT_START_CONSECUTIVELY = "event_start_consecutively";
  static constexpr const char* EVENT_ALBUM_SHOW = "event_album_show";
  static constexpr const char* EVENT_REWARD_DETAIL_SHOW = "event_reward_detail_show";
  static constexpr const char* EVENT_HIDE_OBJ_TOUCH = "event_hide_obj_touch";
  static constexpr const char* EVENT_SELECT_READY_STATE = "event_select_ready_state";
  static constexpr const char* EVENT_PET_DEAD = "pet_dead";
  static constexpr const char* EVENT_EQUIPMENT_SELL_ALL_CONFIRM = "event_equipment_sell_all_confirm";
  static constexpr const char* EVENT_CUBE_SELL_ALL_CONFIRM = "event_cube_sell_all_confirm";
  static constexpr const char* EVENT_CARD_SHOP_SELECT_REFRESH = "event_card_shop_select_refresh";
  static constexpr const char* EVENT_CURRENT_LEVEL_REFRESH = "event_current_level_refresh";
  static constexpr const char* EVENT_CARD_SHOP_COOLTIME_REFRESH = "event_card_shop_cooltime_refresh";
  static constexpr const char* EVENT_EQUIPMENT_SHOP_COOLTIME_REFRESH = "event_equipment_shop_cooltime_refresh";
  static constexpr const char* EVENT_PET_DETAIL_POPUP_HIDE_AFTER_TAKE = "event_pet_detail_popup_hide_after_take";
  static constexpr const char* EVENT_CARD_SHOP_CARD_ANI_RESET = "event_card_shop_card_ani_reset";
  static constexpr const char* EVENT_MOVE_BRIDGE_END = "event_move_bridge_end";
  static constexpr const char* EVENT_DUNGEON_START = "event_dungeon_start";
  static constexpr const char* EVENT_REBIRTH_BG_LOAD = "event_rebirth_bg_load";
  // Two letters longer than "event_rebirth_bg_load" above, so a slip between the two constants is
  // hard to spot and the compiler accepts it.
  static constexpr const char* EVENT_REBIRTH_BG_LOADED = "event_rebirth_bg_loaded";
  static constexpr const char* EVENT_POTION_USE = "event_potion_use";
  // The first EVENT is the prefix shared by these constants and the second belongs to the name, so
  // the text keeps both. It is not the "refresh" of EVENT_REFRESH.
  static constexpr const char* EVENT_EVENT_REFRESH = "event_event_refresh";
  static constexpr const char* EVENT_SLOT_TOUCH = "event_slot_touch";
  static constexpr const char* EVENT_REWARD_BOX_APPEAR = "event_reward_box_appear";
  static constexpr const char* EVENT_HERO_BRIEF_VISIBLE = "hero_brief_visible";
  static constexpr const char* EVENT_EQUIPMENT_REINFORCEMENT_SHOW = "equipment_reinforcement_show";
  static constexpr const char* EVENT_TOUCH_PET_IN_PET_MANAGE = "touch_pet_in_pet_manage";
  static constexpr const char* EVENT_EQUIPMENT_MAKE_CONFIRM = "equipment_make_confirm";
  static constexpr const char* EVENT_HIDE_DETAIL = "hide_detail";
  static constexpr const char* EVENT_NOTE_SHOW = "note_show";

  // Zero means no connection and both other codes mean there is one. Test against this code to
  // learn whether the device is online; a test for NETWORK_STATUS_WIFI alone would count 3G, code
  // 1, as offline.
  static constexpr int NETWORK_STATUS_NOT_CONNECT = 0;
  static constexpr int NETWORK_STATUS_3G = 1;
  static constexpr int NETWORK_STATUS_WIFI = 2;
  // Zero is a real platform here, not "unknown": an int that was only zero-initialized reads as
  // iOS.
  static constexpr int PLATFORM_TYPE_IOS = 0;
  static constexpr int PLATFORM_TYPE_ANDROID = 1;
  static constexpr int AD_TYPE_UNITY_ADS = 0;
  // As with the platform codes, zero is a real choice, so a value left at zero asks to revive all
  // and not nobody.
  static constexpr int REVIVAL_TYPE_ALL = 0;
  static constexpr int REVIVAL_TYPE_HERO = 1;
  // A fraction from 0 to 1, not a byte: 0.6 is 60 percent opaque and lets 40 percent of what lies
  // behind show through.
  static constexpr double RESULT_POPUP_BG_ALPHA = 0.6;
  // Zero is automatic control, so a field that starts at zero starts in auto.
  static constexpr int CONTROL_TYPE_AUTO = 0;
  static constexpr int CONTROL_TYPE_MANUAL = 1;

  // Game speed: types, factors for the game clock and for the skeletal clock, and
  // the speed-buff durations.
  static constexpr int GAME_SPEED_TYPE_1X = 0;
  // The types are plain codes, not factors. Type 1 goes with the factor 1.5 and type 2 with 2.5,
  // so a type must be mapped to its factor and never multiplied into a time.
  static constexpr int GAME_SPEED_TYPE_2X = 1;
  static constexpr int GAME_SPEED_TYPE_3X = 2;
  // The two slow factors and GAME_SPEED_10X have no GAME_SPEED_TYPE code, so they cannot be
  // expressed where only a type is stored or passed.
  static constexpr double GAME_SPEED_VERY_LOW = 0.4;
  static constexpr double GAME_SPEED_LOW = 0.7;
  static constexpr double GAME_SPEED_1X = 1;
  // The label says 2X but the factor is 1.5: 3000 ms of game time pass in 2000 ms of real time,
  // not in 1500.
  static constexpr double GAME_SPEED_2X = 1.5;
  // Likewise 2.5 under the label 3X: 3000 ms of game time take 1200 ms.
  static constexpr double GAME_SPEED_3X = 2.5;
  static constexpr double GAME_SPEED_10X = 10;
  // The skeletal clock's factors are a second set of literals, equal one by one to the game
  // clock's: 0.4, 0.7, 1, 1.5, 2.5 and 10. Nothing ties them together, so a speed changed in one
  // set has to be changed in the other, or animations run at a different pace from the game.
  static constexpr double GAME_SPEED_DB_VERY_LOW = 0.4;
  static constexpr double GAME_SPEED_DB_LOW = 0.7;
  static constexpr double GAME_SPEED_DB_1X = 1;
  static constexpr double GAME_SPEED_DB_2X = 1.5;
  static constexpr double GAME_SPEED_DB_3X = 2.5;
  static constexpr double GAME_SPEED_DB_10X = 10;
  // The same duration as the next constant, in minutes: 15 * 60 = 900. Both are literals, so
  // change them together, or code using minutes and code using seconds will disagree.
  static constexpr int GAME_SPEED_BUFF_X3_AD_MIN = 15;
  static constexpr int GAME_SPEED_BUFF_X3_AD_SEC = 900;
  // Paired in the same way with the seconds below: 120 * 60 = 7200, two hours.
  static constexpr int GAME_SPEED_BUFF_X3_MIN = 120;
  static constexpr int GAME_SPEED_BUFF_X3_SEC = 7200;
  // One day as 24 * 60 * 60 seconds. This and the month have no counterpart in minutes.
  static constexpr int GAME_SPEED_BUFF_X3_1D_SEC = 86400;
  // A month of fixed length: 31 * 86400 = 2678400. It is not a calendar month, so from the first
  // of a 30-day month it runs one day into the month after next's eve, ending on the second.
  static constexpr int GAME_SPEED_BUFF_X3_1M_SEC = 2678400;
  // The "for good" x2 grant.
  static constexpr int GAME_SPEED_BUFF_X2_FOREVER_SEC = 999999999;

  static constexpr const char* UID_OFFLINE_MARK = "t";
  // Shared by the whole program and false at start. Nothing in this class sets it back, so code
  // that turns it on for a while must also turn it off on each way out, or later deactivations
  // still see it set.
  static inline bool DEACTIVATE_NOT_PAUSE = false;

  // The normal game is 0 and the dungeon types run from 1 to 13 without gaps. Append new types at
  // the end: renumbering would change the meaning of codes already passed around or stored.
  static constexpr int GAME_TYPE_NORMAL = 0;
  static constexpr int GAME_TYPE_DUNGEON_DRAGON = 1;
  static constexpr int GAME_TYPE_DUNGEON_INFINITY = 2;
  static constexpr int GAME_TYPE_DUNGEON_INFINITY_TOWER = 3;
  static constexpr int GAME_TYPE_DUNGEON_FIRE_MOUNTAIN = 4;
  static constexpr int GAME_TYPE_DUNGEON_TRIAL = 5;
  static constexpr int GAME_TYPE_DUNGEON_BOSS = 6;
  // The expedition types are 7, 8, 9 and 11; code 10 between them is another dungeon. A range test
  // from 7 to 11 would wrongly take it in, so compare with the names.
  static constexpr int GAME_TYPE_DUNGEON_EXPEDITION_CURSED_DOOR = 7;
  static constexpr int GAME_TYPE_DUNGEON_EXPEDITION_SLIME_CAVE = 8;
  static constexpr int GAME_TYPE_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM = 9;
  static constexpr int GAME_TYPE_DUNGEON_BOLTERON = 10;
  static constexpr int GAME_TYPE_DUNGEON_EXPEDITION_GOLEM_ROOM = 11;
  static constexpr int GAME_TYPE_DUNGEON_TIME_ATTACK = 12;
  // PvP is numbered among the dungeons, so a test for "not normal" is true for it as well.
  static constexpr int GAME_TYPE_DUNGEON_PVP = 13;

  // Holds 0 until some code writes it, and 0 is also a possible position, so a reader cannot tell
  // "not set yet" from a hero standing at 0.
  static inline double HERO_POS_X = 0;
  // Written as 0xRRGGBB, here red 255, green 204, blue 0, with no alpha byte. An interface that
  // takes 0xAARRGGBB needs 0xFF000000 added, or it reads the colour as fully transparent.
  static constexpr unsigned TXT_COLOR_GOLD = 0xFFCC00;
  // Equal to the gold colour but a constant of its own, so recolouring gold leaves rebirth points
  // as they are.
  static constexpr unsigned TXT_COLOR_REBIRTH_POINT = 0xFFCC00;
  static constexpr unsigned TXT_COLOR_STAR_STONE = 0x00CCCC;
  // Shares its value with star stones, again by a second literal and not by reference.
  static constexpr unsigned TXT_COLOR_CASH = 0x00CCCC;
  static constexpr int STAR_STONE_FREE_TYPE_TNK = 0;
  static constexpr int RESULT_REWARD_POPUP_AUTO_HIDE_DELAY = 15000;
  static constexpr int LOGIN_STATE_NORMAL = 0;
  static constexpr int LOGIN_STATE_SYNC = 1;
  static constexpr int LOGIN_STATE_LOAD = 2;
  static constexpr int LOGIN_STATE_ENTER = 3;
  static constexpr int IMG_INTERVAL_OFFSET = 1;
  static constexpr int DAMAGE_EFFECT_STRING_OFFSET_Y = -150;
  static constexpr int REBIRTH_ENABLE_STAGE_LV = 101;
  static constexpr int CHARACTER_INFO_BTN_MODE_SKILL = 0;
  static constexpr int CHARACTER_INFO_BTN_MODE_LEVEL_UP = 1;
  // Only the x is writable; the y next to it is a constant. Code that needs the whole point has to
  // run after x has been written, since until then it gets 0 and 20.
  static inline double STAT_GOLD_POS_X_INGAME = 0;
  static constexpr double STAT_GOLD_POS_Y_INGAME = 20;
  // Kept apart from the gold stat's x, so moving one stat leaves the other where it was, while
  // both share the height of 20.
  static inline double STAT_STAR_STONE_POS_X_INGAME = 0;
  static constexpr double STAT_STAR_STONE_POS_Y_INGAME = 20;
  static constexpr double STAT_HEIGHT = 50;
  // This is 1000 / 60, the milliseconds in one frame at 60 frames a second, to the precision of a
  // double. Three such ticks come to 50 ms, and 60 to one second.
  static constexpr double ONE_FRAME_TICK = 16.666666666666668;
  static constexpr int MAX_ENEMY_IN_ACT = 10;
  // A fixed literal, not taken from the text table as str_platform() is, so it looks the same in
  // every language.
  static constexpr const char* STR_HIDDEN = "???";
  static constexpr double UI_WORD_POS_Y = 300;
  static constexpr int BETA_SERVEY_ENABEL_STAGE_LV = 201;
  // Build setting: the desktop build links no survey form.
  static constexpr const char* BETA_SERVEY_URL = "";
  // Equal to STAGE_2000 below but separate from it: moving the end of story mode means changing
  // this one and leaving the other alone.
  static constexpr int STAGE_STORY_MODE_END = 2000;
  // The number is part of the name, so a rule that moves to another stage should get a new
  // constant instead of a new value here.
  static constexpr int STAGE_1000 = 1000;
  static constexpr int STAGE_2000 = 2000;

  // The loading picture shipped with the application (not downloaded content).
  static std::string loading_img_path();
  // Returns one of the two PLATFORM_TYPE codes. Another platform would need its own code and a
  // branch both here and in str_platform(), since is_ios() can only tell two cases apart.
  static int platform_type();
  // The platform's display name from the text table.
  static std::string str_platform();
};

}  // namespace vesk::logic::game
