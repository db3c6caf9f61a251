#pragma once
// One goods of the PvP shop: its kind, its name and its price on a blood-tear button,
// which buys it at once. Owned by the shop list.
#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "contents/pvp/ui/pvp_select/obj/goods_row.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::contents::pvp::logic::shop_data {
class pvp_shop_data;
}

namespace vesk::contents::pvp::ui::pvp_select::pvp_shop {

namespace list {

class item : public obj::goods_row {
 public:
  // The sub tabs: all goods, the special items, the artifacts and the costumes.
  enum tab : int { TAB_ALL, TAB_SPECIAL_ITEM, TAB_ARTIFACT, TAB_STYLING };
  static constexpr double WIDTH = 200;
  // The goods a sub tab offers now (std::shared_ptr<pvp_shop_data>), in table order
  // within each kind.
  static std::vector<std::any> rows_of(int in_tab);
  item(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner)
      : goods_row(std::move(in_atlas), in_owner, WIDTH) {}
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;
  bool on_buy();
  const std::shared_ptr<logic::shop_data::pvp_shop_data>& data() const { return data_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }

 protected:
  void init() override;

 private:
  std::shared_ptr<logic::shop_data::pvp_shop_data> data_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_kind_;
  std::shared_ptr<platform::text_field> txt_name_;
};

}  // namespace list
}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_shop
