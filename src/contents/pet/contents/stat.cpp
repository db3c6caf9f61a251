/*
 * Fills the pet cards' stat panel from one of two sources. For an owned pet, set_info refreshes
 * the pet's own info and shows its stat; for another pet it computes a temporary level-1 stat from
 * the base stat and keeps it in base_stat_. refill looks both records up by index and passes them
 * on, and toggle builds the panel on first use. The stat group is given raw pointers, so the order
 * in which values are handed over and freed matters.
 */
#include "contents/pet/contents/stat.h"

#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/data/pet_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/unit/stat/stat_manager.h"
#include "obj/unit/stat/unit_stat.h"
#include "obj/unit/ui/stat/stat_group.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::obj::unit::stat::stat_manager;

std::shared_ptr<stat> stat::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto panel = platform::make_node<stat>();
  panel->build(in_atlas);
  return panel;
}

void stat::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  init_top(in_atlas, 24, WIDTH - 100, 22);
  stat_group_ = ::vesk::obj::unit::ui::stat::stat_group::create();
  stat_group_->set_position(30, 72);
  add_child(stat_group_);
  init_bottom(in_atlas, HEIGHT - 40);
  texts::fit_placeholder(btn_close_.get(), nullptr, 40, 40);
}

// A null in_info means the pet is not owned. Both failing cases return before anything is changed,
// so the panel keeps what it showed before.
bool stat::set_info(const ::vesk::obj::pet::logic::data::pet_data* in_data,
                    ::vesk::obj::pet::logic::info::pet_info* in_info, int32_t in_dungeon_index,
                    int32_t in_party_index) {
  if (!in_data) return false;
  if (!in_info) {
    if (!in_data->base_stat()) return false;
    auto values = std::make_unique<::vesk::obj::unit::stat::unit_stat>();
    (void)values->set_using_base_stat(in_data->base_stat());
    // Star 0: no star increment applies to the table values.
    (void)stat_manager::getInstance().refresh_stat(values.get(), in_data->base_stat(), 1, 0, 0, 0);
    (void)stat_group_->set_info(values.get());
    // Moving the pointer keeps the object at the same address, so the one given to the group stays
    // valid. The previous values are freed here, after the group has been handed the new ones.
    base_stat_ = std::move(values);
    set_level(1, 0);
    return true;
  }
  // Party effects count only if the pet sits in that very party; otherwise -1 is passed as the
  // dungeon.
  const bool in_party = ::vesk::obj::pet::logic::pet_manager::getInstance().check_is_party(
      in_info->index(), in_dungeon_index, in_party_index);
  (void)in_info->refresh_stat(true, in_party ? in_dungeon_index : -1, -1, 1);
  (void)stat_group_->set_info(in_info->stat());
  // The temporary values go only after the group has been given the owned pet's stat.
  base_stat_.reset();
  set_level(in_info->level(), in_info->reinforcement_lv());
  return true;
}

bool stat::refill(int32_t in_pet_index, int32_t in_dungeon_index, int32_t in_party_index) {
  const auto data = ::vesk::obj::pet::logic::pet_manager::getInstance().get_data(in_pet_index);
  return data &&
         set_info(data.get(), ::vesk::obj::pet::logic::info::pet_info_manager::getInstance().get_item(in_pet_index),
                  in_dungeon_index, in_party_index);
}

void stat::toggle(std::shared_ptr<stat>& io_panel, platform::display_object_container& in_group,
                  const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_x, int32_t in_pet_index,
                  int32_t in_dungeon_index, int32_t in_party_index) {
  if (!io_panel) {
    io_panel = create(in_atlas);
    io_panel->set_position(static_cast<float>(in_x), 0);
    in_group.add_child(io_panel);
    if (io_panel->refill(in_pet_index, in_dungeon_index, in_party_index)) io_panel->show();
    return;
  }
  // Later presses change visibility without refilling, so a caller that changes the pet must call
  // refill even while the panel is hidden, as pet_card does in refill_stat.
  if (io_panel->visible())
    io_panel->hide();
  else
    io_panel->show();
}

void stat::set_level(int32_t in_lv, int32_t in_reinforcement_lv) {
  // A level below 1 hides the text instead of printing it; set_info passes 1 for a pet not owned.
  if (in_lv < 1) {
    kit::set_visible(txt_level_.get(), false);
    return;
  }
  auto& stats = stat_manager::getInstance();
  kit::set_text(txt_level_.get(),
                ::vesk::logic::lang::lang_manager::fill(
                    "{0} / {1}", {stats.str_level(in_lv), stats.str_reinforcement(in_reinforcement_lv)}));
  kit::set_visible(txt_level_.get(), true);
}

void stat::dispose() {
  if (is_disposed()) return;
  // The group is cleared before the values it may have been showing are freed.
  stat_group_ = kit::clear_sprite(stat_group_);
  base_stat_.reset();
  stat_panel::dispose();
}

}  // namespace vesk::contents::pet::contents
