/*
 * Supplies the album's overview page: a progress line, a fixed explanation and the list of album
 * pages. refresh rewrites the progress line and rebuilds the list, while on_refresh_item redraws
 * only the slots of one changed item. The list works by equipment kind, so an album index has to
 * be translated through the album manager first.
 */
#include "contents/equipment/ui/album/overview/equipment_album_overview.h"

#include <string>

#include "contents/equipment/logic/equipment_album_data/local_data.h"
#include "contents/equipment/logic/equipment_album_info/equipment_album_info_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/equipment/ui/album/overview/list/list.h"
#include "contents/equipment/ui/screen_text.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::album::overview {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
namespace eq = ::vesk::contents::equipment::logic;

namespace {
// The two text lines take 30 and 28, ending at 58, so the list starts 6 below them.
constexpr double LIST_Y = 64;
}

std::shared_ptr<equipment_album_overview> equipment_album_overview::create(
    int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<equipment_album_overview>(in_type, in_atlas);
  out->construct();
  return out;
}

equipment_album_overview::equipment_album_overview(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas)
    : album_part(in_type, std::move(in_atlas), LIST_Y) {}

void equipment_album_overview::init() {
  // This line receives coloured markup from write_desc and is the one created with the extra true
  // argument. Its text is left to refresh because it depends on the current counts.
  txt_desc_ = kit::init_text(this, 0, 0, WIDTH, 30, 18, 0xFFFFFF, texts::font(), "left", "center", true);
  txt_desc2_ = kit::init_text(this, 0, 30, WIDTH, 28, 15, 0xCCCCCC, texts::font(), "left", "center");
  kit::set_text(txt_desc2_.get(), screen_text::text("EQUIPMENT_ALBUM_DESC2"));
}

std::shared_ptr<::vesk::ui::gpu::list::list> equipment_album_overview::make_rows(
    ::vesk::ui::gpu::list::list_owner_interface* in_owner,
    std::shared_ptr<platform::display_object_container> in_viewport) {
  // rows() casts back to this type without a check, so both must name the same list class.
  return std::make_shared<list::list>(in_owner, std::move(in_viewport));
}

// Builds the line from the inside out: each number is put into its own phrase, the phrase is
// wrapped in its colour, and both go into the outer sentence. With 3 completed of 20 pages, the 3
// phrase is coloured FF6600 and the 20 phrase FFFFFF.
void equipment_album_overview::write_desc() {
  auto& manager = eq::equipment_manager::getInstance();
  const std::string now = kit::str_html_text(screen_text::fill(screen_text::text("EQUIPMENT_ALBUM_DESC_LV"),
                                                               {std::to_string(manager.get_album_complete_count())}),
                                             "FF6600");
  const std::string max = kit::str_html_text(
      screen_text::fill(screen_text::text("EQUIPMENT_ALBUM_DESC_LV_MAX"),
                        {std::to_string(eq::equipment_album_data::local_data::getInstance().item_size())}),
      "FFFFFF");
  kit::set_text(txt_desc_.get(), screen_text::fill(screen_text::text("EQUIPMENT_ALBUM_DESC1"), {now, max}));
}

bool equipment_album_overview::refresh() {
  // Written before the rebuild, so the counts are current even when rebuild returns false.
  write_desc();
  return rebuild();
}

// Takes an album index, while the rows know only equipment kinds. If entry 3 holds kind 40, the
// rows are asked to redraw kind 40. False when the index is negative, has no entry, or the list is
// not there.
bool equipment_album_overview::on_refresh_item(int32_t in_album_index) {
  if (in_album_index < 0) return false;
  const auto entry =
      eq::equipment_album_info::equipment_album_info_manager::getInstance().get_info_using_inventory_index(
          in_album_index);
  auto grid = rows();
  if (!entry || !grid) return false;
  return grid->refresh_item_using_equipment_index(entry->equipment_index());
}

std::shared_ptr<list::list> equipment_album_overview::rows() const {
  // A null list stays null through the cast, which on_refresh_item relies on.
  return std::static_pointer_cast<list::list>(list());
}

void equipment_album_overview::dispose() {
  // Makes a second call harmless; the texts are cleared before the base disposes of the rest.
  if (is_disposed()) return;
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_desc2_ = kit::clear_text(txt_desc2_);
  album_part::dispose();
}

}  // namespace vesk::contents::equipment::ui::album::overview
