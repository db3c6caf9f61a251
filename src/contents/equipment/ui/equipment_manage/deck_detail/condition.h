#pragma once
// The make conditions of an owned recipe: a two-line text (whether the wallet holds the
// craft price; whether every ingredient and boss material is in stock) and, beside it,
// the recipe's needs, each as held/needed. No popup is shown here: a need's tap runs the join
// of the window holding the recipe detail. Owned by the recipe detail.
#include <any>
#include <memory>
#include <vector>

#include "common_lib/popup/popup_enums.h"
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
// line says which need was tapped and runs the holding window's join of its kind (a boss
// material's MATERIAL_JOIN, an ingredient's INGREDIENT_JOIN), which opens the need's detail
// window as the reward registry answers it for the need.
class condition_slot_group : public platform::display_object_container {
 public:
  static constexpr int SLOT_COUNT = 4;
  static constexpr const char* MATERIAL_JOIN = "recipe_material";
  static constexpr unsigned MATERIAL_OPENS = common_lib::popup::popup_enums::POPUP_MATERIAL_BRIEF;
  static constexpr const char* INGREDIENT_JOIN = "recipe_ingredient";
  static constexpr unsigned INGREDIENT_OPENS = common_lib::popup::popup_enums::POPUP_INGREDIENT_BRIEF;
  static constexpr uint32_t COLOR_OK = 0xFFFFFF;
  static constexpr uint32_t COLOR_SHORT = 0xFF5555;
  static std::shared_ptr<condition_slot_group> create();
  bool set_info(const logic::deck_data::equipment_deck_data* in_recipe);
  const std::vector<std::shared_ptr<platform::text_field>>& lines() const { return lines_; }
  // The first shown line of a boss material (in_material) or of an ingredient; null while
  // none shows.
  std::shared_ptr<platform::text_field> line_of(bool in_material) const;
  // The argument of the detail window of the need last tapped, when it is a boss material
  // (in_material) or an ingredient and its detail window is the one in_opens names; empty
  // otherwise (no tap yet, a need of the other kind, a type with no detail).
  std::any tapped_arg(bool in_material, unsigned in_opens) const;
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
  // The line last tapped; -1 before a tap.
  int tapped_ = -1;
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
