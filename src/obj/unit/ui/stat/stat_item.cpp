#include "obj/unit/ui/stat/stat_item.h"

#include "obj/unit/stat/stat_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic_stat_icon.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::obj::unit::ui::stat {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::obj::unit::stat::stat_manager;

std::shared_ptr<stat_item> stat_item::create(int32_t in_stat_index) {
  auto item = platform::make_node<stat_item>(in_stat_index);
  item->build();
  return item;
}

void stat_item::build() {
  icon_ = ::vesk::ui::common::pic::pic_stat_icon::create(HEIGHT / 2, HEIGHT / 2);
  add_child(icon_);
  (void)icon_->set_icon(stat_index_);
  // An icon larger than the row (the stand-in without the art) is scaled to fit it.
  if (const auto& img = icon_->img(); img && img->height() > HEIGHT - 4) {
    img->set_scale(static_cast<float>((HEIGHT - 4) / img->height()));
    icon_->set_pos(HEIGHT / 2, HEIGHT / 2);
  }
  txt_name_ = kit::init_text(this, HEIGHT + 6, 0, 150, HEIGHT, 17, 0xD8CBA8, texts::font(), "left", "center");
  kit::set_text(txt_name_.get(), stat_manager::getInstance().str_name(stat_index_));
  txt_value_ = kit::init_text(this, HEIGHT + 150, 0, WIDTH - HEIGHT - 150, HEIGHT, 17, 0xFFFFFF, texts::font(), "right",
                              "center");
}

std::string stat_item::str_value(int32_t in_stat_index, double in_value) {
  // Seconds for the attack speed, percent with one decimal, thousands separators for
  // the rest, the attack type's text for the last row.
  return stat_manager::getInstance().str_stat(in_stat_index, in_value, false, true);
}

bool stat_item::set_info(double in_value) {
  kit::set_text(txt_value_.get(), str_value(stat_index_, in_value));
  return true;
}

void stat_item::dispose() {
  if (is_disposed()) return;
  icon_ = kit::clear_sprite(icon_);
  txt_name_ = kit::clear_text(txt_name_);
  txt_value_ = kit::clear_text(txt_value_);
  display_object_container::dispose();
}

}  // namespace vesk::obj::unit::ui::stat
