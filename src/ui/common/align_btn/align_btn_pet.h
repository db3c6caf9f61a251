/*
 * Declares the pet version of the shared sort control, whose kinds depend on a show type fixed at
 * creation.
 */
#pragma once
// Sort control of the pet lists; the show type (owned, all, compose, reset) decides the
// kinds on offer and is known before the kinds are registered.
#include "ui/common/align_btn/align_btn_abstract.h"

namespace vesk::ui::common::align_btn {

class align_btn_pet : public align_btn_abstract {
 public:
  // One id space for the show types together: each registers its own subset, and a given id means
  // the same kind in all of them. A new kind needs an unused number.
  static constexpr int TYPE_STAR = 0;
  static constexpr int TYPE_DPS = 1;
  static constexpr int TYPE_LV = 2;
  static constexpr int TYPE_REINFORCEMENT_LV = 3;
  static constexpr int TYPE_TRANSCEDENCE_LV = 4;
  static constexpr int TYPE_HAVE = 5;
  static constexpr int TYPE_CARD_COUNT = 6;
  static constexpr int TYPE_PICK_NORMAL = 7;
  static constexpr int TYPE_PICK_PREMIUM = 8;
  static constexpr int TYPE_STAR_ORIGIN = 9;

  // Chooses the set of kinds in init_types(); these values are separate from the kind ids above,
  // though the numbers overlap.
  static constexpr int SHOW_TYPE_HAVE = 0;
  static constexpr int SHOW_TYPE_ALL = 1;
  static constexpr int SHOW_TYPE_COMPOSE = 2;
  static constexpr int SHOW_TYPE_RESET = 3;

  static std::shared_ptr<align_btn_pet> create(const std::shared_ptr<platform::texture>& in_align_tex,
                                               const std::shared_ptr<platform::texture>& in_sort_tex,
                                               const std::shared_ptr<platform::texture>& in_selected_tex,
                                               const std::shared_ptr<platform::texture>& in_normal_tex,
                                               int in_show_type = SHOW_TYPE_HAVE);
  int show_type() const { return show_type_; }

 protected:
  explicit align_btn_pet(int in_show_type) : show_type_(in_show_type) {}
  void init_types() override;

 private:
  // Set by the constructor and not changed afterwards, so a screen needing another set makes a new
  // control.
  int show_type_;
};

}  // namespace vesk::ui::common::align_btn
