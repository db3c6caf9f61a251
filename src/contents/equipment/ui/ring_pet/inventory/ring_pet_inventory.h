#pragma once
// The inventory panels a pet's card hosts on its ring and ring-pet pages: the capacity
// line, the bulk sale and bulk disassembly buttons, the scrolling grid in the sort
// control's order and the sort control. The ring kind lists the held rings (the
// equipment grid, "touch" of the equipment manager, popups 18 and 17's bulk kinds); the
// ring-pet kind lists the held ring pets (ring_pet_capacity, "touch" of the ring pet
// manager, popups 93 and 92). Made through the equipment api with the card's atlas.
#include <cstdint>
#include <memory>
#include <vector>

#include "contents/equipment/api/inventory_panel.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class texture_atlas;
}
namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::common::align_btn {
class align_btn_equipment;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::equipment::ui::capacity {
class stat_obj_capacity;
}

namespace vesk::contents::equipment::ui::ring_pet::inventory {

class ring_pet_inventory : public ::vesk::contents::equipment::api::inventory_panel {
 public:
  static constexpr double WIDTH = 560;
  static constexpr double HEIGHT = 200;
  enum class kind { ring, ring_pet };

  // Nothing is built without an atlas.
  static std::shared_ptr<ring_pet_inventory> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                    kind in_kind);

  bool init_etc() override;
  bool refresh() override;
  bool set_list_info(int32_t in_pet_index, int32_t in_dungeon_index) override;
  bool unselect_item() override;
  void reset_list_rect() override;
  void show() override;
  void hide() override;
  void dispose() override;

  kind list_kind() const { return kind_; }
  int32_t pet_index() const { return pet_index_; }
  int32_t dungeon_index() const { return dungeon_index_; }
  const std::shared_ptr<capacity::stat_obj_capacity>& capacity() const { return capacity_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_select_sell() const { return btn_sell_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_select_disassemble() const { return btn_disassemble_; }
  const std::shared_ptr<::vesk::ui::common::align_btn::align_btn_equipment>& align_btn() const { return btn_align_; }
  const std::shared_ptr<::vesk::ui::common::list_obj>& list_holder() const { return list_obj_; }

 protected:
  ring_pet_inventory() = default;

 private:
  void build();
  bool make_list(int in_sort_kind, int in_direction);

  std::shared_ptr<platform::texture_atlas> atlas_;
  kind kind_ = kind::ring_pet;
  int32_t pet_index_ = -1;
  int32_t dungeon_index_ = -1;
  bool did_add_event_ = false;
  std::shared_ptr<capacity::stat_obj_capacity> capacity_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_sell_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_disassemble_;
  std::shared_ptr<::vesk::ui::common::align_btn::align_btn_equipment> btn_align_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  std::vector<platform::listener_handle> listeners_;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::inventory
