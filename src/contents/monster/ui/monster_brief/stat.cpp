#include "contents/monster/ui/monster_brief/stat.h"

#include "contents/monster/ui/monster_brief/stat_group.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_stat.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::monster::ui::monster_brief {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<stat> stat::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto panel = platform::make_node<stat>();
  panel->build(in_atlas);
  return panel;
}

void stat::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  img_bg_ = texts::init_bg(this, in_atlas, WIDTH, HEIGHT, "stat/bg");
  // The panel's background takes the touches so that they do not close the popup.
  if (img_bg_) img_bg_->set_touchable(true);
  txt_level_ = kit::init_text(this, 20, 14, WIDTH - 90, 40, 24, 0xF2DB90, texts::font(), "left", "center");
  img_line_top_ = kit::init_img(this, in_atlas, "stat/line", 16, 60);
  texts::fit_placeholder(img_line_top_.get(), in_atlas, WIDTH - 32, 2);
  double y = 68;
  for (int id : ROW_IDS) {
    auto row = stat_item::create(id);
    row->set_position(20, static_cast<float>(y));
    add_child(row);
    rows_.push_back(row);
    y += stat_item::HEIGHT + 2;
  }
  img_line_btm_ = kit::init_img(this, in_atlas, "stat/line", 16, y + 4);
  texts::fit_placeholder(img_line_btm_.get(), in_atlas, WIDTH - 32, 2);
  std::weak_ptr<stat> weak = std::static_pointer_cast<stat>(shared_from_this());
  btn_close_ = kit::init_btn_using_texture(this, texts::common_texture("btn/btn_close6_24"), nullptr,
                                           platform::weak_call(weak,
                                                               [](stat& in_self, const platform::common_event&) {
                                                                 texts::play_click();
                                                                 in_self.hide();
                                                               }),
                                           WIDTH - 60, 14, true);
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(40);
    btn_close_->set_height(40);
  }
}

bool stat::set_info(const obj::monster::logic::data::monster_data* in_data, int in_lv) {
  auto values = stat_group::make_stat(in_data, in_lv);
  if (!values) return false;
  auto& stats = obj::unit::stat::stat_manager::getInstance();
  for (const auto& row : rows_)
    row->set_value_text(stats.str_stat(row->stat_index(), values->get_stat_value_int(row->stat_index()), false, true));
  kit::set_text(txt_level_.get(), stats.str_level(in_lv));
  return true;
}

void stat::show() {
  set_visible(true);
  (void)::vesk::logic::game::game_manager::getInstance().dispatch_event(
      ::vesk::logic::game::game_enum::EVENT_REFRESH_POS);
}

void stat::hide() {
  set_visible(false);
  (void)::vesk::logic::game::game_manager::getInstance().dispatch_event(
      ::vesk::logic::game::game_enum::EVENT_REFRESH_POS);
}

void stat::dispose() {
  if (is_disposed()) return;
  img_bg_ = kit::clear_img(img_bg_, false);
  img_line_top_ = kit::clear_img(img_line_top_, false);
  img_line_btm_ = kit::clear_img(img_line_btm_, false);
  txt_level_ = kit::clear_text(txt_level_);
  for (auto& row : rows_) row = kit::clear_sprite(row);
  rows_.clear();
  btn_close_ = kit::clear_btn(btn_close_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::monster::ui::monster_brief
