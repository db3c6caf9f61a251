#pragma once
// The slots of one dungeon's own party: five (two above, three below) or six (the
// three-column grid) by the party's size. Outside member-change mode a tap on a filled
// slot opens the pet's card for this dungeon; in member-change mode the next slot tapped
// receives the waiting pet through the dungeon's record and the mode ends whatever the
// outcome. Owned by the dungeon party panel.
#include <cstdint>
#include <memory>
#include <vector>

#include "contents/pet/contents/party/pet/party_pet.h"

namespace vesk::contents::pet::contents::party::pet {

class party_pet_dungeon : public party_pet {
 public:
  static std::shared_ptr<party_pet_dungeon> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  // False for a null or empty party; otherwise lays the slots out for its size and
  // shows its pets.
  bool refresh(int32_t in_dungeon_index, const std::vector<int32_t>* in_party);
  // Refused for another dungeon than the one shown or a negative pet.
  bool set_mode_member_change(int32_t in_dungeon_index, int32_t in_pet_index);
  void on_click(int in_slot) override;
  std::any tapped_card_arg() const override;

  int32_t dungeon_index() const { return dungeon_index_; }
  // Slots laid out for the party shown (5 or 6).
  int slot_count() const { return slot_count_; }

 protected:
  party_pet_dungeon() = default;

 private:
  void arrange(int in_count);

  int32_t dungeon_index_ = -1;
  int slot_count_ = COUNT;
};

}  // namespace vesk::contents::pet::contents::party::pet
