#pragma once
// The home's equipment gate: the equipment decoration and the pictures of a weapon, a
// shield and a ring (always the same three items).
#include <array>
#include <memory>

#include "contents/shop/ui/pick_shop_home/gate_abstract.h"

namespace vesk::ui::gpu {
class decoration;
}
namespace vesk::contents::shop::ui::pick_shop::obj {
class equipment_ani;
}

namespace vesk::contents::shop::ui::pick_shop_home {

class gate_equipment : public gate_abstract {
 public:
  // Weapon, shield, ring.
  static constexpr std::array<int32_t, 3> ITEMS = {182, 109, 155};

  static std::shared_ptr<gate_equipment> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  const std::array<std::shared_ptr<pick_shop::obj::equipment_ani>, 3>& anis() const { return anis_; }
  void dispose() override;

 protected:
  gate_equipment() = default;
  void init_img_deco(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
  void init_deco(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
  bool set_info() override;

 private:
  std::shared_ptr<platform::image> img_deco_;
  std::shared_ptr<vesk::ui::gpu::decoration> deco_;
  std::array<std::shared_ptr<pick_shop::obj::equipment_ani>, 3> anis_;
};

}  // namespace vesk::contents::shop::ui::pick_shop_home
