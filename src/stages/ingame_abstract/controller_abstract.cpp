#include "stages/ingame_abstract/controller_abstract.h"

#include <nlohmann/json.hpp>

#include "logic/util/timeout_obj.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"

namespace vesk::stages::ingame_abstract {

controller_abstract::controller_abstract(stage_ingame_abstract* in_stage) : stage_(in_stage) {}
controller_abstract::~controller_abstract() = default;
void controller_abstract::init() { timeout_obj_ = std::make_unique<logic::util::timeout_obj>(); }
bool controller_abstract::add_event() { return false; }
bool controller_abstract::remove_event() { return false; }
void controller_abstract::set_is_pause(bool) {}
bool controller_abstract::set_pause() { return false; }
bool controller_abstract::set_fps(int) { return false; }
bool controller_abstract::show_boss_gauge() { return false; }
bool controller_abstract::hide_boss_gauge() { return false; }
bool controller_abstract::reset_skill_obj() { return false; }
bool controller_abstract::check_tuto_start_intro() { return false; }
bool controller_abstract::check_tuto_start_intro_when_act2() { return false; }
bool controller_abstract::check_tuto_start_before_battle() { return false; }
std::shared_ptr<scene::character_scene> controller_abstract::character_scene() const { return nullptr; }
bool controller_abstract::clear() { return true; }
bool controller_abstract::start_game(bool) { return false; }
bool controller_abstract::check_complete_load_bg() { return false; }
bool controller_abstract::reset() { return true; }
bool controller_abstract::update_land(double, bool) { return false; }
bool controller_abstract::move_land(double) { return false; }
bool controller_abstract::reset_camera() { return false; }
bool controller_abstract::save_basic_info() { return true; }
void controller_abstract::keep_listener(platform::listener_handle in_handle) {
  listeners_.push_back(std::move(in_handle));
}
void controller_abstract::onTouchBack() {}
void controller_abstract::onPlayBgm() {}
void controller_abstract::onRefreshSpeed() {}
void controller_abstract::onBossGaugeInit(const unit_ptr&) {}
void controller_abstract::onTutorialStateChange(const nlohmann::json&) {}
void controller_abstract::onSkillBgEffectMake(const nlohmann::json&) {}
void controller_abstract::onAllReservedUnitLoaded(int) {}
bool controller_abstract::show_exit_popup() { return false; }
bool controller_abstract::check_enable_start(int) { return false; }
bool controller_abstract::set_all_bg(int) { return false; }
bool controller_abstract::set_bg() { return false; }
bool controller_abstract::set_field() { return false; }
bool controller_abstract::is_loaded_bg() const { return false; }
bool controller_abstract::is_loaded_bg_deco() const { return false; }
bool controller_abstract::is_loaded_field() const { return false; }
bool controller_abstract::enter_worldmap() { return false; }
void controller_abstract::enter_worldmap_internal() {}

}  // namespace vesk::stages::ingame_abstract
