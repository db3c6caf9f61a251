/*
 * Shows the held ring pets as a grid and reports a selected cell to the ring pet manager.
 * list::make collects the ring pets and passes them to fill_sorted with the wanted order and a
 * function giving their inventory indexes. A cell stores just that index, and item::refresh looks
 * the ring pet up by it, so no cell keeps an info object that could go stale.
 */
#include "contents/equipment/ui/ring_pet/inventory/list.h"

#include <string>
#include <vector>

#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::inventory {

using kit = ::vesk::ui::util::gpu::util;
namespace rp = ::vesk::contents::equipment::logic::ring_pet;

namespace {
// The equip state a touch from the inventory list carries (not from a worn slot).
constexpr int32_t EQUIP_STATE_LIST = -1;
}  // namespace

void item::init() {
  auto* l = layer_.get();
  add_face_and_pic();
  // The box leaves 4 free at the left, right and bottom: it starts at HEIGHT - 22 and is 18 high.
  txt_lv_ = kit::init_text(l, 4, HEIGHT - 22, WIDTH - 8, 18, 14, 0xFFFFFF, ::vesk::ui::popups::popups_util::font(),
                           "right", "center");
  // Lets a tap on the level reach the cell instead of stopping at the text.
  if (txt_lv_) txt_lv_->set_touchable(false);
  add_grid_cover();
  (void)refresh();
}

bool item::set_info(const std::any& in_data) { return take_index(in_data, inventory_index_); }

// An index with no ring pet, such as -1, hides the picture and empties the level, so nothing of an
// earlier ring pet remains. That still counts as success; false means the cell has no layer.
bool item::refresh() {
  if (!layer_) return false;
  const auto info = rp::info::ring_pet_info_manager::getInstance().get_info_using_inventory_index(inventory_index_);
  if (pic_) {
    pic_->set_visible(info != nullptr);
    if (info) (void)pic_->set_info(info->ring_pet_index(), info->grade(), true);
  }
  // The level is shown at zero too: 7 gives "+7" and 0 gives "+0".
  kit::set_text(txt_lv_.get(), info ? "+" + std::to_string(info->reinforcement_lv()) : std::string());
  show_cover();
  return true;
}

bool item::clear() {
  txt_lv_ = kit::clear_text(txt_lv_);
  return pic_cell::clear();
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any& in_data) {
  // Runs before the request is checked, which is why a refused request leaves an empty grid and
  // not the previous one.
  const auto* req = restart<request>(in_data);
  if (!req || !req->align_data) return false;
  auto& inventory = rp::info::ring_pet_info_manager::getInstance();
  std::vector<std::shared_ptr<rp::info::ring_pet_info>> held;
  // Indexes without an info are skipped, so the key function below can dereference without a null
  // check.
  for (int32_t index : inventory.index_vec())
    if (auto info = inventory.get_info_using_inventory_index(index)) held.push_back(std::move(info));
  // The last argument is the data for the padding slots: -1, which is_pickable refuses. It is
  // spelled as int32_t because an any gives back only the exact type put in.
  return fill_sorted(
      in_atlas, std::move(held), *req->align_data, [](const auto& in_info) { return in_info->inventory_index(); },
      std::any(int32_t{-1}));
}

void list::announce(item& in_cell) {
  rp::ring_pet_manager::getInstance().dispatch_touch(in_cell.inventory_index(), EQUIP_STATE_LIST);
}

}  // namespace vesk::contents::equipment::ui::ring_pet::inventory
