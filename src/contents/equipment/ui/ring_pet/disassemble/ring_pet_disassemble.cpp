/*
 * Runs the popup that breaks down one owned ring pet, on top of the frame, row and buttons of
 * disassemble_popup. init asks for the atlas, init_contents builds the parts, and refresh fills
 * them from the ring pet at inventory_index_. A tap on the action button reaches on_disassemble,
 * which has the blacksmith manager do the work and then either shows the gains or closes the
 * window.
 */
#include "contents/equipment/ui/ring_pet/disassemble/ring_pet_disassemble.h"

#include <string>
#include <utility>

#include "contents/equipment/logic/blacksmith/blacksmith_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "contents/equipment/ui/common/lv_equipment_reinforcement.h"
#include "contents/equipment/ui/disassemble/disassemble_head.h"
#include "contents/equipment/ui/ring_pet/disassemble/ring_pet_ingredient_group.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/pic/pic_ring_pet_with_bg.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::disassemble {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::ui::common::pic::pic_ring_pet_with_bg;

ring_pet_disassemble::ring_pet_disassemble(int in_type, bool in_is_auto_remove)
    : disassemble_popup(in_type, in_is_auto_remove) {}

void ring_pet_disassemble::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  kit::set_origin_scale3(this);
  // When make_atlas answers false the contents are built right here, so the window is not left
  // empty; on true this method does not build them.
  if (!make_atlas("equipment_reinforcement", "contents/equipment_reinforcement/")) init_contents();
}

void ring_pet_disassemble::init_contents() {
  init_group();
  // Made before build_frame, which takes the picture together with the ingredient row. The row is
  // given half the popup's width as its centre.
  pic_ = pic_ring_pet_with_bg::create();
  build_frame(pic_, pic_ring_pet_with_bg::WIDTH, 62, platform::make_node<ring_pet_ingredient_group>(WIDTH / 2));
  add_btns(btn_texture_or_plain("btn_action", 0x3F7F4F), false);
  complete_init();
}

// Looks the ring pet up anew, so a changed grade or level is picked up. Answers false and draws
// nothing when the popup is not built, the row is missing, or the index no longer leads to a ring
// pet with data.
bool ring_pet_disassemble::refresh() {
  if (!is_built() || !row_) return false;
  const auto item =
      logic::ring_pet::info::ring_pet_info_manager::getInstance().get_info_using_inventory_index(inventory_index_);
  if (!item || !item->data()) return false;
  const int32_t grade = item->grade();
  const int32_t lv = item->reinforcement_lv();
  (void)pic_->set_info(item->ring_pet_index(), grade, item->is_enable_ability());
  kit::set_text(txt_name_.get(), logic::equipment_manager::getInstance().str().str_name_with_reinforcement_lv(
                                     item->name(), -1, lv, false, -1));
  txt_name_->set_color(logic::ring_pet::ring_pet_manager::getInstance().get_grade_color(grade));
  // The ingredient row knows grades 0 and 1 and hides its slots for others. Grade 1, for example,
  // previews type 1 with 0 to 3 and type 2 with 0 to 1.
  show_item(lv, grade);
  return true;
}

void ring_pet_disassemble::on_disassemble() {
  if (did_click_) return;
  texts::play_click();
  // This call does the actual disassembly, not a preview; the data it returns is what the row
  // shows as gained.
  const auto data = logic::blacksmith::blacksmith_manager::getInstance().disassemble_ring_pet(inventory_index_);
  // The ring pet went or was locked meanwhile, or nothing came of it: close quietly.
  if (!data || !row_->set_info_using_data(data)) {
    // Set before hide, so another tap while the window closes returns at the top and does not ask
    // the manager again.
    did_click_ = true;
    hide();
    return;
  }
  // The row already holds the gains by now: set_info_using_data in the condition above filled it
  // as well as testing the data.
  show_result();
}

void ring_pet_disassemble::dispose() {
  if (is_disposed()) return;
  // The picture is this class's own member, so it is released here before the base disposes of the
  // rest.
  pic_ = platform::dispose(pic_);
  disassemble_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_RING_PET_DISASSEMBLE, .make = make_window<ring_pet_disassemble>, .layer = 4,
                  .atlas_file = "equipment_reinforcement", .atlas_folder = "contents/equipment_reinforcement/")

}  // namespace vesk::contents::equipment::ui::ring_pet::disassemble
