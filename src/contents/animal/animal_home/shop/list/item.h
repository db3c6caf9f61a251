#pragma once
// One offer row of the animal piece shop: the animal's picture, the pieces and price,
// how many pieces are held, and the buy button (confirmed before buying). Made by the
// offer list.
#include <memory>

#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class button;
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic;
}
namespace vesk::obj::animal::logic::info {
class animal_shop_info;
}
namespace vesk::contents::animal::animal_home::obj {
class price_tag;
}

namespace vesk::contents::animal::animal_home::shop::list {

class item : public ::vesk::ui::gpu::list::sized_list_item<673, 115> {
 public:
  using sized_list_item::sized_list_item;
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool reset_for_moving() override;
  bool clear() override;
  // The buy button: the confirmation, then the purchase.
  void on_buy();

  const std::shared_ptr<::vesk::obj::animal::logic::info::animal_shop_info>& offer() const { return offer_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<::vesk::contents::animal::animal_home::obj::price_tag>& price() const { return price_; }
  const std::shared_ptr<platform::button>& btn_buy() const { return btn_buy_; }

 protected:
  void init() override;

 private:
  std::shared_ptr<::vesk::obj::animal::logic::info::animal_shop_info> offer_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_line_;
  std::shared_ptr<vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::button> btn_buy_;
  std::shared_ptr<::vesk::contents::animal::animal_home::obj::price_tag> price_;
};

}  // namespace vesk::contents::animal::animal_home::shop::list
