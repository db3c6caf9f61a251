/*
 * Draws one ring pet kind in a grid cell and opens its card on a tap. refresh looks the record up
 * by the cell's index and fills picture and name, while name_color is a separate virtual so that a
 * derived cell can change only the colour.
 */
#include "contents/equipment/ui/ring_pet/choice/list/item.h"

#include <any>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/logic/ring_pet/data/ring_pet_data.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "contents/equipment/ui/cell_parts.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::choice::list {

using kit = ::vesk::ui::util::gpu::util;
namespace rp = ::vesk::contents::equipment::logic::ring_pet;

namespace {
constexpr double PIC = 80;
}

// Returns false before touching the cell when it has no layer, a negative index or no record, so
// earlier contents stay in place.
bool item::refresh() {
  if (!layer_ || ring_pet_index() < 0) return false;
  auto& manager = rp::ring_pet_manager::getInstance();
  const auto record = manager.get_data(ring_pet_index());
  if (!record) return false;
  cell_parts::set_pic(btn_pic().get(), manager.get_icon_tex(record->grade(), 0), PIC);
  kit::set_text(txt_name().get(), record->name());
  txt_name()->set_color(name_color(*record));
  return true;
}

uint32_t item::name_color(const rp::data::ring_pet_data& in_data) const {
  return rp::ring_pet_manager::getInstance().get_grade_color(in_data.grade());
}

// The sound plays only once the tap is accepted, so an empty cell or a refused click stays silent.
bool item::click() {
  if (ring_pet_index() < 0 || !enable_click_list()) return false;
  ::vesk::ui::popups::popups_util::play_click();
  return open_card();
}

}  // namespace vesk::contents::equipment::ui::ring_pet::choice::list
