#pragma once
// The pet party of one dungeon with the button that changes it (refused while the
// dungeon's expedition runs). Redraws on "refresh_party" of pet_manager for its own
// dungeon, heard from construction to dispose. Owned by the page that shows it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "common_lib/popup/popup_enums.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture_atlas;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::dungeon::ui::dungeon_select::obj::party_overview {

class party_list;

class party_overview : public platform::display_object_container {
 public:
  // The window the change button's join opens, given the dungeon's index.
  static constexpr unsigned OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_PET_MANAGE_DUNGEON;
  // The step before the party window of in_dungeon_index: refused, with the refusal shown,
  // while the dungeon's expedition runs.
  static bool may_change(int32_t in_dungeon_index);
  struct layout {
    double slots_x = 78;
    double slots_y = 11;
    double slot_width = 78;
    double slot_height = 78;
    double slot_interval = 73;
    // The party-change button's box (its caption is centred in it).
    double btn_x = 0;
    double btn_y = 0;
    double btn_width = 70;
    double btn_height = 100;
  };

  // A row of the dungeon's slots centred in a card of the given width, the button centred
  // under it.
  static layout card_layout(int32_t in_dungeon_index, double in_card_width, double in_slot_size,
                            double in_slot_interval);
  // The party row of a list card: refreshes io_party while it shows in_dungeon_index,
  // otherwise replaces it with a new row for that dungeon (card_layout with slots of
  // in_slot_size, in_slot_interval apart) at y in_y of in_parent.
  static void refresh_card(std::shared_ptr<party_overview>& io_party, platform::display_object_container* in_parent,
                           int32_t in_dungeon_index, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                           double in_card_width, double in_y, double in_slot_size, double in_slot_interval);
  // No button without a texture name.
  static std::shared_ptr<party_overview> create(int32_t in_dungeon_index,
                                                const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                const std::string& in_btn_texture, const layout& in_layout);
  bool refresh();
  // The button's (and the slots') tap: tells the dungeon window (when it is the holder) which
  // dungeon's party was tapped and runs the holding window's join, which carries the refusal
  // and shows the party window; a box given no join name opens nothing.
  void on_change_party();
  // The name the holding window joins the button by (empty: none), declared on the box: its
  // button's and its slots' taps run that join.
  void set_join(std::string in_name);
  const std::string& join() const { return join_; }
  int32_t dungeon_index() const { return dungeon_index_; }
  const std::shared_ptr<party_list>& slots() const { return list_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_change() const { return btn_; }
  void dispose() override;

 protected:
  explicit party_overview(int32_t in_dungeon_index) : dungeon_index_(in_dungeon_index) {}

 private:
  void on_refresh_party(const platform::common_event& in_event);

  int32_t dungeon_index_;
  std::string join_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_;
  std::shared_ptr<party_list> list_;
  platform::listener_handle listener_;
  platform::listener_handle slots_touch_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::obj::party_overview
