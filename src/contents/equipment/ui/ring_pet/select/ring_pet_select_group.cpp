/*
 * Offers two grade ticks and turns them into the inventory indexes of the ring pets to act on. The
 * ticks live in the base class, and target_index_vec reads them and the inventory afresh on each
 * call, so nothing is cached between calls.
 */
#include "contents/equipment/ui/ring_pet/select/ring_pet_select_group.h"

#include <algorithm>

#include "contents/equipment/logic/ring_pet/info/ring_pet_info.h"
#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "logic/lang/lang_manager.h"

namespace vesk::contents::equipment::ui::ring_pet::select {

namespace {
constexpr double BOX_PITCH = 200;
constexpr double BOX_WIDTH = 190;
const std::string& text(const char* in_key) {
  return ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
}
}  // namespace

void ring_pet_select_group::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  init_text(text("SELECT_GRADE"));
  // The item numbers 0 and 1 double as grades: target_index_vec compares the ticked numbers
  // directly with each ring pet's grade.
  init_item(0, text("RING_PET"), in_atlas, BOX_PITCH, BOX_WIDTH);
  init_item(1, text("RING_PET_UNIQUE"), in_atlas, BOX_PITCH, BOX_WIDTH);
}

std::optional<std::vector<int32_t>> ring_pet_select_group::target_index_vec() const {
  const auto grades = select_index_vec();
  // Nullopt means no grade is ticked, while a ticked grade without a matching ring pet gives an
  // empty vector.
  if (!grades || grades->empty()) return std::nullopt;
  const auto& facade = logic::ring_pet::ring_pet_manager::getInstance();
  std::vector<int32_t> out;
  for (const auto& item : logic::ring_pet::info::ring_pet_info_manager::getInstance().items()) {
    if (!item || item->is_lock()) continue;
    if (std::find(grades->begin(), grades->end(), item->grade()) == grades->end()) continue;
    if (facade.is_equipped_using_info(item.get(), -1, true)) continue;
    out.push_back(item->inventory_index());
  }
  return out;
}

}  // namespace vesk::contents::equipment::ui::ring_pet::select
