#pragma once
// The recipe page of the equipment management panel: the count of owned recipes over
// the table's recipes, the ingredient compose button and the recipe list. While shown
// it redraws a bought recipe's row and the count. Owned by the management panel.
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::equipment::ui::equipment_manage::deck_inventory {

class deck_list;

class deck_inventory : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 600;
  static constexpr double HEIGHT = 270;
  // Preselects ingredient type 3 (grade A) in the compose popup.
  static constexpr int32_t COMPOSE_TARGET = 3;
  // The window the compose button shows: the ingredient compose.
  static constexpr unsigned COMPOSE_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_INGREDIENT_COMPOSE;
  // The name its window joins the compose button by, which the button's tap runs.
  static constexpr const char* COMPOSE_JOIN = "ingredient_compose";

  static std::shared_ptr<deck_inventory> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  bool init_etc();
  // Rebuilds the list (every recipe) and the count.
  bool refresh();
  bool unselect_item();
  void show();
  void hide();
  void dispose() override;

  std::shared_ptr<deck_list> list() const;
  const std::shared_ptr<platform::text_field>& txt_count() const { return txt_count_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_compose() const { return btn_compose_; }
  bool is_listening() const { return did_add_event_; }

 protected:
  deck_inventory() = default;

 private:
  void build();
  void refresh_count();

  std::shared_ptr<platform::texture_atlas> atlas_;
  bool did_add_event_ = false;
  std::shared_ptr<platform::image> img_count_bg_;
  std::shared_ptr<platform::text_field> txt_count_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_compose_;
  std::shared_ptr<::vesk::ui::common::list_obj> list_obj_;
  platform::listener_handle buy_listener_;
};

}  // namespace vesk::contents::equipment::ui::equipment_manage::deck_inventory
