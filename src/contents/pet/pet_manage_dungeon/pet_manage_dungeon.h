#pragma once
// The dungeon party popup (kind 52), opened with a dungeon's stage id: the dungeon's own
// party on the left, the owned / all / deck lists on the right. It refuses (closes at
// once) for a dungeon without its own party. While shown it refreshes on the pet
// manager's "refresh_party" for its dungeon and re-lays itself on "refresh_pos". On
// hiding it announces a changed party to every pet screen and, for the PvP dungeons,
// uploads the save once no PvP information window is left open. The stage behind it
// stays shown. Made on show, disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::contents::pet::contents::party {
class party_dungeon;
}
namespace vesk::contents::pet::contents::manage_dungeon {
class manage_dungeon;
}

namespace vesk::contents::pet::pet_manage_dungeon {

class pet_manage_dungeon : public ::vesk::ui::popup::gpu::popup {
 public:
  pet_manage_dungeon(int in_type, bool in_is_auto_remove);
  ~pet_manage_dungeon() override;

  bool show(const std::any& in_arg = {}) override;
  bool refresh() override;
  // The close button's path: closes once, then advances the pet tutorials.
  void close();
  void dispose() override;

  int32_t dungeon_index() const { return dungeon_index_; }
  const std::shared_ptr<contents::party::party_dungeon>& party() const { return party_; }
  const std::shared_ptr<contents::manage_dungeon::manage_dungeon>& manage() const { return manage_; }

 protected:
  void init() override;
  void init_contents() override;
  bool add_event() override;
  bool remove_event() override;
  void onHide() override;
  bool set_group_rect() override;

 private:
  void join_openers();

  std::shared_ptr<contents::party::party_dungeon> party_;
  std::shared_ptr<contents::manage_dungeon::manage_dungeon> manage_;
  platform::listener_handle hide_listener_;
  platform::listener_handle party_listener_;
  platform::listener_handle pos_listener_;
  int32_t dungeon_index_ = -1;
};

}  // namespace vesk::contents::pet::pet_manage_dungeon
