/*
 * Flips the stored automatic level-up setting on a tap and draws it as the icon's opacity. Tap and
 * drawing both ask the tutorial data first, so a setting stored as on still shows as off until
 * that tutorial has been seen.
 */
#include "stages/ingame_abstract/game_ui/hud/btn_lv_up_auto.h"

#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "tutorial/tutorial_data_manager.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

namespace {
constexpr int TUTORIAL_LEVEL_UP = 2;

// The automatic level-up works only once the level-up tutorial has been seen, so only
// then can the button be on.
bool can_be_on() { return tutorial::tutorial_data_manager::getInstance().is_exist(TUTORIAL_LEVEL_UP); }

bool is_on() { return can_be_on() && logic::game::save_data::getInstance().is_level_up_auto(); }
}  // namespace

void btn_lv_up_auto::init() {
  btn_abstract::init();
  img_icon_ = add_img("hud/lv_up/auto", 0, 0);
  refresh();
}

void btn_lv_up_auto::on_click() {
  auto& settings = logic::game::save_data::getInstance();
  // Before the tutorial this is false and the stored setting is left untouched, so the notice
  // names the disabled state.
  const bool on = can_be_on() && !settings.is_level_up_auto();
  if (can_be_on()) settings.set_is_level_up_auto(on);
  play_click();
  refresh();
  auto& lang = logic::lang::lang_manager::getInstance();
  std::string text = lang.get_text(logic::lang::lang_enum::AUTO_LEVEL_UP_NOTICE);
  const auto at = text.find("{0}");
  // The 3 characters of "{0}" give way to the state's word; a text without the mark is shown
  // unchanged.
  if (at != std::string::npos)
    text.replace(at, 3, lang.get_text(on ? logic::lang::lang_enum::ENABLE : logic::lang::lang_enum::DISABLE));
  show_notice(text);
}

bool btn_lv_up_auto::refresh() {
  if (!img_icon_) return false;
  img_icon_->set_alpha(is_on() ? 1.0F : 0.3F);
  return true;
}

void btn_lv_up_auto::dispose() {
  img_icon_.reset();
  btn_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
