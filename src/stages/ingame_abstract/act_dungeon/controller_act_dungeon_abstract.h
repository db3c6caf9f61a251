#pragma once
// The controller every act dungeon derives from: hears the run events ("event_start"
// with its reset flag, "event_next_stage" from the result popup's challenge button),
// hands the framework's clear and fail decisions to the battle state and writes the act
// into the profile. Field rewards are never made here. A kind gives its drop and scenery
// utilities (no tutorial utility). Owned by its stage.
#include <string>

#include "stages/ingame_abstract/controller_abstract.h"

namespace vesk::stages::ingame_abstract::act_dungeon {

class controller_act_dungeon_abstract : public ingame_abstract::controller_abstract {
 public:
  bool add_event() override;
  // during_game: the whole UI layer at once; else the layer's per-part fades.
  void set_visible_ui(bool in_visible, bool in_during_game) override;
  // No field reward; an advert reward only marks the run, once.
  bool make_reward(int in_type, int in_index, double in_value, double in_src_x, double in_src_y, int in_dest_index,
                   double in_offset, bool in_is_alpha_ani, const std::any& in_additional_info,
                   bool in_is_ad_reward) override;
  // Forwarded to the battle state only while it is current.
  bool set_clear() override;
  bool set_fail() override;
  // The profile's lower line: the act text with the act number in yellow.
  bool set_stage_text();
  std::string loading_img_path() const override;

 protected:
  explicit controller_act_dungeon_abstract(ingame_abstract::stage_ingame_abstract* in_stage)
      : controller_abstract(in_stage) {}
  bool process_after_all_reserved_unit_loaded() override;

 private:
  void on_start(const platform::common_event& in_event);
};

}  // namespace vesk::stages::ingame_abstract::act_dungeon
