/*
 * Routes battle, control and skill events to the parts of the stage's HUD. Each part is fetched
 * from the stage when its event arrives, and an update for a part that does not exist is dropped,
 * not kept for later. The boss gauge is the exception: its init event asks the stage to provide
 * one, and the later hp refreshes go to whatever gauge the stage then has. The callbacks capture
 * this and reach the stage through it, so handles_ must not outlive either.
 */
#include "stages/ingame_abstract/listener/hud_listener.h"

#include <nlohmann/json.hpp>

#include "contents/skill/logic/skill_manager.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/unit/unit.h"
#include "obj/unit/unit_list.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/game_ui/boss_gauge.h"
#include "stages/ingame_abstract/game_ui/character_info_abstract.h"
#include "stages/ingame_abstract/game_ui/hud/btn_convert_skill_and_levelup.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/game_ui/skill.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::ingame_abstract::listener {

hud_listener::hud_listener(stage_ingame_abstract& in_stage) : stage_(&in_stage) {
  using bm = logic::battle::battle_manager;
  using logic::game::game_enum;
  auto& h = logic::game::game_manager::getInstance();
  handles_.push_back(h.listen(bm::HERO_SKILL_REMAIN_TIME, [this](const bm::hero_skill_remain_time_data& in_d) {
    if (auto* bar = stage_->skill()) bar->set_remain_time(in_d.skill_index, in_d.remain_time);
  }));
  handles_.push_back(h.listen(bm::PET_SKILL_REMAIN_TIME, [this](const bm::pet_skill_remain_time_data& in_d) {
    // Pets are addressed as type 1 together with their index.
    if (auto* bar = stage_->character_info())
      bar->set_remain_time(1, in_d.index, in_d.remain_time, in_d.is_using_skill);
  }));
  handles_.push_back(h.listen(bm::BOSS_GAUGE_INIT, [this](const bm::unit_ptr& in_unit) { init_boss_gauge(in_unit); }));
  handles_.push_back(h.listen(bm::BOSS_GAUGE_REFRESH, [this](const bm::gauge_data& in_d) {
    // The id goes along with the hp, and a refresh that comes before any gauge exists has no
    // effect.
    if (auto* gauge = stage_->boss_gauge()) gauge->set_gauge(in_d.id, in_d.hp);
  }));
  handles_.push_back(platform::listen(h, game_enum::EVENT_REFRESH_CONTROL_TYPE,
                                      [this](const platform::common_event&) { refresh_control_type(); }));
  handles_.push_back(platform::listen(h, game_enum::EVENT_SET_LEVEL_UP_MODE, [this](const platform::common_event&) {
    auto* hud = stage_->hud_btm();
    // A missing HUD gives null here, so one test covers both no HUD and no button.
    if (const auto& btn = hud ? hud->btn_convert_skill_and_levelup() : nullptr)
      btn->set_mode(game_ui::hud::btn_convert_skill_and_levelup::MODE_LEVEL_UP);
  }));
  // The heroine's skill bar follows her skill changes.
  handles_.push_back(platform::listen(contents::skill::logic::skill_manager::getInstance(),
                                      contents::skill::logic::skill_manager::EVENT_REFRESH_INGAME,
                                      [this](const platform::common_event& in_e) {
                                        // The skill manager sends its record itself, not in a hub record.
                                        const auto* d = in_e.get<nlohmann::json>();
                                        auto* bar = stage_->skill();
                                        // The object check comes before find, so that a record of
                                        // another shape is ignored as a whole.
                                        if (!d || !bar || !d->is_object()) return;
                                        auto type = d->find("unit_type");
                                        // The number check must come before get<int>, which throws
                                        // on a string. A record with unit_type 0 refreshes the
                                        // bar; one with 1, with "0" as text or with no unit_type
                                        // does not.
                                        if (type != d->end() && type->is_number() && type->get<int>() == 0)
                                          bar->refresh(is_battle_mode());
                                      }));
}

// A stage without a brain counts as not being in battle mode.
bool hud_listener::is_battle_mode() const {
  auto* brain = stage_->brain_abstract();
  return brain && brain->is_battle_mode();
}

void hud_listener::init_boss_gauge(const std::shared_ptr<obj::unit::unit>& in_unit) {
  if (!in_unit) return;
  auto gauge = stage_->init_boss_gauge();
  if (!gauge) return;
  // The unit's data goes in before the gauge is shown, so it does not appear with the previous
  // content.
  gauge->set_info(in_unit);
  gauge->show();
  // The gauge is set up and shown in either case, and a controller that answers false has it
  // hidden straight afterwards. It still exists then, so hp refreshes keep reaching it. With no
  // controller it stays shown.
  if (auto* c = stage_->controller(); c && !c->shows_boss_gauge_on_init()) gauge->hide();
}

// The buttons are refreshed first, then the units look again at whether to use a skill under the
// new control type. The heroine checks in every mode, the pets only in battle mode; a missing
// heroine or pet list is skipped.
void hud_listener::refresh_control_type() {
  if (auto* hud = stage_->hud_btm()) hud->refresh_control();
  auto& battle = logic::battle::battle_manager::getInstance();
  if (const auto& hero = battle.hero()) hero->check_use_skill();
  if (is_battle_mode()) {
    if (const auto& pets = battle.my_pet_list()) pets->check_use_skill();
  }
}

}  // namespace vesk::stages::ingame_abstract::listener
