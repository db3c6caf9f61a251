/*
 * Holds the request names as compile-time C strings, one constant per request, and gathers them
 * into one array so that the whole catalogue can be walked or searched. The string on the right is
 * the part that names the server page; the identifier on the left matters only to C++ code. The
 * two do not always match word for word, since version digits and some wording differ. Nothing
 * here has state or needs a call order; the one rule is that the constants and the array change
 * together.
 */
#pragma once
// The catalogue of game-server requests: each name is a handler page of the game server
// ("/" + domain + "/handler/" + name + ".php"). Digits before "_req" are version
// suffixes of the server pages and part of the name.
#include <array>
#include <string_view>

namespace vesk::logic::network {

// A class used as a named scope: its members are all static constexpr, so no object is needed, and
// such members are implicitly inline, so many sources can include the header without a separate
// definition. The constants are plain pointers, and == between two of them compares addresses;
// compare the text through std::string_view instead, the type the entries of ALL already have.
class PacketIDManager {
 public:
  // With a domain of "game" the page is /game/handler/login_req.php. Compare whole names:
  // login_req is also the tail of event_login_req, so a suffix or substring test would confuse the
  // two.
  static constexpr const char* PACKET_LOGIN_REQ = "login_req";
  static constexpr const char* PACKET_LOGIN_FIRST_TIME_REQ = "login_first_time_req";
  static constexpr const char* PACKET_ACCOUNT_REGISTER_REQ = "account_register_req";
  // The page name carries a 2 that the identifier leaves out, so a new page version changes only
  // this string and code using the constant stays as it is. ALL follows by itself, because it is
  // built from the constant and not from a second copy of the text.
  static constexpr const char* PACKET_GET_MY_INFO_REQ = "get_my_info2_req";
  static constexpr const char* PACKET_USER_NAME_SET_REQ = "user_name_set_req";
  static constexpr const char* PACKET_USER_NAME_GET_REQ = "user_name_get_req";
  static constexpr const char* PACKET_GAME_END_TIME_RESET_REQ = "game_end_time_reset_req";
  static constexpr const char* PACKET_GAME_END_TIME_UPDATE_REQ = "game_end_time_update_req";
  static constexpr const char* PACKET_GAME_END_TIME_GET_REQ = "game_end_time_get_req";
  // Verbs are not uniform across the catalogue: maintenance pairs get with update, user_name pairs
  // get with set, and platform_version has set, get and add. Take a name from its constant rather
  // than joining a stem and a verb.
  static constexpr const char* PACKET_MAINTENANCE_GET_REQ = "maintenance_get_req";
  static constexpr const char* PACKET_MAINTENANCE_UPDATE_REQ = "maintenance_update_req";
  static constexpr const char* PACKET_BAN_GET_REQ = "ban_get_req";
  // log_connect_manager sends this request with the literal text log_add_req and not through this
  // constant, so a new page name has to be changed in both places.
  static constexpr const char* PACKET_LOG_ADD_REQ = "log_add_req";
  static constexpr const char* PACKET_CURRENT_VERSION_GET_REQ = "current_version_get_req";
  // The add page has a version digit while the platform remove and get pages have none. Each page
  // is versioned alone, so a digit must not be carried over to its neighbours.
  static constexpr const char* PACKET_PLATFORM_ADD_REQ = "platform_add2_req";
  static constexpr const char* PACKET_PLATFORM_REMOVE_REQ = "platform_remove_req";
  static constexpr const char* PACKET_PLATFORM_GET_REQ = "platform_get_req";
  static constexpr const char* PACKET_PLATFORM_VERSION_SET_REQ = "platform_version_set_req";
  static constexpr const char* PACKET_PLATFORM_VERSION_GET_REQ = "platform_version_get_req";
  static constexpr const char* PACKET_PLATFORM_VERSION_ADD_REQ = "platform_version_add_req";
  static constexpr const char* PACKET_SAVE_DATA_RESERVE_GET_REQ = "save_data_reserve_get_req";
  static constexpr const char* PACKET_SAVE_DATA_RESERVE_RESET_REQ = "save_data_reserve_reset_req";
  // Here the digit is part of the identifier as well as the string, unlike
  // PACKET_SAVE_DATA_SAVE_REQ below. Moving to another version by editing the string alone would
  // leave the identifier showing the old number; renaming it also means renaming its entry in ALL.
  static constexpr const char* PACKET_SAVE_DATA_GET2_REQ = "save_data_get2_req";
  static constexpr const char* PACKET_SAVE_DATA_GET_LOG_REQ = "save_data_get_log_req";
  // The 4 belongs to the save page alone: the get page stands at 2 and the get_log page has no
  // digit. Swapping save for get in this text would give save_data_get4_req, which is not in the
  // catalogue.
  static constexpr const char* PACKET_SAVE_DATA_SAVE_REQ = "save_data_save4_req";
  static constexpr const char* PACKET_REWARD_RESERVE_GET_REQ = "reward_reserve_get_req";
  static constexpr const char* PACKET_REWARD_RESERVE_RESET_REQ = "reward_reserve_reset_req";
  static constexpr const char* PACKET_AD_COMPLETE_REQ = "ad_complete2_req";
  static constexpr const char* PACKET_TNKAD_GET_REQ = "tnkad_get_req";
  static constexpr const char* PACKET_NAS_AD_COMPLETE_REQ = "nas_ad_complete_req";
  static constexpr const char* PACKET_BUY_GOODS_REQ = "buy_goods_req";
  static constexpr const char* PACKET_GOODS_SUB_REQ = "goods_sub_req";
  static constexpr const char* PACKET_PURCHASE_PROVIDE_REQ = "purchase_provide_req";
  static constexpr const char* PACKET_PURCHASE_GOODS_GET_REQ = "purchase_goods_get_req";
  // The identifier says RESERVED where the page says reserve, here and in the next four constants.
  // Lower-casing the identifier would give purchase_goods_reserved_get_req, which is not the page
  // name, and a source search for the page name finds this string but not the places that use the
  // constant.
  static constexpr const char* PACKET_PURCHASE_GOODS_RESERVED_GET_REQ = "purchase_goods_reserve_get_req";
  static constexpr const char* PACKET_PURCHASE_GOODS_RESERVED_RESET_REQ = "purchase_goods_reserve_reset_req";
  static constexpr const char* PACKET_PURCHASE_GOODS_RESERVED_REMOVE_REQ = "purchase_goods_reserve_remove_req";
  // The sub_reserve names come with get and reset only, while the reserve names above also have
  // remove. Code that treats both groups alike has no remove request to use for this one.
  static constexpr const char* PACKET_PURCHASE_GOODS_SUB_RESERVED_GET_REQ = "purchase_goods_sub_reserve_get_req";
  static constexpr const char* PACKET_PURCHASE_GOODS_SUB_RESERVED_RESET_REQ = "purchase_goods_sub_reserve_reset_req";
  static constexpr const char* PACKET_GOODS_PERIOD_ADD_REQ = "goods_period_add_req";
  static constexpr const char* PACKET_GOODS_PERIOD_REFRESH_REQ = "goods_period_refresh_req";
  static constexpr const char* PACKET_PET_DECK_REFUND_REQ = "pet_deck_refund_req";
  // This name and infinity_tower_restore_req below each have a partner with complete before the
  // _req ending. With _req included the shorter text is not a prefix of the longer one, so whole
  // names stay distinct, while a test on the stem alone would accept both.
  static constexpr const char* PACKET_HERO_REBIRTH_POINT_RESET_REQ = "hero_rebirth_point_reset_req";
  static constexpr const char* PACKET_HERO_REBIRTH_POINT_RESET_COMPLETE_REQ = "hero_rebirth_point_reset_complete_req";
  // The digit is on this page only; the iOS page has a name of its own without one. Inserting ios
  // into this string would give rebirth_buff_enable2_ios_req, which is not in the catalogue, so
  // code has to choose between the two constants.
  static constexpr const char* PACKET_REBIRTH_BUFF_ENABLE_REQ = "rebirth_buff_enable2_req";
  static constexpr const char* PACKET_REBIRTH_BUFF_ENABLE_IOS_REQ = "rebirth_buff_enable_ios_req";
  // The next five names share the dungeon_ stem, and two of them return below with day_ in front.
  // dungeon_free_sub_req is contained in day_dungeon_free_sub_req, so a substring search for the
  // first also finds the second.
  static constexpr const char* PACKET_DUNGEON_FREE_REFRESH_REQ = "dungeon_free_refresh_req";
  static constexpr const char* PACKET_DUNGEON_FREE_SUB_REQ = "dungeon_free_sub_req";
  static constexpr const char* PACKET_DUNGEON_COOLTIME_REFRESH_REQ = "dungeon_cooltime_refresh_req";
  static constexpr const char* PACKET_DUNGEON_COOLTIME_SUB_REQ = "dungeon_cooltime_sub_req";
  static constexpr const char* PACKET_DUNGEON_COOLTIME_MAX_ADD_REQ = "dungeon_cooltime_max_add_req";
  static constexpr const char* PACKET_INFINITY_TOWER_RESTORE_REQ = "infinity_tower_restore_req";
  static constexpr const char* PACKET_INFINITY_TOWER_RESTORE_COMPLETE_REQ = "infinity_tower_restore_complete_req";
  // The get page has the word user in its name and the set page does not, so one cannot be made
  // from the other by swapping the verb: boss_dungeon_clear_get_req is not an entry.
  static constexpr const char* PACKET_BOSS_DUNGEON_CLEAR_USER_GET_REQ = "boss_dungeon_clear_user_get_req";
  static constexpr const char* PACKET_BOSS_DUNGEON_CLEAR_SET_REQ = "boss_dungeon_clear_set_req";
  // The day_dungeon names repeat the free pair of the dungeon names and add play_count ones, but
  // have no cooltime requests. Putting day_ in front of a dungeon name therefore works for the
  // free pair and not for the cooltime three.
  static constexpr const char* PACKET_DAY_DUNGEON_FREE_REFRESH_REQ = "day_dungeon_free_refresh_req";
  static constexpr const char* PACKET_DAY_DUNGEON_FREE_SUB_REQ = "day_dungeon_free_sub_req";
  static constexpr const char* PACKET_DAY_DUNGEON_PLAY_COUNT_ADD_REQ = "day_dungeon_play_count_add_req";
  static constexpr const char* PACKET_DAY_DUNGEON_PLAY_COUNT_RESET_REQ = "day_dungeon_play_count_reset_req";
  // Go by the string here: the page is day_dungeon_play_count_get_req, the get beside the add and
  // reset above. The identifier has GET_RESET and no COUNT, so it is easily taken for
  // PACKET_DAY_DUNGEON_PLAY_COUNT_RESET_REQ, which names the reset page.
  static constexpr const char* PACKET_DAY_DUNGEON_PLAY_GET_RESET_REQ = "day_dungeon_play_count_get_req";
  static constexpr const char* PACKET_DUNGEON_TIME_ATTACK_RESET_REQ = "dungeon_time_attack_reset_req";
  static constexpr const char* PACKET_EVENT_LOGIN_REQ = "event_login_req";
  static constexpr const char* PACKET_EVENT_BOAST_TAKE_REQ = "event_boast_take_req";
  static constexpr const char* PACKET_EVENT_XMAS_ARMOR_TAKE_REQ = "event_xmas_armor_take_req";
  static constexpr const char* PACKET_EVENT_PHOTO_TAKE_REQ = "event_photo_take_req";
  // The 2 stands in the identifier as well as the string, as in PACKET_SAVE_DATA_GET2_REQ.
  // event_photo_take_req also lacks the word pick, so the two names differ by more than a version
  // digit.
  static constexpr const char* PACKET_EVENT_PHOTO_PICK_TAKE2_REQ = "event_photo_pick_take2_req";
  static constexpr const char* PACKET_EVENT_NEW_YEAR_RECEIVE_REQ = "event_new_year_receive_req";
  static constexpr const char* PACKET_EVENT_STORY_MAKE_REQ = "event_story_make_req";
  static constexpr const char* PACKET_EVENT_ART_MAKE_REQ = "event_art_make_req";
  static constexpr const char* PACKET_EVENT_TOP_MAKE_REQ = "event_top_make_req";
  static constexpr const char* PACKET_ATTENDANCE_REFRESH_REQ = "attendance_refresh_req";
  static constexpr const char* PACKET_MESSAGE_GET_REQ = "message_get_req";
  static constexpr const char* PACKET_MESSAGE_DELETE_REQ = "message_delete_req";
  static constexpr const char* PACKET_COUPON_TYPE_GET_REQ = "coupon_type_get_req";
  static constexpr const char* PACKET_COUPON_USE_REQ = "coupon_use_req";
  static constexpr const char* PACKET_DAILY_MISSION_RESET_REQ = "daily_mission_reset_req";
  static constexpr const char* PACKET_ROULETTE_ENABLE_REQ = "roulette_enable_req";
  // This name, roulette_mission_goods_get_req and roulette_mission_get_req differ by one word or
  // two, and so do their identifiers. All the constants have the same type, so using one in place
  // of another compiles without complaint; check the string when adding a call.
  static constexpr const char* PACKET_ROULETTE_GOODS_GET_REQ = "roulette_goods_get_req";
  static constexpr const char* PACKET_ROULETTE_MISSION_GOODS_GET_REQ = "roulette_mission_goods_get_req";
  static constexpr const char* PACKET_ROULETTE_MISSION_GET_REQ = "roulette_mission_get_req";
  static constexpr const char* PACKET_ROULETTE_MISSION_COMPLETE_REQ = "roulette_mission_complete_req";
  static constexpr const char* PACKET_ROULETTE_FREE_REFRESH_REQ = "roulette_free_refresh_req";
  static constexpr const char* PACKET_ROULETTE_SPIN_GET_REQ = "roulette_spin_get_req";
  static constexpr const char* PACKET_ROULETTE_SPIN_REQ = "roulette_spin_req";
  static constexpr const char* PACKET_ROULETTE_LOG_REQ = "roulette_log_req";
  static constexpr const char* PACKET_ROULETTE_MISSION_LOG_REQ = "roulette_mission_log_req";
  static constexpr const char* PACKET_ROULETTE_RECEIVE_REWARD_REQ = "roulette_receive_reward_req";
  static constexpr const char* PACKET_ROULETTE_PERIOD_GET_REQ = "roulette_period_get_req";
  // The page says users_name in the plural, so a search for user_name_get_req does not find it.
  static constexpr const char* PACKET_RANKING_USERS_NAME_GET_REQ = "ranking_users_name_get_req";
  static constexpr const char* PACKET_RANKING_DECK_VISIBLE_SET_REQ = "ranking_deck_visible_set_req";
  // Infinity and story carry a 2 in their set pages; time attack, infinity tower and rebirth stone
  // have no digit. The same five stems return in the get and record_get names with digits of their
  // own: infinity goes set2, get3, record_get3, while infinity_tower has none in any of the three.
  static constexpr const char* PACKET_RANKING_INFINITY_SET_REQ = "ranking_infinity_set2_req";
  static constexpr const char* PACKET_RANKING_STORY_SET_REQ = "ranking_story_set2_req";
  static constexpr const char* PACKET_RANKING_TIME_ATTACK_SET_REQ = "ranking_time_attack_set_req";
  static constexpr const char* PACKET_RANKING_INFINITY_TOWER_SET_REQ = "ranking_infinity_tower_set_req";
  static constexpr const char* PACKET_RANKING_REBIRTH_STONE_SET_REQ = "ranking_rebirth_stone_set_req";
  // The order of the five stems changes from here on: time attack is third among the set names but
  // last among the get and record names. Pairing set and get entries of ALL by position would
  // match the time attack set with the infinity tower get.
  static constexpr const char* PACKET_RANKING_INFINITY_GET_REQ = "ranking_infinity_get3_req";
  static constexpr const char* PACKET_RANKING_STORY_GET_REQ = "ranking_story_get3_req";
  static constexpr const char* PACKET_RANKING_INFINITY_TOWER_GET_REQ = "ranking_infinity_tower_get_req";
  static constexpr const char* PACKET_RANKING_REBIRTH_STONE_GET_REQ = "ranking_rebirth_stone_get_req";
  static constexpr const char* PACKET_RANKING_TIME_ATTACK_GET_REQ = "ranking_time_attack_get_req";
  // The record names keep the order of the get names above, five places further on:
  // ranking_infinity_get3_req is ALL[95] and ranking_infinity_record_get3_req is ALL[100].
  // Inserting a constant inside either group, here and in ALL, shifts that distance.
  static constexpr const char* PACKET_RANKING_INFINITY_RECORD_GET_REQ = "ranking_infinity_record_get3_req";
  static constexpr const char* PACKET_RANKING_STORY_RECORD_GET_REQ = "ranking_story_record_get3_req";
  static constexpr const char* PACKET_RANKING_INFINITY_TOWER_RECORD_GET_REQ = "ranking_infinity_tower_record_get_req";
  static constexpr const char* PACKET_RANKING_REBIRTH_STONE_RECORD_GET_REQ = "ranking_rebirth_stone_record_get_req";
  static constexpr const char* PACKET_RANKING_TIME_ATTACK_RECORD_GET_REQ = "ranking_time_attack_record_get_req";
  static constexpr const char* PACKET_PVP_ENABLE_REQ = "pvp_enable_req";
  static constexpr const char* PACKET_PVP_FIND_ENEMY_REQ = "pvp_find_enemy_req";
  static constexpr const char* PACKET_PVP_START_REQ = "pvp_start_req";
  static constexpr const char* PACKET_PVP_END_REQ = "pvp_end_req";
  static constexpr const char* PACKET_PVP_RANKING_GET_REQ = "pvp_ranking_get_req";
  // This record page stands at version 2, while the ranking record pages above are at 3 or have no
  // digit, and pvp_ranking_get_req has none. The pvp_ names are thus versioned apart from the
  // ranking_ ones.
  static constexpr const char* PACKET_PVP_RANKING_RECORD_GET_REQ = "pvp_ranking_record_get2_req";
  static constexpr const char* PACKET_PVP_REWARD_TAKE_REQ = "pvp_reward_take_req";
  static constexpr const char* PACKET_PVP_SHOP_BUY_COUNT_RESET_REQ = "pvp_shop_buy_count_reset_req";
  static constexpr const char* PACKET_PVP_COOLTIME_REFRESH_REQ = "pvp_cooltime_refresh_req";
  static constexpr const char* PACKET_PVP_COOLTIME_SUB_REQ = "pvp_cooltime_sub_req";
  static constexpr const char* PACKET_PVP_HALL_OF_FAME_GET_REQ = "pvp_hall_of_fame_get_req";
  static constexpr const char* PACKET_PVP_RECORD_LOG_GET_REQ = "pvp_record_log_get_req";

