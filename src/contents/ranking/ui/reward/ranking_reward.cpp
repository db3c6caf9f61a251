/*
 * Builds a list part whose rows come from constants instead of from a request. refresh passes an
 * empty value to show_entries, and the list's second callback turns whatever it receives into the
 * two milestone records. The first callback makes a row for the list that calls it.
 */
#include "contents/ranking/ui/reward/ranking_reward.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "contents/ranking/ui/reward/list/contents/contents_stage_milestone.h"
#include "contents/ranking/ui/reward/list/item.h"
#include "ui/common/list_obj.h"

namespace vesk::contents::ranking::ui::reward {

ranking_reward::ranking_reward(std::shared_ptr<platform::texture_atlas> in_atlas)
    : list_part(TYPE, std::move(in_atlas), 0) {}

std::shared_ptr<ranking_reward> ranking_reward::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<ranking_reward>(in_atlas);
  // Runs once the object is complete, so virtual calls made during construction of the part reach
  // the overrides of this class.
  out->construct();
  return out;
}

// Stage 10,000 then stage 20,000, whatever the data.
std::shared_ptr<::vesk::ui::gpu::list::list> ranking_reward::make_list(
    std::shared_ptr<platform::display_object_container> in_viewport) {
  // list_obj_ is handed over as a raw pointer, so it has to be set before make_list runs and the
  // new list does not own it.
  return std::make_shared<obj::rows_list>(
      std::move(in_viewport), list_obj_.get(),
      [](const std::shared_ptr<platform::texture_atlas>& in_atlas, ::vesk::ui::gpu::list::list* in_list) {
        return std::make_shared<list::item>(in_atlas, in_list);
      },
      [](const std::any&) -> std::optional<std::vector<std::any>> {
        std::vector<std::any> entries;
        for (int type : {list::contents::contents_stage_10000::TYPE, list::contents::contents_stage_20000::TYPE})
          entries.emplace_back(nlohmann::json{{"type", type}});
        // The optional is filled on each call, with {"type": 0} followed by {"type": 1}.
        return entries;
      });
}

bool ranking_reward::refresh() {
  show_entries({});
  return true;
}

}  // namespace vesk::contents::ranking::ui::reward
