#pragma once
// The time attack's monster panel: one entry per enemy of the current act, side by side
// 126 px apart, each with the unit's picture in a 122 x 122 frame and its hp above it;
// an entry whose unit falls to 0 hp turns grey until the next rebuild. Owned by the
// time attack's bottom bar.
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::obj::unit {
class unit;
}
namespace vesk::platform {
class text_field;
}
namespace vesk::ui::common::pic {
class pic;
}

namespace vesk::stages::dungeon_time_attack::game_ui::hud::monster_stat {

class monster_stat : public platform::display_object_container {
 public:
  static constexpr double PIC_SIZE = 122;
  static std::shared_ptr<monster_stat> create();

  bool set_info(const obj::unit::unit& in_unit);
  // The hp with thousands separators; below 1 the picture turns grey.
  bool set_hp(double in_hp);
  int unit_id() const { return unit_id_; }
  const std::string& hp_text() const;
  bool is_gray() const { return is_gray_; }
  void dispose() override;

  monster_stat() = default;

 private:
  void build();

  std::shared_ptr<ui::common::pic::pic> pic_;
  std::shared_ptr<platform::text_field> txt_hp_;
  int unit_id_ = -1;
  bool is_gray_ = false;
};

class monster_stat_group : public platform::display_object_container {
 public:
  static constexpr double ITEM_GAP = 126;
  static std::shared_ptr<monster_stat_group> create();

  // Replaces every entry by one per unit, in order, skipping missing ones; false (and
  // empty) for no unit.
  bool refresh(const std::vector<std::shared_ptr<obj::unit::unit>>& in_units);
  // The first entry of unit list id in_id shows in_hp; false when none shows it.
  bool set_hp(int in_id, double in_hp);
  const std::vector<std::shared_ptr<monster_stat>>& items() const { return items_; }
  void dispose() override;

  monster_stat_group() = default;

 private:
  void clear_items();
  std::vector<std::shared_ptr<monster_stat>> items_;
};

}  // namespace vesk::stages::dungeon_time_attack::game_ui::hud::monster_stat
