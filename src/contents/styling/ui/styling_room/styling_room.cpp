/*
 * Builds the popup's frame (background, two texts, line, close button) and puts a scrolling grid
 * of cells under it. Control runs from init to init_contents to complete_init, which creates the
 * grid empty; show then fills it through refresh and subscribes to equipment changes. The handlers
 * hold the popup only weakly, so a late click or event cannot keep it alive. The cells are reached
 * through list_obj_, which is null until complete_init has run, so the code that uses it checks
 * first.
 */
#include "contents/styling/ui/styling_room/styling_room.h"

#include "contents/equipment/api/equipment_events.h"
#include "contents/equipment/api/equipment_screens.h"
#include "contents/styling/ui/styling_room/list.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/equipment_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::styling::ui::styling_room {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;

namespace {
// Three cells of 250 with two gaps of 16 between them: 750 + 32 = 782, which leaves a margin of
// (860 - 782) / 2 = 39 on each side. The 3 and the 2 must follow list::COLUMNS if that changes.
constexpr double LIST_WIDTH = 3 * 250 + 2 * list::GAP;
// 640 - 130 - 20 = 490, so the grid ends 20 above the popup's lower edge.
constexpr double LIST_HEIGHT = styling_room::HEIGHT - styling_room::LIST_Y - 20;
}  // namespace

styling_room::styling_room(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

styling_room::~styling_room() = default;

void styling_room::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  kit::set_origin_scale3(this);
  // The contents are built here only when make_atlas returns false.
  if (!make_atlas("styling_room", "contents/styling_room/")) init_contents();
}

void styling_room::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 20, 14, WIDTH - 40, 40, 26, 0xF2DB90, texts::font(), "center", "center");
  kit::set_text(txt_title_.get(), texts::text(lang_enum::HERO_STYLING_TITLE));
  txt_desc_ = kit::init_text(g, 30, 60, WIDTH - 60, 50, 17, 0xFFFFFF, texts::font(), "center", "center");
  kit::set_text(txt_desc_.get(), texts::text(lang_enum::HERO_STYLING_DESC));
  img_line_ = texts::init_fitted(g, atlas_, "line", 20, LIST_Y - 12, WIDTH - 40, 4);
  std::weak_ptr<styling_room> weak = self<styling_room>();
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(weak, [](styling_room& in_self, const platform::common_event&) { in_self.on_close(); }),
      WIDTH - 64, 10, true);
  // A button without a usable texture has no width and could not be hit; 40 by 40 keeps the popup
  // closable.
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(40);
    btn_close_->set_height(40);
  }
  // Must come last, as it adds the grid to the group made above, in front of the frame.
  complete_init();
}

void styling_room::complete_init() {
  popup::complete_init();
  (void)refresh_pos_except_stat();
  // A repeated call keeps the existing grid instead of stacking a second one on it.
  if (list_obj_) return;
  list_obj_ = ::vesk::ui::common::list_obj::create();
  group_->add_child(list_obj_);
  auto viewport = kit::make_list_bg(list_obj_.get(), (WIDTH - LIST_WIDTH) / 2, LIST_Y, LIST_WIDTH, LIST_HEIGHT);
  auto rows = std::make_shared<list>(list_obj_.get(), viewport);
  list_obj_->set_list(rows);
  // The holder and the scroll decorator share the same rows object, so scrolling moves the very
  // cells that refresh rebuilds.
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(rows));
}

std::shared_ptr<list> styling_room::grid() const {
  return list_obj_ ? std::dynamic_pointer_cast<list>(list_obj_->get_list()) : nullptr;
}

bool styling_room::show(const std::any& in_arg) {
  // When the base refuses, nothing is filled or subscribed. After that point the results of both
  // steps are ignored and the popup counts as shown.
  if (!popup::show(in_arg)) return false;
  (void)refresh();
  (void)add_event();
  return true;
}

bool styling_room::refresh() {
  // The cells are made before the scroll area is measured, since its extent depends on them.
  if (list_obj_) {
    (void)list_obj_->make_list(atlas_);
    (void)list_obj_->refresh_scroll_rect();
  }
  return true;
}

bool styling_room::add_event() {
  if (!popup::add_event()) return false;
  // Showing the popup again must not subscribe twice, or each change would refresh the grid twice.
  if (equip_listener_.active()) return true;
  std::weak_ptr<styling_room> weak = self<styling_room>();
  namespace eq_api = ::vesk::contents::equipment::api;
  // Only the heroine's equipment changes her costume's preview.
  equip_listener_ = common_lib::event::listen_to(
      eq_api::screens().events(), eq_api::EQUIP,
      platform::weak_call(weak, [](styling_room& in_self, const eq_api::equip_event& in_change) {
        if (in_change.unit_type != 0) return;
        // Refreshes the existing rows rather than running make_list again.
        if (auto rows = in_self.grid()) (void)rows->refresh();
      }));
  return true;
}

bool styling_room::remove_event() { return popup::remove_event(); }

void styling_room::on_close() {
  // The flag is set before hiding, so a quick second click neither plays the sound nor asks for
  // another hide.
  if (did_click_ || is_disposed()) return;
  did_click_ = true;
  texts::play_click();
  ::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void styling_room::dispose() {
  if (is_disposed()) return;
  // The subscription ends first, so that no equipment event reaches cells being torn down.
  equip_listener_.reset();
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  img_line_ = kit::clear_img(img_line_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  btn_close_ = kit::clear_btn(btn_close_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_STYLING_ROOM, .make = make_window<styling_room>, .atlas_file = "styling_room",
                  .atlas_folder = "contents/styling_room/")

}  // namespace vesk::contents::styling::ui::styling_room
