/*
 * Rebuilds the pet deck part of the global buffs from nothing. Each refresh clears its side's part
 * and then lets add_decks look up the decks' records, sum the stars of their pets and add the
 * abilities that total enables. The two sides differ only in their decks, dungeons and source of
 * pet stars, which add_decks takes as arguments. Clearing first is what keeps a repeated refresh
 * from adding the same abilities twice.
 */
#include "contents/pet_deck/logic/util/util_buff.h"

#include <cstdint>
#include <functional>
#include <vector>

#include "common_lib/stage/stage_enum.h"
#include "contents/pet_deck/logic/data/local_data.h"
#include "contents/pet_deck/logic/data/pet_deck_data.h"
#include "contents/pet_deck/logic/info/pet_deck_info_manager.h"
#include "contents/pet_deck/logic/pet_deck_manager.h"
#include "logic/global_buff/global_buff_manager.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/unit/unit_manager.h"

namespace vesk::contents::pet_deck::logic::util {

namespace {

constexpr int32_t SIDE_PLAYER = 1;
constexpr int32_t SIDE_ENEMY = 2;
constexpr int32_t PART_PET_DECK = 4;

// Adds the enabled abilities of each deck to the side's part in every dungeon given;
// in_star reads the star of one of the side's pets (0 when not held).
void add_decks(const std::vector<int32_t>& in_decks, const std::vector<int32_t>& in_dungeons, int32_t in_side,
               const std::function<int32_t(int32_t)>& in_star) {
  auto& buffs = vesk::logic::global_buff::global_buff_manager::getInstance();
  for (int32_t deck : in_decks) {
    if (deck < 0) continue;
    auto record = data::local_data::getInstance().get_data_using_index(deck);
    // The owned decks may include an index the table does not hold, since loading keeps such
    // entries; it lends no buff.
    if (!record) continue;
    int32_t total = 0;
    for (int32_t pet : record->pet_index_vec())
      if (pet >= 0) total += in_star(pet);
    const int32_t count = pet_deck_manager::count_enabled(*record, total);
    // Takes the first count abilities: with thresholds 5, 10 and 20 and a total of 12, entries 0
    // and 1 go to each dungeon.
    for (int32_t i = 0; i < count; ++i)
      for (int32_t dungeon : in_dungeons)
        if (dungeon >= 0) buffs.add(in_side, dungeon, PART_PET_DECK, &record->ability_vec()[i].ability_data());
  }
}

}  // namespace

bool util_buff::refresh_global_buff(bool in_need_dispatch) const {
  auto& buffs = vesk::logic::global_buff::global_buff_manager::getInstance();
  const std::vector<int32_t> dungeons = buffs.dungeon_index_vec();
  for (int32_t dungeon : dungeons)
    if (dungeon >= 0) buffs.reset_part(SIDE_PLAYER, dungeon, PART_PET_DECK);
  if (dungeons.empty()) return false;
  const std::vector<int32_t> decks = info::pet_deck_info_manager::getInstance().index_vec();
  add_decks(decks, dungeons, SIDE_PLAYER, [](int32_t in_pet) {
    const auto* pet = obj::pet::logic::info::pet_info_manager::getInstance().get_item(in_pet);
    return pet ? pet->star() : 0;
  });
  // The stats follow the part even when it was only cleared (the last deck refunded).
  auto& units = obj::unit::unit_manager::getInstance();
  // A purchase passes false and a refund passes true, so only the refund has the stats refreshed
  // at once.
  if (in_need_dispatch) {
    units.dispatch_refresh_stat(-1);
  } else {
    units.reset_did_refresh_stat();
  }
  // False with no deck owned, although the part has been cleared and the stats handled by then.
  return !decks.empty();
}

bool util_buff::refresh_global_buff_enemy() const {
  auto& buffs = vesk::logic::global_buff::global_buff_manager::getInstance();
  // Cleared before the opponent's decks are looked at, so an opponent without decks does not
  // inherit the buffs of the one before.
  buffs.reset_part(SIDE_ENEMY, common_lib::stage::stage_enum::ID_DUNGEON_PVP, PART_PET_DECK);
  const auto* enemy = info::pet_deck_info_manager::getInstance().data_enemy();
  // The pointer is null until a first opponent is loaded; after reset_enemy the store exists but
  // is empty. Both end here.
  if (!enemy || enemy->size() == 0) return false;
  add_decks(enemy->index_vec(), {common_lib::stage::stage_enum::ID_DUNGEON_PVP}, SIDE_ENEMY, [](int32_t in_pet) {
    // Reads the opponent's pets; get_item would count the player's own stars for the opponent's
    // decks.
    const auto* pet = obj::pet::logic::info::pet_info_manager::getInstance().get_item_enemy(in_pet);
    return pet ? pet->star() : 0;
  });
  return true;
}

}  // namespace vesk::contents::pet_deck::logic::util
