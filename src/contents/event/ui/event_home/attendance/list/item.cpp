/*
 * Draws one cell of the attendance grid. set_info() only stores the table row; init() builds the
 * display objects once and fills them through refresh(), and later refresh() calls refill and
 * recolour those same objects. Whether the day is today's or already taken is asked of the
 * attendance manager each time, so a cell follows a change of day or a received reward only when
 * refresh() runs again.
 */
#include "contents/event/ui/event_home/attendance/list/item.h"

#include "contents/event/logic/attendance/attendance_data.h"
#include "contents/event/logic/attendance/attendance_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::event::ui::event_home::attendance::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using logic::attendance::attendance_manager;

void item::init() {
  auto* l = layer_.get();
  img_bg_ =
      kit::init_img_using_texture(l, kit::solid_texture(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0x2E3550));
  txt_day_ = kit::init_text(l, 0, 6, WIDTH, 30, 18, 0xF2DB90, texts::font(), "center", "center");
  // The 72 wide picture in a 123 wide cell leaves 51 to share between both sides, which centres
  // it.
  img_pic_ = kit::init_img_using_texture(l, kit::solid_texture(72, 72, 0x5A6385), (WIDTH - 72) / 2, 44);
  txt_reward_ = kit::init_text(l, 4, 124, WIDTH - 8, 56, 15, 0xFFFFFF, texts::font(), "center", "center");
  // A black sheet the size of the whole cell, at 55 percent opacity; refresh() shows it on taken
  // days only.
  img_check_ =
      kit::init_img_using_texture(l, kit::solid_texture(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), 0x000000));
  img_check_->set_alpha(0.55F);
  for (auto* t : {txt_day_.get(), txt_reward_.get()}) t->set_touchable(false);
  refresh();
}

bool item::set_info(const std::any& in_data) {
  // The pointer form of any_cast gives null for another type instead of throwing. The match is
  // exact, so the entry must hold this very shared_ptr type; on a mismatch the earlier row stays.
  const auto* row = std::any_cast<std::shared_ptr<logic::attendance::attendance_data>>(&in_data);
  if (!row) return false;
  data_ = *row;
  return true;
}

// With day 5 current, days 1 to 4 count as taken, day 5 only once its reward was received, and day
// 6 not yet. A cell without a row is never taken.
bool item::is_taken() const {
  if (!data_) return false;
  const auto& manager = attendance_manager::getInstance();
  const int32_t today = manager.current_day();
  return data_->day() < today || (data_->day() == today && manager.did_receive_reward());
}

bool item::is_today() const { return data_ && data_->day() == attendance_manager::getInstance().current_day(); }

bool item::refresh() {
  // init() makes all the display objects together, so the day text stands for the others in this
  // test.
  if (!txt_day_ || !data_) return false;
  auto& lang = vesk::logic::lang::lang_manager::getInstance();
  std::string day =
      vesk::logic::lang::lang_manager::fill(lang.get_text_using_str("ATTENDANCE_DAY"), {std::to_string(data_->day())});
  // Today's cell says so, in its own colour on a lighter cell.
  const bool today = is_today();
  if (today) day += " " + lang.get_text_using_str("ATTENDANCE_TODAY");
  kit::set_text(txt_day_.get(), day);
  txt_day_->set_color(today ? 0x66FF66 : 0xF2DB90);
  img_bg_->set_texture(
      kit::solid_texture(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), today ? 0x46507A : 0x2E3550));
  std::string reward;
  auto& rewards = obj::reward::logic::reward_manager::getInstance();
  // A row without a reward gets an empty text. Where there is no reward or no texture, the picture
  // keeps the one it had.
  if (const auto& r = data_->reward()) {
    reward = rewards.str_reward(r->type(), r->index(), r->value());
    if (auto tex = rewards.get_texture(r->type(), r->index())) img_pic_->set_texture(tex);
  }
  kit::set_text(txt_reward_.get(), reward);
  img_check_->set_visible(is_taken());
  return true;
}

bool item::clear() {
  img_bg_ = kit::clear_img(img_bg_, true);
  img_pic_ = kit::clear_img(img_pic_, true);
  img_check_ = kit::clear_img(img_check_, true);
  txt_day_ = kit::clear_text(txt_day_);
  txt_reward_ = kit::clear_text(txt_reward_);
  return list_item::clear();
}

}  // namespace vesk::contents::event::ui::event_home::attendance::list
