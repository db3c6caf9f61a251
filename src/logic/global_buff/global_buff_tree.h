#pragma once
// The shape both global buff stores share: side (1, 2) -> each dungeon that has a store
// of its own -> parts 0..9. Built on first use and never reshaped; a dungeon without a
// store of its own (the infinity and daily dungeons, stages outside battle) is served by the
// main dungeon's.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "logic/global_buff/global_buff_enum.h"
#include "logic/services/dungeon_service.h"

namespace vesk::logic::global_buff {

template <class Part>
class global_buff_tree {
 public:
  using dungeon_parts = std::array<Part, global_buff_enum::PART_END>;

  // The dungeons with a store of their own: the dungeon records in record order, leaving
  // out negative ids and the infinity dungeon, which shares the main dungeon's store. Without an answer
  // from the dungeon records (none installed) the record rows the stage kinds registered stand
  // in, in the same order, so that a tree built then still has every dungeon rather than none at all.
  static std::vector<int32_t> dungeon_index_vec() {
    using common_lib::stage::stage_enum;
    std::vector<int32_t> out;
    for (int32_t index : services::dungeons().index_vec())
      if (index >= 0 && index != static_cast<int32_t>(stage_enum::ID_DUNGEON_INFINITY)) out.push_back(index);
    if (out.empty())
      for (const auto* kind : common_lib::stage::stage_kind_registry::records())
        if (kind->id != stage_enum::ID_DUNGEON_INFINITY) out.push_back(static_cast<int32_t>(kind->id));
    return out;
  }

  // The parts of a side's dungeon after the fallback to 20; null for a side other than
  // 1 and 2 or a negative dungeon.
  dungeon_parts* find_dungeon(int32_t in_side, int32_t in_dungeon) {
    if (in_dungeon < 0) return nullptr;
    build();
    auto side = sides_.find(in_side);
    if (side == sides_.end()) return nullptr;
    auto it = side->second.find(in_dungeon);
    if (it == side->second.end()) it = side->second.find(common_lib::stage::stage_enum::ID_DUNGEON_STORY);
    return it == side->second.end() ? nullptr : it->second.get();
  }
  Part* find_part(int32_t in_side, int32_t in_dungeon, int32_t in_part) {
    if (in_part < 0 || in_part >= static_cast<int32_t>(global_buff_enum::PART_END)) return nullptr;
    auto* parts = find_dungeon(in_side, in_dungeon);
    return parts ? &(*parts)[in_part] : nullptr;
  }
  // Empties every part of a side (false for a side without a tree) or one part.
  bool reset_side(int32_t in_side) {
    auto dungeons = side_dungeons(in_side);
    for (auto* parts : dungeons)
      for (auto& part : *parts) part.reset();
    return !dungeons.empty();
  }
  bool reset_part(int32_t in_side, int32_t in_dungeon, int32_t in_part) {
    auto* part = find_part(in_side, in_dungeon, in_part);
    if (!part) return false;
    part->reset();
    return true;
  }
  // Every dungeon of a side; nothing for a side without a tree.
  std::vector<dungeon_parts*> side_dungeons(int32_t in_side) {
    build();
    std::vector<dungeon_parts*> out;
    auto side = sides_.find(in_side);
    if (side != sides_.end())
      for (auto& [index, parts] : side->second) out.push_back(parts.get());
    return out;
  }

 private:
  void build() {
    if (!sides_.empty()) return;
    for (int32_t side : {global_buff_enum::TEAM_MY, global_buff_enum::TEAM_ENEMY})
      for (int32_t dungeon : dungeon_index_vec()) {
        auto parts = std::make_unique<dungeon_parts>();
        for (unsigned p = 0; p < global_buff_enum::PART_END; ++p) (*parts)[p].set_type(p);
        sides_[side][dungeon] = std::move(parts);
      }
  }

  std::map<int32_t, std::map<int32_t, std::unique_ptr<dungeon_parts>>> sides_;
};

}  // namespace vesk::logic::global_buff
