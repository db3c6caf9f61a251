/*
 * Draws the totals panel: fixed texts, a line with the number of artifacts and their summed
 * levels, and a scrolling list of ability totals. build makes the texts and init_etc the list,
 * after which refresh can fill both. Filling the list calls make_totals, which merges the
 * abilities of the owned artifacts into one entry per ability index, and each entry becomes a
 * row's text.
 */
#include "contents/artifact/ui/artifact_home/stat.h"

#include <algorithm>

#include "contents/artifact/logic/info/artifact_info.h"
#include "contents/artifact/logic/info/artifact_info_manager.h"
#include "contents/artifact/ui/widget/artifact_ui_util.h"
#include "logic/ability/ability_manager.h"
#include "logic/ability/ability_stat_data.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/list_obj.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::artifact::ui::artifact_home::stat_parts {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::artifact_ui_util;
using ::vesk::logic::ability::ability_stat_data;

item::item(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner)
    : sized_list_item(std::move(in_atlas), in_owner) {}

void item::init() { txt_ = util::txt(layer_.get(), 6, 0, WIDTH - 12, HEIGHT, 17, 0xFFFFFF, "left", "center", true); }

bool item::set_info(const std::any& in_data) {
  // The pointer form of any_cast gives null on another type where the value form would throw. The
  // stored type must match exactly, as the entries filled in by list::make do.
  const auto* d = std::any_cast<std::shared_ptr<ability_stat_data>>(&in_data);
  if (!d || !*d) return false;
  data_ = *d;
  return true;
}

bool item::refresh() {
  if (!data_ || !txt_ || is_strong_auto_move()) return false;
  // A total of 0 or less blanks the line and still counts as drawn, so text from an earlier entry
  // does not linger.
  if (data_->ratio() <= 0) {
    kit::set_text(txt_.get(), "");
    return true;
  }
  const std::string line = ::vesk::logic::ability::ability_manager::getInstance().str_ability(
      data_->index(), data_->ratio(), 0, 0, 0, -1, "");
  kit::set_text(txt_.get(), ::vesk::logic::lang::lang_manager::fill("- {0}", {line}));
  return true;
}

bool item::clear() {
  txt_ = kit::clear_text(txt_);
  data_.reset();
  return list_item::clear();
}

list::list(::vesk::ui::gpu::list::list_owner_interface* in_owner, std::shared_ptr<container> in_viewport)
    : listv(in_owner, std::move(in_viewport), 20, -3) {}

std::shared_ptr<::vesk::ui::gpu::list::list_item> list::make_item(
    const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  return std::make_shared<item>(in_atlas, this);
}

bool list::make(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::any&) {
  if (!mask()) return false;
  // Read before fill replaces the rows and applied again afterwards, so a redraw after a purchase
  // or level-up keeps the player's place. Only a negative offset is restored, and its fraction is
  // cut: -37.6 returns as -37.
  const double keep = offset();
  std::vector<std::any> entries;
  // The totals are computed afresh on each fill; the argument handed to make is not used.
  for (auto& t : stat::make_totals()) entries.emplace_back(t);
  const bool ok = fill(in_atlas, entries);
  if (keep < 0) (void)move(0, static_cast<int32_t>(keep));
  return ok;
}

}  // namespace vesk::contents::artifact::ui::artifact_home::stat_parts

namespace vesk::contents::artifact::ui::artifact_home {

using kit = ::vesk::ui::util::gpu::util;
using util = widget::artifact_ui_util;
using ::vesk::logic::ability::ability_stat_data;

stat::stat(std::shared_ptr<platform::texture_atlas> in_atlas) : atlas_(std::move(in_atlas)) {}

void stat::build() {
  img_bg_ = util::img(this, atlas_, "stat/bg", 0, 0, WIDTH, HEIGHT);
  txt_title_ = util::txt(this, 20, 12, WIDTH - 40, 40, 22, 0xFFE08A, "center");
  kit::set_text(txt_title_.get(), util::text("ARTIFACT_STAT"));
  txt_help_ = util::txt(this, 20, 58, WIDTH - 40, 44, 15, 0xB1A280, "center");
  kit::set_text(txt_help_.get(), util::text("ARTIFACT_STAT_HELP"));
  txt_overview_ = util::txt(this, 20, 104, WIDTH - 40, 34, 17, 0xFFFFFF, "center");
}

void stat::init_etc() {
  // A second call keeps the existing list.
  if (list_obj_) return;
  list_obj_ = util::make_list_holder(
      this, LIST_Y, stat_parts::item::WIDTH, HEIGHT - LIST_Y - 20,
      [](::vesk::ui::common::list_obj* in_holder, std::shared_ptr<platform::display_object_container> in_viewport) {
        return std::make_shared<stat_parts::list>(in_holder, std::move(in_viewport));
      });
  // Half of the width left over goes on each side, which centres the list in the panel.
  list_obj_->set_x(static_cast<float>((WIDTH - stat_parts::item::WIDTH) / 2));
}

std::vector<std::shared_ptr<ability_stat_data>> stat::make_totals() {
  auto& store = logic::info::artifact_info_manager::getInstance();
  std::vector<std::shared_ptr<ability_stat_data>> out;
  for (int32_t index : store.index_vec()) {
    const auto item = store.get_item(index);
    if (!item) continue;
    (void)item->refresh_stat(false);
    // The unforced refresh above computes abilities only for an artifact that has none computed
    // yet, such as one just loaded from the save.
    for (const auto& a : item->ability_vec()) {
      if (!a) continue;
      // A linear search keeps the totals in the order in which the abilities are first met,
      // following the order of the owned artifacts.
      auto found = std::find_if(out.begin(), out.end(), [&](const auto& in_t) { return in_t->index() == a->index(); });
      // Ratios of the same ability are added: two artifacts giving ability 7 at 5 and 3 yield one
      // entry of 8. The first match is copied into a new object because set_ratio on the
      // artifact's own entry would change that artifact and grow with each redraw.
      if (found != out.end())
        (*found)->set_ratio((*found)->ratio() + a->ratio());
      else
        out.push_back(std::make_shared<ability_stat_data>(a->index(), a->ratio(), 1, -1, -1));
    }
  }
  return out;
}

stat_parts::list* stat::stat_list() const {
  // The unchecked cast relies on init_etc, whose maker creates a stat_parts::list for this holder.
  return list_obj_ ? static_cast<stat_parts::list*>(list_obj_->get_list().get()) : nullptr;
}

bool stat::refresh() {
  // Before init_etc there is no list, and only the overview line is updated.
  if (list_obj_) {
    list_obj_->make_list(atlas_);
    list_obj_->refresh_scroll_rect();
  }
  auto& store = logic::info::artifact_info_manager::getInstance();
  kit::set_text(txt_overview_.get(),
                ::vesk::logic::lang::lang_manager::fill(
                    util::text("ARTIFACT_OVERVIEW"), {std::to_string(store.size()), std::to_string(store.total_lv())}));
  return true;
}

void stat::dispose() {
  if (is_disposed()) return;
  img_bg_ = kit::clear_img(img_bg_, false);
  txt_title_ = kit::clear_text(txt_title_);
  txt_help_ = kit::clear_text(txt_help_);
  txt_overview_ = kit::clear_text(txt_overview_);
  // The holder is disposed while the pointer is still held, then removed and replaced by what
  // clear_sprite returns.
  if (list_obj_) list_obj_->dispose();
  list_obj_ = kit::clear_sprite(list_obj_);
  atlas_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::contents::artifact::ui::artifact_home
