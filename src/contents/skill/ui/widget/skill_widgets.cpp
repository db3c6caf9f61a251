/*
 * Builds the small display blocks that show what a skill does at its level and what the next step
 * costs. Their constructors create the child nodes once; set_info() then refills them and may be
 * called again for another skill or level. Values come from the level-up manager, names and cost
 * texts from the stat, material and shop services, so these widgets only lay out and format. A
 * null row makes the stat widgets return false and keep what they showed before. The buttons only
 * report a press through the callback they were given.
 */
#include "contents/skill/ui/widget/skill_widgets.h"

#include <cmath>
#include <string>

#include "contents/skill/logic/skill_manager.h"
#include "contents/skill/ui/widget/skill_ui_util.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_manager.h"
#include "logic/level_up/level_up_manager.h"
#include "logic/services/material_service.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "obj/unit/skill_record/skill_data.h"
#include "obj/unit/skill_record/skill_hero_data/skill_hero_data.h"
#include "obj/unit/skill_record/skill_monster_data/skill_monster_data.h"
#include "obj/unit/stat/stat_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::skill::ui::widget {

using kit = ::vesk::ui::util::gpu::util;
using util = skill_ui_util;
using ::vesk::logic::level_up::level_up_manager;

// --- stat_level_up ---

stat_level_up::stat_level_up(const std::shared_ptr<platform::texture>& in_arrow) {
  // The current value is right-aligned to end at x 110 and the next one starts at 156, so both sit
  // 8 away from the arrow, which covers 118 to 148.
  txt_current_ = util::txt(this, 0, 0, 110, 30, 20, 0xFFFFFF, "right");
  auto arrow = in_arrow ? in_arrow : platform::placeholder::make_texture("arrow", 30, 20);
  img_arrow_ = kit::init_img_using_texture(this, arrow, 118, 5);
  // Sized explicitly, so the layout holds whatever the size of the texture passed in.
  img_arrow_->set_width(30);
  img_arrow_->set_height(20);
  txt_next_ = util::txt(this, 156, 0, 110, 30, 20, COLOR_NEXT);
  for (auto* t : {txt_current_.get(), txt_next_.get()}) t->set_outline(2, 0x000000);
}

// The row's increase type goes both into the calculation and into the formatting, so number and
// notation belong to the same kind of value.
std::string stat_level_up::str_value_at(const ::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data& in_row,
                                        int32_t in_level) {
  auto& m = level_up_manager::getInstance();
  const double v = m.calc_value(in_level, in_row.ratio(), in_row.probability(), in_row.cooltime(), in_row.duration(),
                                in_row.level_up_inc_type(), in_row.level_up_inc_value());
  return m.str_value(in_row.level_up_inc_type(), v);
}

bool stat_level_up::set_info(int32_t in_level, int32_t in_max_level,
                             const ::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data* in_row,
                             const std::string& in_prefix) {
  if (!in_row) return false;
  // This also keeps in_level + 1 within the maximum: level 4 of 5 shows the values at 4 and 5,
  // while level 5 of 5 hides the line.
  const bool below = in_level < in_max_level;
  for (platform::display_object* o : {static_cast<platform::display_object*>(img_arrow_.get()),
                                      static_cast<platform::display_object*>(txt_current_.get()),
                                      static_cast<platform::display_object*>(txt_next_.get())})
    o->set_visible(below);
  // Hiding counts as success. The texts keep their old content, which the next call below the
  // maximum overwrites before it can be seen.
  if (!below) return true;
  // The prefix goes before the current value only; the next value stands bare.
  kit::set_text(txt_current_.get(), in_prefix + str_value_at(*in_row, in_level));
  kit::set_text(txt_next_.get(), str_value_at(*in_row, in_level + 1));
  return true;
}

void stat_level_up::dispose() {
  if (is_disposed()) return;
  img_arrow_ = kit::clear_img(img_arrow_, false);
  txt_current_ = kit::clear_text(txt_current_);
  txt_next_ = kit::clear_text(txt_next_);
  display_object_container::dispose();
}

// --- stat_normal_skill ---

stat_normal_skill::stat_normal_skill(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // The level-up panel (540 wide) shows it from x 130: it wraps 14 short of the panel's edge.
  txt_desc_ = util::txt(this, 0, 0, DESC_WIDTH, 70, 17, 0xFFFFFF, "left", "top");
  // Without an atlas the line gets a null texture and draws its placeholder arrow instead.
  line_ = platform::make_node<stat_level_up>(in_atlas ? in_atlas->get_texture("card/arrow") : nullptr);
  line_->set_y(76);
  add_child(line_);
}

// If any of the three pointers is null, the old description and line stay as they were. At the
// maximum level the description is still updated and only the line below it disappears.
bool stat_normal_skill::set_info(int32_t in_level, int32_t in_max_level,
                                 const ::vesk::obj::unit::skill_record::skill_hero_data::skill_hero_data* in_row,
                                 const ::vesk::obj::unit::skill_record::skill_data* in_data,
                                 const logic::info::skill_info* in_info) {
  if (!in_row || !in_data || !in_info) return false;
  kit::set_text(txt_desc_.get(), logic::skill_manager::getInstance().str_desc_skill_hero(in_row->skill_index()));
  return line_->set_info(in_level, in_max_level, in_row, "");
}

void stat_normal_skill::dispose() {
  if (is_disposed()) return;
  txt_desc_ = kit::clear_text(txt_desc_);
  line_ = kit::clear_sprite(line_);
  display_object_container::dispose();
}

// --- stat_monster_skill_group ---

stat_monster_skill_group::stat_monster_skill_group() {
  // Fills two columns from left to right: entry 3 lands at x 215, y 30, and entry 4 stands alone
  // at x 0, y 60.
  for (int i = 0; i < 5; ++i) rows_[i] = util::txt(this, (i % 2) * 215, (i / 2) * 30, 210, 28, 17, 0xFFFFFF);
}

