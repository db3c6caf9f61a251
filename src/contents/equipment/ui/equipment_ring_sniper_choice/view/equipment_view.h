#pragma once
// The right pane of the sniper ring choice: the unowned item card of the chosen pet's
// sniper ring and, in a column beside it, the bound pet's picture and a line naming it, the blood tear balance, the
// price of the choice (goods 71) on the buy button and the popup's close button, which sends "event_hide". Buying asks
// for confirmation, then runs the facade's purchase; the pane stays as it is whatever the purchase answers. Owned by
// the popup.
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::ui::common::blood_tear {
class blood_tear_count;
class btn_buy;
}  // namespace vesk::ui::common::blood_tear
namespace vesk::contents::equipment::ui::contents {
class equipment_content_not_have;
}

namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice::view {

class equipment_view : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_HIDE = "event_hide";
  static constexpr int32_t GOODS_TYPE = 71;
  static constexpr double WIDTH = 600;
  static constexpr double HEIGHT = 620;
  static std::shared_ptr<equipment_view> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // Shows the ring of an equipment index (-1: none); false (nothing changes) without the
  // goods record of the choice.
  bool set_info(int32_t in_equipment_index);
  int32_t equipment_index() const { return equipment_index_; }
  // The buy press: the confirm popup, unless no ring with a bound pet is shown.
  bool click_buy();
  // The confirmed purchase: the facade's answer (99 bought).
  int32_t purchase();
  const std::shared_ptr<contents::equipment_content_not_have>& card() const { return card_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<::vesk::ui::common::blood_tear::blood_tear_count>& blood_tear() const { return blood_tear_; }
  const std::shared_ptr<::vesk::ui::common::blood_tear::btn_buy>& btn_buy() const { return btn_buy_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  void dispose() override;

 protected:
  explicit equipment_view(std::shared_ptr<platform::texture_atlas> in_atlas) : atlas_(std::move(in_atlas)) {}

 private:
  void build();
  int32_t bound_pet() const;

  std::shared_ptr<platform::texture_atlas> atlas_;
  int32_t equipment_index_ = -1;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<contents::equipment_content_not_have> card_;
  std::shared_ptr<platform::image> img_pet_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<::vesk::ui::common::blood_tear::blood_tear_count> blood_tear_;
  std::shared_ptr<::vesk::ui::common::blood_tear::btn_buy> btn_buy_;
  std::shared_ptr<platform::button> btn_close_;
  platform::listener_handle buy_listener_;
};

}  // namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice::view
