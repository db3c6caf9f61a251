#include "logic/battle/effect_catalogue.h"

#include <utility>

namespace vesk::logic::battle {

namespace {
effect_catalogue::reader& joined_reader() {
  static effect_catalogue::reader instance;
  return instance;
}
}  // namespace

void effect_catalogue::join(reader in_reader) { joined_reader() = std::move(in_reader); }

bool effect_catalogue::can_show(int in_effect_type) {
  const auto& read = joined_reader();
  return read && read(in_effect_type);
}

}  // namespace vesk::logic::battle
