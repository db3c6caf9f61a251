#include "ui/popup/gpu/popup_factory.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/trace.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::ui::popup::gpu {

namespace {
// id, constant, class, layer, own atlas (file, folder, from the application's images),
// backdrop, fade, backdrop alpha. The atlas lies in images/ + its folder, mostly
// "contents/<name>/" or "popups/<name>/"; many windows borrow another window's picture
// set (the equipment and ring-pet briefs draw from "hero_card", the result popups from
// "expedition_reward", the gift and detail popups from "attendance_reward") and then
// share one loaded atlas. The plain message windows use "common_popup", which ships with
// the application, so they can open before any content is downloaded.
constexpr std::array<popup_kind_info, 140> kinds{{
    {0, "POPUP_PAUSE", "ui/popups/pause/pause", 1, "pause", "popups/pause/", false, true, false, 0.8},
    {1, "POPUP_STAT", "ui/stat/stat", 6, "", "", false, false, false, 0.0},
    {2, "POPUP_COMMON", "ui/popups/common/common_popup", 17, "common_popup", "common_popup/", true, true, true, 0.8},
    {3, "POPUP_COMMON_CONFIRM", "ui/popups/common_confirm/common_confirm", 16, "common_popup", "common_popup/", true,
     true, true, 0.8},
    {4, "POPUP_MONSTER_BRIEF", "contents/monster/monster_brief/monster_brief", 7, "monster_card",
     "contents/monster_card/", false, true, true, 0.8},
    {5, "POPUP_SHOP", "contents/shop/ui/shop", 4, "shop", "contents/shop/", false, true, true, 0.8},
    {6, "POPUP_OPTION", "ui/popups/option/option", 1, "option", "popups/option/", false, true, true, 0.85},
    {7, "POPUP_NOTICE", "ui/popups/notice/notice", 18, "", "", false, false, true, 0.0},
    {8, "POPUP_DEVELOPER", "ui/popups/developer/developer", 1, "developer", "popups/developer/", false, true, true,
     0.8},
    {9, "POPUP_DUNGEON_RESULT", "contents/dungeon/ui/dungeon_result/dungeon_result", 1, "expedition_reward",
     "contents/expedition_reward/", false, true, true, 0.8},
    {10, "POPUP_STORY", "ui/popups/story/story", 2, "prologue", "prologue/", false, true, true, 1.0},
    {11, "POPUP_DATA_SYNC", "ui/popups/data_sync/data_sync", 1, "data_sync", "popups/data_sync/", false, true, true,
     0.8},
    {12, "POPUP_INGREDIENT_BRIEF", "contents/ingredient/ui/ingredient_brief/ingredient_brief", 9, "ingredient_brief",
     "contents/ingredient_brief/", false, true, true, 0.8},
    {13, "POPUP_EVENT", "contents/event/ui/event_home/event_home", 1, "event", "contents/event/", false, true, true,
     0.8},
    {14, "POPUP_DUPLICATE", "ui/popups/duplicate/duplicate", 18, "common_popup", "common_popup/", true, true, true,
     0.8},
    {15, "POPUP_DATA_SYNC_FROM_SERVER", "ui/popups/data_sync_from_server/data_sync_from_server", 16, "common_popup",
     "common_popup/", true, true, true, 1.0},
    {16, "POPUP_BAN", "ui/popups/ban/ban", 18, "common_popup", "common_popup/", true, true, true, 0.8},
    {17, "POPUP_UPDATE_NOTICE", "ui/popups/update_notice/update_notice", 7, "update_notice", "popups/update_notice/",
     false, true, true, 0.8},
    {18, "POPUP_REWARD_BOX_INVEN", "contents/reward_box/ui/reward_box_inven/reward_box_inven", 1, "reward_box_inven",
     "contents/reward_box_inven/", false, true, true, 0.8},
    {19, "POPUP_PET_MANAGE", "contents/pet/pet_manage/pet_manage", 1, "pet_manage", "contents/pet_manage/", false, true,
     true, 0.8},
    {20, "POPUP_PET_PICK", "contents/pet/pet_pick/pet_pick", 1, "pet_pick", "contents/pet_pick/", false, true, true,
     0.8},
    {21, "POPUP_PET_CARD", "contents/pet/pet_card/pet_card", 3, "pet_card", "contents/pet_card/", false, true, true,
     0.8},
    {22, "POPUP_GAME_SPEED_BUFF", "ui/popups/game_speed_buff/game_speed_buff", 1, "game_speed_buff",
     "popups/game_speed_buff/", false, true, true, 0.0},
    {23, "POPUP_PICK_SHOP", "contents/pick_shop/pick_shop", 1, "pick_shop", "contents/pick_shop/", false, true, true,
     0.8},
    {24, "POPUP_REBIRTH", "contents/rebirth/ui/rebirth_detail/rebirth", 1, "rebirth", "contents/rebirth/", false, true,
     true, 0.8},
    {25, "POPUP_DRAGON_STONE", "contents/dungeon/ui/dragon_stone/dragon_stone", 1, "dragon_stone",
     "popups/dragon_stone/", false, true, true, 0.8},
    {26, "POPUP_SKILL_HOME", "contents/skill/ui/skill_home/skill_home", 1, "skill_home", "contents/skill_home/", false,
     true, true, 0.8},
    {27, "POPUP_ARTIFACT_HOME", "contents/artifact/ui/artifact_home/artifact_home", 1, "artifact_home",
     "contents/artifact_home/", false, true, true, 0.8},
    {28, "POPUP_MISSION_HOME", "contents/mission/ui/mission_home/mission_home", 1, "mission_home",
     "contents/mission_home/", false, true, true, 0.8},
    {29, "POPUP_REWARD_BOX_BRIEF", "contents/reward_box/ui/reward_box_brief/reward_box_brief", 1, "reward_box_brief",
     "contents/reward_box_brief/", false, true, true, 0.8},
    {30, "POPUP_HERO_CARD", "contents/hero/hero_card/hero_card", 1, "hero_card", "contents/hero_card/", false, true,
     true, 0.8},
    {31, "POPUP_HERO_MANAGE", "contents/hero/hero_manage/hero_manage", 1, "hero_manage", "contents/hero_manage/", false,
     true, true, 0.8},
    {32, "POPUP_MONSTER_SKILL_CARD", "contents/skill/ui/monster_skill_card/monster_skill_card", 1, "monster_card",
     "contents/monster_card/", false, true, true, 0.8},
    {33, "POPUP_PICK_SHOP_HOME", "contents/pick_shop_home/pick_shop_home", 1, "pick_shop_home",
     "contents/pick_shop_home/", false, true, true, 0.8},
    {34, "POPUP_EQUIPMENT_BRIEF", "contents/equipment/ui/brief/equipment_brief", 5, "hero_card", "contents/hero_card/",
     false, true, true, 0.8},
    {35, "POPUP_EQUIPMENT_REINFORCEMENT", "contents/equipment/ui/reinforcement/equipment_reinforcement", 5,
     "equipment_reinforcement", "contents/equipment_reinforcement/", false, true, true, 0.8},
    {36, "POPUP_EQUIPMENT_SELECT_DISASSEMBLE", "contents/equipment/ui/select_disassemble/equipment_select_disassemble",
     4, "equipment_select_action", "contents/equipment_select_action/", false, true, true, 0.8},
    {37, "POPUP_EQUIPMENT_SELECT_SELL", "contents/equipment/ui/select_sell/equipment_select_sell", 4,
     "equipment_select_action", "contents/equipment_select_action/", false, true, true, 0.8},
    {38, "POPUP_REWARD_BOX_REWARD", "contents/reward_box/ui/reward_box_reward/reward_box_reward", 1, "reward_box_brief",
     "contents/reward_box_brief/", false, true, true, 0.8},
    {39, "POPUP_EQUIPMENT_BRIEF_NOT_HAVE", "contents/equipment/ui/brief/equipment_brief_not_have", 5, "hero_card",
     "contents/hero_card/", false, true, true, 0.8},
    {40, "POPUP_EQUIPMENT_SET_EFFECT", "contents/equipment/ui/set_effect/equipment_set_effect", 5,
     "equipment_set_effect", "contents/equipment_set_effect/", false, true, true, 0.8},
    {41, "POPUP_BUFF_DOLL_AD", "contents/buff_doll/ui/buff_doll_ad/buff_doll_ad", 1, "buff_doll_detail",
     "contents/buff_doll_detail/", false, true, true, 0.8},
    {42, "POPUP_BUFF_DOLL_DETAIL", "contents/buff_doll/ui/buff_doll_detail/buff_doll_detail", 7, "buff_doll_detail",
     "contents/buff_doll_detail/", false, true, true, 0.8},
    {43, "POPUP_OFFLINE_MODE_RESULT", "contents/offline_mode/ui/offline_mode_result", 1, "offline_mode",
     "contents/offline_mode/", false, true, true, 0.8},
    {44, "POPUP_NOTICE_WITH_TALK_IMG", "ui/popups/notice/notice_with_talk_img", 18, "", "", false, false, true, 0.0},
    {45, "POPUP_REWARD_BOX_REWARD_MULTI", "contents/reward_box/ui/reward_box_reward_multi/reward_box_reward_multi", 1,
     "reward_box_reward", "contents/reward_box_reward/", false, true, true, 0.8},
    {46, "POPUP_PET_CARD_BRIEF", "contents/pet/pet_card_brief/pet_card_brief", 3, "pet_pick", "contents/pet_pick/",
     false, true, true, 0.8},
    {47, "POPUP_GUIDE", "contents/guide/guide", 1, "guide", "contents/guide/", false, true, true, 0.8},
    {48, "POPUP_EQUIPMENT_DISASSEMBLE", "contents/equipment/ui/disassemble/equipment_disassemble", 4,
     "equipment_reinforcement", "contents/equipment_reinforcement/", false, true, true, 0.8},
    {49, "POPUP_AD_EMPTY", "ui/popups/ad_empty/ad_empty", 16, "common_popup", "common_popup/", true, true, true, 0.8},
    {50, "POPUP_GH", "ui/popups/gh/gh", 1, "gh", "popups/gh/", false, true, true, 0.8},
    {51, "POPUP_DUNGEON_SELECT", "contents/dungeon/ui/dungeon_select/dungeon_select", 1, "dungeon_select",
     "contents/dungeon_select/", false, true, true, 0.8},
    {52, "POPUP_PET_MANAGE_DUNGEON", "contents/pet/pet_manage_dungeon/pet_manage_dungeon", 1, "pet_manage",
     "contents/pet_manage/", false, true, true, 0.8},
    {53, "POPUP_EXPEDITION_REWARD_DAILY", "contents/expedition/ui/reward_daily/reward_daily", 1, "expedition_reward",
     "contents/expedition_reward/", false, true, true, 0.8},
    {54, "POPUP_EXPEDITION_REWARD_CLEAR", "contents/expedition/ui/reward_clear/reward_clear", 1,
     "expedition_reward_clear", "contents/expedition_reward_clear/", false, true, true, 0.8},
    {55, "POPUP_COUPON", "contents/coupon/ui/coupon", 1, "coupon", "contents/coupon/", false, true, true, 0.8},
    {56, "POPUP_REWARD_RESULT", "ui/popups/reward_result/reward_result", 1, "expedition_reward",
     "contents/expedition_reward/", false, true, true, 0.8},
    {57, "POPUP_NOTICE_MISSION", "ui/popups/notice/notice_mission", 18, "", "", false, false, true, 0.0},
    {58, "POPUP_NOTICE_DAILY_MISSION", "ui/popups/notice/notice_daily_mission", 18, "", "", false, false, true, 0.0},
    {59, "POPUP_RANKING", "contents/ranking/ui/ranking", 1, "ranking", "contents/ranking/", false, true, true, 0.8},
    {60, "POPUP_TRIAL_READY", "contents/dungeon/ui/trial_ready/trial_ready", 1, "dragon_stone", "popups/dragon_stone/",
     false, true, true, 0.8},
    {61, "POPUP_INFINITY_TOWER_RESULT", "contents/dungeon/ui/infinity_tower_result/infinity_tower_result", 1,
     "expedition_reward", "contents/expedition_reward/", false, true, true, 0.8},
    {62, "POPUP_MATERIAL_BRIEF", "contents/material/ui/material_brief/material_brief", 9, "ingredient_brief",
     "contents/ingredient_brief/", false, true, true, 0.8},
    {63, "POPUP_PET_DECK_BRIEF", "contents/pet_deck/ui/pet_deck_brief/pet_deck_brief", 1, "ingredient_brief",
     "contents/ingredient_brief/", false, true, true, 0.8},
    {64, "POPUP_BERRY_BRIEF", "contents/berry/ui/berry_brief/berry_brief", 1, "ingredient_brief",
     "contents/ingredient_brief/", false, true, true, 0.8},
    {65, "POPUP_DATA_SAVE", "ui/popups/data_save/data_save", 17, "common_popup", "common_popup/", true, true, true,
     0.8},
    {66, "POPUP_PET_CHOICE", "contents/pet/pet_choice/pet_choice", 1, "pet_choice", "contents/pet_choice/", false, true,
     true, 0.8},
    {67, "POPUP_PET_CARD_CHOICE", "contents/pet/pet_card_choice/pet_card_choice", 3, "pet_pick", "contents/pet_pick/",
     false, true, true, 0.8},
    {68, "POPUP_EQUIPMENT_BRIEF_WITH_ARROW", "contents/equipment/ui/brief/equipment_brief_with_arrow", 5, "hero_card",
     "contents/hero_card/", false, true, true, 0.8},
    {69, "POPUP_VERSION_LOW", "ui/popups/version_low/version_low", 18, "common_popup", "common_popup/", true, true,
     true, 0.8},
    {70, "POPUP_REPLAY", "contents/replay/replay", 1, "replay", "contents/replay/", false, true, true, 0.8},
    {71, "POPUP_EXIT_FORCE", "ui/popups/exit_force/exit_force", 18, "common_popup", "common_popup/", true, true, true,
     0.8},
    {72, "POPUP_UPDATE_CONFIRM", "ui/popups/update_confirm/update_confirm", 18, "common_popup", "common_popup/", true,
     true, true, 0.8},
    {73, "POPUP_EVENT_XMAS", "contents/event_xmas/event_xmas", 1, "event_xmas", "contents/event_xmas/", false, true,
     true, 0.8},
    {74, "POPUP_EVENT_XMAS_INGAME", "contents/event_xmas_ingame/event_xmas_ingame", 1, "event_xmas_ingame",
     "contents/event_xmas_ingame/", false, true, true, 0.8},
    {75, "POPUP_EQUIPMENT_BRIEF_USING_VEC", "contents/equipment/ui/brief/equipment_brief_using_vec", 5, "hero_card",
     "contents/hero_card/", false, true, true, 0.8},
    {76, "POPUP_PET_DECK_REFUND", "ui/popups/pet_deck_refund/pet_deck_refund", 18, "common_popup", "common_popup/",
     true, true, true, 0.8},
    {77, "POPUP_HERO_REINFORCEMENT_LV_RESET", "ui/popups/hero_reinforcement_lv_reset/hero_reinforcement_lv_reset", 18,
     "common_popup", "common_popup/", true, true, true, 0.8},
    {78, "POPUP_EQUIPMENT_CHOICE", "contents/equipment/ui/equipment_choice/equipment_choice", 1, "pet_choice",
     "contents/pet_choice/", false, true, true, 0.8},
    {79, "POPUP_EQUIPMENT_CARD_CHOICE", "contents/equipment/ui/equipment_card_choice/equipment_card_choice", 5,
     "hero_card", "contents/hero_card/", false, true, true, 0.8},
    {80, "POPUP_RING_PET_BRIEF", "contents/equipment_ring_pet/ui/brief/ring_pet_brief", 5, "hero_card",
     "contents/hero_card/", false, true, true, 0.8},
    {81, "POPUP_RING_PET_BRIEF_NOT_HAVE", "contents/equipment_ring_pet/ui/brief/ring_pet_brief_not_have", 5,
     "hero_card", "contents/hero_card/", false, true, true, 0.8},
    {82, "POPUP_PET_REBIRTH_STONE_RESTORE", "contents/pet/pet_rebirth_stone_restore/pet_rebirth_stone_restore", 4,
     "pet_rebirth_stone_restore", "contents/pet_rebirth_stone_restore/", false, true, true, 0.8},
    {83, "POPUP_BUFF_DOLL_SELECT", "contents/buff_doll/ui/buff_doll_select/buff_doll_select", 5, "buff_doll_select",
     "contents/buff_doll_select/", false, true, true, 0.8},
    {84, "POPUP_RING_PET_BRIEF_WITH_ARROW", "contents/equipment_ring_pet/ui/brief/ring_pet_brief_with_arrow", 5,
     "hero_card", "contents/hero_card/", false, true, true, 0.8},
    {85, "POPUP_RING_PET_DISASSEMBLE", "contents/equipment_ring_pet/ui/disassemble/ring_pet_disassemble", 4,
     "equipment_reinforcement", "contents/equipment_reinforcement/", false, true, true, 0.8},
    {86, "POPUP_DUNGEON_DRAGON_RESULT", "contents/dungeon/ui/dungeon_dragon_result/dungeon_dragon_result", 1,
     "expedition_reward", "contents/expedition_reward/", false, true, true, 0.8},
    {87, "POPUP_RING_PET_REINFORCEMENT", "contents/equipment_ring_pet/ui/reinforcement/ring_pet_reinforcement", 4,
     "equipment_reinforcement", "contents/equipment_reinforcement/", false, true, true, 0.8},
    {88, "POPUP_RING_PET_MATERIAL_BRIEF",
     "contents/equipment_ring_pet_material/ui/ring_pet_material_brief/ring_pet_material_brief", 9, "ingredient_brief",
     "contents/ingredient_brief/", false, true, true, 0.8},
    {89, "POPUP_DUNGEON_TRIAL_RESULT", "contents/dungeon/ui/dungeon_trial_result/dungeon_trial_result", 1,
     "expedition_reward", "contents/expedition_reward/", false, true, true, 0.8},
    {90, "POPUP_GOODS_PERIOD_REWARD", "ui/popups/goods_period_reward/goods_period_reward", 18, "attendance_reward",
     "contents/attendance_reward/", false, true, true, 0.8},
    {91, "POPUP_SKILL_DETAIL", "contents/skill/ui/skill_detail/skill_detail", 1, "skill_detail",
     "contents/skill_detail/", false, true, true, 0.8},
    {92, "POPUP_RING_PET_SELECT_DISASSEMBLE",
     "contents/equipment_ring_pet/ui/select_disassemble/ring_pet_select_disassemble", 4, "equipment_select_action",
     "contents/equipment_select_action/", false, true, true, 0.8},
    {93, "POPUP_RING_PET_SELECT_SELL", "contents/equipment_ring_pet/ui/select_sell/ring_pet_select_sell", 4,
     "equipment_select_action", "contents/equipment_select_action/", false, true, true, 0.8},
    {94, "POPUP_HERO_SKILL_RESTORE", "ui/popups/hero_skill_restore/hero_skill_restore", 18, "common_popup",
     "common_popup/", true, true, true, 0.8},
    {95, "POPUP_HERO_BERRY_RESET", "ui/popups/hero_berry_reset/hero_berry_reset", 18, "common_popup", "common_popup/",
     true, true, true, 0.8},
    {96, "POPUP_EVENT_NEW_YEAR", "contents/event/ui/event_new_year/event_new_year", 18, "attendance_reward",
     "contents/attendance_reward/", false, true, true, 0.8},
    {97, "POPUP_REBIRTH_BUFF", "contents/rebirth/ui/rebirth_buff/rebirth_buff", 1, "attendance_reward",
     "contents/attendance_reward/", false, true, true, 0.8},
    {98, "POPUP_ALBUM", "contents/album/album", 1, "album", "contents/album/", false, true, true, 0.8},
    {99, "POPUP_PET_COMPOSE_CONFIRM", "contents/pet/pet_compose_confirm/pet_compose_confirm", 1, "common_popup",
     "common_popup/", true, true, true, 0.8},
    {100, "POPUP_STYLING_ROOM", "contents/styling/ui/styling_room/styling_room", 1, "styling_room",
     "contents/styling_room/", false, true, true, 0.8},
    {101, "POPUP_ANIMAL_HOME", "contents/animal/animal_home/animal_home", 1, "animal_card", "contents/animal_card/",
     false, true, true, 0.8},
    {102, "POPUP_EVENT_CAFE_10000", "contents/event/ui/event_cafe_10000/event_cafe_10000", 18, "attendance_reward",
     "contents/attendance_reward/", false, true, true, 0.8},
    {103, "POPUP_EQUIPMENT_PICK_MULTI_RESULT", "contents/equipment/ui/pick_multi_result/equipment_pick_multi_result", 1,
     "equipment_pick_multi_result", "contents/equipment_pick_multi_result/", false, true, true, 0.8},
    {104, "POPUP_EQUIPMENT_PICK_MULTI_CONFIRM", "contents/equipment/ui/pick_multi_confirm/equipment_pick_multi_confirm",
     1, "common_popup", "common_popup/", true, true, true, 0.8},
    {105, "POPUP_ANIMAL_BUFF_SELECT", "contents/animal/animal_buff_select/animal_buff_select", 5, "buff_doll_select",
     "contents/buff_doll_select/", false, true, true, 0.8},
    {106, "POPUP_ARTIFACT_RESET_CONFIRM", "contents/artifact/ui/artifact_reset_confirm/artifact_reset_confirm", 3,
     "common_popup", "common_popup/", true, true, true, 0.8},
    {107, "POPUP_SKILL_RESET_CONFIRM", "contents/skill/ui/skill_reset_confirm/skill_reset_confirm", 3, "common_popup",
     "common_popup/", true, true, true, 0.8},
    {108, "POPUP_EVENT_STORY", "contents/event/ui/event_story/event_story", 18, "attendance_reward",
     "contents/attendance_reward/", false, true, true, 0.8},
    {109, "POPUP_DUNGEON_BOLTERON_RETURN", "contents/dungeon/ui/dungeon_bolteron_return/dungeon_bolteron_return", 1,
     "rebirth", "contents/rebirth/", false, true, true, 0.8},
    {110, "POPUP_DUNGEON_BOLTERON_RETURN_RESULT",
     "contents/dungeon/ui/dungeon_bolteron_return_result/dungeon_bolteron_return_result", 1, "attendance_reward",
     "contents/attendance_reward/", false, true, true, 0.8},
    {111, "POPUP_SOUL_STONE_DETAIL", "contents/soul_stone/ui/detail/soul_stone_detail", 7, "attendance_reward",
     "contents/attendance_reward/", false, true, true, 0.8},
    {112, "POPUP_EVENT_ART", "contents/event/ui/event_art/event_art", 18, "attendance_reward",
     "contents/attendance_reward/", false, true, true, 0.8},
    {113, "POPUP_PET_SPECIAL_ABILITY", "contents/pet/pet_special_ability/pet_special_ability", 4, "pet_special_ability",
     "contents/pet_special_ability/", false, true, true, 0.8},
    {114, "POPUP_INGREDIENT_COMPOSE", "contents/ingredient/ui/ingredient_compose/ingredient_compose", 4,
     "ingredient_compose", "contents/ingredient_compose/", false, true, true, 0.8},
    {115, "POPUP_EVENT_TOP", "contents/event/ui/event_top/event_top", 18, "attendance_reward",
     "contents/attendance_reward/", false, true, true, 0.8},
    {116, "POPUP_RING_PET_CHOICE", "contents/equipment_ring_pet/ui/ring_pet_choice/ring_pet_choice", 1, "pet_choice",
     "contents/pet_choice/", false, true, true, 0.8},
    {117, "POPUP_RING_PET_CARD_CHOICE", "contents/equipment_ring_pet/ui/ring_pet_card_choice/ring_pet_card_choice", 5,
     "hero_card", "contents/hero_card/", false, true, true, 0.8},
    {118, "POPUP_DUNGEON_TIME_ATTACK_RESULT",
     "contents/dungeon/ui/dungeon_time_attack_result/dungeon_time_attack_result", 1, "dungeon_time_attack_result",
     "contents/dungeon_time_attack_result/", false, true, true, 0.8},
    {119, "POPUP_DUNGEON_TIME_ATTACK_REWARD",
     "contents/dungeon/ui/dungeon_time_attack_reward/dungeon_time_attack_reward", 1, "dungeon_time_attack_reward",
     "contents/dungeon_time_attack_reward/", false, true, true, 0.8},
    {120, "POPUP_DUNGEON_TIME_ATTACK_REWARD_TAKE",
     "contents/dungeon/ui/dungeon_time_attack_reward_take/dungeon_time_attack_reward_take", 18,
     "dungeon_time_attack_reward_take", "contents/dungeon_time_attack_reward_take/", false, true, true, 0.8},
    {121, "POPUP_EQUIPMENT_ALBUM", "contents/equipment/ui/album/equipment_album", 1, "equipment_album",
     "contents/equipment_album/", false, true, true, 0.8},
    {122, "POPUP_EQUIPMENT_BRIEF_ALBUM", "contents/equipment/ui/brief/equipment_brief_album", 5, "hero_card",
     "contents/hero_card/", false, true, true, 0.8},
    {123, "POPUP_EQUIPMENT_BRIEF_ALBUM_WITH_ARROW", "contents/equipment/ui/brief/equipment_brief_album_with_arrow", 5,
     "hero_card", "contents/hero_card/", false, true, true, 0.8},
    {124, "POPUP_MONSTER_SKILL_SPECIAL_ABILITY",
     "contents/skill/ui/monster_skill_special_ability/monster_skill_special_ability", 4, "pet_special_ability",
     "contents/pet_special_ability/", false, true, true, 0.8},
    {125, "POPUP_PVP_SELECT", "contents/pvp/ui/pvp_select/pvp_select", 1, "dungeon_select", "contents/dungeon_select/",
     false, true, true, 0.8},
    {126, "POPUP_HERO_MANAGE_PVP", "contents/hero/hero_manage/hero_manage_pvp", 1, "hero_manage",
     "contents/hero_manage/", false, true, true, 0.8},
    {127, "POPUP_SKILL_HOME_PVP", "contents/skill/ui/skill_home/skill_home_pvp", 1, "skill_home",
     "contents/skill_home/", false, true, true, 0.8},
    {128, "POPUP_PVP_RESULT", "contents/pvp/ui/pvp_result/pvp_result", 7, "dungeon_time_attack_result",
     "contents/dungeon_time_attack_result/", false, true, true, 0.8},
    {129, "POPUP_PVP_HELP", "contents/pvp/ui/pvp_help/pvp_help", 1, "rebirth", "contents/rebirth/", false, true, true,
     0.8},
    {130, "POPUP_PVP_REWARD_TAKE", "contents/pvp/ui/pvp_reward_take/pvp_reward_take", 18,
     "dungeon_time_attack_reward_take", "contents/dungeon_time_attack_reward_take/", false, true, true, 0.8},
    {131, "POPUP_BLOOD_TEAR_DETAIL", "ui/popups/blood_tear_detail/blood_tear_detail", 7, "attendance_reward",
     "contents/attendance_reward/", false, true, true, 0.8},
    {132, "POPUP_EQUIPMENT_RESET", "contents/equipment/ui/reset/equipment_reset", 1, "pet_card", "contents/pet_card/",
     false, true, true, 0.8},
    {133, "POPUP_EQUIPMENT_RING_SNIPER_CHOICE",
     "contents/equipment/ui/equipment_ring_sniper_choice/equipment_ring_sniper_choice", 1, "pet_card",
     "contents/pet_card/", false, true, true, 0.8},
    {134, "POPUP_PET_CHOICE_FOR_TRADE", "contents/pet/pet_choice_for_trade/pet_choice_for_trade", 1, "pet_choice",
     "contents/pet_choice/", false, true, true, 0.8},
    {135, "POPUP_PET_CARD_CHOICE_FOR_TRADE", "contents/pet/pet_card_choice_for_trade/pet_card_choice_for_trade", 1,
     "pet_pick", "contents/pet_pick/", false, true, true, 0.8},
    {136, "POPUP_SLEEP_DISPLAY", "ui/popups/sleep_display/sleep_display", 19, "", "", false, true, true, 0.8},
    {1001, "POPUP_MATERIAL_INVEN", "contents/material/ui/inven/material_inven", 1, "level_up", "popups/level_up/",
     false, true, true, 0.8},
    {1002, "POPUP_EQUIPMENT_ALBUM_DEBUG", "contents/equipment/ui/album_debug/equipment_album_debug", 1, "pet_manage",
     "contents/pet_manage/", false, true, true, 0.8},
    {1003, "POPUP_RING_PET_ALBUM", "contents/equipment_ring_pet/ui/album/ring_pet_album", 1, "pet_manage",
     "contents/pet_manage/", false, true, true, 0.8},
}};
}  // namespace

