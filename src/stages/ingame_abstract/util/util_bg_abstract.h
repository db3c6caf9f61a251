#pragma once
// A scenery type picker of a dungeon kind: its own fixed answer (kinds override
// refresh) or a uniformly random type from the types it enables with the current
// background, leaving out the excluded type (the one now shown). When leaving it out
// empties the list, the excluded type itself is answered: the scenery stays as it is
// instead of asking for a type that does not exist.
#include <memory>
#include <vector>

namespace vesk::stages::ingame_abstract::util {

class util_bg_abstract {
 public:
  using type_vec = std::vector<int>;

  virtual ~util_bg_abstract() = default;

  // -1 when no type is enabled with that background at all.
  virtual int refresh(int in_bg_type, int in_stage_lv, int in_excluded_type, bool in_is_boss_stage);
  // The types allowed with that background, the excluded one left out; null in the base.
  virtual std::unique_ptr<type_vec> get_enable_type_vec(int in_bg_type, int in_excluded_type) const;
  // Appends the type unless it is the excluded one or there is no list.
  static bool push_enable_type_vec(type_vec* in_vec, int in_type, int in_excluded_type);
};

}  // namespace vesk::stages::ingame_abstract::util
