/*
 * Runs the expeditions page on top of the common list page, tying its cards to the party and
 * expedition events. Showing the page speeds up the expedition timer, and hiding or disposing it
 * gives the default period back. A party event refreshes the cards of one dungeon, while an
 * expedition event refreshes the whole list. Both listeners hold the page weakly, so a late event
 * cannot keep it alive.
 */
#include "contents/dungeon/ui/dungeon_select/expedition/dungeon_select_expedition.h"

#include <nlohmann/json.hpp>

#include "contents/dungeon/ui/dungeon_select/expedition/list/list.h"
#include "logic/services/expedition_service.h"
#include "logic/services/registry.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "ui/common/list_obj.h"

namespace vesk::contents::dungeon::ui::dungeon_select::expedition {

std::shared_ptr<dungeon_select_expedition> dungeon_select_expedition::create(
    int in_type, std::shared_ptr<platform::texture_atlas> in_atlas) {
  auto out = platform::make_node<dungeon_select_expedition>(in_type, std::move(in_atlas));
  out->construct();
  return out;
}

std::shared_ptr<::vesk::ui::gpu::list::list> dungeon_select_expedition::make_rows(
    const std::shared_ptr<platform::display_object_container>& in_viewport) {
  return std::make_shared<list::list>(list_obj_.get(), in_viewport);
}

void dungeon_select_expedition::show() {
  list_page_abstract::show();
  auto& expeditions = ::vesk::logic::services::expeditions();
  (void)expeditions.start_timer(1);
  (void)expeditions.play_background();
}

void dungeon_select_expedition::hide() {
  list_page_abstract::hide();
  (void)::vesk::logic::services::expeditions().start_timer();
}

bool dungeon_select_expedition::add_event() {
  // The base's answer decides whether the listeners are made, and remove_event follows the same
  // rule, so the two stay in step with the base.
  if (!list_page_abstract::add_event()) return false;
  std::weak_ptr<dungeon_select_expedition> weak =
      std::static_pointer_cast<dungeon_select_expedition>(shared_from_this());
  party_listener_ = platform::listen(
      ::vesk::obj::pet::logic::pet_manager::getInstance(), ::vesk::obj::pet::logic::pet_manager::EVENT_REFRESH_PARTY,
      platform::weak_call(weak, [](dungeon_select_expedition& in_self, const platform::common_event& in_e) {
        in_self.on_refresh_party(in_e);
      }));
  refresh_listener_ =
      platform::listen(::vesk::logic::services::expeditions().events(), "refresh",
                       platform::weak_call(weak, [](dungeon_select_expedition& in_self, const platform::common_event&) {
                         if (auto rows = in_self.list()) rows->refresh();
                       }));
  return true;
}

bool dungeon_select_expedition::remove_event() {
  if (!list_page_abstract::remove_event()) return false;
  party_listener_.reset();
  refresh_listener_.reset();
  return true;
}

void dungeon_select_expedition::on_refresh_party(const platform::common_event& in_event) {
  // An event without a JSON object is ignored. An object without a dungeon_index yields -1, which
  // the list turns down.
  const auto* payload = in_event.get<nlohmann::json>();
  if (!payload || !payload->is_object()) return;
  if (auto rows = std::dynamic_pointer_cast<list::list>(list()))
    rows->refresh_list_using_dungeon_index(payload->value("dungeon_index", -1));
}

void dungeon_select_expedition::dispose() {
  if (is_disposed()) return;
  // The listeners are dropped here too, so they end even if remove_event did not run, and no event
  // reaches the page while its list is taken down.
  party_listener_.reset();
  refresh_listener_.reset();
  (void)::vesk::logic::services::expeditions().start_timer();
  list_page_abstract::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::expedition