popup_factory& popup_factory::getInstance() {
  static popup_factory instance;
  return instance;
}

const popup_kind_info* popup_factory::get_info(unsigned in_kind) {
  auto it = std::lower_bound(kinds.begin(), kinds.end(), in_kind,
                             [](const popup_kind_info& in_a, unsigned in_id) { return in_a.id < in_id; });
  return it != kinds.end() && it->id == in_kind ? &*it : nullptr;
}

unsigned popup_factory::get_layer(unsigned in_kind) {
  const popup_kind_info* info = get_info(in_kind);
  return info ? info->layer : 1;
}

std::vector<unsigned> popup_factory::kind_ids() {
  std::vector<unsigned> out;
  for (const auto& k : kinds) out.push_back(k.id);
  return out;
}

void popup_factory::add_kind(unsigned in_kind, maker in_maker) {
  if (!get_info(in_kind)) return;
  if (in_maker)
    makers_[in_kind] = std::move(in_maker);
  else
    makers_.erase(in_kind);
}

bool popup_factory::is_built(unsigned in_kind) const { return makers_.count(in_kind) > 0; }

std::shared_ptr<popup> popup_factory::make_popup(unsigned in_kind) const {
  const popup_kind_info* info = get_info(in_kind);
  if (!info) return nullptr;
  // A kind whose feature was not installed (a test program that installs only some
  // features) has no window: opening it fails and says so.
  auto it = makers_.find(in_kind);
  if (it == makers_.end()) {
    platform::trace("popup_factory", "no window for kind " + std::to_string(in_kind));
    return nullptr;
  }
  return it->second(static_cast<int>(in_kind));
}

}  // namespace vesk::ui::popup::gpu
