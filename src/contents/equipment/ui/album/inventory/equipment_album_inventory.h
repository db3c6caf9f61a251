#pragma once
// The album's catalogue (tab 1): a help line above the grid of every equipment record
// with its album state. refresh rebuilds the grid; "refresh_item" redraws the cell of
// that album entry. Owned by the album popup.
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/album/album_part.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::contents::equipment::ui::album::inventory {

class equipment_album_inventory : public album_part {
 public:
  static std::shared_ptr<equipment_album_inventory> create(int in_type,
                                                           const std::shared_ptr<platform::texture_atlas>& in_atlas);
  bool refresh() override { return rebuild(); }
  bool on_refresh_item(int32_t in_album_index) override;
  void dispose() override;

 protected:
  equipment_album_inventory(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas);
  void init() override;
  std::shared_ptr<::vesk::ui::gpu::list::list> make_rows(
      ::vesk::ui::gpu::list::list_owner_interface* in_owner,
      std::shared_ptr<platform::display_object_container> in_viewport) override;

 private:
  std::shared_ptr<platform::text_field> txt_desc_;
};

}  // namespace vesk::contents::equipment::ui::album::inventory
