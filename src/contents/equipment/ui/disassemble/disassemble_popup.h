#pragma once
// What the disassembly windows of equipment and ring pets share: the frame (backing,
// title, picture, name, caption, close button), the level badge beside the picture, the
// ingredient row below it that previews the grade's yield, and the disassemble and
// confirm buttons in one place, one showing at a time. After a disassembly the row shows
// what came of it and the confirm button replaces the disassemble button. The window
// that derives gives the picture, the row, the buttons' picture and the disassembly.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "contents/equipment/ui/disassemble/ingredient/ingredient_group.h"
#include "platform/display/button.h"
#include "platform/display/display_object.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::disassemble {

class disassemble_popup : public ::vesk::ui::popup::gpu::popup {
 public:
  static constexpr double WIDTH = 460;
  static constexpr double HEIGHT = 470;
  static constexpr double BTN_WIDTH = 200;
  static constexpr double BTN_HEIGHT = 54;

  // The argument: the inventory index (int32_t), kept when given.
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  int32_t inventory_index() const { return inventory_index_; }
  const std::shared_ptr<ingredient::ingredient_group>& row() const { return row_; }
  const std::shared_ptr<common::lv_equipment_reinforcement>& lv() const { return lv_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_caption() const { return txt_caption_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_disassemble() const { return btn_disassemble_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_confirm() const { return btn_confirm_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

 protected:
  disassemble_popup(int in_type, bool in_is_auto_remove);

  // A tap that calls in_fn while the window lives.
  ::vesk::ui::util::gpu::util::click_fn click(void (disassemble_popup::*in_fn)());
  // The frame with in_pic (in_pic_width wide, centred, at in_pic_y), the badge beside it
  // and in_row under it; after init_group.
  void build_frame(const std::shared_ptr<platform::display_object>& in_pic, double in_pic_width, double in_pic_y,
                   std::shared_ptr<ingredient::ingredient_group> in_row);
  // Both buttons of in_texture in one place, the confirm button hidden; fitted to their
  // nominal size over a placeholder atlas when in_fit.
  void add_btns(const std::shared_ptr<platform::texture>& in_texture, bool in_fit);
  // The picture in_name of the window's own atlas, or a plain one of the buttons' size
  // in in_color where the atlas lacks it or stands in for a missing one.
  std::shared_ptr<platform::texture> btn_texture_or_plain(const std::string& in_name, uint32_t in_color) const;
  // The badge at in_lv, the row's preview for in_grade and the disassemble button.
  void show_item(int32_t in_lv, int32_t in_grade);
  // What a disassembly gave: the confirm button and the caption of the take.
  void show_result();

  // Runs once the window shows an item.
  virtual void on_shown() {}
  virtual void on_disassemble() = 0;
  virtual void on_confirm() { on_close(); }
  void on_close();

  int32_t inventory_index_ = -1;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_caption_;
  std::shared_ptr<ingredient::ingredient_group> row_;
  std::shared_ptr<common::lv_equipment_reinforcement> lv_;
  std::shared_ptr<platform::button> btn_close_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_disassemble_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_confirm_;
};

}  // namespace vesk::contents::equipment::ui::disassemble
