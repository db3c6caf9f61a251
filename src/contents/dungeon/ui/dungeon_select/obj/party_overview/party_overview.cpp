/*
 * Assembles the party box of one dungeon from a change button and a party_list, and routes taps
 * and party updates to them. Taps on the button or the slots both end in on_change_party, which
 * tells an enclosing dungeon_select which dungeon was tapped and then opens the join named by
 * set_join. Updates arrive from pet_manager through on_refresh_party, which filters by dungeon and
 * redraws the list. List cards go through refresh_card, which reuses or replaces the box and takes
 * its geometry from card_layout.
 */
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_overview.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select_util.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_list.h"
#include "logic/lang/lang_enum.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/display_events.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::dungeon::ui::dungeon_select::obj::party_overview {

using kit = ::vesk::ui::util::gpu::util;
using ::vesk::logic::lang::lang_enum;

party_overview::layout party_overview::card_layout(int32_t in_dungeon_index, double in_card_width, double in_slot_size,
                                                   double in_slot_interval) {
  constexpr double BTN_WIDTH = 150;
  constexpr double BTN_HEIGHT = 34;
  const auto* party = ::vesk::obj::pet::logic::pet_manager::getInstance().get_party_data_vec(in_dungeon_index);
  // A missing or empty party is laid out as one slot, so the row width never falls below a single
  // slot.
  const double n = party && !party->empty() ? static_cast<double>(party->size()) : 1;
  layout out;
  out.slot_width = in_slot_size;
  out.slot_height = in_slot_size;
  out.slot_interval = in_slot_interval;
  // The row spans n - 1 intervals plus one full slot. For a 278 wide card with 46 px slots 44
  // apart, three slots span 134 and start at x = 72; the button starts at x = 64, y = 52.
  out.slots_x = (in_card_width - ((n - 1) * in_slot_interval + in_slot_size)) / 2;
  out.slots_y = 0;
  out.btn_x = (in_card_width - BTN_WIDTH) / 2;
  out.btn_y = in_slot_size + 6;
  out.btn_width = BTN_WIDTH;
  out.btn_height = BTN_HEIGHT;
  return out;
}

void party_overview::refresh_card(std::shared_ptr<party_overview>& io_party,
                                  platform::display_object_container* in_parent, int32_t in_dungeon_index,
                                  const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_card_width,
                                  double in_y, double in_slot_size, double in_slot_interval) {
  // The same dungeon keeps its node, and with it the join name and listeners; only the pets are
  // redrawn.
  if (io_party && io_party->dungeon_index() == in_dungeon_index) {
    (void)io_party->refresh();
    return;
  }
  // The old row goes before the checks, so a null parent or a negative index removes it without
  // making a new one.
  io_party = kit::clear_sprite(io_party);
  if (!in_parent || in_dungeon_index < 0) return;
  io_party = create(in_dungeon_index, in_atlas, "btn_party_20",
                    card_layout(in_dungeon_index, in_card_width, in_slot_size, in_slot_interval));
  io_party->set_position(0, static_cast<float>(in_y));
  in_parent->add_child(io_party);
}

