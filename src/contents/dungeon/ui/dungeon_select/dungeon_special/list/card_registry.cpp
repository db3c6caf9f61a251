/*
 * Keeps one card descriptor per dungeon in a map keyed by stage id, from which the list reads its
 * order and each card gets its inside. Nothing here locks the map.
 */
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/card_registry.h"

#include <algorithm>
#include <map>
#include <utility>

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list {

namespace {

// Created on first use, so registrations running during static initialization find the map ready
// whatever the order of the source files.
std::map<int32_t, side_dungeon_card_descriptor>& held() {
  static std::map<int32_t, side_dungeon_card_descriptor> cards;
  return cards;
}

}  // namespace

bool side_dungeon_card_registry::add(side_dungeon_card_descriptor in_descriptor) {
  held()[in_descriptor.dungeon_index] = in_descriptor;
  return true;
}

std::optional<side_dungeon_card_descriptor> side_dungeon_card_registry::remove(int32_t in_dungeon_index) {
  const auto found = held().find(in_dungeon_index);
  if (found == held().end()) return std::nullopt;
  // Copied out before the erase, which destroys the map's entry.
  const side_dungeon_card_descriptor out = found->second;
  held().erase(found);
  return out;
}

std::vector<int32_t> side_dungeon_card_registry::dungeons() {
  std::vector<const side_dungeon_card_descriptor*> cards;
  for (const auto& [dungeon, one] : held()) cards.push_back(&one);
  // The map yields ascending ids and the stable sort keeps that for equal orders: ids 3, 5, 8 with
  // orders 2, 1, 2 come out as 5, 3, 8.
  std::stable_sort(cards.begin(), cards.end(),
                   [](const auto* in_a, const auto* in_b) { return in_a->order < in_b->order; });
  std::vector<int32_t> out;
  for (const auto* one : cards) out.push_back(one->dungeon_index);
  return out;
}

std::shared_ptr<contents::contents_abstract> side_dungeon_card_registry::make(
    int32_t in_dungeon_index, std::shared_ptr<platform::texture_atlas> in_atlas, item* in_owner) {
  const auto found = held().find(in_dungeon_index);
  if (found == held().end() || !found->second.make) return nullptr;
  return found->second.make(std::move(in_atlas), in_owner, in_dungeon_index);
}

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list
