/*
 * Builds the frame of an equipment card, fills its picture, name, grade and level, and runs the
 * timed reveal of those parts. The reveal needs the card filled first, then hidden_for_ani, then
 * show_ani; from there each step schedules the next: name at once, then grade, then picture, then
 * stats. The picture's completion event leads into the stat phase, with a timer in its place when
 * no picture can fade in. Steps and listeners hold the card weakly, so a pending one does not keep
 * it alive.
 */
#include "contents/equipment/ui/contents/equipment_content_abstract.h"

#include "common_lib/font/font_finder.h"
#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic_equipment_with_bg.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::contents {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::ui::common::pic::pic_equipment_with_bg;

namespace {
constexpr double PIC_X = 22;
constexpr double PIC_Y = 56;
constexpr double TEXT_X = 150;
constexpr double LINE1_Y = 172;
}  // namespace

// Run once on a card already owned by a shared_ptr, because shared_from_this needs an owner. The
// backing goes in first, so the parts added later are drawn above it.
void equipment_content_abstract::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  atlas_ = in_atlas;
  head_.add_bg(this, in_atlas, WIDTH, HEIGHT);
  head_.add_lines(this, in_atlas, LINE1_Y, LINE2_Y, WIDTH);
  pic_ = pic_equipment_with_bg::create();
  pic_->set_position(static_cast<float>(PIC_X), static_cast<float>(PIC_Y));
  add_child(pic_);
  std::weak_ptr<equipment_content_abstract> weak =
      std::static_pointer_cast<equipment_content_abstract>(shared_from_this());
  // The end of the picture's fade starts the stat phase. The handle is kept in child_listeners_,
  // which dispose clears.
  child_listeners_.push_back(
      platform::listen(*pic_, pic_equipment_with_bg::EVENT_SHOW_ANI_COMPLETE,
                       platform::weak_call(weak, [](equipment_content_abstract& in_self,
                                                    const platform::common_event&) { in_self.start_stat_phase(); })));
  init_text();
  // The level text is made only together with its backing, in the same 56 by 22 box at (26, 136).
  // Without that atlas picture txt_lv_ stays null and set_reinforcement_lv answers false.
  if (auto lv_bg = kit::init_img(this, in_atlas, "equipment_info/lv_bg", PIC_X + 4, PIC_Y + 80)) {
    img_lv_bg_ = lv_bg;
    img_lv_bg_->set_width(56);
    img_lv_bg_->set_height(22);
    txt_lv_ = kit::init_text(this, PIC_X + 4, PIC_Y + 80, 56, 22, 15, 0xFFFFFF,
                             common_lib::font::font_finder::getInstance().normal_font(), "center", "center");
  }
  init_stat();
  init_ability();
  timer_ = std::make_unique<::vesk::logic::util::timeout_obj>();
}

void equipment_content_abstract::init_text() {
  const std::string font = common_lib::font::font_finder::getInstance().normal_font();
  head_.add_title(this, WIDTH);
  // Name and grade start at x 150, right of the picture, and end 16 before the card's right edge.
  head_.add_name(this, TEXT_X, 62, WIDTH - TEXT_X - 16, 34, 22, "left");
  txt_grade_ = kit::init_text(this, TEXT_X, 100, WIDTH - TEXT_X - 16, 28, 18, 0xFFFFFF, font, "left", "center");
}

// Neither form of set_info fills anything at this level, and both answer false; the setters below
// fill the parts one by one.
bool equipment_content_abstract::set_info(int32_t, int32_t, int32_t, int32_t) { return false; }
bool equipment_content_abstract::set_info_using_info(const logic::info::equipment_info*, int32_t, int32_t, int32_t) {
  return false;
}

bool equipment_content_abstract::set_pic(int32_t in_equipment_index, int32_t in_base_index, int32_t in_grade) {
  if (!pic_) return false;
  return pic_->set_info(in_equipment_index, in_base_index, in_grade);
}

namespace {
// A grade's colour as it reads on the view's dark blue panel: the C grade's dark green
// is drawn in a lighter tone of the same green; the other grades' colours stand out as
// they are.
constexpr uint32_t GRADE_C_ON_PANEL = 0x3CD6A0;
// Name and grade text both take their colour from here, so the two match for the same grade.
uint32_t on_panel(int32_t in_grade) {
  return in_grade == static_cast<int32_t>(logic::equipment_enum::GRADE_C)
             ? GRADE_C_ON_PANEL
             : logic::equipment_manager::get_grade_color(in_grade);
}
}  // namespace

bool equipment_content_abstract::set_name(const std::string& in_name, int32_t in_unit_type, int32_t in_grade,
                                          int32_t in_lv, int32_t in_equipment_index) {
  if (!head_.txt_name) return false;
  const auto& eq = logic::equipment_manager::getInstance();
  kit::set_text(head_.txt_name.get(),
                eq.str().str_name_with_reinforcement_lv(in_name, in_unit_type, in_lv, false, in_equipment_index));
  head_.txt_name->set_color(on_panel(in_grade));
  return true;
}

