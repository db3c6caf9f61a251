/*
 * Shows one daily mission and passes on the tap that receives its reward. set_info() stores the
 * record, refresh() draws it from the record and the current progress, and clear() lets go of it.
 * The row is in one of three states: in progress, receivable or received.
 */
#include "contents/mission/ui/mission_home/daily_mission/list/item.h"

#include "contents/mission/logic/daily_mission/daily_mission_info_manager.h"
#include "contents/mission/logic/daily_mission/daily_mission_manager.h"
#include "contents/mission/logic/daily_mission/data/daily_mission_data.h"
#include "contents/mission/ui/mission_home/mission/list/obj/progress.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/reward_service.h"
#include "platform/display/button.h"
#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::mission::ui::mission_home::daily_mission::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;
using vesk::logic::lang::lang_manager;
namespace daily_logic = vesk::contents::mission::logic::daily_mission;

// The base goes first because the button is touched only if it exists by then. The half opacity
// shows in the received state, the one in which the button is visible but disabled.
void item::init() {
  mission_row::init();
  if (btn_receive_) btn_receive_->set_alphaWhenDisabled(0.5F);
}

void item::init_pic() {
  pic_ = ::vesk::ui::common::pic::pic::create();
  pic_->set_pic_width(100);
  pic_->set_pic_height(100);
  // Half of the height left over by the 100 unit picture goes above it, which centres it in the
  // row.
  pic_->set_position(12, static_cast<float>((HEIGHT - 100) / 2));
  layer_->add_child(pic_);
}

bool item::set_info(const std::any& in_data) {
  // The pointer form of any_cast gives null on another type instead of throwing, and the type must
  // match exactly. A refused value leaves the previous record in place.
  const auto* row = std::any_cast<std::shared_ptr<daily_logic::data::daily_mission_data>>(&in_data);
  if (!row) return false;
  data_ = *row;
  return true;
}

bool item::refresh() {
  // Nothing is drawn without a layer or a record, nor while the list moves strongly by itself;
  // false tells that the row was left as it was.
  if (!layer_ || !data_ || is_strong_auto_move()) return false;
  (void)pic_->set_pic_using_url("", daily_logic::daily_mission_manager::pic_path());
  kit::set_text(txt_name_.get(), lang_manager::fill("<{0}>", {data_->name()}));
  const std::string goal =
      lang_manager::fill(data_->desc(), {vesk::logic::game::UserCurrency::thousandsSeperate(data_->clear_value())});
  kit::set_text(txt_desc_.get(), lang_manager::fill("- {0} : {1}", {texts::text(lang_enum::GOAL), goal}));
  const auto& r = data_->reward();
  const std::string reward = ::vesk::logic::services::rewards().str_reward(r.type(), r.index(), r.value());
  set_reward(reward);
  auto& infos = daily_logic::daily_mission_info_manager::getInstance();
  const bool received = infos.did_received_reward(data_->index());
  // Received wins over receivable. A received mission shows a disabled button with the completed
  // text, a receivable one an enabled button, and otherwise the button gives way to the progress
  // label.
  const bool receivable = !received && infos.is_enable_receive_reward(data_->index());
  if (btn_receive_) {
    btn_receive_->set_visible(received || receivable);
    btn_receive_->set_enabled(receivable);
    btn_receive_->set_text(texts::text(received ? lang_enum::REWARD_RECEIVE_COMPLETE : lang_enum::REWARD_RECEIVE));
  }
  progress_->set_visible(!received && !receivable);
  if (!received && !receivable) (void)progress_->set_info(infos.get_value(data_->index()), data_->clear_value());
  return true;
}

bool item::reset_for_moving() {
  if (pic_) (void)pic_->reset_loading();
  return list_item::reset_for_moving();
}

void item::on_receive() {
  // A tap counts only while the list accepts clicks. The row is not redrawn here; the page does
  // that on the daily missions' refresh event.
  if (!data_ || !enable_click_list()) return;
  (void)daily_logic::daily_mission_info_manager::getInstance().receive_reward(data_.get());
}

// With the record gone, refresh() refuses to draw until set_info() brings another.
bool item::clear() {
  data_.reset();
  if (pic_) pic_->dispose();
  pic_.reset();
  return mission_row::clear();
}

}  // namespace vesk::contents::mission::ui::mission_home::daily_mission::list
