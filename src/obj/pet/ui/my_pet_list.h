#pragma once
// The player side's pets (team 1, ids from 1): one unit per owned pet of the party
// the current stage uses, rebuilt before each battle start; remakes or revives a pet
// when a revival asks for it.
#include "obj/pet/ui/pet_list_abstract.h"

namespace vesk::obj::pet::ui {

class pet;

class my_pet_list : public pet_list_abstract {
 public:
  static constexpr const char* TAG = "my pet list";

  my_pet_list(std::shared_ptr<platform::display_object_container> in_layer_sky,
              std::shared_ptr<platform::display_object_container> in_layer_ground);

  // Removes every unit and builds the party anew.
  bool refresh();
  // Null for a negative index, a pet already in the list, a full list (unless forced),
  // an unowned pet (unless forced) or a position type without a layer.
  std::shared_ptr<pet> make_item(int in_index, bool in_need_reset = true, bool in_is_force = false, int in_lv = -1);
  bool revival(int in_index);
  bool is_full_list() const;
  int full_party_count() const { return full_party_count_; }
  void clear() override;

 protected:
  bool revival_internal(const unit_ptr& in_unit) override;

 private:
  int full_party_count_ = -1;
};

}  // namespace vesk::obj::pet::ui
