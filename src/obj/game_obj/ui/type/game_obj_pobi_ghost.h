#pragma once
// The Pobi ghost: wears Pobi's model; with the probability its maker passes it starts
// in berserker mode (and again at every reset), otherwise it is tinted blue.
#include "obj/game_obj/ui/game_obj.h"

namespace vesk::obj::game_obj::ui::type {

class game_obj_pobi_ghost : public game_obj {
 public:
  static constexpr double BERSERKER_PROB = 1;
  static constexpr double BERSERKER_SEC = 99999;

  explicit game_obj_pobi_ghost(logic::data::game_obj_make_data in_make_data);

  bool reset() override;
  void dispose() override;
  bool is_berserker() const { return is_berserker_; }

 protected:
  bool init() override;
  void onLoadedArmatureSet(const platform::common_event& in_event) override;

 private:
  void start_berserker_mode();

  bool is_berserker_ = false;
};

}  // namespace vesk::obj::game_obj::ui::type
