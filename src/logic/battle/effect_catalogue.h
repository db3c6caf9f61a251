#pragma once
// Whether the effect package can show an effect type: its row and its base row are in
// the effect catalogue. The effect package joins its reader when the program starts
// (join); without one no effect type can be shown. The reader is wiring and stays for the
// process.
#include <functional>

namespace vesk::logic::battle {

class effect_catalogue {
 public:
  using reader = std::function<bool(int in_effect_type)>;

  static void join(reader in_reader);
  static bool can_show(int in_effect_type);
};

}  // namespace vesk::logic::battle
