/*
 * Builds the time attack's bottom bar and passes values on to its two texts and its monster panel.
 * The members are made in init; before it has run, the setters find them null and return false.
 */
#include "stages/dungeon_time_attack/game_ui/hud/hud_btm.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/util/util_time.h"
#include "platform/display/text_field.h"
#include "stages/dungeon_time_attack/game_ui/hud/monster_stat/monster_stat_group.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::dungeon_time_attack::game_ui::hud {

hud_btm::hud_btm() = default;
hud_btm::~hud_btm() = default;

void hud_btm::init() {
  using kit = ui::util::gpu::util;
  const std::string font = common_lib::font::font_finder::getInstance().noto_medium();
  init_profile();
  // The time is right-aligned in a box from x 793 to 952 and the distance left-aligned from 948,
  // so the two meet at the same place however long either text becomes.
  txt_remain_time_ = kit::init_text(this, 793, 650, 159, 56, 35, 0xFFFFFF, font, "right", "top");
  txt_distance_ = kit::init_text(this, 948, 650, 114, 56, 35, 0xFFFFFF, font, "left", "top");
  monster_stat_ = monster_stat::monster_stat_group::create();
  monster_stat_->set_position(1074, 600);
  add_child(monster_stat_);
  init_btn_option();
  init_btn_back();
  init_btn_sleep();
  init_btn_control();
  init_btn_convert_skill_and_levelup();
}

bool hud_btm::reset() {
  // One test covers both texts, since init makes them together.
  if (!txt_remain_time_) return false;
  ui::util::gpu::util::set_text(txt_remain_time_.get(), "");
  ui::util::gpu::util::set_text(txt_distance_.get(), "");
  return true;
}

bool hud_btm::set_remain_time(double in_seconds) {
  if (!txt_remain_time_) return false;
  return ui::util::gpu::util::set_text(txt_remain_time_.get(), logic::util::util_time::time_to_str_num(in_seconds));
}

bool hud_btm::set_distance(int in_value) {
  if (!txt_distance_) return false;
  // The leading slash joins the distance to the time on its left: act 12 reads "/12m".
  return ui::util::gpu::util::set_text(txt_distance_.get(), "/" + std::to_string(in_value) + "m");
}

bool hud_btm::refresh_monster_stat(const std::vector<std::shared_ptr<obj::unit::unit>>& in_units) {
  return monster_stat_ && monster_stat_->refresh(in_units);
}

bool hud_btm::set_monster_hp(int in_id, double in_hp) { return monster_stat_ && monster_stat_->set_hp(in_id, in_hp); }

// The bar disposes its own children before the base class disposes the rest.
void hud_btm::dispose() {
  txt_remain_time_ = platform::dispose(txt_remain_time_);
  txt_distance_ = platform::dispose(txt_distance_);
  monster_stat_ = platform::dispose(monster_stat_);
  hud_btm_abstract::dispose();
}

}  // namespace vesk::stages::dungeon_time_attack::game_ui::hud
