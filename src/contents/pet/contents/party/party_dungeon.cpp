/*
 * Assembles the dungeon panel from the shared frame and a slot grid, and ties both to one dungeon
 * index. refresh stores that index and passes the party on to the slots and the stat totals. The
 * member-change listener compares incoming events with the same index, so an event sent before the
 * first refresh has no effect. Taps and placements are handled by the grid, not here.
 */
#include "contents/pet/contents/party/party_dungeon.h"

#include <nlohmann/json.hpp>

#include "common_lib/event/common_event.h"
#include "contents/pet/contents/party/deck_ability/deck_ability_group.h"
#include "contents/pet/contents/party/pet/party_pet_dungeon.h"
#include "contents/pet/contents/party/stat/stat_group.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/dungeon_service.h"
#include "platform/core/weak_call.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::party {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_manager;

std::shared_ptr<party_dungeon> party_dungeon::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // The node is made first and built in a second step because build calls shared_from_this, which
  // needs an owning shared_ptr to exist already.
  auto out = platform::make_node<party_dungeon>();
  out->build(in_atlas);
  return out;
}

void party_dungeon::build(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  build_frame(in_atlas, 124, 50);
  party_pet_ = pet::party_pet_dungeon::create(in_atlas);
  party_pet_->set_position(70, 180);
  add_child(party_pet_);
  is_listening_ = true;
  auto self = std::static_pointer_cast<party_dungeon>(shared_from_this());
  member_change_listener_ =
      platform::listen(::vesk::logic::game::game_manager::getInstance(),
                       ::vesk::logic::game::game_enum::EVENT_PARTY_MEMBER_CHANGE_SELECT,
                       platform::weak_call(self, [](party_dungeon& in_self, const platform::common_event& in_e) {
                         const auto* record = ::vesk::common_lib::event::event_data_as<nlohmann::json>(in_e);
                         // value() throws on JSON that is not an object, so this test has to come
                         // before the reads below. A missing key is no error there and reads as
                         // -1.
                         if (!record || !record->is_object()) return;
                         const int32_t dungeon = record->value("dungeon_index", -1);
                         // The sign test is needed beside the comparison: dungeon_index_ is itself
                         // -1 until the first refresh, so an event without a dungeon would
                         // otherwise match it.
                         if (dungeon < 0 || dungeon != in_self.dungeon_index_) return;
                         (void)in_self.set_mode_member_change(dungeon, record->value("pet_index", -1));
                       }));
}

bool party_dungeon::refresh(int32_t in_dungeon_index, const std::vector<int32_t>* in_party) {
  // A null party returns before the index is stored, so the panel goes on answering events for the
  // dungeon it already shows.
  if (!in_party) return false;
  dungeon_index_ = in_dungeon_index;
  (void)party_pet_->refresh(in_dungeon_index, in_party);
  if (stat_group_) (void)stat_group_->set_info_slots(in_party, in_dungeon_index);
  auto& lang = lang_manager::getInstance();
  const std::string name = ::vesk::logic::services::dungeons().get_name(in_dungeon_index);
  kit::set_text(txt_title_.get(), lang_manager::fill(lang.get_text_using_str("PARTY_DUNGEON"), {name}));
  kit::set_text(txt_desc_.get(), lang_manager::fill(lang.get_text_using_str("PARTY_DUNGEON_DESC"), {name}));
  return true;
}

bool party_dungeon::set_mode_member_change(int32_t in_dungeon_index, int32_t in_pet_index) {
  // The grid checks the index against its own copy, which refresh sets together with this panel's.
  return party_pet_->set_mode_member_change(in_dungeon_index, in_pet_index);
}

void party_dungeon::dispose() {
  if (is_disposed()) return;
  is_listening_ = false;
  // The handle goes before the slots do, since the listener's path ends in party_pet_.
  member_change_listener_ = {};
  clear_frame();
  if (party_pet_) party_pet_->dispose();
  party_pet_ = kit::clear_sprite(party_pet_);
  // Back at -1, the index matches no dungeon the event handler lets through.
  dungeon_index_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::party
