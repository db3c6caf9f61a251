/*
 * Shows the whole material table in a titled, scrolling window. init() asks for the atlas,
 * init_contents() builds the frame, and complete_init() adds the empty list. The rows are filled
 * in by show(), so the list has to be made before then. on_close() asks the popup manager to hide
 * the window, and dispose() releases what was built.
 */
#include "contents/material/ui/inven/material_inven.h"

#include "contents/material/ui/inven/list/list.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/common/list_obj.h"
#include "ui/common/scroll_list.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::material::ui::inven {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
// The title box ends at y = 14 + 40 = 54, which leaves 16 above the list.
constexpr double LIST_Y = 70;
// Five cells of 150 and four gaps of 10 make 790. The 5 and 150 must match the list's COLUMNS and
// the item's width.
constexpr double LIST_W = 5 * 150 + 4 * list::list::GAP;
}  // namespace

material_inven::material_inven(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

material_inven::~material_inven() = default;

void material_inven::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  // The same atlas file and folder are named in the popup kind at the end; change them together.
  if (!make_atlas("level_up", "popups/level_up/")) init_contents();
}

void material_inven::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 20, 14, WIDTH - 40, 40, 24, 0xF2DB90, texts::font(), "center", "center");
  kit::set_text(txt_title_.get(), texts::text(::vesk::logic::lang::lang_enum::BOSS_MATERIAL));
  // The button belongs to the window, so its handler must not own the window in turn.
  std::weak_ptr<material_inven> weak = self<material_inven>();
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close"), nullptr,
      platform::weak_call(weak, [](material_inven& in_self, const platform::common_event&) { in_self.on_close(); }),
      WIDTH - 56, 12, true);
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(40);
    btn_close_->set_height(40);
  }
  complete_init();
}

void material_inven::complete_init() {
  popup::complete_init();
  // A repeated call keeps the list already made.
  if (list_obj_) return;
  list_obj_ = ::vesk::ui::common::make_scroll_list<list::list>(group_.get(), (WIDTH - LIST_W) / 2, LIST_Y, LIST_W,
                                                               HEIGHT - LIST_Y - 20);
}

std::shared_ptr<list::list> material_inven::grid() const { return ::vesk::ui::common::rows_of<list::list>(list_obj_); }

bool material_inven::show(const std::any& in_arg) {
  // When the base class refuses to show, the click handling and the list stay untouched.
  if (!popup::show(in_arg)) return false;
  // A developer screen: only its close button closes it.
  remove_click_event();
  (void)add_event();
  if (list_obj_) {
    (void)list_obj_->make_list(atlas_);
    (void)list_obj_->refresh_scroll_rect();
  }
  return true;
}

void material_inven::on_close() {
  // Only the first tap gets through, so the window is hidden once.
  if (did_click_ || is_disposed()) return;
  did_click_ = true;
  texts::play_click();
  ::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void material_inven::dispose() {
  if (is_disposed()) return;
  // The list is disposed before its sprite is cleared, and the base class comes last because the
  // pieces hang on its group.
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  txt_title_ = kit::clear_text(txt_title_);
  btn_close_ = kit::clear_btn(btn_close_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_MATERIAL_INVEN, .make = make_window<material_inven>, .atlas_file = "level_up",
                  .atlas_folder = "popups/level_up/")

}  // namespace vesk::contents::material::ui::inven
