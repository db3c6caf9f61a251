#pragma once
// The cost button of the reinforcement popup: a button of the caller's texture with the
// currency icon of a pay type and the cost with thousands separators; disabled it is
// dimmed to half opacity and cannot be pressed. Its popup owns it.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::contents::equipment::ui::reinforcement {

class buy_btn : public platform::display_object_container {
 public:
  // No button without a texture or a callback (the cost still shows).
  static std::shared_ptr<buy_btn> create(const std::shared_ptr<platform::texture>& in_texture,
                                         std::function<void()> in_on_click);
  // False (nothing changed) for a cost below 0; a pay type without an icon keeps the
  // previous icon.
  bool set_info(int32_t in_pay_type, double in_cost);
  void set_enabled(bool in_enabled);
  const std::shared_ptr<platform::button>& btn() const { return btn_; }
  const std::shared_ptr<platform::text_field>& txt_cost() const { return txt_cost_; }
  void dispose() override;

 protected:
  buy_btn() = default;

 private:
  void build(const std::shared_ptr<platform::texture>& in_texture, std::function<void()> in_on_click);
  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_cost_;
};

}  // namespace vesk::contents::equipment::ui::reinforcement
