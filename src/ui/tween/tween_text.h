#pragma once
// A text field that counts to the numbers it is given and shows them as whole numbers
// with thousands separators between a fixed front and rear text (the currency counters,
// the boss gauge's hit points). Its parent owns it.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::ui::tween {

class tween_number;

class tween_text : public platform::display_object_container {
 public:
  static std::shared_ptr<tween_text> create(double in_duration, double in_width, double in_height, double in_size,
                                            uint32_t in_color, const std::string& in_font, const std::string& in_halign,
                                            const std::string& in_valign = "top");
  ~tween_text() override;

  bool reset(double in_value);
  bool set_value(double in_value, double in_duration = -1);
  double get_value() const;
  bool set_text(const std::string& in_text);
  const std::string& add_front_str() const { return add_front_str_; }
  void set_add_front_str(std::string in_text) { add_front_str_ = std::move(in_text); }
  const std::string& add_rear_str() const { return add_rear_str_; }
  void set_add_rear_str(std::string in_text) { add_rear_str_ = std::move(in_text); }
  // Rendering style of the field: bold on or off.
  void set_style(bool in_bold);
  const std::shared_ptr<platform::text_field>& text_field() const { return txt_; }
  void dispose() override;

  // front + the value to the nearest whole number (halves up) with separators + rear.
  std::string format(double in_value) const;

 protected:
  tween_text(double in_duration, double in_width, double in_height, double in_size, uint32_t in_color,
             const std::string& in_font, const std::string& in_halign, const std::string& in_valign);

 private:
  void show_value(double in_value);

  std::unique_ptr<tween_number> tween_;
  std::shared_ptr<platform::text_field> txt_;
  std::string add_front_str_;
  std::string add_rear_str_;
};

}  // namespace vesk::ui::tween
