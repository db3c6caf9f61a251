/*
 * Answers whether an effect type can be shown by asking the one joined reader.
 */
#include "logic/battle/effect_catalogue.h"

#include <utility>

#include "platform/core/joined_share.h"

namespace vesk::logic::battle {

namespace {
using joined_reader = platform::joined_value<effect_catalogue, effect_catalogue::reader>;
}  // namespace

void effect_catalogue::join(reader in_reader) { joined_reader::join(std::move(in_reader)); }

bool effect_catalogue::can_show(int in_effect_type) {
  const auto& read = joined_reader::joined();
  // The reader is tested before the call, so an empty one gives false for every type.
  return read && read(in_effect_type);
}

}  // namespace vesk::logic::battle
