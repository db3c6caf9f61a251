#pragma once
// The cost button of the hero card's pages: one picture with the price below it in the
// currency of the pay type (0 gold, 3 rebirth points). A tap sends "click" on the
// button. Owned by its page.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::equipment::ui::hero::card {

class btn_level_up : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_CLICK = "click";
  static constexpr int32_t PAY_GOLD = 0;
  static constexpr int32_t PAY_REBIRTH_POINT = 3;
  static constexpr double WIDTH = 200;
  static constexpr double HEIGHT = 54;

  static std::shared_ptr<btn_level_up> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                              const std::string& in_texture);
  bool set_info(int32_t in_pay_type, double in_cost);
  int32_t pay_type() const { return pay_type_; }
  double cost() const { return cost_; }
  std::string cost_text() const;
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  // What a tap runs (only while shown).
  void on_click();
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  void dispose() override;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_texture);
  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::text_field> txt_cost_;
  int32_t pay_type_ = -1;
  double cost_ = 0;
};

}  // namespace vesk::contents::equipment::ui::hero::card
