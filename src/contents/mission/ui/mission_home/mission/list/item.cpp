/*
 * Shows one mission line at its current level and passes on the tap that receives its reward. The
 * row stores only the line's base record; refresh() looks up the progress and the level's row anew
 * each time, so the same row moves on to the next goal when the line's level rises. Picture,
 * texts, button and progress label are all set from that one lookup.
 */
#include "contents/mission/ui/mission_home/mission/list/item.h"

#include "contents/mission/logic/mission/data/mission_data.h"
#include "contents/mission/logic/mission/mission_info.h"
#include "contents/mission/logic/mission/mission_info_manager.h"
#include "contents/mission/logic/mission/mission_manager.h"
#include "contents/mission/ui/mission_home/mission/list/obj/progress.h"
#include "contents/mission/ui/mission_pic/mission_pic_abstract.h"
#include "contents/mission/ui/mission_pic/mission_pic_factory.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/reward_service.h"
#include "logic/services/tutorial_service.h"
#include "platform/display/button.h"
#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::mission::ui::mission_home::mission::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;
using vesk::logic::lang::lang_manager;
namespace mission_logic = vesk::contents::mission::logic::mission;

// Accepts only the exact shared pointer type that the mission list packs; another type leaves the
// present record untouched.
bool item::set_info(const std::any& in_data) {
  const auto* row = std::any_cast<std::shared_ptr<mission_logic::data::mission_base_data>>(&in_data);
  if (!row) return false;
  data_ = *row;
  return true;
}

bool item::refresh() {
  if (!layer_ || !data_ || is_strong_auto_move()) return false;
  auto& manager = mission_logic::mission_manager::getInstance();
  auto& infos = mission_logic::mission_info_manager::getInstance();
  const auto info = infos.get_info(data_->index());
  if (!info) return false;
  // Null when the table has no such level. The row is still drawn then, with an empty goal text,
  // an empty reward and a goal of 0.
  const auto level = manager.get_data_using_lv(data_->index(), info->level());
  kit::set_text(txt_name_.get(), manager.str_name(data_.get()));
  kit::set_text(txt_desc_.get(), manager.str_desc(level.get()));
  std::string reward;
  if (level && level->reward()) {
    const auto& r = *level->reward();
    reward = ::vesk::logic::services::rewards().str_reward(r.type(), r.index(), r.value());
  }
  set_reward(reward);
  // The picture of the line's kind: kept while the kind stays, made anew otherwise.
  if (pic_ && pic_->type() != data_->type()) pic_ = kit::clear_sprite(pic_);
  // The factory may have no picture for the type; the row then goes without one, and the next
  // refresh tries again.
  if (!pic_) {
    pic_ = mission_pic::mission_pic_factory::make(data_->type());
    if (pic_) {
      pic_->set_position(12, static_cast<float>((HEIGHT - 95) / 2));
      layer_->add_child(pic_);
    }
  }
  if (pic_) (void)pic_->set_info(data_->index(), level ? level->clear_value() : 0);
  // Button and progress label exclude each other. There is no received state as in the daily rows,
  // since a line goes on to another level or leaves the list once completed.
  const bool receivable = infos.is_enable_receive_reward(data_->index());
  if (btn_receive_) {
    btn_receive_->set_visible(receivable);
    btn_receive_->set_enabled(receivable);
  }
  progress_->set_visible(!receivable);
  if (!receivable) (void)progress_->set_info(info->value(), level ? level->clear_value() : 0);
  return true;
}

bool item::reset_for_moving() {
  if (pic_) (void)pic_->reset_loading();
  return list_item::reset_for_moving();
}

// The reward is requested before the tutorial is told to move on. The tutorial call does not
// depend on whether the reward was received, and its name limits it to a tutorial being played.
void item::on_receive() {
  if (!data_ || !enable_click_list()) return;
  constexpr int TUTORIAL_MISSION = 8;
  (void)mission_logic::mission_info_manager::getInstance().receive_reward(data_->index());
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_MISSION, TUTORIAL_MISSION);
}

bool item::clear() {
  data_.reset();
  // The picture is taken down and the pointer replaced by the helper's result, so a row used again
  // builds a picture for its new line.
  pic_ = kit::clear_sprite(pic_);
  return mission_row::clear();
}

}  // namespace vesk::contents::mission::ui::mission_home::mission::list
