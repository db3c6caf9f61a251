#include "stages/ingame_abstract/game_ui/word/game_start.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "logic/enums.h"
#include "platform/display/text_field.h"

namespace vesk::stages::ingame_abstract::game_ui::word {

namespace {
constexpr float BOX_W = 600;
constexpr float BOX_H = 100;
constexpr float FONT_SIZE = 48;
constexpr float POS_Y = 300;
}  // namespace

std::shared_ptr<game_start> game_start::create() {
  auto word = platform::make_node<game_start>();
  word->build();
  return word;
}

void game_start::build() {
  txt_ = platform::text_field::create(BOX_W, BOX_H, "", common_lib::font::font_finder::getInstance().yellow_font(),
                                      FONT_SIZE, 0xFFFFFF);
  txt_->set_halign(platform::h_align::center);
  add_child(txt_);
  set_x(static_cast<float>((logic::enums::WIDTH - BOX_W) / 2));
  set_y(POS_Y);
}

bool game_start::show(double in_duration) {
  if (!ui_sprite::show(in_duration)) return false;
  if (!txt_) return true;
  if (common_lib::stage::stage_manager::getInstance().current_stage_id() == STAGE_TIME_ATTACK) {
    txt_->set_text("START");
  } else {
    const int stage = contents::dungeon::logic::dungeon_info_manager::getInstance().get_current_stage();
    txt_->set_text("STAGE " + std::to_string(stage));
  }
  return true;
}

void game_start::set_visible_sprite(bool in_visible) {
  if (!in_visible) hide();
}

void game_start::dispose() {
  txt_.reset();
  ui_sprite::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::word
