#pragma once
// The stat totals of a party: attack, defence, skill attack, skill defence, hp and DPS
// summed over the party's owned pets for the stage that is current now, in two columns.
// Takes no touches; owned by the party panel (and the dungeon party panel).
#include <array>
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::contents::pet::contents::party::stat {

class stat_item;

class stat_group : public platform::display_object_container {
 public:
  static constexpr int COUNT = 6;

  static std::shared_ptr<stat_group> create();

  // Always true; an empty party or an index without a party shows zeros.
  bool set_info(int32_t in_party_index);
  stat_item* get_item(int32_t in_stat_index) const;
  void dispose() override;

 protected:
  stat_group() = default;

 private:
  void build();
  std::array<std::shared_ptr<stat_item>, COUNT> items_;
};

}  // namespace vesk::contents::pet::contents::party::stat
