#pragma once
// The side panel of the pet cards: the pet's level and reinforcement and its thirteen
// stats (level-1 table values for a pet not owned; the owned pet's stats, with its
// dungeon's party effects when it sits in that party). Made on the first press of a
// card's stat button; owned by the card popup's group.
#include <cstdint>
#include <memory>

#include "ui/common/stat_panel.h"

namespace vesk::obj::pet::logic::data {
class pet_data;
}
namespace vesk::obj::pet::logic::info {
class pet_info;
}
namespace vesk::obj::unit::stat {
class unit_stat;
}
namespace vesk::obj::unit::ui::stat {
class stat_group;
}

namespace vesk::contents::pet::contents {

class stat : public ::vesk::ui::common::stat_panel {
 public:
  static std::shared_ptr<stat> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // False for no pet record, or a pet not owned without base stats.
  bool set_info(const ::vesk::obj::pet::logic::data::pet_data* in_data,
                ::vesk::obj::pet::logic::info::pet_info* in_info, int32_t in_dungeon_index, int32_t in_party_index);
  // Fills the panel for a pet by its index (its table and owned records).
  bool refill(int32_t in_pet_index, int32_t in_dungeon_index, int32_t in_party_index);
  // A card popup's stat button: the first press makes the panel at in_x of the group,
  // fills and shows it; later presses toggle it.
  static void toggle(std::shared_ptr<stat>& io_panel, platform::display_object_container& in_group,
                     const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_x, int32_t in_pet_index,
                     int32_t in_dungeon_index, int32_t in_party_index);
  const std::shared_ptr<::vesk::obj::unit::ui::stat::stat_group>& stat_group() const { return stat_group_; }
  void dispose() override;

 protected:
  stat() = default;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  void set_level(int32_t in_lv, int32_t in_reinforcement_lv);
  std::shared_ptr<::vesk::obj::unit::ui::stat::stat_group> stat_group_;
  // The level-1 stats of a pet not owned, kept while they are shown.
  std::unique_ptr<::vesk::obj::unit::stat::unit_stat> base_stat_;
};

}  // namespace vesk::contents::pet::contents
