#pragma once
// The grid of the ring pet inventory a pet's card hosts: one cell per held ring pet in
// the order asked (grade or reinforcement level, either way), padded with empty slots.
// A tap selects a cell and sends the ring pet manager's "touch" with its ring pet.
// The grid keeps the pet and dungeon of the card. Owned by its list holder.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/owner_token.h"
#include "ui/common/align_btn/obj/align_data.h"
#include "ui/gpu/list/list_item.h"
#include "ui/gpu/list/listvh.h"

namespace vesk::platform {
class button;
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::common::pic {
class pic_ring_pet_with_bg;
}

namespace vesk::contents::equipment::ui::ring_pet::inventory {

class list;

// What the panel asks the grid for: the sort control's kind and direction.
struct request {
  std::optional<::vesk::ui::common::align_btn::obj::align_data> align_data;
};

// One cell: a held ring pet (by inventory index) or an empty slot (-1).
class item : public ::vesk::ui::gpu::list::list_item {
 public:
  static constexpr double WIDTH = 74;
  static constexpr double HEIGHT = 74;

  item(std::shared_ptr<platform::texture_atlas> in_atlas, list* in_owner);
  // in_data: the inventory index as int32_t.
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool clear() override;
  void select();
  void unselect();
  bool is_select() const { return is_select_; }
  int32_t inventory_index() const { return inventory_index_; }
  double width() const override { return WIDTH; }
  double height() const override { return HEIGHT; }
  void on_tap();

 protected:
  void init() override;

 private:
  list* grid_ = nullptr;
  int32_t inventory_index_ = -1;
  bool is_select_ = false;
  platform::owner_token alive_;
  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<::vesk::ui::common::pic::pic_ring_pet_with_bg> pic_;
  std::shared_ptr<platform::text_field> txt_lv_;
  std::shared_ptr<platform::image> img_select_;
};

class list : public ::vesk::ui::gpu::list::listvh {
 public:
  static constexpr unsigned COLUMNS = 7;
  static constexpr unsigned ROWS = 8;
  static constexpr unsigned DEFAULT_ITEM_COUNT = 21;
  static constexpr double GAP = 4;

  list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  // in_data: a request; false (empty grid) without an order.
  bool make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) override;
  // Selects the cell and sends its "touch"; true without an event when already selected.
  bool select(item* in_cell);
  bool unselect();
  bool clear() override;
  item* selected() const { return selected_; }
  // The cell showing that ring pet, or null.
  item* get_cell(int32_t in_inventory_index) const;

  int32_t pet_index = -1;
  int32_t dungeon_index = -1;

 protected:
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;

 private:
  item* selected_ = nullptr;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::inventory
