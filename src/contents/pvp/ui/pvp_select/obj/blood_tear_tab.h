#pragma once
// What the PvP window's two blood-tear tabs (the PvP shop, the reset items) share: a row of
// sub tabs, the blood-tear balance at the right (a touch opens popup 131) and under them
// the rows of the selected sub tab scrolling sideways. The first showing selects the first
// sub tab ("all"); the balance follows the player's blood tears while the tab is shown.
// Each tab is made with its sub tabs and its list; the shop's rows are rebuilt on a
// purchase (a bought artifact or costume or a used-up ticket disappears), the reset
// items' depend on nothing of the player's. Owned by the PvP window.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "ui/common/part_abstract.h"

namespace vesk::platform {
class display_object_container;
}
namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::gpu::list {
class listh;
class list_owner_interface;
}  // namespace vesk::ui::gpu::list
namespace vesk::ui::common::blood_tear {
class blood_tear_count;
}

namespace vesk::contents::pvp::ui::pvp_select::obj {

class sub_tab_list;

class blood_tear_tab : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr double LIST_WIDTH = 1110;
  static constexpr double LIST_HEIGHT = 340;
  // The sub tab the first showing selects.
  static constexpr int TAB_FIRST = 0;
  using rows_maker = std::function<std::shared_ptr<::vesk::ui::gpu::list::listh>(
      ::vesk::ui::gpu::list::list_owner_interface*, std::shared_ptr<platform::display_object_container>)>;
  // The sub tabs as (kind, caption id) left to right.
  using captions = std::vector<std::pair<int, uint32_t>>;

  // A tab whose rows are a List (made as List(holder, viewport), given the selected sub
  // tab); with in_rebuild_on_buy a purchase rebuilds them.
  template <class List>
  static std::shared_ptr<blood_tear_tab> create(int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                captions in_tabs, bool in_rebuild_on_buy) {
    return make(
        in_type, in_atlas, std::move(in_tabs),
        [](::vesk::ui::gpu::list::list_owner_interface* in_owner,
           std::shared_ptr<platform::display_object_container> in_viewport) {
          return std::make_shared<List>(in_owner, std::move(in_viewport));
        },
        in_rebuild_on_buy);
  }

  void init_etc() override;
  bool refresh() override;
  bool set_info(const std::any& in_arg) override;
  void dispose() override;

  int select_tab() const { return select_tab_; }
  const std::shared_ptr<sub_tab_list>& tabs() const { return tab_; }
  const std::shared_ptr<::vesk::ui::common::blood_tear::blood_tear_count>& blood_tear() const {
    return blood_tear_count_;
  }
  const std::shared_ptr<::vesk::ui::common::list_obj>& list_holder() const { return list_obj_; }

 protected:
  blood_tear_tab(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, captions in_tabs, rows_maker in_rows,
                 bool in_rebuild_on_buy);
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  static std::shared_ptr<blood_tear_tab> make(int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                              captions in_tabs, rows_maker in_rows, bool in_rebuild_on_buy);
  void on_select(int in_type);
  // Rebuilds the rows of the selected sub tab.
  void make_list();

  captions tabs_;
  rows_maker rows_;
  bool rebuild_on_buy_;

  int select_tab_ = -1;
  std::shared_ptr<sub_tab_list> tab_;
  std::shared_ptr<::vesk::ui::common::blood_tear::blood_tear_count> blood_tear_count_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  platform::listener_handle tab_listener_;
  platform::listener_handle wallet_listener_;
  platform::listener_handle buy_listener_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::obj
