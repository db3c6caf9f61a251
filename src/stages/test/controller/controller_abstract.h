#pragma once
// Base of the bench's two picker panels: a column with four action buttons ("대기",
// "공격", "스킬", "맞음", each sending its event with an empty record on the panel) and a
// scrolling list of units to pick. Owned by the bench stage.
#include <functional>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::ui::common {
class list_obj;
}
namespace vesk::ui::gpu::list {
class list;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::platform {
class texture;
}

namespace vesk::stages::test::controller {

class controller_abstract : public platform::display_object_container {
 public:
  static constexpr int TYPE_HERO = 0;
  static constexpr int TYPE_PET = 1;
  static constexpr int TYPE_MONSTER = 2;
  static constexpr const char* EVENT_IDLE = "idle";
  static constexpr const char* EVENT_ATTACK = "attack";
  static constexpr const char* EVENT_SKILL = "skill";
  static constexpr const char* EVENT_HURT = "hurt";
  static constexpr double BTN_WIDTH = 70;
  static constexpr double BTN_HEIGHT = 80;
  static constexpr double BTN_GAP = 75;
  static constexpr double BTN_FROM_BOTTOM = 90;
  static constexpr double LIST_WIDTH = 300;
  static constexpr double LIST_FROM_BOTTOM = 100;

  ~controller_abstract() override;

  // The common atlas's button picture, or a placeholder of the button's size.
  static std::shared_ptr<platform::texture> btn_texture();

  // Builds the list column and fills it (once).
  virtual bool init_list() = 0;
  const std::shared_ptr<ui::common::list_obj>& list_obj() const { return list_obj_; }
  void dispose() override;

 protected:
  controller_abstract() = default;
  // Kinds make their buttons here (create() runs it once the panel is owned).
  virtual void init() {}
  bool init_btn_idle(double in_x, double in_y);
  bool init_btn_attack(double in_x, double in_y);
  bool init_btn_skill(double in_x, double in_y);
  bool init_btn_hurt(double in_x, double in_y);
  // The four buttons in a row from in_x, 90 px above the bottom of the screen.
  void init_btns(double in_x);
  // The list column at the panel's origin: its background, the list on it with a
  // vertical scroll, filled with no atlas and no data and refreshed; touches on, once.
  bool init_list_with(const std::function<std::shared_ptr<ui::gpu::list::list>(
                          ui::common::list_obj*, std::shared_ptr<platform::display_object_container>)>& in_make);

 private:
  bool init_btn(const char* in_caption, const char* in_event, double in_x, double in_y);

  std::shared_ptr<ui::common::list_obj> list_obj_;
  bool did_add_list_event_ = false;
};

}  // namespace vesk::stages::test::controller
