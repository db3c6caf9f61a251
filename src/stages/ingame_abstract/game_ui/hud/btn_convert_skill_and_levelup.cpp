/*
 * Holds one mode value for the character bar and sends it out as an event when it changes. A tap
 * runs on_click, then set_mode, which stores the mode, redraws through refresh and calls
 * dispatch_event. init picks the starting mode without sending it, so listeners learn of it only
 * when dispatch_event is called from outside. The stage's rule is asked again at each call and is
 * not kept.
 */
#include "stages/ingame_abstract/game_ui/hud/btn_convert_skill_and_levelup.h"

#include "common_lib/stage/stage_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "logic/services/tutorial_service.h"
#include "platform/display/image.h"
#include "platform/display/texture.h"

namespace vesk::stages::ingame_abstract::game_ui::hud {

namespace {}  // namespace

bool btn_convert_skill_and_levelup::is_enable_convert() {
  using common_lib::stage::stage_level_up_rule;
  const int id = static_cast<int>(common_lib::stage::stage_manager::getInstance().current_stage_id());
  switch (common_lib::stage::stage_manager::level_up_rule(id)) {
    case stage_level_up_rule::always:
      return true;
    case stage_level_up_rule::first_stage:
      // Stage 1 gives true and stage 2 gives false.
      return logic::services::dungeons().get_current_stage(id) < 2;
    case stage_level_up_rule::never:
      break;
  }
  return false;
}

void btn_convert_skill_and_levelup::init() {
  btn_abstract::init();
  img_ = add_img("hud/level_up/img", 0, 0);
  tex_skill_ = ingame_texture("hud/level_up/txt_skill");
  tex_levelup_ = ingame_texture("hud/level_up/txt_lv");
  if (tex_skill_ || tex_levelup_) {
    // Either texture will do to create the image, since refresh() below sets the one for the mode.
    // With neither, img_txt_ stays null.
    img_txt_ = platform::image::create(tex_skill_ ? tex_skill_ : tex_levelup_);
    img_txt_->set_touchable(false);
    add_child(img_txt_);
  }
  mode_ = is_enable_convert() ? MODE_LEVEL_UP : MODE_SKILL;
  refresh();
}

void btn_convert_skill_and_levelup::on_click() {
  play_click();
  if (!is_enable_convert()) {
    show_notice(logic::lang::lang_manager::getInstance().get_text(logic::lang::lang_enum::ONLY_SKILL_MODE));
    return;
  }
  set_mode(mode_ == MODE_SKILL ? MODE_LEVEL_UP : MODE_SKILL);
  auto& tuto = logic::services::tutorial();
  if (tuto.is_playing(TUTORIAL_LEVEL_UP)) tuto.next_step(0, {});
}

bool btn_convert_skill_and_levelup::set_mode(int in_mode) {
  if (!is_enable_convert() || in_mode == mode_) return false;
  // Stored before refresh() and the event, as both read mode_.
  mode_ = in_mode;
  refresh();
  return dispatch_event();
}

bool btn_convert_skill_and_levelup::dispatch_event() {
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_CHANGE_CHARACTER_INFO_BTN_MODE,
                                                          std::any(mode_));
  return true;
}

bool btn_convert_skill_and_levelup::refresh() {
  // dispose() leaves mode_ at -1, so a later refresh() stops here.
  if (mode_ != MODE_SKILL && mode_ != MODE_LEVEL_UP) return false;
  refresh_caption();
  const auto& tex = mode_ == MODE_SKILL ? tex_skill_ : tex_levelup_;
  if (!img_txt_) return false;
  // With only one of the two textures loaded, the picture is hidden in the other mode instead of
  // showing the wrong text.
  if (!tex) {
    img_txt_->set_visible(false);
    return true;
  }
  img_txt_->set_texture(tex);
  img_txt_->set_width(tex->width());
  img_txt_->set_height(tex->height());
  img_txt_->set_visible(true);
  return true;
}

void btn_convert_skill_and_levelup::dispose() {
  img_.reset();
  img_txt_.reset();
  tex_skill_.reset();
  tex_levelup_.reset();
  mode_ = -1;
  btn_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui::hud
