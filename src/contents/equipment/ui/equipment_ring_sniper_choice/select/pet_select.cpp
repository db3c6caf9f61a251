/*
 * Lays out the left pane and connects its sort control to the pet grid. Creation makes the
 * background and texts; init_etc then adds the sort control and the grid, and set_info fills them.
 * Each refresh event of the sort control runs make_grid, which hands the current sort settings to
 * the list. Calling set_info before init_etc fills in the help text but makes no grid.
 */
#include "contents/equipment/ui/equipment_ring_sniper_choice/select/pet_select.h"

#include "contents/equipment/ui/equipment_ring_sniper_choice/select/list.h"
#include "contents/equipment/ui/screen_text.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/align_btn/align_btn_equipment.h"
#include "ui/common/align_btn/obj/align_data.h"
#include "ui/common/list_obj.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice::select {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
namespace align = ::vesk::ui::common::align_btn;

namespace {
constexpr double PAD = 20;
constexpr double GRID_Y = 200;
}  // namespace

std::shared_ptr<pet_select> pet_select::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<pet_select>(in_atlas);
  out->build();
  return out;
}

void pet_select::build() {
  img_bg_ = kit::init_img(this, atlas_, "equipment_info/bg", 0, 0);
  texts::fit_placeholder(img_bg_.get(), atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(this, PAD, 12, WIDTH - 2 * PAD, 34, 22, 0xF2DB90, texts::font(), "center", "center");
  kit::set_text(txt_title_.get(), screen_text::text("EQUIPMENT_RESET_SELECT"));
  img_line_ = kit::init_img(this, atlas_, "equipment_info/line", PAD, 50);
  texts::fit_placeholder(img_line_.get(), atlas_, WIDTH - 2 * PAD, 2);
  txt_desc_ = kit::init_text(this, PAD, 58, WIDTH - 2 * PAD, 90, 15, 0xCCCCCC, texts::font(), "left", "top");
}

void pet_select::init_etc() {
  // A second call would stack another sort control and grid on the first, so an existing holder
  // ends it here.
  if (list_obj_) return;
  const auto tex = [this](const char* in_name) { return atlas_ ? atlas_->get_texture(in_name) : nullptr; };
  align_ = align::align_btn_equipment::create(tex("align/bg_15h"), tex("align/btn_arrow_15"), tex("align/list_bg"),
                                              tex("align/bg_15h"));
  align_->set_position(static_cast<float>(PAD), 154);
  add_child(align_);
  align_->reset(false, 1, 0);
  list_obj_ = ::vesk::ui::common::list_obj::create();
  add_child(list_obj_);
  // The viewport is 460 - 40 = 420 wide and 620 - 200 - 20 = 400 high. Four cells of 96 with three
  // gaps of 10 take 414, so a full row fits.
  auto viewport = kit::make_list_bg(list_obj_.get(), PAD, GRID_Y, WIDTH - 2 * PAD, HEIGHT - GRID_Y - PAD);
  auto rows = std::make_shared<list>(list_obj_.get(), viewport);
  list_obj_->set_list(rows);
  list_obj_->set_scroll(std::make_shared<::vesk::ui::gpu::decorator::scrollv_decorator>(rows));
  // The sort control stays above the grid so that its drop list is not covered.
  add_child(align_);
  list_obj_->add_event();
}

bool pet_select::make_grid() {
  if (!list_obj_ || !align_) return false;
  // The list's make accepts an align_data and nothing else, hence the wrapping in std::any of
  // exactly that type.
  list_obj_->make_list(atlas_, std::any(align::obj::align_data(align_->type(), align_->sort_type())));
  list_obj_->refresh_scroll_rect();
  return true;
}

bool pet_select::set_info() {
  // The listener is attached once, on the first call that finds a sort control; later calls just
  // rebuild the grid. Without the check, every call would replace the subscription.
  if (!align_listener_.active() && align_) {
    // The pane owns the sort control, so a strong pointer in its listener would keep both alive in
    // a cycle.
    std::weak_ptr<pet_select> weak = std::static_pointer_cast<pet_select>(shared_from_this());
    align_listener_ = platform::listen(
        *align_, align::align_btn_abstract::EVENT_REFRESH,
        platform::weak_call(weak, [](pet_select& in_self, const platform::common_event&) { in_self.make_grid(); }));
  }
  make_grid();
  kit::set_text(txt_desc_.get(), screen_text::text("RING_SNIPER_HELP1") + "\n" +
                                     screen_text::text("RING_SNIPER_HELP2") + "\n" +
                                     screen_text::text("RING_SNIPER_HELP4"));
  return true;
}

std::shared_ptr<list> pet_select::grid() const {
  return list_obj_ ? std::static_pointer_cast<list>(list_obj_->get_list()) : nullptr;
}

// The sort listener goes first, so that no refresh can start a rebuild while the parts are being
// cleared. Afterwards the holder is null, which makes grid() return null and make_grid() return
// false.
void pet_select::dispose() {
  if (is_disposed()) return;
  align_listener_.reset();
  img_bg_ = kit::clear_img(img_bg_, false);
  img_line_ = kit::clear_img(img_line_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  align_ = kit::clear_sprite(align_);
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice::select
