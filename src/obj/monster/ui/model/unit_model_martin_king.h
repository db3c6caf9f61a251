#pragma once
// The Martin king's skeletal model: in suicide mode its idle is "boom ready"; when
// "boom" completes it kills every live unit of the player side one frame apart, each
// with a bomb effect, then sends "suicide_ani_end" (on which the king dies). Owned by
// its unit; the deferred kills hold the units weakly.
#include "obj/unit/model/unit_model_db.h"

namespace vesk::obj::monster::ui::model {

class unit_model_martin_king : public ::vesk::obj::unit::model::unit_model_db {
 public:
  static constexpr const char* ANI_NAME_BOOM_READY = "boom ready";
  static constexpr const char* ANI_NAME_BOOM = "boom";
  static constexpr double KILL_STEP_MS = 1000.0 / 60;
  static constexpr int EFFECT_TYPE_BOMB = 0;

  bool ani_idle() override;
  bool ani_boom();
  bool clear(bool in_is_remove_from_cache) override;

  bool is_suicide_mode() const { return is_suicide_mode_; }
  void set_is_suicide_mode(bool in_v) { is_suicide_mode_ = in_v; }

 protected:
  explicit unit_model_martin_king(double in_origin_scale) : unit_model_db(in_origin_scale, true) {}
  bool ani_complete(const std::string& in_name) override;

 private:
  void blow_up_player_side();

  bool is_suicide_mode_ = false;
};

}  // namespace vesk::obj::monster::ui::model
