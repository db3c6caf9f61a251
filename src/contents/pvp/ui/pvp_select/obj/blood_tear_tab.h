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
class list;
class list_item;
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
  // The caption ids of sub tabs 0, 1, ... left to right.
  using captions = std::vector<uint32_t>;
  // The entries of a sub tab, in order.
  using entries_of = std::function<std::vector<std::any>(int)>;
  using row_maker = std::function<std::shared_ptr<::vesk::ui::gpu::list::list_item>(
      const std::shared_ptr<platform::texture_atlas>&, ::vesk::ui::gpu::list::list*)>;

  // A tab whose rows are Row (made as Row(atlas, list)) showing the entries in_entries
  // gives for the selected sub tab; with in_rebuild_on_buy a purchase rebuilds them.
  template <class Row>
  static std::shared_ptr<blood_tear_tab> create(int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                captions in_tabs, entries_of in_entries, bool in_rebuild_on_buy) {
    return make(
        in_type, in_atlas, std::move(in_tabs),
        [](const std::shared_ptr<platform::texture_atlas>& in_row_atlas, ::vesk::ui::gpu::list::list* in_list) {
          return std::make_shared<Row>(in_row_atlas, in_list);
        },
        std::move(in_entries), in_rebuild_on_buy);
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
  blood_tear_tab(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, captions in_tabs, row_maker in_rows,
                 entries_of in_entries, bool in_rebuild_on_buy);
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  static std::shared_ptr<blood_tear_tab> make(int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                              captions in_tabs, row_maker in_rows, entries_of in_entries,
                                              bool in_rebuild_on_buy);
  void on_select(int in_type);
  // Rebuilds the rows of the selected sub tab.
  void make_list();

  captions tabs_;
  row_maker rows_;
  entries_of entries_;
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
