#pragma once
// The side-dungeon cards' registry: each card of the special dungeons list registers its
// descriptor (the dungeon it enters, its place in the list and the maker of its inside) from
// the source of its inside (VESK_SIDE_DUNGEON_CARD), so that adding a card edits no shared
// list. The special list shows the registered cards in their order; each card makes its
// inside with its dungeon's maker. The registry lives in a function-local static, complete
// for any lookup made after the program's static initialization; the descriptors stay for the
// process.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common_lib/stage/stage_enum.h"
#include "logic/services/start_up.h"

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list {

class item;
namespace contents {
class contents_abstract;
}

struct side_dungeon_card_descriptor {
  // The stage id of the dungeon the card enters and the name of its constant;
  // VESK_SIDE_DUNGEON_CARD fills both.
  int32_t dungeon_index = -1;
  const char* constant = "";
  // The card's place in the list, lower first (ties in id order).
  int order = 0;
  // The card's inside, for the card that holds it.
  std::shared_ptr<contents::contents_abstract> (*make)(std::shared_ptr<platform::texture_atlas> in_atlas,
                                                       item* in_owner, int32_t in_dungeon_index) = nullptr;
};

class side_dungeon_card_registry {
 public:
  // A later card for a dungeon already registered takes its place. True, so that a
  // namespace-scope constant can hold the call.
  static bool add(side_dungeon_card_descriptor in_descriptor);
  // Takes the dungeon's card out (a test); none when nothing registered one.
  static std::optional<side_dungeon_card_descriptor> remove(int32_t in_dungeon_index);
  // The dungeons of the registered cards, in the list's order.
  static std::vector<int32_t> dungeons();
  // A new inside for the dungeon's card; nullptr for a dungeon without a card.
  static std::shared_ptr<contents::contents_abstract> make(int32_t in_dungeon_index,
                                                           std::shared_ptr<platform::texture_atlas> in_atlas,
                                                           item* in_owner);
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list

// Registers the card of the dungeon ID_NAME (a bare name of stage_enum's list, VESK_STAGE_IDS,
// or of a program's VESK_DECLARE_STAGE_ID), the rest of it given as a
// side_dungeon_card_descriptor's designated initializers after the id (.order = ..., .make =
// ...). Write it at namespace scope in the source of the card's
// inside; it joins the start-up list as the wiring step "side_dungeon_card:ID_NAME", which runs
// as it joins.
#define VESK_SIDE_DUNGEON_CARD(ID_NAME, ...)                                                                         \
  namespace {                                                                                                        \
  [[maybe_unused]] const bool vesk_side_dungeon_card_##ID_NAME = ::vesk::logic::services::start_up_list::join(       \
      ::vesk::logic::services::start_up_phase::wiring, "side_dungeon_card:" #ID_NAME, [] {                           \
        (void)::vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::side_dungeon_card_registry::add( \
            ::vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::side_dungeon_card_descriptor{      \
                .dungeon_index = static_cast<int32_t>(::vesk::common_lib::stage::stage_ids::ID_NAME),                \
                .constant = #ID_NAME,                                                                                \
                __VA_ARGS__});                                                                                       \
      });                                                                                                            \
  }
