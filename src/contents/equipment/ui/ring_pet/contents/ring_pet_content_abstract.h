#pragma once
// The card that describes one ring pet inside the ring pet panels and popups: background,
// title, name with its level, picture with the reinforcement badge, the kinds' stat and
// ability blocks and two separator lines, with a reveal (the name at once, the picture's
// fade 400 ms later, then the kinds' blocks). A card only shows; it changes no record.
// Owned by its panel or popup; built once and refilled by set_info.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "contents/equipment/ui/contents/card_head.h"
#include "logic/util/timeout_obj.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::ui::common::pic {
class pic_ring_pet_with_bg;
}
namespace vesk::contents::equipment::ui::common {
class lv_equipment_reinforcement;
}

namespace vesk::contents::equipment::ui::ring_pet::contents {

class ring_pet_content_abstract : public platform::display_object_container {
 public:
  static constexpr double WIDTH = ui::contents::card_head::WIDTH;
  static constexpr double HEIGHT = ui::contents::card_head::HEIGHT;
  static constexpr double STEP_PIC_MS = 400;
  static constexpr double CONTENT_X = 30;
  static constexpr double CONTENT_Y = 236;
  static constexpr double LINE2_Y = 548;
  static constexpr const char* HIDDEN_TEXT = ui::contents::card_head::HIDDEN_TEXT;
  static constexpr uint32_t HIDDEN_COLOR = ui::contents::card_head::HIDDEN_COLOR;
  static constexpr uint32_t ORANGE = 0xFF6600;

  // An inventory index (owned card) or a table index (unowned card); false, with the
  // previous content kept, when nothing matches.
  virtual bool set_info(int32_t in_index, int32_t in_dungeon_index);
  bool hidden_for_ani();
  bool show_ani();

  // The skill index of the pet's base stat; -1 without the pet or its stat.
  static int32_t get_skill_index(int32_t in_pet_index);

  double width() const { return width_; }
  double height() const { return height_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return head_.txt_title; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return head_.txt_name; }
  const std::shared_ptr<::vesk::ui::common::pic::pic_ring_pet_with_bg>& pic() const { return pic_; }
  const std::shared_ptr<common::lv_equipment_reinforcement>& lv() const { return lv_; }
  const std::shared_ptr<platform::image>& img_line2() const { return head_.img_line2; }

  void dispose() override;

 protected:
  ring_pet_content_abstract() = default;
  // Builds the parts in order; the kinds call it from their create. The offset raises
  // the picture, badge and blocks (the unowned card's are drawn higher).
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_offset_y);

  virtual void init_text();
  virtual void init_stat() {}
  virtual void init_ability() {}
  virtual bool show_ani_stat() { return false; }
  virtual bool hidden_stat() { return false; }
  virtual bool show_ani_ability() { return false; }
  virtual bool hidden_ability() { return false; }
  virtual void on_hidden_for_ani() {}

  void set_head(int32_t in_ring_pet_index, const std::string& in_name, int32_t in_grade, int32_t in_lv,
                bool in_is_enable_ability);
  double offset_y() const { return offset_y_; }

  std::shared_ptr<platform::texture_atlas> atlas_;
  std::vector<platform::listener_handle> child_listeners_;

 private:
  void show_pic_step();

  double width_ = WIDTH;
  double height_ = HEIGHT;
  double offset_y_ = 0;
  ui::contents::card_head head_;
  std::shared_ptr<::vesk::ui::common::pic::pic_ring_pet_with_bg> pic_;
  std::shared_ptr<common::lv_equipment_reinforcement> lv_;
  std::unique_ptr<::vesk::logic::util::timeout_obj> timer_;
  bool is_hidden_ = false;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::contents
