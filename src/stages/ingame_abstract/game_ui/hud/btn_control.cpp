#include "stages/ingame_abstract/game_ui/hud/btn_control.h"

#include "common_lib/stage/stage_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

void btn_control::init() {
  btn_abstract::init();
  img_auto_ = add_img("hud/control/text_auto", 0, 0);
  // Every battle stage starts in automatic control: a manual choice lasts as long as the
  // bar it was made on, so the idle main dungeon never waits for a tap that cannot come.
  logic::game::save_data::getInstance().set_control_type(0);
  refresh();
}

void btn_control::on_click() {
  play_click();
  const int id = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  using common_lib::stage::stage_manager;
  if (stage_manager::is_control_auto_only(id)) {
    show_notice(logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::ONLY_AUTO));
    return;
  }
  auto& settings = logic::game::save_data::getInstance();
  settings.set_control_type(settings.control_type() == 0 ? 1 : 0);
}

bool btn_control::refresh() {
  if (!img_auto_) return false;
  img_auto_->set_alpha(logic::game::save_data::getInstance().battle_control_type() == 0 ? 1.0F : 0.3F);
  return true;
}

void btn_control::dispose() {
  img_auto_.reset();
  btn_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
