#pragma once
// Popup kind 80: a ring pet just received, on the owned card, optionally revealed piece
// by piece; the close button and (when its bound pet is owned) the equip button fade in
// when the reveal ends, and a tap outside closes it only from 2000 ms into the reveal.
// Made by the popup manager on first use, disposed after hiding.
#include <any>
#include <memory>
#include <vector>

#include "contents/equipment/ui/brief/card_brief.h"
#include "contents/equipment/ui/brief/reveal_brief.h"
#include "contents/equipment/ui/ring_pet/contents/ring_pet_content_have.h"

namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::equipment::logic::ring_pet::info {
class ring_pet_info;
}

namespace vesk::contents::equipment::ui::ring_pet::brief {

class ring_pet_brief : public ui::brief::card_brief<contents::ring_pet_content_have, ui::brief::reveal_brief> {
 public:
  ring_pet_brief(int in_type, bool in_is_auto_remove);

  // The argument: the reward service's pair of a json record ({"need_ani"}) and the ring
  // pet (std::shared_ptr<ring_pet_info>). Kept when given.
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_equip() const { return btn_equip_; }
  bool is_enable_equip() const { return is_enable_equip_; }

 protected:
  void init_contents() override;
  bool refresh() override;
  bool start_reveal() override;
  std::vector<std::shared_ptr<platform::display_object>> buttons_after_reveal() override;

 private:
  void on_equip();

  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_equip_;
  std::shared_ptr<logic::ring_pet::info::ring_pet_info> item_;
  bool is_enable_equip_ = false;
};

}  // namespace vesk::contents::equipment::ui::ring_pet::brief
