#pragma once
// The ring pet bulk popups: kind 93 sells, kind 92 breaks down every ring pet of the
// ticked grades that is neither locked nor worn. They share the equipment bulk popups'
// window, texts and result areas with the ring pet grade selector; the inventory indexes
// are kept for the confirmation and looked up again when it comes.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "contents/equipment/ui/select_disassemble/equipment_select_disassemble.h"
#include "contents/equipment/ui/select_sell/equipment_select_sell.h"

namespace vesk::contents::equipment::ui::ring_pet::select {

class ring_pet_select_group;

// The ring pet selector a bulk popup holds.
class ring_pet_targets {
 public:
  std::shared_ptr<platform::display_object> make(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  std::optional<std::vector<int32_t>> index_vec() const;
  void select_all();
  const std::shared_ptr<ring_pet_select_group>& group() const { return group_; }
  void reset() { group_.reset(); }

 private:
  std::shared_ptr<ring_pet_select_group> group_;
};

class ring_pet_select_sell : public ui::select_sell::equipment_select_sell {
 public:
  ring_pet_select_sell(int in_type, bool in_is_auto_remove) : equipment_select_sell(in_type, in_is_auto_remove) {}
  const std::shared_ptr<ring_pet_select_group>& grade_selector() const { return targets_.group(); }
  void dispose() override;

 protected:
  void act(const std::vector<int32_t>& in_indexes) override;
  std::shared_ptr<platform::display_object> make_selector() override { return targets_.make(atlas_); }
  std::optional<std::vector<int32_t>> target_index_vec() const override { return targets_.index_vec(); }
  void select_all_targets() override { targets_.select_all(); }

 private:
  ring_pet_targets targets_;
};

class ring_pet_select_disassemble : public ui::select_disassemble::equipment_select_disassemble {
 public:
  ring_pet_select_disassemble(int in_type, bool in_is_auto_remove)
      : equipment_select_disassemble(in_type, in_is_auto_remove) {}
  const std::shared_ptr<ring_pet_select_group>& grade_selector() const { return targets_.group(); }
  void dispose() override;

 protected:
  void act(const std::vector<int32_t>& in_indexes) override;
  std::shared_ptr<platform::display_object> make_selector() override { return targets_.make(atlas_); }
  std::optional<std::vector<int32_t>> target_index_vec() const override { return targets_.index_vec(); }
  void select_all_targets() override { targets_.select_all(); }

 private:
  ring_pet_targets targets_;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::select
