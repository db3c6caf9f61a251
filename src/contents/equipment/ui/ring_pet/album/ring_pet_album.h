#pragma once
// The ring pet catalogue (kind 1003): every kind of the ring pet table in table order on
// a full-screen grid, the normal kind first. A tap opens the unowned ring pet popup
// (kind 81) for the kind; in a test build it also adds one ring pet of the kind to the
// inventory. Registered with the popup factory; no screen opens it. Only the close
// button and the back key close it. No show argument.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/ui/common/catalogue_popup.h"
#include "contents/equipment/ui/ring_pet/choice/list/item.h"
#include "contents/equipment/ui/ring_pet/choice/list/list.h"

namespace vesk::contents::equipment::ui::ring_pet::album {

// A catalogue cell: the kind's icon and its name in white; the tap adds (test builds)
// and describes the kind.
class album_item : public choice::list::item {
 public:
  using choice::list::item::item;
  bool click() override;

 protected:
  uint32_t name_color(const logic::ring_pet::data::ring_pet_data& in_data) const override;
  const char* cell_join() const override;
};

// The catalogue grid: four to a row, seven recycled rows; make ignores its argument.
class album_list : public choice::list::list {
 public:
  static constexpr unsigned ROWS = 7;
  album_list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport);
  // The ring pet table indexes in table order.
  static std::vector<int32_t> entries();

 protected:
  std::vector<int32_t> entries_for(int32_t) const override { return entries(); }
  std::shared_ptr<::vesk::ui::gpu::list::list_item> make_item(
      const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
};

class ring_pet_album : public common::catalogue_popup {
 public:
  // The window a cell opens, the unowned ring pet popup of the cell's kind, and the name the
  // catalogue joins its cells by, which a cell's tap runs.
  static constexpr unsigned CELL_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_RING_PET_BRIEF_NOT_HAVE;
  static constexpr const char* CELL_JOIN = "ring_pet_album_cell";
  ring_pet_album(int in_type, bool in_is_auto_remove);
  // The kind of the cell tapped last (-1: none yet), which the cells' join gives the popup.
  void set_tapped_cell(int32_t in_ring_pet_index) { tapped_cell_ = in_ring_pet_index; }
  bool show(const std::any& in_arg = {}) override;

 protected:
  void init_contents() override;

 private:
  int32_t tapped_cell_ = -1;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::album
