#pragma once
// The stat totals of a party: attack, defence, skill attack, skill defence, hp and DPS
// summed over the party's owned pets for the stage that is current now (or for the
// dungeon whose own party it sums), in two columns.
// Takes no touches; owned by the party panel (and the dungeon party panel).
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::contents::pet::contents::party::stat {

class stat_item;

class stat_group : public platform::display_object_container {
 public:
  static constexpr int COUNT = 6;

  static std::shared_ptr<stat_group> create();

  // Always true; an empty party or an index without a party shows zeros.
  bool set_info(int32_t in_party_index);
  // The totals of the given slots with every pet's stat built for that stage (a dungeon's
  // own party counts its dungeon's abilities); null or empty shows zeros.
  bool set_info_slots(const std::vector<int32_t>* in_slots, int32_t in_stage_id);
  stat_item* get_item(int32_t in_stat_index) const;
  void dispose() override;

 protected:
  stat_group() = default;

 private:
  void build();
  std::array<std::shared_ptr<stat_item>, COUNT> items_;
};

}  // namespace vesk::contents::pet::contents::party::stat
