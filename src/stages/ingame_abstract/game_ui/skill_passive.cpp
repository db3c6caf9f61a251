/*
 * Shows the equipped passive skill as a small picture that opens a detail popup. reset() looks up
 * the passive slot and either loads the picture or empties the icon, and the visibility of the
 * picture then decides whether show() may bring the whole icon up. skill_index_ is -1 while there
 * is nothing to open, which the touch handler checks.
 */
#include "stages/ingame_abstract/game_ui/skill_passive.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_enum.h"
#include "platform/display/display_events.h"
#include "platform/display/touch.h"
#include "ui/common/pic/pic.h"

namespace vesk::stages::ingame_abstract::game_ui {

std::shared_ptr<skill_passive> skill_passive::create() {
  auto icon = platform::make_node<skill_passive>();
  icon->build();
  return icon;
}

skill_passive::skill_passive() = default;

void skill_passive::build() {
  pic_ = ui::common::pic::pic::create();
  pic_->set_touchable(true);
  add_child(pic_);
  touch_listener_ =
      platform::listen(*pic_, platform::display_events::TOUCH, [this](const platform::common_event& in_e) {
        // Reacts when a touch on the picture ends, not when it begins, and ignores touches while
        // no skill is set.
        if (skill_index_ < 0 || !platform::get_touch(in_e, pic_.get(), platform::touch_phase::ended)) return;
        logic::services::popups().show(common_lib::popup::popup_enums::POPUP_SKILL_DETAIL,
                                       nlohmann::json(skill_index_));
      });
}

void skill_passive::empty() {
  skill_index_ = -1;
  pic_->reset();
  pic_->hide();
  // Called on the base with zero times, so the icon goes without the fade that
  // set_visible_ui(false) asks for.
  ui_sprite::hide(0, 0);
}

bool skill_passive::reset() {
  if (!pic_) return false;
  const auto& stages = common_lib::stage::stage_manager::getInstance();
  const int index = contents::skill::logic::set_info::skill_set_info_manager::getInstance().get_skill_index(
      -1, ::vesk::obj::unit::skill_record::skill_enum::SLOT_PASSIVE);
  const auto record = index >= 0 ? contents::skill::logic::skill_manager::getInstance().get_data(index) : nullptr;
  // Empties the icon on stages where the heroine does not fight, with no passive skill or record,
  // or for a negative icon index, which has no picture to load.
  if (!common_lib::stage::stage_manager::is_dungeon_hero_use(static_cast<int>(stages.current_stage_id())) || !record ||
      record->icon_index() < 0) {
    empty();
    return true;
  }
  skill_index_ = index;
  pic_->set_pic_using_url(
      "skill", conf::cdnurl() + "images/overview_img/skill/small/" + std::to_string(record->icon_index()) + ".png");
  // Must come before set_visible_ui(), because show() refuses while the picture is hidden.
  pic_->show();
  set_visible_ui(true);
  return true;
}

bool skill_passive::show(double in_duration) {
  if (!pic_ || !pic_->visible()) {
    ui_sprite::hide(0, 0);
    return false;
  }
  return ui_sprite::show(in_duration);
}

void skill_passive::set_visible_ui(bool in_visible) {
  if (in_visible)
    show(TWEEN_DURATION);
  else
    hide(0, TWEEN_DURATION);
}

void skill_passive::dispose() {
  // The listener uses this and pic_, so it is dropped before the picture.
  touch_listener_.reset();
  pic_ = platform::dispose(pic_);
  skill_index_ = -1;
  ui_sprite::dispose();
}

}  // namespace vesk::stages::ingame_abstract::game_ui