bool stat_monster_skill_group::set_info(
    int32_t in_level, int32_t in_max_level,
    const ::vesk::obj::unit::skill_record::skill_monster_data::skill_monster_data* in_row) {
  if (!in_row) return false;
  // Attack, skill attack, defence, skill defence, hp: base ratio and per-level step.
  static constexpr int32_t STATS[] = {0, 2, 1, 3, 4};
  auto& m = level_up_manager::getInstance();
  // The loop index is the place on screen and STATS[i] the stat id, so rows_[1] shows stat 2.
  // Ratio, step and name must all be looked up by the id, not by i.
  for (int i = 0; i < 5; ++i) {
    const double now =
        m.calc_monster_skill_value(in_row->get_ratio(STATS[i]), in_row->get_inc_ratio(STATS[i]), in_level);
    std::string line =
        ::vesk::obj::unit::stat::stat_manager::getInstance().str_name(STATS[i]) + " " + m.str_value(0, now);
    // At the maximum level only the current value is written. Unlike the normal skill's line, the
    // rows stay visible.
    if (in_level < in_max_level)
      line += " -> " + m.str_value(0, m.calc_monster_skill_value(in_row->get_ratio(STATS[i]),
                                                                 in_row->get_inc_ratio(STATS[i]), in_level + 1));
    kit::set_text(rows_[i].get(), line);
  }
  return true;
}

void stat_monster_skill_group::dispose() {
  if (is_disposed()) return;
  for (auto& r : rows_) r = kit::clear_text(r);
  display_object_container::dispose();
}

// --- buy_btn ---

buy_btn::buy_btn(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_texture,
                 std::function<void()> in_on_press) {
  // The button is created first, so the picture and price added after it lie on top. Type 1 only
  // gives a first picture; set_info() replaces it.
  btn_ = util::btn(this, in_atlas, in_texture, std::move(in_on_press), 0, 0, WIDTH, HEIGHT);
  img_goods_ = kit::init_img_using_texture(this, util::goods_tex(1), 0, 0);
  txt_price_ = util::txt(this, 0, 0, WIDTH - 44, HEIGHT, 18, 0xFFFFFF);
  txt_price_->set_outline(2, 0x000000);
}

bool buy_btn::set_info(int32_t in_pay_type, double in_price) {
  pay_type_ = in_pay_type;
  // The old picture is removed before the new one is made; otherwise each call would leave one
  // more image on the button.
  img_goods_ = kit::clear_img(img_goods_, false);
  img_goods_ = kit::init_img_using_texture(this, util::goods_tex(in_pay_type), 0, 0);
  // The picture covers part of the button, so it must let touches through to it.
  img_goods_->set_touchable(false);
  img_goods_->set_width(32);
  img_goods_->set_height(32);
  // The price names its currency, so it reads without the goods picture too.
  std::string price = ::vesk::logic::services::shop().str_cost(in_pay_type, in_price, true);
  // When the shop service has no text for this cost, the plain number is shown without a currency
  // name.
  if (price.empty()) price = util::price(in_price);
  kit::set_text(txt_price_.get(), price);
  // Picture and price centred on the button.
  const double w = 32 + 6 + txt_price_->text_bounds().width;
  // Must come after set_text(), since the width is measured from the new price. With a text 62
  // wide, w is 100 and x is 40: the picture starts at 40, the price at 78, and 40 remain free on
  // both sides.
  const double x = (WIDTH - w) / 2;
  img_goods_->set_x(static_cast<float>(x));
  img_goods_->set_y(static_cast<float>((HEIGHT - 32) / 2));
  // 38 is the picture's width of 32 plus the gap of 6 already counted in w.
  txt_price_->set_x(static_cast<float>(x + 38));
  return true;
}

// A derived class calls this at the end of its own dispose(), so the guard must still find the
// object undisposed then.
void buy_btn::dispose() {
  if (is_disposed()) return;
  btn_ = kit::clear_btn(btn_);
  img_goods_ = kit::clear_img(img_goods_, false);
  txt_price_ = kit::clear_text(txt_price_);
  display_object_container::dispose();
}

btn_buy_with_material::btn_buy_with_material(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                             const std::string& in_texture, std::function<void()> in_on_press)
    : buy_btn(in_atlas, in_texture, std::move(in_on_press)) {
  // The material line lies above the button, from y -26 to -2, outside HEIGHT; whoever places this
  // widget has to leave that room.
  txt_material_ = util::txt(this, 0, -26, WIDTH, 24, 15, 0xFFCC66, "center");
  txt_material_->set_outline(2, 0x000000);
}

// This four-argument form hides the two-argument one of buy_btn, which it calls last for the
// currency and price. The count is only stored and displayed; whether the player has enough is not
// checked here.
bool btn_buy_with_material::set_info(int32_t in_material_type, int32_t in_material_count, int32_t in_pay_type,
                                     double in_price) {
  material_count_ = in_material_count;
  std::string name = ::vesk::logic::services::materials().get_name(in_material_type);
  kit::set_text(txt_material_.get(), ::vesk::logic::lang::lang_manager::fill(
                                         util::text("MATERIAL_VALUE"), {name, std::to_string(in_material_count)}));
  return buy_btn::set_info(in_pay_type, in_price);
}

// Releases its own text first and leaves the rest to buy_btn. Calling
// display_object_container::dispose() directly would skip the button, picture and price.
void btn_buy_with_material::dispose() {
  if (is_disposed()) return;
  txt_material_ = kit::clear_text(txt_material_);
  buy_btn::dispose();
}

}  // namespace vesk::contents::skill::ui::widget
