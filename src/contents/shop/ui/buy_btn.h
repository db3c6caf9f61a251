#pragma once
// The price button of the shop's rows: a background texture, the price (the currency's
// word and amount, or the local cash price) as its caption, and a tap handler.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::shop::ui {

class buy_btn : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 200;
  static constexpr double HEIGHT = 60;

  static std::shared_ptr<buy_btn> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                         std::function<void()> in_on_tap);
  // Shows the price of a pay type; false for a pay type without a price text.
  bool set_cost(int32_t in_pay_type, double in_cost);
  void set_caption(const std::string& in_text);
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn() const { return btn_; }
  void dispose() override;

 protected:
  buy_btn() = default;

 private:
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_;
};

}  // namespace vesk::contents::shop::ui
