/*
 * Builds the arena's bar in init and rewrites the opponent line on request. The line starts empty
 * and the remaining time starts hidden, so both wait for later calls: refresh_enemy_info fills the
 * first from the battle's opponent record, and callers reach the second through
 * remain_time_widget. Dispose lets go of these two before the base's own clean-up.
 */
#include "stages/ingame_abstract/pvp/game_ui/hud/hud_btm.h"

#include "common_lib/font/font_finder.h"
#include "contents/pvp/api/pvp_battle.h"
#include "logic/enums.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "stages/ingame_abstract/pvp/game_ui/hud/obj/remain_time.h"
#include "ui/util/gpu/util.h"

namespace vesk::stages::ingame_abstract::pvp::game_ui::hud {

namespace {
constexpr uint32_t ENEMY_INFO_COLOR = 0xFF0000;
constexpr double BACK_RIGHT_MARGIN = 80;
}  // namespace

hud_btm::~hud_btm() = default;

void hud_btm::init() {
  ::vesk::ui::util::gpu::util::set_origin_scale2(this);
  init_profile();
  const auto width = static_cast<float>(logic::enums::WIDTH);
  txt_enemy_info_ = platform::text_field::create(ENEMY_INFO_W, ENEMY_INFO_H, "",
                                                 common_lib::font::font_finder::getInstance().normal_font(),
                                                 ENEMY_INFO_FONT_SIZE, ENEMY_INFO_COLOR);
  txt_enemy_info_->set_halign(platform::h_align::right);
  // Keeps the box's right edge 15 from the screen's; with a screen 1280 wide, x would be 845.
  txt_enemy_info_->set_position(width - ENEMY_INFO_W - ENEMY_INFO_MARGIN, ENEMY_INFO_Y);
  add_child(txt_enemy_info_);
  remain_time_ = remain_time::create();
  remain_time_->set_position((width - remain_time::BOX_W) / 2, REMAIN_TIME_Y);
  (void)remain_time_->hide();
  add_child(remain_time_);
  init_btn_back();
  // Needs the button that init_btn_back has just made, so it cannot move above that call.
  if (btn_back_) btn_back_->set_x(static_cast<float>(logic::enums::WIDTH - BACK_RIGHT_MARGIN));
  init_btn_control();
  init_btn_convert_skill_and_levelup();
  // The arena fights on automatic only: the control button has put the setting back to
  // automatic and refuses a switch.
}

bool hud_btm::refresh_enemy_info() {
  auto& arena = contents::pvp::api::battle();
  const auto record = arena.enemy_record();
  // Without a record the text already on the line stays as it was.
  if (!txt_enemy_info_ || !record) return false;
  const auto& texts = logic::lang::lang_manager::getInstance();
  // The order of the values counts: the score fills the pattern's first place and the rank its
  // second.
  const std::string brief = logic::lang::lang_manager::fill(
      texts.get_text_using_str("PVP_INFO_BRIEF"), {logic::game::UserCurrency::thousandsSeperate(record->score),
                                                   logic::game::UserCurrency::thousandsSeperate(record->rank)});
  txt_enemy_info_->set_text(record->name + "\n(" + brief + ")");
  return true;
}

// A repeated call returns here, before the widget or the base is disposed again.
void hud_btm::dispose() {
  if (is_disposed()) return;
  txt_enemy_info_.reset();
  remain_time_ = platform::dispose(remain_time_);
  hud_btm_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::pvp::game_ui::hud
