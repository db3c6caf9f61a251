#pragma once
// The six slots of the party shown, three to a row. Outside member-change mode a tap on
// a filled slot opens the pet's card; in member-change mode the next slot tapped, filled
// or empty, receives the waiting pet and the mode ends whatever the outcome. Owned by the
// party panel (and the dungeon party panel).
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::contents::pet::contents::party::pet {

class party_pet_item;

class party_pet : public platform::display_object_container {
 public:
  static constexpr int MODE_NORMAL = 0;
  static constexpr int MODE_MEMBER_CHANGE = 1;
  static constexpr int COUNT = 6;
  static constexpr int COLUMNS = 3;
  static constexpr double GAP = 14;
  // The window a tap on a filled slot shows: the pet's card (pet_manager::show_card).
  static constexpr unsigned FILLED_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_PET_CARD;
  // The name the pet window joins the filled slots by, which a filled slot's tap runs.
  static constexpr const char* FILLED_JOIN = "party_slot";

  static std::shared_ptr<party_pet> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  // Shows the party's slots; false, the slots as they were, without slot data.
  bool refresh(int32_t in_party_index);
  // Refused for another party than the one shown or a negative pet.
  bool set_mode_member_change(int32_t in_party_index, int32_t in_pet_index);
  bool set_mode_normal();
  party_pet_item* get_item(int in_index) const;
  party_pet_item* get_enable_item() const;
  virtual void on_click(int in_slot);

  int mode() const { return mode_; }
  int32_t party_index() const { return party_index_; }
  int32_t change_dest_pet_index() const { return change_dest_pet_index_; }
  // The card's argument for the filled slot tapped last, which the window's join gives the
  // card; empty before a filled slot is tapped.
  virtual std::any tapped_card_arg() const;
  void dispose() override;

 protected:
  party_pet() = default;

 protected:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // Lays a slot at a grid cell of the three-column grid.
  void place(int in_slot, double in_column, int in_row);

  std::array<std::shared_ptr<party_pet_item>, COUNT> items_;
  std::vector<platform::listener_handle> item_listeners_;
  int mode_ = MODE_NORMAL;
  int32_t party_index_ = -1;
  int32_t change_dest_pet_index_ = -1;
  int32_t tapped_pet_index_ = -1;
};

}  // namespace vesk::contents::pet::contents::party::pet
