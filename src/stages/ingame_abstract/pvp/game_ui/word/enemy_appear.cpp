/*
 * Announces the opponent by name in a one-line banner. The line is built empty because the name is
 * looked up at show time, so the same banner can be shown again for a different opponent.
 */
#include "stages/ingame_abstract/pvp/game_ui/word/enemy_appear.h"

#include "common_lib/font/font_finder.h"
#include "contents/pvp/api/pvp_battle.h"
#include "logic/enums.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/text_field.h"

namespace vesk::stages::ingame_abstract::pvp::game_ui::word {

namespace {
constexpr uint32_t COLOR = 0xFF0000;
}  // namespace

std::shared_ptr<enemy_appear> enemy_appear::create() {
  auto banner = platform::make_node<enemy_appear>();
  banner->build();
  return banner;
}

void enemy_appear::build() {
  txt_ = platform::text_field::create(static_cast<float>(logic::enums::WIDTH), BOX_H, "",
                                      common_lib::font::font_finder::getInstance().normal_font(), FONT_SIZE, COLOR);
  txt_->set_halign(platform::h_align::center);
  add_child(txt_);
  set_y(POS_Y);
  set_visible(false);
}

bool enemy_appear::show(double in_duration) {
  // The base decides first: if it refuses, the text already on screen is left untouched. If it
  // accepts, the name is written within the same call.
  if (!ui_sprite::show(in_duration)) return false;
  if (txt_) {
    const auto& texts = logic::lang::lang_manager::getInstance();
    // The name is filled into the translated pattern, so each language decides where in the
    // sentence it stands.
    txt_->set_text(logic::lang::lang_manager::fill(texts.get_text_using_str("PVP_ENEMY_APPEAR"),
                                                   {contents::pvp::api::battle().enemy_name()}));
  }
  return true;
}

void enemy_appear::set_visible_sprite(bool in_visible) {
  if (!in_visible) hide();
}

void enemy_appear::dispose() {
  txt_.reset();
  ui_sprite::dispose();
}

}  // namespace vesk::stages::ingame_abstract::pvp::game_ui::word
