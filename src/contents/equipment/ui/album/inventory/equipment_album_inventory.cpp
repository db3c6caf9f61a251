/*
 * Supplies the album's catalogue page: a fixed help line with the equipment grid beneath it.
 * album_part does the shared page work, and this class fills in the text, the kind of list and how
 * a single changed entry is redrawn.
 */
#include "contents/equipment/ui/album/inventory/equipment_album_inventory.h"

#include "contents/equipment/ui/album/inventory/list/list.h"
#include "contents/equipment/ui/screen_text.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::album::inventory {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
// The help line is 32 high, so the grid starts 8 below it.
constexpr double LIST_Y = 40;
}

std::shared_ptr<equipment_album_inventory> equipment_album_inventory::create(
    int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<equipment_album_inventory>(in_type, in_atlas);
  // Runs on the finished object, since a base constructor could not reach the overrides of init
  // and make_rows.
  out->construct();
  return out;
}

equipment_album_inventory::equipment_album_inventory(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas)
    : album_part(in_type, std::move(in_atlas), LIST_Y) {}

void equipment_album_inventory::init() {
  txt_desc_ = kit::init_text(this, 0, 0, WIDTH, 32, 16, 0xCCCCCC, texts::font(), "left", "center");
  kit::set_text(txt_desc_.get(), screen_text::text("EQUIPMENT_ALBUM_INVEN_DESC"));
}

std::shared_ptr<::vesk::ui::gpu::list::list> equipment_album_inventory::make_rows(
    ::vesk::ui::gpu::list::list_owner_interface* in_owner,
    std::shared_ptr<platform::display_object_container> in_viewport) {
  // on_refresh_item casts the page's list to this exact type without a check, so the two must
  // change together.
  return std::make_shared<list::list>(in_owner, std::move(in_viewport));
}

bool equipment_album_inventory::on_refresh_item(int32_t in_album_index) {
  auto grid = std::static_pointer_cast<list::list>(list());
  // True only if at least one cell was redrawn; a negative index or a grid not yet made gives
  // false.
  return in_album_index >= 0 && grid && grid->refresh_item_using_inventory_index(in_album_index) > 0;
}

void equipment_album_inventory::dispose() {
  if (is_disposed()) return;
  txt_desc_ = kit::clear_text(txt_desc_);
  album_part::dispose();
}

}  // namespace vesk::contents::equipment::ui::album::inventory
