#pragma once
// The selector of the bulk disassembly and sale popups: the type group above the grade
// group; turns the ticks into the items to act on. Owned by its popup.
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture_atlas;
}
namespace vesk::contents::equipment::logic::info {
class equipment_info;
}

namespace vesk::contents::equipment::ui::select_disassemble::select {

class select_group_type;
class select_group_grade;

class select_group : public platform::display_object_container {
 public:
  using item_vec = std::vector<std::shared_ptr<logic::info::equipment_info>>;

  static std::shared_ptr<select_group> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // Ticks every box of both groups; never unticks one.
  void select_all();
  // None while no type or no grade is ticked; otherwise, ticked type by ticked grade, the
  // unlocked, non-unique and unworn items of that type and grade in bucket order.
  std::optional<item_vec> target_vec() const;
  // Whether a bulk action may take the item: it is not locked, not unique and not worn.
  static bool is_target(const logic::info::equipment_info& in_item);
  const std::shared_ptr<select_group_type>& group_type() const { return group_type_; }
  const std::shared_ptr<select_group_grade>& group_grade() const { return group_grade_; }
  void dispose() override;

 protected:
  select_group() = default;

 private:
  std::shared_ptr<select_group_type> group_type_;
  std::shared_ptr<select_group_grade> group_grade_;
};

}  // namespace vesk::contents::equipment::ui::select_disassemble::select
