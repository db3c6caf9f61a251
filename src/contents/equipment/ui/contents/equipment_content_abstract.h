#pragma once
// The card-sized picture of one equipment item that the equipment panels and popups
// embed: background, title, picture with grade symbols, name, grade text, reinforcement
// badge and two divider lines, with a staged reveal for a newly obtained item (name at
// once, grade 400 ms later, the picture's fade 400 ms after that, then the kinds' stat
// and ability phases). The kinds add the stat and ability parts. Owned by its panel or
// popup; built once and refilled by set_info.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "contents/equipment/ui/contents/card_head.h"
#include "logic/util/timeout_obj.h"
#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::ui::common::pic {
class pic_equipment_with_bg;
}
namespace vesk::contents::equipment::logic::info {
class equipment_info;
}

namespace vesk::contents::equipment::ui::contents {

class equipment_content_abstract : public platform::display_object_container {
 public:
  static constexpr double WIDTH = card_head::WIDTH;
  static constexpr double HEIGHT = card_head::HEIGHT;
  static constexpr double STEP_GRADE_MS = 400;
  static constexpr double STEP_PIC_MS = 400;
  // How long the picture's fade lasts; a reveal without a picture waits as long before
  // it goes on to the stats.
  static constexpr double PIC_FADE_MS = 600;
  static constexpr double CONTENT_X = 30;
  static constexpr double CONTENT_Y = 184;
  static constexpr double LINE2_Y = 452;
  static constexpr const char* HIDDEN_TEXT = card_head::HIDDEN_TEXT;
  static constexpr uint32_t HIDDEN_COLOR = card_head::HIDDEN_COLOR;

  virtual bool set_info(int32_t in_index, int32_t in_unit_type, int32_t in_unit_index, int32_t in_dungeon_index);
  virtual bool set_info_using_info(const logic::info::equipment_info* in_item, int32_t in_unit_type,
                                   int32_t in_unit_index, int32_t in_dungeon_index);

  // Starts the reveal of a view that hidden_for_ani hid.
  bool show_ani();
  bool hidden_for_ani();
  bool set_title(const std::string& in_text);
  bool set_line2_pos(double in_x, double in_y);
  bool show();
  bool hide();

  const std::shared_ptr<platform::image>& img_bg() const { return head_.img_bg; }
  const std::shared_ptr<platform::image>& img_line1() const { return head_.img_line1; }
  const std::shared_ptr<platform::image>& img_line2() const { return head_.img_line2; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return head_.txt_title; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return head_.txt_name; }
  const std::shared_ptr<platform::text_field>& txt_grade() const { return txt_grade_; }
  const std::shared_ptr<platform::text_field>& txt_reinforcement_lv() const { return txt_lv_; }
  const std::shared_ptr<platform::image>& img_reinforcement_lv_bg() const { return img_lv_bg_; }
  const std::shared_ptr<::vesk::ui::common::pic::pic_equipment_with_bg>& pic() const { return pic_; }

  void dispose() override;

 protected:
  equipment_content_abstract() = default;
  // Builds the parts in order; the kinds call it from their create.
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  virtual void init_text();
  virtual void init_stat() {}
  virtual void init_ability() {}
  virtual bool show_ani_stat() { return false; }
  virtual bool hidden_stat() { return false; }
  virtual bool hidden_stat_value() { return false; }
  virtual bool show_ani_ability() { return false; }
  virtual bool hidden_ability() { return false; }

  bool set_pic(int32_t in_equipment_index, int32_t in_base_index, int32_t in_grade);
  bool set_name(const std::string& in_name, int32_t in_unit_type, int32_t in_grade, int32_t in_lv,
                int32_t in_equipment_index);
  bool set_grade(int32_t in_grade, int32_t in_equipment_type);
  bool set_reinforcement_lv(int32_t in_lv);

  std::shared_ptr<platform::texture_atlas> atlas_;
  std::vector<platform::listener_handle> child_listeners_;

 private:
  void schedule(void (equipment_content_abstract::*in_step)(), double in_delay_ms);
  void show_grade_step();
  void show_pic_step();
  void start_stat_phase();

  card_head head_;
  std::shared_ptr<platform::text_field> txt_grade_;
  std::shared_ptr<::vesk::ui::common::pic::pic_equipment_with_bg> pic_;
  std::shared_ptr<platform::image> img_lv_bg_;
  std::shared_ptr<platform::text_field> txt_lv_;
  std::unique_ptr<::vesk::logic::util::timeout_obj> timer_;
  std::string stored_grade_;
  uint32_t stored_grade_color_ = HIDDEN_COLOR;
  // The stat phase of one reveal starts once, from the picture's fade or in its place.
  bool stat_phase_started_ = false;
};

}  // namespace vesk::contents::equipment::ui::contents
