/*
 * Gives the tutorial kinds their shared rules for numbering, ending and skipping, and passes
 * drawing on to the overlay in tutorial_ and the mask that tutorial_manager holds. An idle skip
 * goes through the virtual end(), so a derived kind's closing work runs then too. Whether the id
 * enters the done set is decided in end() from push_data_when_skip_. Mask calls need both overlay
 * and mask; message, guide and bubble calls need only the overlay, and return false without it.
 */
#include "tutorial/logic/type/type_abstract.h"

#include "conf.h"
#include "logic/log/log.h"
#include "logic/log/log_enum.h"
#include "logic/util/rect.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tutorial.h"

namespace vesk::tutorial::logic::type {

type_abstract::type_abstract(int in_type, ui::tutorial* in_tutorial, bool in_use_auto_skip, bool in_push_data_when_skip)
    : type_(in_type),
      tutorial_(in_tutorial),
      use_auto_skip_(in_use_auto_skip),
      push_data_when_skip_(in_push_data_when_skip) {}

type_abstract::~type_abstract() = default;

bool type_abstract::set_step(int, const std::any&) { return false; }

bool type_abstract::end(bool in_is_skip) {
  if (in_is_skip && !push_data_when_skip_) return true;
  push_data();
  return true;
}

bool type_abstract::skip() {
  if (!use_auto_skip_) return false;
  // Entered before end(), so the id is already in the skip set while a derived kind's closing work
  // runs. A kind that records skipped runs needs no entry, because the base end(true) pushes its
  // id to the done set.
  if (!push_data_when_skip_) tutorial_manager::getInstance().push_skip_type(type_);
  end(true);
  return true;
}

// Afterwards the drawing helpers return false for want of an overlay, and skip() refuses because
// use_auto_skip_ is off. type_ is kept.
bool type_abstract::clear() {
  tutorial_ = nullptr;
  info_.reset();
  step_end_ = 0;
  use_auto_skip_ = false;
  push_data_when_skip_ = false;
  return true;
}

bool type_abstract::number_steps(std::initializer_list<int*> in_steps) {
  int n = 0;
  for (int* step : in_steps) {
    // A null takes no number, so later steps move down: {&a, nullptr, &b} gives a = 0, b = 1 and
    // step_end_ = 1.
    if (step) *step = n++;
  }
  step_end_ = n == 0 ? 0 : n - 1;
  return true;
}

bool type_abstract::push_data() { return tutorial_data_manager::getInstance().push_data(type_, true); }

bool type_abstract::set_mask_all_area() {
  auto mask = tutorial_manager::getInstance().gpu_mask();
  if (!tutorial_ || !mask) return false;
  mask->set_info();
  return true;
}

bool type_abstract::set_mask_info(double in_x, double in_y, double in_width, double in_height, double in_alpha) {
  auto mask = tutorial_manager::getInstance().gpu_mask();
  if (!tutorial_ || !mask) return false;
  mask->set_info(in_x, in_y, in_width, in_height, in_alpha, MASK_FROM_ALPHA, MASK_FADE_SEC);
  return show_guide(in_x, in_y, in_width, in_height);
}

bool type_abstract::set_mask_info_using_data(const std::any& in_data, double in_alpha) {
  const auto* r = rect_of(in_data);
  if (!r) return false;
  return set_mask_info(r->left, r->top, r->width(), r->height(), in_alpha);
}

bool type_abstract::show_guide(double in_x, double in_y, double in_width, double in_height) {
  return tutorial_ && tutorial_->show_guide(in_x, in_y, in_width, in_height);
}

bool type_abstract::set_msg(const std::string& in_text, bool in_touch_to_advance, int in_side,
                            const std::string& in_name, const std::string& in_pic_url, bool in_is_tip) {
  if (in_text.empty() || !tutorial_) return false;
  set_mask_all_area();
  if (in_touch_to_advance) tutorial_->add_mask_touch_event();
  return tutorial_->show_msg(in_text, in_side, in_name, in_pic_url, in_is_tip);
}

bool type_abstract::hide_msg() { return tutorial_ && tutorial_->hide_msg(); }

bool type_abstract::show_talk_bubble(const vesk::logic::util::rect* in_rect) {
  return tutorial_ && tutorial_->show_talk_bubble(in_rect);
}

bool type_abstract::next_step(double in_delay_ms) { return tutorial_manager::getInstance().next_step(in_delay_ms); }

void type_abstract::report(const std::string& in_label) const {
  auto& log = vesk::logic::log::log::getInstance();
  if (conf::is_debug()) log.print_trace(name(), in_label);
  log.track_event(vesk::logic::log::log_enum::CATEGORY_TUTO, name(), in_label);
}

const vesk::logic::util::rect* type_abstract::rect_of(const std::any& in_data) {
  // The pointer form of any_cast yields null for an empty datum or another type instead of
  // throwing. The result points into in_data and is valid only while that value lives unchanged.
  return std::any_cast<vesk::logic::util::rect>(&in_data);
}

}  // namespace vesk::tutorial::logic::type
