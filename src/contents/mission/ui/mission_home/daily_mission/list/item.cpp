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
using progress_t = ::vesk::contents::mission::ui::mission_home::mission::list::obj::progress;

void item::init() {
  auto* l = layer_.get();
  img_bg_ = kit::init_img(l, atlas_, "list", 0, 0);
  texts::fit_placeholder(img_bg_.get(), atlas_, WIDTH, HEIGHT);
  img_line_ = kit::init_img(l, atlas_, "list_line", 122, 12);
  texts::fit_placeholder(img_line_.get(), atlas_, 2, HEIGHT - 24);
  pic_ = ::vesk::ui::common::pic::pic::create();
  pic_->set_pic_width(100);
  pic_->set_pic_height(100);
  pic_->set_position(12, static_cast<float>((HEIGHT - 100) / 2));
  l->add_child(pic_);
  const std::string font = texts::font();
  txt_name_ = kit::init_text(l, 136, 10, 340, 30, 20, 0xFFE08A, font, "left", "center");
  txt_desc_ = kit::init_text(l, 136, 44, 340, 28, 17, 0xFFFFFF, font, "left", "center");
  txt_reward_ = kit::init_text(l, 136, 76, 340, 28, 17, 0xFFFFFF, font, "left", "center", true);
  const double bx = WIDTH - progress_t::WIDTH - 16;
  const double by = (HEIGHT - progress_t::HEIGHT) / 2;
  progress_ = progress_t::create(atlas_);
  progress_->set_position(static_cast<float>(bx), static_cast<float>(by));
  progress_->set_visible(false);
  l->add_child(progress_);
  auto tex = atlas_ ? atlas_->get_texture("btn_reward") : nullptr;
  btn_receive_ = kit::init_text_btn(
      l, tex, nullptr, true, [this](const platform::common_event&) { on_receive(); },
      texts::text(lang_enum::REWARD_RECEIVE), bx, by, 0, (progress_t::HEIGHT - 26) / 2, progress_t::WIDTH, 26, 20,
      0xFFFFFF);
  if (btn_receive_) {
    texts::fit_placeholder(btn_receive_->btn().get(), atlas_, progress_t::WIDTH, progress_t::HEIGHT);
    btn_receive_->set_alphaWhenDisabled(0.5F);
    btn_receive_->set_visible(false);
  }
}

bool item::set_info(const std::any& in_data) {
  const auto* row = std::any_cast<std::shared_ptr<daily_logic::data::daily_mission_data>>(&in_data);
  if (!row) return false;
  data_ = *row;
  return true;
}

bool item::refresh() {
  if (!layer_ || !data_ || is_strong_auto_move()) return false;
  (void)pic_->set_pic_using_url("", daily_logic::daily_mission_manager::pic_path());
  kit::set_text(txt_name_.get(), lang_manager::fill("<{0}>", {data_->name()}));
  const std::string goal =
      lang_manager::fill(data_->desc(), {vesk::logic::game::UserCurrency::thousandsSeperate(data_->clear_value())});
  kit::set_text(txt_desc_.get(), lang_manager::fill("- {0} : {1}", {texts::text(lang_enum::GOAL), goal}));
  const auto& r = data_->reward();
  const std::string reward = ::vesk::logic::services::rewards().str_reward(r.type(), r.index(), r.value());
  kit::set_text(txt_reward_.get(), lang_manager::fill("- {0} : {1}", {texts::text(lang_enum::GOAL_REWARD),
                                                                      kit::str_html_text(reward, "FFCC00")}));
  auto& infos = daily_logic::daily_mission_info_manager::getInstance();
  const bool received = infos.did_received_reward(data_->index());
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
  if (!data_ || !enable_click_list()) return;
  (void)daily_logic::daily_mission_info_manager::getInstance().receive_reward(data_.get());
}

bool item::clear() {
  data_.reset();
  img_bg_ = kit::clear_img(img_bg_);
  img_line_ = kit::clear_img(img_line_);
  if (pic_) pic_->dispose();
  pic_.reset();
  txt_name_ = kit::clear_text(txt_name_);
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_reward_ = kit::clear_text(txt_reward_);
  if (progress_) progress_->dispose();
  progress_.reset();
  if (btn_receive_) btn_receive_->dispose();
  btn_receive_.reset();
  return list_item::clear();
}

}  // namespace vesk::contents::mission::ui::mission_home::daily_mission::list
