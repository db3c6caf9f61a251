/*
 * Shows a counting number in a text field. A tween_number does the counting and calls show_value
 * on each change, which formats the value and writes it to the field; set_text writes to the field
 * directly and leaves the number alone.
 */
#include "ui/tween/tween_text.h"

#include <cmath>

#include "logic/game/UserCurrency.h"
#include "platform/display/text_field.h"
#include "ui/tween/tween_number.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::tween {

using kit = util::gpu::util;

std::shared_ptr<tween_text> tween_text::create(double in_duration, double in_width, double in_height, double in_size,
                                               uint32_t in_color, const std::string& in_font,
                                               const std::string& in_halign, const std::string& in_valign) {
  return platform::make_node<tween_text>(in_duration, in_width, in_height, in_size, in_color, in_font, in_halign,
                                         in_valign);
}

tween_text::tween_text(double in_duration, double in_width, double in_height, double in_size, uint32_t in_color,
                       const std::string& in_font, const std::string& in_halign, const std::string& in_valign)
    : tween_(std::make_unique<tween_number>(in_duration)) {
  txt_ = kit::init_text(this, 0, 0, in_width, in_height, in_size, in_color, in_font, in_halign, in_valign);
  // Capturing this is sound because this object owns the tween_number, whose destructor stops the
  // count.
  tween_->set_callback([this](double in_v) { show_value(in_v); });
}

// Defined here because deleting the unique_ptr needs the complete tween_number, which the header
// only declares.
tween_text::~tween_text() = default;

std::string tween_text::format(double in_value) const {
  // 2.5 becomes 3 and -2.5 becomes -2.
  const double whole = std::floor(in_value + 0.5);
  return add_front_str_ + logic::game::UserCurrency::thousandsSeperate(whole) + add_rear_str_;
}

void tween_text::show_value(double in_value) {
  if (txt_) txt_->set_text(format(in_value));
}

bool tween_text::reset(double in_value) {
  if (tween_) tween_->reset(in_value);
  // The number's own reset does not call back, so the field is written here.
  show_value(in_value);
  return true;
}

bool tween_text::set_value(double in_value, double in_duration) {
  return tween_ ? tween_->set_value(in_value, in_duration) : false;
}

// Gives the target, not the number on screen: during a count from 0 to 100 this is already 100.
double tween_text::get_value() const { return tween_ ? tween_->target_score() : 0; }

bool tween_text::set_text(const std::string& in_text) {
  if (!txt_) return false;
  txt_->set_text(in_text);
  return true;
}

void tween_text::set_style(bool in_bold) {
  if (txt_) txt_->set_bold(in_bold);
}

void tween_text::dispose() {
  if (is_disposed()) return;
  // The count ends before the field it writes to is cleared.
  if (tween_) tween_->stop();
  txt_ = kit::clear_text(txt_);
  display_object_container::dispose();
}

}  // namespace vesk::ui::tween
