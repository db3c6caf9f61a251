#pragma once
// The pet management window (popup kind 19), opened with {member_change_pet_index,
// member_change_party_index}: the party panel on the left and the management panel on
// the right; in member-change mode the party panel waits for the slot of the given pet.
// The stage beneath is hidden while it shows. Built on each show, disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::contents::pet::contents {
namespace compose {
class compose;
}
namespace party {
class party;
}
namespace manage {
class manage;
}
}  // namespace vesk::contents::pet::contents

namespace vesk::contents::pet::pet_manage {

class pet_manage : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr int TUTO_PET_TAKE_1 = 4;
  static constexpr int TUTO_PET_TAKE_2 = 5;
  static constexpr int TUTO_REINFORCEMENT = 50;
  static constexpr int REQUEST_MEMBER_SLOT = 32;
  static constexpr int REQUEST_CLOSE_BTN = 33;
  static constexpr int REQUEST_PET = 38;

  pet_manage(int in_type, bool in_is_auto_remove);
  ~pet_manage() override;

  bool show(const std::any& in_arg = {}) override;
  bool hide(bool in_use_tween = true) override;
  void dispose() override;

  void on_close();
  void on_tutorial_state(int in_type, int in_slot);
  void on_refresh_party(int32_t in_party_index);

  int32_t member_change_pet_index() const { return member_change_pet_index_; }
  int32_t member_change_party_index() const { return member_change_party_index_; }
  const std::shared_ptr<contents::party::party>& party_panel() const { return party_; }
  const std::shared_ptr<contents::manage::manage>& manage_panel() const { return manage_; }
  // Null until the compose tab is first opened.
  const std::shared_ptr<contents::compose::compose>& compose_panel() const { return compose_; }

 protected:
  void init() override;
  void init_contents() override;
  bool set_group_rect() override;

 private:
  // The buttons that open windows: a filled party slot and an owned pet of the grid, each
  // opening the pet's card, the deck tab's brief button (the deck's brief) and the compose
  // actions' buttons (the compose confirmation).
  void join_openers();
  void listen_once();
  void show_compose(int in_mode);
  void hide_compose();
  void tutorials_next();

  int32_t member_change_pet_index_ = -1;
  int32_t member_change_party_index_ = -1;
  std::shared_ptr<contents::party::party> party_;
  std::shared_ptr<contents::manage::manage> manage_;
  std::shared_ptr<contents::compose::compose> compose_;
  std::vector<platform::listener_handle> child_listeners_;
  std::vector<platform::listener_handle> show_listeners_;
};

}  // namespace vesk::contents::pet::pet_manage
