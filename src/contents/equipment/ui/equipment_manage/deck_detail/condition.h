#pragma once
// The make conditions of an owned recipe: a two-line text (whether the wallet holds the
// craft price; whether every ingredient and boss material is in stock) and, beside it,
// the recipe's needs, each as held/needed. No popup is shown here. Owned by the recipe
// detail.
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::contents::equipment::logic::deck_data {
class equipment_deck_data;
}

namespace vesk::contents::equipment::ui::equipment_manage::deck_detail {

// The needs of a recipe (boss materials, then ingredients), one line each; a touch on a
// line opens the detail popup of its material or ingredient.
class condition_slot_group : public platform::display_object_container {
 public:
  static constexpr int SLOT_COUNT = 4;
  static constexpr uint32_t COLOR_OK = 0xFFFFFF;
  static constexpr uint32_t COLOR_SHORT = 0xFF5555;
  static std::shared_ptr<condition_slot_group> create();
  bool set_info(const logic::deck_data::equipment_deck_data* in_recipe);
  const std::vector<std::shared_ptr<platform::text_field>>& lines() const { return lines_; }
  void dispose() override;

 protected:
  condition_slot_group() = default;

 private:
  // The reward type (8 boss material, 6 ingredient) and index each shown line names.
  struct need {
    int32_t reward_type = -1;
    int32_t index = -1;
  };
  std::vector<std::shared_ptr<platform::text_field>> lines_;
  std::vector<need> needs_;
  std::vector<platform::listener_handle> touch_listeners_;
};

class condition : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 380;
  static constexpr double HEIGHT = 56;
  static std::shared_ptr<condition> create();
  // False without a recipe (nothing changes).
  bool set_info(const logic::deck_data::equipment_deck_data* in_recipe);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  const std::shared_ptr<platform::text_field>& txt_condition() const { return txt_; }
  const std::shared_ptr<condition_slot_group>& slot_group() const { return slots_; }
  void dispose() override;

 protected:
  condition() = default;

 private:
  std::shared_ptr<platform::text_field> txt_;
  std::shared_ptr<condition_slot_group> slots_;
};

}  // namespace vesk::contents::equipment::ui::equipment_manage::deck_detail
