#include "stages/ingame_abstract/stage_ingame_abstract.h"

#include "logic/util/timeout_obj.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::ingame_abstract {

stage_ingame_abstract::stage_ingame_abstract(std::string in_tag) : tag_(std::move(in_tag)) { set_visible(false); }
stage_ingame_abstract::~stage_ingame_abstract() = default;
void stage_ingame_abstract::show() {}
void stage_ingame_abstract::hide() {}
bool stage_ingame_abstract::show_internal() { return false; }
bool stage_ingame_abstract::hide_internal() { return false; }
bool stage_ingame_abstract::reset() { return false; }
void stage_ingame_abstract::dispose() { stage_abstract::dispose(); }
bool stage_ingame_abstract::update_my_team(double, bool) { return false; }
bool stage_ingame_abstract::update_enemy_team(double, bool) { return false; }
bool stage_ingame_abstract::update_bullet(double) { return false; }
bool stage_ingame_abstract::load_monster_asset(
    const std::vector<std::shared_ptr<obj::monster::logic::data::monster_reserve_data>>*) {
  return false;
}
bool stage_ingame_abstract::shake_start(double) { return false; }
bool stage_ingame_abstract::shake_stop() { return false; }
ingame_abstract::game_data_abstract* stage_ingame_abstract::game_data_abstract() const {
  return brain_ ? brain_->game_data() : nullptr;
}
stage_ingame_abstract::unit_ptr stage_ingame_abstract::hero() const { return nullptr; }
stage_ingame_abstract::list_ptr stage_ingame_abstract::pet_list() const { return nullptr; }
stage_ingame_abstract::list_ptr stage_ingame_abstract::my_monster_list() const { return nullptr; }
stage_ingame_abstract::list_ptr stage_ingame_abstract::my_game_obj_list() const { return nullptr; }
stage_ingame_abstract::list_ptr stage_ingame_abstract::monster_list() const { return nullptr; }
stage_ingame_abstract::list_ptr stage_ingame_abstract::enemy_game_obj_list() const { return nullptr; }
std::shared_ptr<obj::bullet::ui::bullet_list> stage_ingame_abstract::bullet_list() const { return nullptr; }
void stage_ingame_abstract::init() {}
void stage_ingame_abstract::init_internal() {}
bool stage_ingame_abstract::init_atlas() { return false; }
bool stage_ingame_abstract::check_complete_load_atlas() { return false; }
bool stage_ingame_abstract::init_contents() { return false; }
bool stage_ingame_abstract::reset_after_show() { return false; }
bool stage_ingame_abstract::init_buff_doll() { return false; }
bool stage_ingame_abstract::add_event() { return false; }
bool stage_ingame_abstract::remove_event() { return false; }
void stage_ingame_abstract::on_enter_frame() {}
void stage_ingame_abstract::on_asset_loader_complete(int) {}
void stage_ingame_abstract::set_brain(std::shared_ptr<ingame_abstract::brain_abstract> in_brain) {
  brain_ = std::move(in_brain);
}
void stage_ingame_abstract::set_controller(std::shared_ptr<controller_abstract> in_controller) {
  controller_ = std::move(in_controller);
}
bool stage_ingame_abstract::add_to_scene(unsigned, const std::shared_ptr<platform::display_object>&) { return false; }

}  // namespace vesk::stages::ingame_abstract
