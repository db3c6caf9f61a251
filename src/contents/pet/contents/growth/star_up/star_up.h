#pragma once
// The star-up page of the pet growth panel: the pet's star and the next, the star-add
// items the next star takes and those held; a tap asks for confirmation, naming the
// rebirth points the pet's reinforcement gives back, then raises the star. Owned by the
// growth panel.
#include <any>
#include <cstdint>
#include <memory>

#include "contents/pet/contents/growth/growth_page.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::contents::pet::contents::growth {

namespace star_up {

class star_up : public growth_page {
 public:
  static constexpr int TYPE = 2;
  static constexpr int32_t STAR_MAX = 5;

  static std::shared_ptr<star_up> create(std::shared_ptr<platform::texture_atlas> in_atlas);

  bool refresh() override;
  void dispose() override;

  // The tap on the button: opens the confirmation (false when nothing opened).
  bool on_star_add();
  // The confirmation's answer: asks the pet manager for the star.
  bool on_confirm();
  // The rebirth points the shown pet's reinforcement gives back at its star.
  double refund() const;

  const std::shared_ptr<platform::text_field>& txt_star() const { return txt_star_; }
  const std::shared_ptr<platform::text_field>& txt_star_next() const { return txt_star_next_; }
  const std::shared_ptr<platform::text_field>& txt_have() const { return txt_have_; }
  const std::shared_ptr<obj::btn_level_up>& btn_star_add() const { return btn_main_; }

 protected:
  using growth_page::growth_page;
  void init() override;
  void on_main_click() override { (void)on_star_add(); }

 private:
  std::shared_ptr<platform::text_field> txt_star_;
  std::shared_ptr<platform::text_field> txt_star_next_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_have_;
};

}  // namespace star_up
}  // namespace vesk::contents::pet::contents::growth
