#pragma once
// The owned pets tab of the pet management panel (tab 0) and, with the all flag, the all
// pets tab (tab 1): a sort control over a scrolling grid. The owned tab leaves out the
// members of the party shown beside it and, when no pet is left to list, shows the pet
// guide's first page. While shown, its rows redraw on every "refresh" of the pet logic
// (a pet grown from its card). Built with the panel and disposed with it.
#include <any>
#include <cstdint>
#include <memory>

#include "contents/pet/contents/manage/pet_have/list/item.h"
#include "platform/core/event_dispatcher.h"
#include "ui/common/part_abstract.h"

namespace vesk::platform {
class display_object;
}
namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::common::align_btn {
class align_btn_pet;
}
namespace vesk::ui::gpu::list {
class list;
}

namespace vesk::contents::pet::contents::manage::pet_have {

class pet_have : public ::vesk::ui::common::part_abstract {
 public:
  static constexpr int TYPE_HAVE = 0;
  static constexpr int TYPE_ALL = 1;
  static constexpr double LIST_WIDTH = 610;
  static constexpr double LIST_HEIGHT = 420;
  static constexpr double LIST_Y = 44;

  // Tab 0 lists the owned pets, tab 1 every pet.
  static std::shared_ptr<pet_have> create(int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas);

  void init_etc() override;
  // The party index (an int); false without one.
  bool set_info(const std::any& in_data) override;
  // The picture of the first listed pet; null with an empty grid or on the all tab.
  std::shared_ptr<platform::display_object> get_enable_item() const;
  int32_t party_index() const { return party_index_; }
  std::shared_ptr<::vesk::ui::gpu::list::list> grid() const;
  const std::shared_ptr<::vesk::ui::common::align_btn::align_btn_pet>& align() const { return align_; }
  // The pet guide page of the owned tab; none on the all tab or without the guide.
  const std::shared_ptr<platform::display_object>& guide_page() const { return guide_page_; }
  // The entry of the tile tapped last (a pet of -1: none yet), which the pet window's joins
  // give the card or the brief.
  const list::item_info& tapped() const { return tapped_; }
  void set_tapped(const list::item_info& in_info) { tapped_ = in_info; }
  void dispose() override;

 protected:
  pet_have(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas)
      : part_abstract(in_type, std::move(in_atlas)) {}
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  bool is_all() const { return type() == TYPE_ALL; }
  void make_grid();

  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  std::shared_ptr<::vesk::ui::common::align_btn::align_btn_pet> align_;
  std::shared_ptr<platform::display_object> guide_page_;
  platform::listener_handle align_listener_;
  platform::listener_handle pet_listener_;
  int32_t party_index_ = -1;
  list::item_info tapped_{};
};

}  // namespace vesk::contents::pet::contents::manage::pet_have