std::shared_ptr<party_overview> party_overview::create(int32_t in_dungeon_index,
                                                       const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                       const std::string& in_btn_texture, const layout& in_layout) {
  auto out = platform::make_node<party_overview>(in_dungeon_index);
  // The callbacks below share this weak pointer. The box owns the button and the list, so strong
  // captures in their handlers would form ownership cycles, and one in the pet_manager listener
  // could hold the box alive through a singleton.
  std::weak_ptr<party_overview> weak = out;
  // An empty name, a null atlas or a texture the atlas lacks leaves btn_ null; the slots still
  // answer taps.
  if (auto tex = !in_btn_texture.empty() && in_atlas ? in_atlas->get_texture(in_btn_texture) : nullptr) {
    out->btn_ = kit::init_text_btn(out.get(), tex, nullptr, true,
                                   platform::weak_call(weak,
                                                       [](party_overview& in_self, const platform::common_event&) {
                                                         ::vesk::ui::popups::popups_util::play_click();
                                                         in_self.on_change_party();
                                                       }),
                                   dungeon_select_util::text(lang_enum::PARTY_CHANGE), in_layout.btn_x, in_layout.btn_y,
                                   0, 0, in_layout.btn_width, in_layout.btn_height, 14, 0xFFFFFF);
    if (out->btn_) out->btn_->set_text_valign("center");
    ::vesk::ui::popups::popups_util::fit_placeholder(out->btn_->btn().get(), in_atlas, in_layout.btn_width,
                                                     in_layout.btn_height);
  }
  out->list_ =
      party_list::create(in_dungeon_index, in_layout.slot_width, in_layout.slot_height, in_layout.slot_interval);
  out->list_->set_position(static_cast<float>(in_layout.slots_x), static_cast<float>(in_layout.slots_y));
  out->add_child(out->list_);
  // A tap on the slots (an empty one above all, which has nothing else to show) leads to
  // the same party change as the button beside them.
  out->slots_touch_ =
      platform::listen(*out->list_, platform::display_events::TOUCH,
                       platform::weak_call(weak, [](party_overview& in_self, const platform::common_event& in_e) {
                         // Touch events that are not an end on the list are dropped, so the click
                         // sound and the party change do not run for them.
                         if (!in_self.list_ || !kit::is_touch_end(in_e, in_self.list_.get())) return;
                         ::vesk::ui::popups::popups_util::play_click();
                         in_self.on_change_party();
                       }));
  // Fills the slots straight away, since the listener below only reacts to later party updates.
  out->refresh();
  out->listener_ = platform::listen(
      ::vesk::obj::pet::logic::pet_manager::getInstance(), ::vesk::obj::pet::logic::pet_manager::EVENT_REFRESH_PARTY,
      platform::weak_call(
          weak, [](party_overview& in_self, const platform::common_event& in_e) { in_self.on_refresh_party(in_e); }));
  return out;
}

bool party_overview::refresh() {
  if (list_) list_->refresh(dungeon_index_);
  return true;
}

// Shows the refusal popup itself, so a caller only has to stop on false. on_change_party does not
// call this check; it belongs to the join that the holding window runs.
bool party_overview::may_change(int32_t in_dungeon_index) {
  if (!logic::dungeon_info_manager::getInstance().is_playing_expedition(in_dungeon_index)) return true;
  using ::vesk::ui::popup::gpu::common_popup_btn_data;
  (void)::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_popup(
      "", dungeon_select_util::text(lang_enum::PARTY_CHANGE_ERROR_EXPEDITION),
      {common_popup_btn_data{common_popup_btn_data::INDEX_CONFIRM, nullptr, ""}});
  return false;
}

void party_overview::set_join(std::string in_name) {
  join_ = std::move(in_name);
  // An empty name declares nothing, and on_change_party then returns early, although the tap
  // handlers have already played the click.
  if (!join_.empty()) ::vesk::ui::popup::gpu::declare_join(*this, join_);
}

void party_overview::on_change_party() {
  if (is_disposed() || join_.empty()) return;
  // Climbs to the nearest dungeon_select and records the dungeon there before the join opens, so
  // the window already knows the tapped party when the join runs. With no such ancestor the loop
  // ends at the root and the join is still opened.
  for (auto* node = parent(); node; node = node->parent()) {
    if (auto* window = dynamic_cast<dungeon_select*>(node)) {
      window->set_tapped_party(dungeon_index_);
      break;
    }
  }
  (void)::vesk::ui::popup::gpu::open_joined(*this, join_);
}

void party_overview::on_refresh_party(const platform::common_event& in_event) {
  const auto* payload = in_event.get<nlohmann::json>();
  // The object check has to precede value(), which throws on JSON that is not an object. A payload
  // without "dungeon_index" reads as -1 and so does not match a box made for a real dungeon.
  if (!payload || !payload->is_object() || is_disposed()) return;
  if (payload->value("dungeon_index", -1) != dungeon_index_) return;
  refresh();
}

void party_overview::dispose() {
  if (is_disposed()) return;
  // Both listeners are released first, so no event reaches a half-cleared box; slots_touch_
  // listens on list_ and therefore goes before it.
  listener_.reset();
  slots_touch_.reset();
  btn_ = kit::clear_text_btn(btn_);
  list_ = kit::clear_sprite(list_);
  platform::display_object_container::dispose();
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::obj::party_overview
