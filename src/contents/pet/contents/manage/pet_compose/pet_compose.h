#pragma once
// The compose tab page (tab 3 of the pet management panel): the owned pets whose
// duplicate cards the compose mode takes (1 to 3 stars for mode 0, 4 or 5 for mode 1, by
// the table's star), each with the cards it still has to give; a tap sends
// "pet_compose_select" for the compose panel. Its sort control's two kinds choose the
// mode (7 normal, 8 premium); every sort change rebuilds the list and sends
// "pet_compose_reset". While shown it lowers and raises a row's count as cards enter
// and leave the slots, and rebuilds after a finished compose.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "contents/pet/contents/pet_grid/grid_page.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform

namespace vesk::contents::pet::contents::manage::pet_compose {

class pet_compose : public pet_grid::grid_page {
 public:
  static constexpr int TYPE = 3;
  static std::shared_ptr<pet_compose> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  // The argument is not used: rebuilds the list for the current mode.
  bool set_info(const std::any& in_data = {}) override;
  int pick_type() const { return pick_type_; }
  // The count shown for a pet (its cards not yet in a slot); -1 when not listed.
  int32_t remaining(int32_t in_pet_index) const;
  bool add_card_count(int32_t in_pet_index);
  bool sub_card_count(int32_t in_pet_index);
  void dispose() override;

 protected:
  explicit pet_compose(std::shared_ptr<platform::texture_atlas> in_atlas);
  void init() override;
  pet_grid::make_data entries() const override;
  void on_align() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  std::shared_ptr<platform::image> img_name_bg_;
  std::shared_ptr<platform::text_field> txt_desc_;
  mutable std::map<int32_t, int32_t> remaining_;
  std::vector<platform::listener_handle> hub_listeners_;
  int pick_type_ = 0;
};

}  // namespace vesk::contents::pet::contents::manage::pet_compose
