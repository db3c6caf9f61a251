#pragma once
// The party panel of a dungeon's own party, left half of the dungeon party popup: a
// title and description naming the dungeon, the five or six slots, the stat totals
// block (left unfilled) and the deck ability line. From construction to disposal it
// enters member-change mode on the game event "party_member_change_select" sent for the
// dungeon it shows. Built and disposed with its popup.
#include <cstdint>
#include <memory>
#include <vector>

#include "contents/pet/contents/party/party_frame.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::pet::contents::party {

namespace pet {
class party_pet_dungeon;
}
class party_dungeon : public party_frame {
 public:
  static std::shared_ptr<party_dungeon> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  // False for a null party; otherwise shows the dungeon's party and names the dungeon.
  bool refresh(int32_t in_dungeon_index, const std::vector<int32_t>* in_party);
  bool set_mode_member_change(int32_t in_dungeon_index, int32_t in_pet_index);

  int32_t dungeon_index() const { return dungeon_index_; }
  const std::shared_ptr<pet::party_pet_dungeon>& party_pet() const { return party_pet_; }
  bool is_listening() const { return is_listening_; }
  void dispose() override;

 protected:
  party_dungeon() = default;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  std::shared_ptr<pet::party_pet_dungeon> party_pet_;
  platform::listener_handle member_change_listener_;
  int32_t dungeon_index_ = -1;
  bool is_listening_ = false;
};

}  // namespace vesk::contents::pet::contents::party
