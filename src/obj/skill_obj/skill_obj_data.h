#pragma once
// The launch record of a skill: which skill, the values of its hit (or none: built from
// the caster when the effect resolves), the caster, the targets in the caller's order,
// the target type the caller used and the layer the object is drawn in. Made once and
// never changed, except that one kind orders the shared target list in place. Units
// are held weakly: a record outlives neither its caster nor its targets.
#include <cstdint>
#include <memory>
#include <vector>

namespace vesk::obj::unit {
class unit;
}
namespace vesk::obj::unit::skill_record {
class skill_effect_data;
}

namespace vesk::obj::skill_obj {

class skill_obj_data {
 public:
  using unit_ptr = std::shared_ptr<unit::unit>;
  using target_list = std::vector<std::weak_ptr<unit::unit>>;
  using effect_ptr = std::shared_ptr<const ::vesk::obj::unit::skill_record::skill_effect_data>;

  skill_obj_data(int32_t in_skill_index, effect_ptr in_skill_effect_data, const unit_ptr& in_from,
                 std::shared_ptr<target_list> in_target_vec, int32_t in_target_type, int32_t in_layer_type)
      : skill_index_(in_skill_index),
        skill_effect_data_(std::move(in_skill_effect_data)),
        from_(in_from),
        has_from_(in_from != nullptr),
        target_vec_(std::move(in_target_vec)),
        target_type_(in_target_type),
        layer_type_(in_layer_type) {}

  int32_t skill_index() const { return skill_index_; }
  const effect_ptr& skill_effect_data() const { return skill_effect_data_; }
  // Null once the caster is gone (or for a stage script's skill).
  unit_ptr from() const { return from_.lock(); }
  // Whether the record was made with a caster (it may be gone since).
  bool has_from() const { return has_from_; }
  // None when the caller gave no list; entries are empty where a unit is gone.
  const std::shared_ptr<target_list>& target_vec() const { return target_vec_; }
  int32_t target_type() const { return target_type_; }
  int32_t layer_type() const { return layer_type_; }

 private:
  int32_t skill_index_;
  effect_ptr skill_effect_data_;
  std::weak_ptr<unit::unit> from_;
  bool has_from_;
  std::shared_ptr<target_list> target_vec_;
  int32_t target_type_;
  int32_t layer_type_;
};

using skill_obj_ptr = std::shared_ptr<const skill_obj_data>;

}  // namespace vesk::obj::skill_obj
