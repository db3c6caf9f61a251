/*
 * Makes rows of icon, name and value, stacks five of them for the card, and computes a monster's
 * stats at a level. A row keeps its stat id from creation, and that id selects the icon, the name
 * and the value read from the computed stats. make_stat is static, so the side panel can use the
 * calculation without a group.
 */
#include "contents/monster/ui/monster_brief/stat_group.h"

#include "logic/game/UserCurrency.h"
#include "obj/monster/logic/data/monster_data.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_stat.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic_stat_icon.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::monster::ui::monster_brief {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<stat_item> stat_item::create(int in_stat_index) {
  auto item = platform::make_node<stat_item>(in_stat_index);
  item->build();
  return item;
}

void stat_item::build() {
  // The icon is shrunk to the row's height when larger, and kept centred on the row's
  // first square.
  icon_ = ::vesk::ui::common::pic::pic_stat_icon::create(HEIGHT / 2, HEIGHT / 2);
  icon_->set_icon(stat_index_);
  // The limit is 30, two units clear above and below. An image 40 wide and 60 high is scaled by
  // 0.5 and placed at (7, 2), which centres its 20 by 30 result on (17, 17).
  if (const auto& img = icon_->img(); img && img->height() > HEIGHT - 4) {
    const double scale = (HEIGHT - 4) / img->height();
    icon_->set_scale(static_cast<float>(scale));
    icon_->set_position(static_cast<float>(HEIGHT / 2 - img->width() * scale / 2),
                        static_cast<float>(HEIGHT / 2 - img->height() * scale / 2));
  }
  add_child(icon_);
  // The name spans x 40 to 190 and the value 190 to 360, so the columns meet without overlapping
  // and the value ends at the row's right edge.
  txt_name_ = kit::init_text(this, HEIGHT + 6, 0, 150, HEIGHT, 18, 0xE8DCC0, texts::font(), "left", "center");
  kit::set_text(txt_name_.get(), obj::unit::stat::stat_manager::getInstance().str_name(stat_index_));
  txt_value_ = kit::init_text(this, HEIGHT + 156, 0, WIDTH - HEIGHT - 156, HEIGHT, 18, 0xFFFFFF, texts::font(), "right",
                              "center");
}

void stat_item::set_info(double in_value) {
  set_value_text(::vesk::logic::game::UserCurrency::thousandsSeperate(in_value));
}

// Writes the text unchanged; set_info comes through here too, after adding separators.
void stat_item::set_value_text(const std::string& in_text) { kit::set_text(txt_value_.get(), in_text); }

void stat_item::dispose() {
  if (is_disposed()) return;
  icon_ = kit::clear_sprite(icon_);
  txt_name_ = kit::clear_text(txt_name_);
  txt_value_ = kit::clear_text(txt_value_);
  display_object_container::dispose();
}

std::shared_ptr<stat_group> stat_group::create() {
  auto group = platform::make_node<stat_group>();
  double y = 0;
  for (int id : STAT_IDS) {
    auto item = stat_item::create(id);
    // With a row height of 34 the five rows start at 0, 34, 68, 102 and 136.
    item->set_y(static_cast<float>(y));
    group->add_child(item);
    group->items_.push_back(item);
    y += stat_item::HEIGHT;
  }
  return group;
}

std::unique_ptr<obj::unit::stat::unit_stat> stat_group::make_stat(
    const obj::monster::logic::data::monster_data* in_data, int in_lv) {
  // Callers rely on this check for null data and low levels, and pass their arguments on untested.
  if (!in_data || !in_data->base_stat() || in_lv < 1) return nullptr;
  auto stat = std::make_unique<obj::unit::stat::unit_stat>();
  if (!stat->set_using_base_stat(in_data->base_stat())) return nullptr;
  // The base values are copied in first, then refreshed for the level. If either step fails the
  // object is dropped, so a caller never gets half-computed stats.
  if (!obj::unit::stat::stat_manager::getInstance().refresh_stat(stat.get(), in_data->base_stat(), in_lv, 0, 0, 0))
    return nullptr;
  return stat;
}

bool stat_group::set_info(int in_lv, const obj::monster::logic::data::monster_data* in_data) {
  auto stat = make_stat(in_data, in_lv);
  // Leaving before the loop means the rows are updated together or not at all.
  if (!stat) return false;
  for (const auto& item : items_) item->set_info(stat->get_stat_value_int(item->stat_index()));
  return true;
}

void stat_group::dispose() {
  if (is_disposed()) return;
  // The loop takes references so that the result of clear_sprite replaces each stored pointer
  // before the list is emptied.
  for (auto& item : items_) item = kit::clear_sprite(item);
  items_.clear();
  display_object_container::dispose();
}

}  // namespace vesk::contents::monster::ui::monster_brief
