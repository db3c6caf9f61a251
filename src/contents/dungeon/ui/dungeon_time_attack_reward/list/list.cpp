/*
 * Draws the scrolling rows of the reward table, one item per distance band. list::make() copies
 * the bands from dungeon_time_attack_manager into std::any entries and hands them to fill();
 * make_item() supplies the items, and each takes its band through set_info() and displays it in
 * refresh(). The check mark is not part of that data: is_marked() works it out from the week's
 * record at each refresh.
 */
#include "contents/dungeon/ui/dungeon_time_attack_reward/list/list.h"

#include <vector>

#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_info_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/reward_service.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_time_attack_reward::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
namespace ta = logic::dungeon_time_attack;

item::item(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner)
    : sized_list_item(std::move(in_atlas), in_owner) {}

// Builds the row's pictures and texts, then refreshes at once so that a band already set before
// init() becomes visible.
void item::init() {
  auto* l = layer_.get();
  img_bg_ = dungeon_select::dungeon_select_util::img(l, atlas_, "list", 0, 0, WIDTH, HEIGHT);
  (void)dungeon_select::dungeon_select_util::img(l, atlas_, "line_list", 80, 8, 2, HEIGHT - 16);
  (void)dungeon_select::dungeon_select_util::img(l, atlas_, "line_list", 600, 8, 2, HEIGHT - 16);
  img_check_ = dungeon_select::dungeon_select_util::img(l, atlas_, "check", 24, 9, 40, 40);
  txt_distance_ = kit::init_text(l, 100, 0, 480, HEIGHT, 22, 0xFFFFFF, texts::font(), "center", "center");
  txt_reward_ = kit::init_text(l, 620, 0, 480, HEIGHT, 22, 0xFFD200, texts::font(), "center", "center");
  refresh();
}

// Accepts exactly the type that make() stores. Anything else returns false and leaves the old band
// in place; on success the data is copied, so the row does not depend on the caller's any.
bool item::set_info(const std::any& in_data) {
  const auto* data = std::any_cast<ta::dungeon_time_attack_reward_data>(&in_data);
  if (!data) return false;
  data_ = *data;
  return true;
}

// Writes a band's range with its unit. A band from 100 to 199 would read "100 ~ 199m" plus the
// unit, while the last band has no upper end and reads "100m ~" plus the unit.
std::string item::str_distance(int in_band) {
  using rules = ta::dungeon_time_attack_manager;
  const std::string unit =
      dungeon_select::dungeon_select_util::text(::vesk::logic::lang::lang_enum::DUNGEON_TIME_ATTACK_REWARD_STR);
  const std::string min = std::to_string(rules::get_distance_min(in_band));
  // The empty second value keeps the unit at position 2, as in the closed form below.
  if (in_band >= rules::REWARD_INDEX_MAX) return ::vesk::logic::lang::lang_manager::fill("{0}m ~ {2}", {min, "", unit});
  return ::vesk::logic::lang::lang_manager::fill("{0} ~ {1}m {2}",
                                                 {min, std::to_string(rules::get_distance_max(in_band)), unit});
}

// True for the band that holds this week's distance. The index test comes first so that a row
// without a valid band cannot match.
bool item::is_marked() const {
  return data_.index >= 1 && ta::dungeon_time_attack_manager::get_distance_index(
                                 ta::dungeon_time_attack_info_manager::getInstance().record_this_week()) == data_.index;
}

std::string item::distance_text() const { return txt_distance_ ? txt_distance_->text() : std::string(); }
std::string item::reward_text() const { return txt_reward_ ? txt_reward_->text() : std::string(); }

bool item::refresh() {
  if (!txt_distance_) return false;
  // Indexes below 1 mean no band: texts and mark are cleared, so a reused row shows nothing of its
  // former contents.
  if (data_.index < 1) {
    kit::set_text(txt_distance_.get(), "");
    kit::set_text(txt_reward_.get(), "");
    kit::set_visible(img_check_.get(), false);
    return false;
  }
  kit::set_text(txt_distance_.get(), str_distance(data_.index));
  kit::set_text(txt_reward_.get(), ::vesk::logic::services::rewards().str_reward(
                                       data_.reward.type(), data_.reward.index(), data_.reward.value()));
  kit::set_visible(img_check_.get(), is_marked());
  return true;
}

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listv(in_owner, std::move(in_viewport), SPRITES, GAP, 0, 0) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // The item gets a plain pointer to this list, which does not keep the list alive.
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  // Drops the previous rows first; otherwise showing the popup again would start from the old
  // ones.
  reset();
  std::vector<std::any> entries;
  auto& rules = ta::dungeon_time_attack_manager::getInstance();
  for (int band = ta::dungeon_time_attack_manager::REWARD_INDEX_MIN;
       band <= ta::dungeon_time_attack_manager::REWARD_INDEX_MAX; ++band)
    if (const auto* row = rules.get_reward_item(band)) entries.emplace_back(*row);
  fill(in_atlas, entries);
  return true;
}

}  // namespace vesk::contents::dungeon::ui::dungeon_time_attack_reward::list
