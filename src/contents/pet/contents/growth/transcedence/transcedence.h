#pragma once
// The transcendence page of the pet growth panel: the pet's transcendence level and the
// next, the duplicate cards and rubies the next level takes, and the notice that only
// five-star pets transcend. A tap checks stars, cards and rubies, asks for confirmation
// and then raises the level. Owned by the growth panel.
#include <any>
#include <cstdint>
#include <memory>

#include "contents/pet/contents/growth/growth_page.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::contents::pet::contents::growth {

namespace transcedence {

class transcedence : public growth_page {
 public:
  static constexpr int TYPE = 3;
  static constexpr int32_t LEVEL_MAX = 10;
  // The rise of the maximum level per transcendence level.
  static constexpr int32_t LV_MAX_RISE = 200;

  static std::shared_ptr<transcedence> create(std::shared_ptr<platform::texture_atlas> in_atlas);

  bool refresh() override;
  void dispose() override;

  // The tap on the button: the first failing check's message, or the confirmation
  // (true when the confirmation opened).
  bool on_transcedence();
  // The confirmation's answer: asks the pet manager for the level.
  bool on_confirm();

  const std::shared_ptr<platform::text_field>& txt_level() const { return txt_level_; }
  const std::shared_ptr<platform::text_field>& txt_level_next() const { return txt_level_next_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<platform::text_field>& txt_star_desc() const { return txt_star_desc_; }
  const std::shared_ptr<platform::text_field>& txt_card() const { return txt_card_; }
  const std::shared_ptr<obj::btn_level_up>& btn_transcedence() const { return btn_main_; }

 protected:
  using growth_page::growth_page;
  void init() override;
  void on_main_click() override { (void)on_transcedence(); }
  bool add_event() override;
  bool remove_event() override;

 private:
  std::shared_ptr<platform::text_field> txt_level_;
  std::shared_ptr<platform::text_field> txt_level_next_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_star_desc_;
  std::shared_ptr<platform::text_field> txt_card_;
  platform::listener_handle ruby_;
};

}  // namespace transcedence
}  // namespace vesk::contents::pet::contents::growth
