#pragma once
// The base of the detail panels that show one owned stat item (equipment or ring pet)
// beside a unit's card: the close, equip, lock, reinforcement, disassemble and sell
// buttons, the guard that keeps listeners on exactly while the panel is shown, and the
// hub events that tell the card to re-centre. The kinds add their content and actions.
// Owned by the card that shows it; built once, shown and hidden as the card needs.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
struct common_event;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::ui::stat_obj::detail {

class stat_obj_detail : public platform::display_object_container {
 public:
  // The content's width; the buttons' column stands right of it.
  static constexpr double WIDTH = 360;
  static constexpr double BTN_W = 110;
  static constexpr double BTN_H = 42;

  virtual bool set_info(int32_t in_inventory_index, int32_t in_unit_type, int32_t in_unit_index,
                        int32_t in_dungeon_index);
  virtual void show();
  virtual void hide();

  int32_t inventory_index() const { return inventory_index_; }
  bool is_listening() const { return did_add_event_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  const std::shared_ptr<util::gpu::text_button>& btn_equip() const { return btn_equip_; }
  const std::shared_ptr<util::gpu::text_button>& btn_lock() const { return btn_lock_; }
  const std::shared_ptr<util::gpu::text_button>& btn_reinforcement() const { return btn_reinforcement_; }
  const std::shared_ptr<util::gpu::text_button>& btn_disassemble() const { return btn_disassemble_; }
  const std::shared_ptr<util::gpu::text_button>& btn_sell() const { return btn_sell_; }

  void dispose() override;

 protected:
  stat_obj_detail() = default;
  // Runs init_content and then init_btn; nothing without an atlas. The kinds call it from
  // their create.
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  virtual void init_content(const std::shared_ptr<platform::texture_atlas>&) {}
  // The atlas folder of the button pictures ("equipment_info/" unless a kind says other).
  virtual std::string frame_folder() const { return "equipment_info/"; }
  virtual void init_btn(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  virtual void onClickEquip(const platform::common_event&) {}
  virtual void onClickLock(const platform::common_event&) {}
  virtual void onClickReinforcement(const platform::common_event&) {}
  virtual void onClickDisassemble(const platform::common_event&) {}
  virtual void onClickSell(const platform::common_event&) {}
  // True only when the flag was off (on, for remove_event): a kind adds or removes its
  // listeners only then.
  virtual bool add_event();
  virtual bool remove_event();

  // UNEQUIP when worn, EQUIP otherwise; false without the button.
  bool refresh_equip_btn(bool in_is_equipped);
  // UNLOCK when locked, LOCK otherwise; false without the button.
  bool refresh_lock_btn(bool in_is_lock);
  // A captioned button of the atlas at (in_x, in_y); none when the picture is missing.
  std::shared_ptr<util::gpu::text_button> make_btn(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                   const std::string& in_name, const std::string& in_caption,
                                                   void (stat_obj_detail::*in_click)(const platform::common_event&),
                                                   double in_x, double in_y);
  // Equip and lock stand in one column right of the content; slot in_i from the top (the
  // base takes slots 0 and 1). Reinforce, sell and disassemble stand in one row under
  // the content, in that order.
  static constexpr double BTN_X = WIDTH + 10;
  static constexpr double btn_y(int in_i) { return 60 + in_i * (BTN_H + 10); }
  static constexpr double CONTENT_HEIGHT = 620;
  static constexpr double ROW_Y = CONTENT_HEIGHT + 10;
  static constexpr double row_x(int in_i) { return in_i * (BTN_W + 10); }

  int32_t inventory_index_ = -1;

 private:
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<util::gpu::text_button> btn_equip_;
  std::shared_ptr<util::gpu::text_button> btn_lock_;
  std::shared_ptr<util::gpu::text_button> btn_reinforcement_;
  std::shared_ptr<util::gpu::text_button> btn_disassemble_;
  std::shared_ptr<util::gpu::text_button> btn_sell_;
  bool did_add_event_ = false;
};

}  // namespace vesk::ui::stat_obj::detail
