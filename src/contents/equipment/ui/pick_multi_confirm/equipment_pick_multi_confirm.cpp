/*
 * Asks the player to confirm a multiple pick for one card type. show takes the card type and calls
 * build, which places the pick shop's window beneath the description and writes the held count
 * into the title. confirm dispatches the pick for that type and then hides the popup.
 */
#include "contents/equipment/ui/pick_multi_confirm/equipment_pick_multi_confirm.h"

#include <string>

#include "contents/equipment/logic/equipment_card/equipment_card_enum.h"
#include "contents/equipment/logic/equipment_card/equipment_card_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/screen_text.h"
#include "logic/services/shop_service.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::pick_multi_confirm {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
namespace eq = ::vesk::contents::equipment::logic;

namespace {
constexpr double BTN_W = 173;
constexpr double BTN_H = 60;
}  // namespace

equipment_pick_multi_confirm::equipment_pick_multi_confirm(int in_type, bool in_is_auto_remove)
    : screen_popup(in_type, in_is_auto_remove, "common_popup", "common_popup/", true) {}

void equipment_pick_multi_confirm::init_contents() {
  init_group();
  build_frame(WIDTH, HEIGHT, "");
  txt_desc_ = kit::init_text(group_.get(), 30, 70, WIDTH - 60, 150, 19, 0xFFFFFF, texts::font(), "center", "center");
  kit::set_text(txt_desc_.get(), screen_text::text("PICK_MULTI_CONFIRM_DESC"));
  btn_confirm_ = add_btn<equipment_pick_multi_confirm>("btn_yes", screen_text::text("CONFIRM"), (WIDTH - BTN_W) / 2,
                                                       HEIGHT - BTN_H - 24, BTN_W, BTN_H,
                                                       [](equipment_pick_multi_confirm& s) { s.confirm(); });
  complete_init();
}

bool equipment_pick_multi_confirm::show(const std::any& in_arg) {
  // An empty argument leaves the card type as it was; on a popup that never had one, build may
  // then refuse and the popup is hidden again.
  if (in_arg.has_value()) card_type_ = screen_text::int_arg(in_arg);
  if (!popup::show(in_arg)) return false;
  if (!build()) hide(false);
  return true;
}

bool equipment_pick_multi_confirm::build() {
  if (card_type_ < 0) return false;
  // The window is made once and kept for later calls, while the title below is written anew on
  // each call.
  if (!window_ && group_ && txt_desc_) {
    // The pick shop's window of the card's equipment type, under the texts.
    window_ = vesk::logic::services::shop().make_pick_window(
        eq::equipment_card::equipment_card_enum::get_equipment_type(card_type_));
    if (window_) {
      window_->set_scale_x(static_cast<float>(WINDOW_SCALE));
      window_->set_scale_y(static_cast<float>(WINDOW_SCALE));
      window_->set_position(static_cast<float>(WIDTH / 2 - 100), 40);
      // Inserting at the description's own index pushes the text one place up: if the text was
      // child 3, the window becomes 3 and the text 4, so the text is drawn over the window.
      group_->add_child_at(window_, group_->get_child_index(txt_desc_.get()));
    }
  }
  const int32_t held = eq::equipment_card::equipment_card_info_manager::getInstance().get_count(card_type_);
  // With 5 cards held, the text "5" fills the title's placeholder; with none held the title is
  // left blank.
  kit::set_text(txt_title_.get(),
                held > 0 ? screen_text::fill(screen_text::text("PICK_MULTI_CONFIRM_TITLE"), {std::to_string(held)})
                         : std::string());
  return true;
}

void equipment_pick_multi_confirm::confirm() {
  if (did_click_ || is_disposed()) return;
  // Set before the dispatch, so a second tap while the popup is still closing does not send the
  // pick again.
  did_click_ = true;
  texts::play_click();
  // Dispatched before the hide, because hiding can lead to dispose, which sets card_type_ to -1.
  eq::equipment_manager::getInstance().dispatch_pick_multi(card_type_);
  ::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void equipment_pick_multi_confirm::dispose() {
  if (is_disposed()) return;
  window_ = platform::dispose(window_);
  txt_desc_ = kit::clear_text(txt_desc_);
  btn_confirm_ = kit::clear_btn(btn_confirm_);
  // A negative type makes build refuse, so no window is made again after disposal.
  card_type_ = -1;
  screen_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_EQUIPMENT_PICK_MULTI_CONFIRM, .make = make_window<equipment_pick_multi_confirm>,
                  .atlas_file = "common_popup", .atlas_folder = "common_popup/", .atlas_use_base_url = true)

}  // namespace vesk::contents::equipment::ui::pick_multi_confirm
