#include "stages/dungeon_story/util/util_tuto.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "conf.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/save_data.h"
#include "logic/network/Session.h"
#include "logic/services/artifact_service.h"
#include "logic/services/mission_service.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/registry.h"
#include "logic/services/reward_box_service.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/hero_manager.h"
#include "obj/team/my_team.h"
#include "obj/unit/unit_list.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/game_ui/character_info_abstract.h"
#include "stages/ingame_abstract/game_ui/character_info_item_abstract.h"
#include "stages/ingame_abstract/game_ui/game_speed_buff/game_speed_buff.h"
#include "stages/ingame_abstract/game_ui/hud/btn_convert_skill_and_levelup.h"
#include "stages/ingame_abstract/game_ui/hud/btn_reward_box.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popup/gpu/popup_manager.h"

namespace vesk::stages::dungeon_story::util {

namespace {

constexpr int TYPE_LEVEL_UP = 2;
constexpr int TYPE_SPEED_BUFF = 3;
constexpr int TYPE_PET_TAKE_2 = 5;
constexpr int TYPE_REWARD_BOX = 6;
constexpr int TYPE_REBIRTH = 7;
constexpr int TYPE_MISSION = 8;
constexpr int TYPE_SKILL = 10;
constexpr int TYPE_MONSTER_SKILL = 11;
constexpr int TYPE_ARTIFACT = 12;
constexpr int TYPE_EQUIPMENT = 13;
constexpr int TYPE_TAP_DRAGON = 54;
constexpr int SKILL_INDEX_FOR_TUTO = 4;
constexpr int SKILL_INDEX_FOR_TUTO_MONSTER_SKILL = 17;
constexpr int ARTIFACT_INDEX_FOR_TUTO = 0;
constexpr int SPEED_BUFF_FAST = 2;
constexpr int SKILL_MODE = 0;
constexpr int PAY_GOLD = 0;
constexpr int ANIMAL_TAP_DRAGON = 0;

// Stage and tutorial of the story tutorials shown before a boss battle.
constexpr std::pair<int, int> BEFORE_BOSS_BATTLE[] = {{100, 15},  {200, 17},  {300, 18},  {400, 19},  {500, 21},
                                                      {600, 22},  {700, 23},  {800, 24},  {900, 32},  {1000, 29},
                                                      {1100, 34}, {1200, 35}, {1300, 36}, {1400, 37}, {1500, 39},
                                                      {1600, 40}, {1700, 42}, {1800, 44}, {1900, 45}, {2000, 47}};

tutorial::tutorial_manager& engine() { return tutorial::tutorial_manager::getInstance(); }
bool is_done(int in_type) { return tutorial::tutorial_data_manager::getInstance().is_exist(in_type); }
void record_done(int in_type) { tutorial::tutorial_data_manager::getInstance().push_data(in_type, true); }
bool start(int in_type) { return !is_done(in_type) && engine().start(in_type); }

int stage_level(ingame_abstract::stage_ingame_abstract* in_stage) {
  auto* data = in_stage ? in_stage->game_data_abstract() : nullptr;
  return data ? data->stage_level() : -1;
}

}  // namespace

bool util_tuto::check_story(ingame_abstract::stage_ingame_abstract* in_stage, int in_type, int in_stage_level,
                            bool in_need_boss_act) {
  auto* data = in_stage ? in_stage->game_data_abstract() : nullptr;
  if (!data || is_done(in_type) || data->stage_level() != in_stage_level) return false;
  if (in_need_boss_act && !data->is_boss_appear_act()) return false;
  return engine().start(in_type);
}

bool util_tuto::check_start_intro(ingame_abstract::stage_ingame_abstract* in_stage) {
  if (engine().is_playing(0)) return false;
  return check_story(in_stage, 38, 1500, false);
}

bool util_tuto::check_start_intro_when_act2(ingame_abstract::stage_ingame_abstract* in_stage) {
  if (engine().is_playing(0)) return false;
  return check_story(in_stage, 41, 1700, false) || check_story(in_stage, 46, 2000, false);
}

bool util_tuto::check_start_before_battle(ingame_abstract::stage_ingame_abstract* in_stage) {
  if (engine().is_playing(0)) return false;
  for (const auto& [stage, type] : BEFORE_BOSS_BATTLE)
    if (check_story(in_stage, type, stage, true)) return true;
  if (conf::is_story_test()) return false;
  // A feature tutorial masks the screen and starts by closing every window: one the
  // player has open (a menu, the shop) waits for the first battle after it is closed, so
  // that the tap the player meant for it is not swallowed.
  if (vesk::ui::popup::gpu::popup_manager::getInstance().is_show_anyting()) return false;
  return check_feature(stage_level(in_stage));
}

bool util_tuto::check_feature(int in_stage_level) {
  if (!is_done(TYPE_LEVEL_UP)) {
    const double cost = obj::hero::logic::hero_manager::getInstance().level_up_cost();
    if (cost >= 1 && logic::user::user_data::getInstance().has_cost(PAY_GOLD, cost) && start(TYPE_LEVEL_UP))
      return true;
  }
  if (!is_done(TYPE_SPEED_BUFF)) {
    auto& settings = logic::game::save_data::getInstance();
    if (settings.game_speed_buff_type() != SPEED_BUFF_FAST && in_stage_level >= 3) {
      settings.game_speed_set(0);
      if (start(TYPE_SPEED_BUFF)) return true;
    }
  }
  if (in_stage_level >= 7 && start(TYPE_TAP_DRAGON)) return true;
  if (in_stage_level >= 9 && start(TYPE_PET_TAKE_2)) return true;
  // The reward box tutorial's free opening goes through the game server, and the run is
  // recorded before that opening. Offline it is not started, so that it is not cut short
  // at the opening and recorded with no box opened; it starts at a battle with a session.
  if (logic::services::reward_boxes().count() >= 1 &&
      logic::network::Session::getInstance().is_server_contents_enable(false) && start(TYPE_REWARD_BOX))
    return true;
  if (logic::services::rebirth().earn_rebirth_point() >= 1 && start(TYPE_REBIRTH)) return true;
  // The mission tutorial points at the first row of the missions tab, which is a
  // receivable one only when a mission line (not a daily mission) can be received.
  if (logic::services::missions().has_enable_receive_mission_reward() && start(TYPE_MISSION)) return true;
  // Each of the last four is recorded as finished instead when what it teaches is there
  // already.
  const auto& skills = contents::skill::logic::info::skill_info_manager::getInstance();
  if (!is_done(TYPE_SKILL) && in_stage_level >= 60) {
    if (skills.get_info(SKILL_INDEX_FOR_TUTO))
      record_done(TYPE_SKILL);
    else if (start(TYPE_SKILL))
      return true;
  }
  if (!is_done(TYPE_MONSTER_SKILL) && in_stage_level >= 120) {
    if (skills.get_info(SKILL_INDEX_FOR_TUTO_MONSTER_SKILL))
      record_done(TYPE_MONSTER_SKILL);
    else if (start(TYPE_MONSTER_SKILL))
      return true;
  }
  if (!is_done(TYPE_ARTIFACT) && in_stage_level >= 190) {
    if (logic::services::artifacts().is_artifact_owned(ARTIFACT_INDEX_FOR_TUTO))
      record_done(TYPE_ARTIFACT);
    else if (start(TYPE_ARTIFACT))
      return true;
  }
  if (!is_done(TYPE_EQUIPMENT) && logic::services::rebirth().rebirth_count() >= 1 && in_stage_level >= 10) {
    auto& equipment = ::vesk::contents::equipment::api::screens();
    if (equipment.inventory_obj_count() + 2 > equipment.inventory_max_count())
      record_done(TYPE_EQUIPMENT);
    else if (start(TYPE_EQUIPMENT))
      return true;
  }
  return false;
}

bool util_tuto::point_at(const platform::display_object* in_obj) {
  if (in_obj && find_obj(in_obj)) return true;
  end_tuto();
  return true;
}

bool util_tuto::state_change(int in_type, const nlohmann::json& in_additional_info,
                             ingame_abstract::controller_abstract* in_controller) {
  if (util_tuto_abstract::state_change(in_type, in_additional_info, in_controller)) return true;
  if (!in_controller) return false;
  auto* stage = in_controller->stage();
  auto* hud = stage ? stage->hud_btm() : nullptr;
  switch (in_type) {
    case STATE_FIND_LEVEL_UP_MODE_BTN:
      return point_at(hud ? hud->btn_convert_skill_and_levelup().get() : nullptr);
    case STATE_SET_SKILL_MODE:
      if (hud && hud->btn_convert_skill_and_levelup()) {
        hud->btn_convert_skill_and_levelup()->set_mode(SKILL_MODE);
      } else {
        end_tuto();
      }
      return true;
    case STATE_FIND_HERO_CARD: {
      auto* bar = stage ? stage->character_info() : nullptr;
      // The heroine's portrait: her item answers to any index that is not negative, and
      // takes touches on its picture.
      auto card = bar ? bar->get_item(0, obj::hero::logic::hero_manager::ID) : nullptr;
      const auto* item = dynamic_cast<const ingame_abstract::game_ui::character_info_item_abstract*>(card.get());
      const platform::display_object* portrait = card.get();
      if (item && item->img_bg()) portrait = item->img_bg().get();
      return point_at(portrait);
    }
    case STATE_FIND_GAME_SPEED_BTN:
      return point_at(stage ? stage->game_speed_buff() : nullptr);
    case STATE_FIND_HOME_BTN:
      return point_at(hud ? hud->btn_back().get() : nullptr);
    case STATE_FIND_REWARD_BOX_BTN:
      return point_at(hud ? hud->btn_reward_box().get() : nullptr);
    case STATE_FIND_MENU_BTN:
      return point_at(hud ? hud->btn_pause().get() : nullptr);
    case STATE_FIND_TAP_DRAGON: {
      // The tap dragon is the player's animal 0, on the field in every battle here.
      auto* team = dynamic_cast<obj::team::my_team*>(logic::battle::battle_manager::getInstance().my_team().get());
      const auto& animals = team ? team->animal_list() : nullptr;
      auto dragon = animals ? animals->get_unit_using_index(ANIMAL_TAP_DRAGON, false, false) : nullptr;
      if (!find_unit(dragon)) end_tuto();
      return true;
    }
    default:
      return false;
  }
}

}  // namespace vesk::stages::dungeon_story::util