bool equipment_content_abstract::set_grade(int32_t in_grade, int32_t in_equipment_type) {
  if (!txt_grade_) return false;
  const auto& eq = logic::equipment_manager::getInstance();
  // The grade text stands in angle brackets, which are added here and are not part of
  // str_grade_type's result.
  kit::set_text(txt_grade_.get(), "<" + eq.str().str_grade_type(in_grade, in_equipment_type, true) + ">");
  txt_grade_->set_color(on_panel(in_grade));
  return true;
}

bool equipment_content_abstract::set_reinforcement_lv(int32_t in_lv) {
  if (!txt_lv_) return false;
  kit::set_text(txt_lv_.get(), "+" + std::to_string(in_lv));
  return true;
}

bool equipment_content_abstract::hidden_for_ani() {
  if (!pic_ || !head_.txt_name || !txt_grade_) return false;
  pic_->hidden_for_ani();
  head_.hide_name();
  stored_grade_ = txt_grade_->text();
  stored_grade_color_ = txt_grade_->color();
  kit::set_text(txt_grade_.get(), HIDDEN_TEXT);
  txt_grade_->set_color(HIDDEN_COLOR);
  hidden_stat();
  hidden_ability();
  return true;
}

bool equipment_content_abstract::show_ani() {
  if (!timer_ || !head_.txt_name || !txt_grade_) return false;
  // Cleared for each reveal; left true from an earlier one, it would make start_stat_phase return
  // at once and the stats would not appear.
  stat_phase_started_ = false;
  head_.restore_name();
  schedule(&equipment_content_abstract::show_grade_step, STEP_GRADE_MS);
  return true;
}

// Runs one member step after the delay. The weak pointer lets the card be destroyed while a step
// is waiting.
void equipment_content_abstract::schedule(void (equipment_content_abstract::*in_step)(), double in_delay_ms) {
  std::weak_ptr<equipment_content_abstract> weak =
      std::static_pointer_cast<equipment_content_abstract>(shared_from_this());
  timer_->set_timeout(platform::weak_call(weak, in_step), in_delay_ms);
}

// Second step of the reveal, STEP_GRADE_MS after the name: the stored grade and its colour come
// back, and the picture follows STEP_PIC_MS later.
void equipment_content_abstract::show_grade_step() {
  if (is_disposed()) return;
  kit::set_text(txt_grade_.get(), stored_grade_);
  txt_grade_->set_color(stored_grade_color_);
  schedule(&equipment_content_abstract::show_pic_step, STEP_PIC_MS);
}

void equipment_content_abstract::show_pic_step() {
  if (is_disposed() || !pic_) return;
  // True means the fade is running, and its completion event goes on to the stats; scheduling here
  // as well would give the stat phase a second trigger.
  if (pic_->show_ani()) return;
  // No picture to fade in: the reveal goes on to the stats once the fade's time has
  // passed, instead of stopping at the grade text.
  schedule(&equipment_content_abstract::start_stat_phase, PIC_FADE_MS);
}

// Reached from the picture's event or from the timer in show_pic_step. The flag lets the first
// arrival through and turns away any later one until show_ani clears it, so show_ani_stat runs
// once per reveal.
void equipment_content_abstract::start_stat_phase() {
  if (is_disposed() || stat_phase_started_) return;
  stat_phase_started_ = true;
  show_ani_stat();
}

bool equipment_content_abstract::set_title(const std::string& in_text) {
  if (!head_.txt_title) return false;
  return kit::set_text(head_.txt_title.get(), in_text);
}

// Moves the second divider away from the LINE2_Y it was built at; false when the atlas gave no
// line.
bool equipment_content_abstract::set_line2_pos(double in_x, double in_y) {
  if (!head_.img_line2) return false;
  head_.img_line2->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  return true;
}

bool equipment_content_abstract::show() {
  set_visible(true);
  return true;
}

bool equipment_content_abstract::hide() {
  set_visible(false);
  return true;
}

void equipment_content_abstract::dispose() {
  if (is_disposed()) return;
  // The timer and the listeners go first, so no reveal step or picture event arrives while the
  // parts are being cleared. The base's dispose comes last, after the card has let go of its own
  // children.
  if (timer_) timer_->clear_timeout();
  timer_.reset();
  child_listeners_.clear();
  head_.dispose();
  img_lv_bg_ = kit::clear_img(img_lv_bg_);
  txt_grade_ = kit::clear_text(txt_grade_);
  txt_lv_ = kit::clear_text(txt_lv_);
  pic_ = kit::clear_sprite(pic_);
  stored_grade_.clear();
  stored_grade_color_ = HIDDEN_COLOR;
  atlas_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::contents
