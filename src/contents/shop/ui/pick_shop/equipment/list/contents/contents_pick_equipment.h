#pragma once
// The paid premium draw of one equipment type (list types 0 to 2): the price of its goods
// (200 star stones), a confirmation, then the window's animation and the draw, which pays.
// Under its title a line says where the ten-card draw lies and what it needs: the card
// rows, which appear only once a card is held, offer it with ten cards of one kind.
#include <memory>
#include <optional>

#include "contents/shop/ui/pick_shop/equipment/list/contents/contents_abstract.h"
#include "contents/shop/ui/pick_shop/obj/priced_draw.h"

namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents {

class contents_pick_equipment : public obj::priced_draw<contents_abstract> {
 public:
  contents_pick_equipment(::vesk::ui::gpu::list::list_item* in_owner, std::shared_ptr<platform::texture_atlas> in_atlas,
                          int32_t in_type, int32_t in_equipment_type)
      : priced_draw(in_type, in_equipment_type, in_owner, std::move(in_atlas)) {}
  // Stores the goods type and shows its price; false without a record or a price.
  bool set_info(int32_t in_goods_type) override;
  const std::shared_ptr<platform::text_field>& txt_multi_hint() const { return txt_multi_hint_; }
  // The brief over the premium draw's items of the panel's type.
  std::optional<common_lib::popup::popup_call> help_call() const override;
  void dispose() override;

 protected:
  void init() override;
  std::string_view confirm_key() const override { return "EQUIPMENT_PICK_CONFIRM"; }
  void onClickHelp() override;
  bool do_pick() override;

 private:
  std::shared_ptr<platform::text_field> txt_multi_hint_;
};

}  // namespace vesk::contents::shop::ui::pick_shop::equipment::list::contents
