#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_abstract.h"

#include "common_lib/font/font_finder.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/stat/unit_base_stat.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic_ring_pet_with_bg.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::contents {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::ui::common::pic::pic_ring_pet_with_bg;

namespace {
constexpr double PIC_X = (ring_pet_content_abstract::WIDTH - 89) / 2;
constexpr double PIC_Y = 114;
constexpr double LINE_X = 20;
constexpr double LINE1_Y = 104;

std::shared_ptr<platform::image> make_line(platform::display_object_container* in_parent,
                                           const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_y,
                                           double in_width) {
  auto line = kit::init_img(in_parent, in_atlas, "equipment_info/line", LINE_X, in_y);
  if (line) {
    line->set_width(static_cast<float>(in_width - 2 * LINE_X));
    line->set_height(2);
  }
  return line;
}
}  // namespace

void ring_pet_content_abstract::build(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_offset_y) {
  atlas_ = in_atlas;
  offset_y_ = in_offset_y;
  img_bg_ = kit::init_img(this, in_atlas, "equipment_info/bg", 0, 0, -1, true);
  // The nominal card size: an atlas region may be a placeholder of another size.
  if (img_bg_) {
    img_bg_->set_width(static_cast<float>(WIDTH));
    img_bg_->set_height(static_cast<float>(HEIGHT));
  }
  init_text();
  img_line1_ = make_line(this, in_atlas, LINE1_Y, width_);
  img_line2_ = make_line(this, in_atlas, LINE2_Y, width_);
  pic_ = pic_ring_pet_with_bg::create();
  pic_->set_position(static_cast<float>(PIC_X), static_cast<float>(PIC_Y - offset_y_));
  add_child(pic_);
  std::weak_ptr<ring_pet_content_abstract> weak =
      std::static_pointer_cast<ring_pet_content_abstract>(shared_from_this());
  child_listeners_.push_back(platform::listen(
      *pic_, pic_ring_pet_with_bg::EVENT_SHOW_ANI_COMPLETE,
      platform::weak_call(
          weak, [](ring_pet_content_abstract& in_self, const platform::common_event&) { in_self.show_ani_stat(); })));
  if (in_atlas)
    if (auto tex = in_atlas->get_texture("equipment_info/lv_bg")) {
      lv_ = common::lv_equipment_reinforcement::create(tex);
      lv_->set_position(static_cast<float>(PIC_X + 96), static_cast<float>(PIC_Y + 70 - offset_y_));
      add_child(lv_);
    }
  init_stat();
  init_ability();
  timer_ = std::make_unique<::vesk::logic::util::timeout_obj>();
}

void ring_pet_content_abstract::init_text() {
  const std::string font = common_lib::font::font_finder::getInstance().normal_font();
  txt_title_ = kit::init_text(this, 0, 14, width_, 30, 22, 0xF2DB90, font, "center", "center");
  kit::set_text(txt_title_.get(), ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("EQUIPMENT"));
  txt_name_ = kit::init_text(this, LINE_X, 58, width_ - 2 * LINE_X, 36, 24, 0xFFFFFF, font, "center", "center");
  txt_name_->set_outline(2, 0x1A1A1A);
}

bool ring_pet_content_abstract::set_info(int32_t, int32_t) { return false; }

int32_t ring_pet_content_abstract::get_skill_index(int32_t in_pet_index) {
  if (in_pet_index < 0) return -1;
  const auto row = obj::pet::logic::pet_manager::getInstance().get_data(in_pet_index);
  return row && row->base_stat() ? row->base_stat()->skill_index() : -1;
}

void ring_pet_content_abstract::set_head(int32_t in_ring_pet_index, const std::string& in_name, int32_t in_grade,
                                         int32_t in_lv, bool in_is_enable_ability) {
  if (pic_) (void)pic_->set_info(in_ring_pet_index, in_grade, in_is_enable_ability);
  if (txt_name_) {
    const auto& eq = logic::equipment_manager::getInstance();
    kit::set_text(txt_name_.get(), eq.str().str_name_with_reinforcement_lv(in_name, -1, in_lv, false, -1));
    txt_name_->set_color(logic::ring_pet::ring_pet_manager::getInstance().get_grade_color(in_grade));
  }
  if (lv_) lv_->set_value(in_lv);
}

bool ring_pet_content_abstract::hidden_for_ani() {
  if (!pic_ || !txt_name_) return false;
  pic_->hidden_for_ani();
  stored_name_ = txt_name_->text();
  stored_name_color_ = txt_name_->color();
  kit::set_text(txt_name_.get(), HIDDEN_TEXT);
  txt_name_->set_color(HIDDEN_COLOR);
  is_hidden_ = true;
  hidden_stat();
  hidden_ability();
  on_hidden_for_ani();
  return true;
}

bool ring_pet_content_abstract::show_ani() {
  if (!timer_ || !txt_name_) return false;
  if (is_hidden_) {
    kit::set_text(txt_name_.get(), stored_name_);
    txt_name_->set_color(stored_name_color_);
    is_hidden_ = false;
  }
  std::weak_ptr<ring_pet_content_abstract> weak =
      std::static_pointer_cast<ring_pet_content_abstract>(shared_from_this());
  timer_->set_timeout(platform::weak_call(weak, &ring_pet_content_abstract::show_pic_step), STEP_PIC_MS);
  return true;
}

void ring_pet_content_abstract::show_pic_step() {
  if (is_disposed() || !pic_) return;
  pic_->show_ani();
}

void ring_pet_content_abstract::dispose() {
  if (is_disposed()) return;
  if (timer_) timer_->clear_timeout();
  timer_.reset();
  child_listeners_.clear();
  img_bg_ = kit::clear_img(img_bg_);
  img_line1_ = kit::clear_img(img_line1_);
  img_line2_ = kit::clear_img(img_line2_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_name_ = kit::clear_text(txt_name_);
  pic_ = kit::clear_sprite(pic_);
  lv_ = kit::clear_sprite(lv_);
  stored_name_.clear();
  atlas_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::ring_pet::contents
