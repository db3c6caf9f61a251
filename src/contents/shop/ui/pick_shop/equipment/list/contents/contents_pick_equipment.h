#pragma once
// The paid premium draw of one equipment type (list types 0 to 2): the price of its goods
// (200 star stones), a confirmation, then the window's animation and the draw, which pays.
#include <memory>

#include "contents/shop/ui/pick_shop/equipment/list/contents/contents_abstract.h"

namespace vesk::contents::shop::ui {
class buy_btn;
}

namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents {

class contents_pick_equipment : public contents_abstract {
 public:
  contents_pick_equipment(::vesk::ui::gpu::list::list_item* in_owner, std::shared_ptr<platform::texture_atlas> in_atlas,
                          int32_t in_type, int32_t in_equipment_type)
      : contents_abstract(in_type, in_equipment_type, in_owner, std::move(in_atlas)) {}
  // Stores the goods type and shows its price; false without a record or a price.
  bool set_info(int32_t in_goods_type) override;
  platform::display_object* btn_buy() const override;
  void onClickBuy() override;
  void dispose() override;

 protected:
  void init_btn_buy() override;
  void onClickHelp() override;
  bool has_enough_cost() override;
  bool do_pick() override;

 private:
  std::shared_ptr<ui::buy_btn> btn_buy_;
};

}  // namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents
