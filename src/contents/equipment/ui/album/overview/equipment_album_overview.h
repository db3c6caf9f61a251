#pragma once
// The album's page overview (tab 0): how many pages are complete out of all, a second
// help line, and the list of every page with its slots and reward. refresh rewrites the
// help line and rebuilds the list; "refresh_item" redraws the slots of the changed kind.
// Owned by the album popup.
#include <cstdint>
#include <memory>

#include "contents/equipment/ui/album/album_part.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::contents::equipment::ui::album::overview {

namespace list {
class list;
}

class equipment_album_overview : public album_part {
 public:
  static std::shared_ptr<equipment_album_overview> create(int in_type,
                                                          const std::shared_ptr<platform::texture_atlas>& in_atlas);
  bool refresh() override;
  bool on_refresh_item(int32_t in_album_index) override;
  std::shared_ptr<list::list> rows() const;
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  void dispose() override;

 protected:
  equipment_album_overview(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas);
  void init() override;
  std::shared_ptr<::vesk::ui::gpu::list::list> make_rows(
      ::vesk::ui::gpu::list::list_owner_interface* in_owner,
      std::shared_ptr<platform::display_object_container> in_viewport) override;

 private:
  void write_desc();
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_desc2_;
};

}  // namespace vesk::contents::equipment::ui::album::overview
