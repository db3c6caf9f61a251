#pragma once
// The buff dolls' rules: rolls a doll's ability from the table, sends "refresh" when the
// dolls change, grants a bought period and rebuilds the dolls' global buffs (part 6 of
// the player's side in every dungeon but PvP). Process-wide singleton.
#include <cstdint>
#include <memory>
#include <optional>

#include "logic/ability/ability_stat_data.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class texture;
}

namespace vesk::contents::buff_doll::logic {

class buff_doll_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_REFRESH = "refresh";
  static constexpr int32_t GLOBAL_BUFF_PART = 6;

  static buff_doll_manager& getInstance();

  void dispatch_refresh();
  // The doll's picture and its small HUD icon from the common atlas; null for the period
  // marker and other types, or while the atlas is not loaded.
  static std::shared_ptr<platform::texture> get_tex(int32_t in_type);
  static std::shared_ptr<platform::texture> get_icon_tex(int32_t in_type);
  // A random ability of the doll other than in_avoid (and never 201 unless it is the
  // doll's only one); the ratio is in_ratio when 0 or more, else drawn in its range.
  std::optional<vesk::logic::ability::ability_stat_data> make_random_ability(int32_t in_type, int32_t in_avoid,
                                                                             double in_ratio = -1) const;
  // Grants the dolls of a paid period of in_sec seconds; false only below 1 s.
  bool buy_period(int32_t in_sec);
  // Rebuilds part 6 from the owned dolls; the units' stats are marked for rebuilding
  // (or told at once with in_need_dispatch) whether or not a doll is left.
  bool refresh_global_buff(bool in_need_dispatch);

 private:
  buff_doll_manager() = default;
};

}  // namespace vesk::contents::buff_doll::logic
