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

void item::init() {
  auto* l = layer_.get();
  img_bg_ = kit::init_img(l, atlas_, "list", 0, 0);
  texts::fit_placeholder(img_bg_.get(), atlas_, WIDTH, HEIGHT);
  img_line_ = kit::init_img(l, atlas_, "list_line", 122, 12);
  texts::fit_placeholder(img_line_.get(), atlas_, 2, HEIGHT - 24);
  const std::string font = texts::font();
  txt_name_ = kit::init_text(l, 136, 10, 340, 30, 20, 0xFFE08A, font, "left", "center");
  txt_desc_ = kit::init_text(l, 136, 44, 340, 28, 17, 0xFFFFFF, font, "left", "center");
  txt_reward_ = kit::init_text(l, 136, 76, 340, 28, 17, 0xFFFFFF, font, "left", "center", true);
  const double bx = WIDTH - obj::progress::WIDTH - 16;
  const double by = (HEIGHT - obj::progress::HEIGHT) / 2;
  progress_ = obj::progress::create(atlas_);
  progress_->set_position(static_cast<float>(bx), static_cast<float>(by));
  progress_->set_visible(false);
  l->add_child(progress_);
  auto tex = atlas_ ? atlas_->get_texture("btn_reward") : nullptr;
  btn_receive_ = kit::init_text_btn(
      l, tex, nullptr, true, [this](const platform::common_event&) { on_receive(); },
      texts::text(lang_enum::REWARD_RECEIVE), bx, by, 0, (obj::progress::HEIGHT - 26) / 2, obj::progress::WIDTH, 26, 20,
      0xFFFFFF);
  if (btn_receive_) {
    texts::fit_placeholder(btn_receive_->btn().get(), atlas_, obj::progress::WIDTH, obj::progress::HEIGHT);
    btn_receive_->set_visible(false);
  }
}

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
  const auto level = manager.get_data_using_lv(data_->index(), info->level());
  kit::set_text(txt_name_.get(), manager.str_name(data_.get()));
  kit::set_text(txt_desc_.get(), manager.str_desc(level.get()));
  std::string reward;
  if (level && level->reward()) {
    const auto& r = *level->reward();
    reward = ::vesk::logic::services::rewards().str_reward(r.type(), r.index(), r.value());
  }
  kit::set_text(txt_reward_.get(), lang_manager::fill("- {0} : {1}", {texts::text(lang_enum::GOAL_REWARD),
                                                                      kit::str_html_text(reward, "FFCC00")}));
  // The picture of the line's kind: kept while the kind stays, made anew otherwise.
  if (pic_ && pic_->type() != data_->type()) pic_ = kit::clear_sprite(pic_);
  if (!pic_) {
    pic_ = mission_pic::mission_pic_factory::make(data_->type());
    if (pic_) {
      pic_->set_position(12, static_cast<float>((HEIGHT - 95) / 2));
      layer_->add_child(pic_);
    }
  }
  if (pic_) (void)pic_->set_info(data_->index(), level ? level->clear_value() : 0);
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

void item::on_receive() {
  if (!data_ || !enable_click_list()) return;
  constexpr int TUTORIAL_MISSION = 8;
  (void)mission_logic::mission_info_manager::getInstance().receive_reward(data_->index());
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_MISSION, TUTORIAL_MISSION);
}

bool item::clear() {
  data_.reset();
  img_bg_ = kit::clear_img(img_bg_);
  img_line_ = kit::clear_img(img_line_);
  pic_ = kit::clear_sprite(pic_);
  txt_name_ = kit::clear_text(txt_name_);
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_reward_ = kit::clear_text(txt_reward_);
  if (progress_) progress_->dispose();
  progress_.reset();
  if (btn_receive_) btn_receive_->dispose();
  btn_receive_.reset();
  return list_item::clear();
}

}  // namespace vesk::contents::mission::ui::mission_home::mission::list
