#pragma once
// One cast (or one use check) of one skill index for one caster: the generic kind hands
// the whole cast to the skill-object service. Made by util_skill.make_unit_skill for a
// single call and dropped right after it; it holds the caster only for that call.
#include <memory>
#include <vector>

namespace vesk::obj::unit::skill_record {
class skill_effect_data;
}
namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::unit::skill {

class unit_skill_abstract {
 public:
  using unit_ptr = std::shared_ptr<unit>;
  using effect_ptr = std::shared_ptr<const ::vesk::obj::unit::skill_record::skill_effect_data>;

  unit_skill_abstract(unit* in_unit, int in_skill_index) : skill_index_(in_skill_index), unit_(in_unit) {}
  virtual ~unit_skill_abstract() = default;

  virtual bool use_skill(const std::vector<unit_ptr>& in_targets, bool in_need_notice, effect_ptr in_effect,
                         int in_target_type, int in_layer_type);
  virtual bool is_enable_use() const { return true; }
  void dispose() {
    unit_ = nullptr;
    skill_index_ = -1;
  }

  int skill_index() const { return skill_index_; }
  unit* caster() const { return unit_; }

 protected:
  int skill_index_;
  unit* unit_;  // the caster, alive for the one call this object serves
};

}  // namespace vesk::obj::unit::skill
