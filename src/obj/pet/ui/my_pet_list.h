#pragma once
// The player side's pets on the field: one unit for each filled slot of the party the
// stage fields, built anew before each battle start, revived or remade on request.
// Owned by the player side (or the lobby scene).
#include <memory>

#include "obj/pet/ui/pet_list_abstract.h"

namespace vesk::obj::pet::ui {

class pet;

class my_pet_list : public pet_list_abstract {
 public:
  my_pet_list(std::shared_ptr<platform::display_object_container> in_layer_sky,
              std::shared_ptr<platform::display_object_container> in_layer_ground);

  // Removes every unit and builds the party anew.
  bool refresh(bool in_is_force = true);
  // Null for a negative index, a list cleared for good, a full list (unless forced), a
  // pet already in the list, an unowned pet (unless forced) or a position type without
  // a layer.
  std::shared_ptr<pet> make_item(int in_pet_index, bool in_need_reset = true, bool in_is_force = false, int in_lv = -1);
  bool revival(int in_pet_index);
  bool is_full_list() const;
  int full_party_count() const { return full_party_count_; }
  // Clears the list for good.
  void clear() override;

 protected:
  bool revival_internal(const unit_ptr& in_unit) override;

 private:
  bool build_party();

  int full_party_count_ = -1;
  bool is_cleared_ = false;
};

}  // namespace vesk::obj::pet::ui
