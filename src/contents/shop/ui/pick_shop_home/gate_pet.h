#pragma once
// The home's pet gate: a pet pick window cycling through the drawable 5-star and then
// 4-star pets with their star row.
#include <memory>

#include "contents/shop/ui/pick_shop_home/gate_abstract.h"

namespace vesk::contents::shop::ui::pick_shop::pet::list::contents::window {
class window;
}

namespace vesk::contents::shop::ui::pick_shop_home {

class gate_pet : public gate_abstract {
 public:
  static std::shared_ptr<gate_pet> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  const std::shared_ptr<pick_shop::pet::list::contents::window::window>& window() const { return window_; }
  void dispose() override;

 protected:
  gate_pet() = default;
  void init_deco(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
  bool set_info() override;

 private:
  std::shared_ptr<pick_shop::pet::list::contents::window::window> window_;
};

}  // namespace vesk::contents::shop::ui::pick_shop_home
