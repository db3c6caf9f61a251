#pragma once
// Which units a skill hits: builds one side's candidates (with the agro rule), filters
// them by the target type and picks all, a counted few or one by the action type.
// Serves skill casts, ability buffs, big bosses and weapon companions. Process-wide,
// stateless; the only effect is the agro unit's answer to a cast.
#include <memory>
#include <unordered_map>
#include <vector>

namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::unit::util {

class util_skill_target {
 public:
  using unit_ptr = std::shared_ptr<unit>;
  using unit_vec = std::vector<unit_ptr>;

  static util_skill_target& getInstance();

  // in_team: the side searched from (2 the enemy side, any other value the player's);
  // in_target_team 0 that side, 1 the other. Empty when nobody is hit.
  unit_vec find_target(int in_team, unit* in_from, int in_skill_index, int in_action_type, int in_target_type,
                       int in_target_team, bool in_is_for_use) const;
  // With the skill's record: the source's search side, action type and target team.
  unit_vec find_target_using_index(int in_skill_index, unit* in_from, int in_target_type, bool in_is_for_use) const;

 private:
  util_skill_target() = default;

  struct filter {
    int unit_type = -1;
    int sub_type = -1;
    int range = -1;
    int pos = -1;
    int side = 0;  // 1 left, 2 right
  };
  unit_vec candidates(int in_team, unit* in_from, int in_skill_index, int in_action_type, int in_target_type,
                      int in_target_team, bool in_is_for_use) const;
  bool passes_action(const unit& in_unit, const unit* in_from, int in_action_type, bool in_big_exception) const;
  bool passes(const unit& in_unit, const filter& in_filter, const unit* in_from, int in_action_type) const;
  unit_vec pick_one(const unit_vec& in_list, const unit* in_from, int in_skill_index, int in_action_type) const;

  // One search over a cast's candidates; the rule of its target type picks the hits.
  struct search {
    const util_skill_target& self;
    const unit_vec& list;
    unit* from;
    int skill_index;
    int action_type;
    unit_vec select(const filter& in_filter) const;
    unit_vec one(const filter& in_filter) const;
  };
  using rule = unit_vec (*)(const search&);
  static const std::unordered_map<int, rule>& rules();
};

}  // namespace vesk::obj::unit::util
