#pragma once
// The party panel, left half of the pet management popup: a tab per normal party, the
// six slots of the selected party, its stat totals, the deck ability block and the
// button that makes the selected party the current one. It enters member-change mode on
// the game event "party_member_change_select" and tells its holder "refresh_inven" with
// the party index at every tab selection. Built and disposed with its popup.
#include <cstdint>
#include <memory>

#include "contents/pet/contents/party/party_frame.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::pet::contents::party {

namespace pet {
class party_pet;
class party_pet_item;
}  // namespace pet
namespace tab {
class tab_list;
}
class party : public party_frame {
 public:
  static constexpr const char* EVENT_REFRESH_INVEN = "refresh_inven";

  static std::shared_ptr<party> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  // False, nothing changed, for a negative party or one whose tab is not selected.
  bool refresh(int32_t in_party_index);
  bool reset_tab();
  bool set_mode_member_change(int32_t in_party_index, int32_t in_pet_index);
  pet::party_pet_item* get_party_pet_item(int in_index) const;
  pet::party_pet_item* get_enable_party_pet_item() const;
  void show();
  void hide();
  void select_current();
  int32_t select_party_index() const;

  const std::shared_ptr<tab::tab_list>& tab_list() const { return tab_list_; }
  const std::shared_ptr<pet::party_pet>& party_pet() const { return party_pet_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_select() const { return btn_select_; }
  bool is_listening() const { return is_listening_; }
  void dispose() override;

 protected:
  party() = default;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void add_event();
  void remove_event();
  void on_select(int in_party_index);
  void on_member_change_select(const platform::common_event& in_event);

  std::shared_ptr<tab::tab_list> tab_list_;
  std::shared_ptr<pet::party_pet> party_pet_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_select_;
  platform::listener_handle select_listener_;
  platform::listener_handle member_change_listener_;
  bool is_listening_ = false;
};

}  // namespace vesk::contents::pet::contents::party
