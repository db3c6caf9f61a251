#pragma once
// The attack object of a fighting unit: the targets of the current swing and the
// swing's start and landing. Owned by the unit's brain for the brain's life; it does
// not own the unit or the targets (the target list holds weak handles).
#include <memory>
#include <vector>

namespace vesk::obj::unit {
class unit;
}

namespace vesk::obj::unit::attack {

class unit_attack_abstract {
 public:
  using unit_ptr = std::shared_ptr<unit>;

  explicit unit_attack_abstract(unit* in_unit);
  virtual ~unit_attack_abstract() = default;

  virtual bool attack_ready(const unit_ptr& in_target) { return (void)in_target, false; }
  virtual bool attack_using_skill(int in_skill_index, const std::vector<unit_ptr>& in_targets) {
    return (void)in_skill_index, (void)in_targets, false;
  }
  virtual bool attack_start(bool in_is_remove_targets, int in_skill_index) {
    return (void)in_is_remove_targets, (void)in_skill_index, false;
  }
  virtual bool reset();
  virtual bool attack_target_reset();
  virtual bool target_add(const unit_ptr& in_unit) { return (void)in_unit, false; }
  virtual bool target_add_using_vec(const std::vector<unit_ptr>& in_units) { return (void)in_units, false; }
  virtual void dispose();

  unit* owner() const { return unit_; }
  // The live targets in list order (entries that went away are kept as null).
  std::vector<unit_ptr> targets() const;
  size_t target_count() const { return attack_target_vec_ ? attack_target_vec_->size() : 0; }

 protected:
  virtual void init();

  unit* unit_ = nullptr;
  std::unique_ptr<std::vector<std::weak_ptr<unit>>> attack_target_vec_;
};

}  // namespace vesk::obj::unit::attack
