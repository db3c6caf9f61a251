/*
 * Runs the party panel, where tabs choose the party whose pets and stats are shown. A tab event
 * reaches on_select, which refreshes the panel and then sends EVENT_REFRESH_INVEN with the index.
 * Two indexes are kept apart: the viewed party is the selected tab's type, while the current party
 * is held by pet_party_info_manager, and select_current sets it to the viewed one. Member change
 * requests come from game_manager and are listened to between add_event and remove_event, so a
 * panel put away with hide ignores them.
 */
#include "contents/pet/contents/party/party.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "contents/pet/contents/party/deck_ability/deck_ability_group.h"
#include "contents/pet/contents/party/pet/party_pet.h"
#include "contents/pet/contents/party/pet/party_pet_item.h"
#include "contents/pet/contents/party/stat/stat_group.h"
#include "contents/pet/contents/party/tab/tab_list.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/tab/tab_btn_interface.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::party {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using parties = ::vesk::obj::pet::logic::party_info::pet_party_info_manager;

std::shared_ptr<party> party::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<party>();
  out->build(in_atlas);
  return out;
}

void party::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // The frame comes first because the title and description fields must exist before their texts
  // are set.
  build_frame(in_atlas, 134, 24);
  auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  kit::set_text(txt_title_.get(), lang.get_text_using_str("PARTY"));
  kit::set_text(txt_desc_.get(), lang.get_text_using_str("PARTY_DESC"));
  tab_list_ = tab::tab_list::create(in_atlas);
  tab_list_->set_position(30, 92);
  add_child(tab_list_);
  party_pet_ = pet::party_pet::create(in_atlas);
  party_pet_->set_position(70, 180);
  add_child(party_pet_);
  // The panel owns the button that keeps this call, so a strong pointer would make the two keep
  // each other alive.
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_select_ = kit::init_text_btn(
      this, in_atlas ? in_atlas->get_texture("card/btn_select") : nullptr, nullptr, true,
      [weak](const platform::common_event&) {
        if (auto self = std::static_pointer_cast<party>(weak.lock())) self->select_current();
      },
      lang.get_text_using_str("PARTY_SELECT"), WIDTH - 150, 88, 0, 0, 140, 44, 18, 0xFFFFFF);
  if (btn_select_) texts::fit_placeholder(btn_select_->btn().get(), in_atlas, 140, 44);
  auto self = std::static_pointer_cast<party>(shared_from_this());
  select_listener_ = platform::listen(*tab_list_, ::vesk::ui::common::tab::tab_list_abstract::EVENT_SELECT,
                                      platform::weak_call(self, [](party& in_self, const platform::common_event& in_e) {
                                        if (const auto* t = in_e.get<int>()) in_self.on_select(*t);
                                      }));
  add_event();
}

void party::add_event() {
  // build already adds the listener, so the flag keeps a following show from adding a second one.
  if (is_listening_) return;
  is_listening_ = true;
  auto self = std::static_pointer_cast<party>(shared_from_this());
  member_change_listener_ = platform::listen(
      ::vesk::logic::game::game_manager::getInstance(),
      ::vesk::logic::game::game_enum::EVENT_PARTY_MEMBER_CHANGE_SELECT,
      platform::weak_call(
          self, [](party& in_self, const platform::common_event& in_e) { in_self.on_member_change_select(in_e); }));
}

void party::remove_event() {
  is_listening_ = false;
  member_change_listener_ = {};
}

void party::on_member_change_select(const platform::common_event& in_event) {
  const auto* record = ::vesk::common_lib::event::event_data_as<nlohmann::json>(in_event);
  // value() throws on JSON that is not an object, hence the check; on an object, a missing key
  // gives -1, which is passed on as it is.
  if (!record || !record->is_object()) return;
  (void)set_mode_member_change(record->value("party_index", -1), record->value("pet_index", -1));
}

void party::on_select(int in_party_index) {
  if (in_party_index < 0) return;
  (void)refresh(in_party_index);
  // Sent whatever refresh returned, so listeners hear of each selection with a non-negative index.
  dispatch_event(platform::common_event(EVENT_REFRESH_INVEN, static_cast<int32_t>(in_party_index)));
}

bool party::refresh(int32_t in_party_index) {
  // A refresh for a party not on view is refused: with tab 2 selected, refresh(1) returns false
  // and changes nothing.
  if (in_party_index < 0 || in_party_index != select_party_index()) return false;
  (void)party_pet_->refresh(in_party_index);
  (void)stat_group_->set_info(in_party_index);
  // The select button has a use only while the viewed party is not the current one. With party 0
  // current, viewing 2 shows it and viewing 0 hides it.
  kit::set_visible(btn_select_.get(), in_party_index != parties::getInstance().current_party_index());
  return true;
}

bool party::reset_tab() { return tab_list_->reset(parties::getInstance().current_party_index()); }

bool party::set_mode_member_change(int32_t in_party_index, int32_t in_pet_index) {
  return party_pet_->set_mode_member_change(in_party_index, in_pet_index);
}

pet::party_pet_item* party::get_party_pet_item(int in_index) const { return party_pet_->get_item(in_index); }
pet::party_pet_item* party::get_enable_party_pet_item() const { return party_pet_->get_enable_item(); }

void party::show() {
  add_event();
  set_visible(true);
}

void party::hide() {
  // The member change listener alone is dropped here; the tab listener stays until dispose.
  remove_event();
  set_visible(false);
}

void party::select_current() {
  const int32_t selected = select_party_index();
  // With no tab selected, neither the click sound nor the change of party happens.
  if (selected < 0) return;
  texts::play_click();
  parties::getInstance().set_current_party_index(selected);
}

// Without a tab list the answer is -1, which refresh and select_current both treat as no party.
int32_t party::select_party_index() const { return tab_list_ ? tab_list_->select_type() : -1; }

void party::dispose() {
  if (is_disposed()) return;
  // game_manager is a shared instance not tied to the panel's life, so its listener is dropped
  // before the parts that the call would reach.
  remove_event();
  select_listener_ = {};
  btn_select_ = kit::clear_text_btn(btn_select_);
  clear_frame();
  if (tab_list_) tab_list_->dispose();
  tab_list_ = kit::clear_sprite(tab_list_);
  if (party_pet_) party_pet_->dispose();
  party_pet_ = kit::clear_sprite(party_pet_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::party
