#pragma once
// The infinity tower page (tab 0): the tower's picture, title, description and entry
// condition, the tower party and berry box, and the enter button, which leaves for the
// tower (game type 3) once the main dungeon's best stage ever is past the tower's entry
// level. Owned by the selection popup.
#include <memory>

#include "ui/common/part_abstract.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::common::pic {
class pic;
}
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::dungeon::ui::dungeon_select::obj::party_overview {
class party_overview;
}

namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower {

namespace berry_inven {
class berry_inven;
}

class dungeon_select_infinity_tower : public ::vesk::ui::common::part_abstract {
 public:
  // The name the dungeon window joins the party's change button by.
  static constexpr const char* PARTY_JOIN = "tower_party";
  static std::shared_ptr<dungeon_select_infinity_tower> create(int in_type,
                                                               std::shared_ptr<platform::texture_atlas> in_atlas);
  void init_etc() override;
  bool refresh() override;
  bool set_info(const std::any& in_data) override;
  void on_enter();

  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_enter() const { return btn_enter_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_condition() const { return txt_condition_; }
  const std::shared_ptr<obj::party_overview::party_overview>& party() const { return party_; }
  const std::shared_ptr<berry_inven::berry_inven>& berries() const { return berry_inven_; }
  void dispose() override;

 protected:
  dungeon_select_infinity_tower(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas)
      : part_abstract(in_type, std::move(in_atlas)) {}
  void init() override;

 private:
  bool refresh_btn_enter();
  bool refresh_condition();

  bool did_click_ = false;
  std::shared_ptr<::vesk::ui::common::pic::pic> pic_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_condition_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_enter_;
  std::shared_ptr<obj::party_overview::party_overview> party_;
  std::shared_ptr<berry_inven::berry_inven> berry_inven_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::infinity_tower
