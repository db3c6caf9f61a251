#pragma once
// A goods page of the shop popup (one per tab): a two-line description above the tab's
// horizontally scrolling goods list. The list is built on the page's first show in its
// popup's life and, on the pages that sell cash goods once, again on every
// "buy_cash_goods_complete" heard while the page is shown. The buff doll page keeps its list
// and redraws its shown rows on every advert completed, every cash purchase granted, every
// sign-in to the game server and every report that the server was found or lost while it is
// shown, so that a doll won or bought, or an advert that now counts or is now refused, turns
// its row's button. Owned by the shop popup.
#include <cstdint>
#include <memory>
#include <vector>

#include "contents/shop/ui/goods_rows.h"
#include "platform/core/event_dispatcher.h"
#include "ui/common/part_abstract.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::gpu::list {
class list;
}

namespace vesk::contents::shop::ui {

class blood_tear_count;

class shop_page : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr double LIST_WIDTH = 1142;
  static constexpr double LIST_HEIGHT = 444;
  static constexpr double LIST_Y = 70;

  static std::shared_ptr<shop_page> create(int in_tab, std::shared_ptr<platform::texture_atlas> in_atlas);

  // The list holder, once; a second call does nothing.
  void init_etc() override;
  // Rebuilds the list; false without a list holder.
  bool refresh() override;
  // Redraws the rows the list shows, keeping the list as it was built; false without rows.
  bool redraw_rows();
  void dispose() override;

  const std::shared_ptr<::vesk::ui::common::list_obj>& list_obj() const { return list_obj_; }
  std::shared_ptr<::vesk::ui::gpu::list::list> list() const;
  // The records of the rows the last build shows, in order.
  std::vector<goods_row_info> shown_rows() const;
  // How many times the list was built (tests).
  int build_count() const { return build_count_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  // The blood tear page's balance; null on the other pages.
  const std::shared_ptr<blood_tear_count>& blood_tear() const { return blood_tear_; }
  // The doll of the doll row tapped last (-1: none yet), which the shop's join gives the
  // doll's window.
  int32_t tapped_doll() const { return tapped_doll_; }
  void set_tapped_doll(int32_t in_doll) { tapped_doll_ = in_doll; }
  // The armour (equipment index) of the armour row whose question was tapped last (-1: none
  // yet), whose details the shop's join shows.
  int32_t tapped_armour() const { return tapped_armour_; }
  void set_tapped_armour(int32_t in_equipment_index) { tapped_armour_ = in_equipment_index; }

 protected:
  shop_page(int in_tab, std::shared_ptr<platform::texture_atlas> in_atlas);
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  bool rebuilds_after_purchase() const;

  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  std::shared_ptr<blood_tear_count> blood_tear_;
  platform::listener_handle purchase_listener_;
  // The buff doll page's: an advert completed, a cash purchase granted, a sign-in to the game
  // server, the server found or lost.
  platform::listener_handle advert_listener_;
  platform::listener_handle doll_purchase_listener_;
  platform::listener_handle sign_in_listener_;
  platform::listener_handle server_status_listener_;
  int build_count_ = 0;
  int32_t tapped_doll_ = -1;
  int32_t tapped_armour_ = -1;
};

}  // namespace vesk::contents::shop::ui