  // The written size guards one direction only. A 118th entry without a higher count fails to
  // compile, but a higher count without a new entry compiles and leaves an empty std::string_view
  // at the end, which a walk over the array would meet as a name. A constant left out of the list
  // is not reported either. Entries follow the order of declaration, from PACKET_LOGIN_REQ at
  // ALL[0] to PACKET_PVP_RECORD_LOG_GET_REQ at ALL[116]. The array has to stay below the
  // constants, since its initialiser can only use names already declared.
  static constexpr std::array<std::string_view, 117> ALL = {PACKET_LOGIN_REQ,
                                                            PACKET_LOGIN_FIRST_TIME_REQ,
                                                            PACKET_ACCOUNT_REGISTER_REQ,
                                                            PACKET_GET_MY_INFO_REQ,
                                                            PACKET_USER_NAME_SET_REQ,
                                                            PACKET_USER_NAME_GET_REQ,
                                                            PACKET_GAME_END_TIME_RESET_REQ,
                                                            PACKET_GAME_END_TIME_UPDATE_REQ,
                                                            PACKET_GAME_END_TIME_GET_REQ,
                                                            PACKET_MAINTENANCE_GET_REQ,
                                                            PACKET_MAINTENANCE_UPDATE_REQ,
                                                            PACKET_BAN_GET_REQ,
                                                            PACKET_LOG_ADD_REQ,
                                                            PACKET_CURRENT_VERSION_GET_REQ,
                                                            PACKET_PLATFORM_ADD_REQ,
                                                            PACKET_PLATFORM_REMOVE_REQ,
                                                            PACKET_PLATFORM_GET_REQ,
                                                            PACKET_PLATFORM_VERSION_SET_REQ,
                                                            PACKET_PLATFORM_VERSION_GET_REQ,
                                                            PACKET_PLATFORM_VERSION_ADD_REQ,
                                                            PACKET_SAVE_DATA_RESERVE_GET_REQ,
                                                            PACKET_SAVE_DATA_RESERVE_RESET_REQ,
                                                            PACKET_SAVE_DATA_GET2_REQ,
                                                            PACKET_SAVE_DATA_GET_LOG_REQ,
                                                            PACKET_SAVE_DATA_SAVE_REQ,
                                                            PACKET_REWARD_RESERVE_GET_REQ,
                                                            PACKET_REWARD_RESERVE_RESET_REQ,
                                                            PACKET_AD_COMPLETE_REQ,
                                                            PACKET_TNKAD_GET_REQ,
                                                            PACKET_NAS_AD_COMPLETE_REQ,
                                                            PACKET_BUY_GOODS_REQ,
                                                            PACKET_GOODS_SUB_REQ,
                                                            PACKET_PURCHASE_PROVIDE_REQ,
                                                            PACKET_PURCHASE_GOODS_GET_REQ,
                                                            PACKET_PURCHASE_GOODS_RESERVED_GET_REQ,
                                                            PACKET_PURCHASE_GOODS_RESERVED_RESET_REQ,
                                                            PACKET_PURCHASE_GOODS_RESERVED_REMOVE_REQ,
                                                            PACKET_PURCHASE_GOODS_SUB_RESERVED_GET_REQ,
                                                            PACKET_PURCHASE_GOODS_SUB_RESERVED_RESET_REQ,
                                                            PACKET_GOODS_PERIOD_ADD_REQ,
                                                            PACKET_GOODS_PERIOD_REFRESH_REQ,
                                                            PACKET_PET_DECK_REFUND_REQ,
                                                            PACKET_HERO_REBIRTH_POINT_RESET_REQ,
                                                            PACKET_HERO_REBIRTH_POINT_RESET_COMPLETE_REQ,
                                                            PACKET_REBIRTH_BUFF_ENABLE_REQ,
                                                            PACKET_REBIRTH_BUFF_ENABLE_IOS_REQ,
                                                            PACKET_DUNGEON_FREE_REFRESH_REQ,
                                                            PACKET_DUNGEON_FREE_SUB_REQ,
                                                            PACKET_DUNGEON_COOLTIME_REFRESH_REQ,
                                                            PACKET_DUNGEON_COOLTIME_SUB_REQ,
                                                            PACKET_DUNGEON_COOLTIME_MAX_ADD_REQ,
                                                            PACKET_INFINITY_TOWER_RESTORE_REQ,
                                                            PACKET_INFINITY_TOWER_RESTORE_COMPLETE_REQ,
                                                            PACKET_BOSS_DUNGEON_CLEAR_USER_GET_REQ,
                                                            PACKET_BOSS_DUNGEON_CLEAR_SET_REQ,
                                                            PACKET_DAY_DUNGEON_FREE_REFRESH_REQ,
                                                            PACKET_DAY_DUNGEON_FREE_SUB_REQ,
                                                            PACKET_DAY_DUNGEON_PLAY_COUNT_ADD_REQ,
                                                            PACKET_DAY_DUNGEON_PLAY_COUNT_RESET_REQ,
                                                            PACKET_DAY_DUNGEON_PLAY_GET_RESET_REQ,
                                                            PACKET_DUNGEON_TIME_ATTACK_RESET_REQ,
                                                            PACKET_EVENT_LOGIN_REQ,
                                                            PACKET_EVENT_BOAST_TAKE_REQ,
                                                            PACKET_EVENT_XMAS_ARMOR_TAKE_REQ,
                                                            PACKET_EVENT_PHOTO_TAKE_REQ,
                                                            PACKET_EVENT_PHOTO_PICK_TAKE2_REQ,
                                                            PACKET_EVENT_NEW_YEAR_RECEIVE_REQ,
                                                            PACKET_EVENT_STORY_MAKE_REQ,
                                                            PACKET_EVENT_ART_MAKE_REQ,
                                                            PACKET_EVENT_TOP_MAKE_REQ,
                                                            PACKET_ATTENDANCE_REFRESH_REQ,
                                                            PACKET_MESSAGE_GET_REQ,
                                                            PACKET_MESSAGE_DELETE_REQ,
                                                            PACKET_COUPON_TYPE_GET_REQ,
                                                            PACKET_COUPON_USE_REQ,
                                                            PACKET_DAILY_MISSION_RESET_REQ,
                                                            PACKET_ROULETTE_ENABLE_REQ,
                                                            PACKET_ROULETTE_GOODS_GET_REQ,
                                                            PACKET_ROULETTE_MISSION_GOODS_GET_REQ,
                                                            PACKET_ROULETTE_MISSION_GET_REQ,
                                                            PACKET_ROULETTE_MISSION_COMPLETE_REQ,
                                                            PACKET_ROULETTE_FREE_REFRESH_REQ,
                                                            PACKET_ROULETTE_SPIN_GET_REQ,
                                                            PACKET_ROULETTE_SPIN_REQ,
                                                            PACKET_ROULETTE_LOG_REQ,
                                                            PACKET_ROULETTE_MISSION_LOG_REQ,
                                                            PACKET_ROULETTE_RECEIVE_REWARD_REQ,
                                                            PACKET_ROULETTE_PERIOD_GET_REQ,
                                                            PACKET_RANKING_USERS_NAME_GET_REQ,
                                                            PACKET_RANKING_DECK_VISIBLE_SET_REQ,
                                                            PACKET_RANKING_INFINITY_SET_REQ,
                                                            PACKET_RANKING_STORY_SET_REQ,
                                                            PACKET_RANKING_TIME_ATTACK_SET_REQ,
                                                            PACKET_RANKING_INFINITY_TOWER_SET_REQ,
                                                            PACKET_RANKING_REBIRTH_STONE_SET_REQ,
                                                            PACKET_RANKING_INFINITY_GET_REQ,
                                                            PACKET_RANKING_STORY_GET_REQ,
                                                            PACKET_RANKING_INFINITY_TOWER_GET_REQ,
                                                            PACKET_RANKING_REBIRTH_STONE_GET_REQ,
                                                            PACKET_RANKING_TIME_ATTACK_GET_REQ,
                                                            PACKET_RANKING_INFINITY_RECORD_GET_REQ,
                                                            PACKET_RANKING_STORY_RECORD_GET_REQ,
                                                            PACKET_RANKING_INFINITY_TOWER_RECORD_GET_REQ,
                                                            PACKET_RANKING_REBIRTH_STONE_RECORD_GET_REQ,
                                                            PACKET_RANKING_TIME_ATTACK_RECORD_GET_REQ,
                                                            PACKET_PVP_ENABLE_REQ,
                                                            PACKET_PVP_FIND_ENEMY_REQ,
                                                            PACKET_PVP_START_REQ,
                                                            PACKET_PVP_END_REQ,
                                                            PACKET_PVP_RANKING_GET_REQ,
                                                            PACKET_PVP_RANKING_RECORD_GET_REQ,
                                                            PACKET_PVP_REWARD_TAKE_REQ,
                                                            PACKET_PVP_SHOP_BUY_COUNT_RESET_REQ,
                                                            PACKET_PVP_COOLTIME_REFRESH_REQ,
                                                            PACKET_PVP_COOLTIME_SUB_REQ,
                                                            PACKET_PVP_HALL_OF_FAME_GET_REQ,
                                                            PACKET_PVP_RECORD_LOG_GET_REQ};
};

}  // namespace vesk::logic::network
