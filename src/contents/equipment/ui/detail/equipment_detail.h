#pragma once
// The detail panel of one owned equipment item beside the heroine's or a pet's card: the
// owned-item view compared with what that unit wears, and the actions equip or take off,
// lock, reinforce, disassemble, sell, place in the album and open the set effect. While
// shown it hides itself when a disassembly completes or an item is placed in the album,
// and it tells the card's other parts whether it is shown ("equipment_detail_visible").
// Owned by the card that shows it; built once with the card's atlas.
#include <cstdint>
#include <memory>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "contents/equipment/api/panel_joins.h"
#include "contents/equipment/ui/detail/owned_item_detail.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::equipment::ui::contents {
class equipment_content_have;
}

namespace vesk::contents::equipment::ui::detail {

class equipment_detail : public owned_item_detail {
 public:
  // The windows its buttons show: the item's reinforcement (through the equipment
  // manager's show_reinforcement_popup), its disassembly and its set's effect (through
  // show_set_effect).
  static constexpr unsigned REINFORCEMENT_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_EQUIPMENT_REINFORCEMENT;
  static constexpr unsigned DISASSEMBLE_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_EQUIPMENT_DISASSEMBLE;
  static constexpr unsigned SET_EFFECT_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_EQUIPMENT_SET_EFFECT;
  // The names its holder joins those buttons by, which their taps run.
  static constexpr const char* REINFORCEMENT_JOIN = "detail_reinforcement";
  static constexpr const char* DISASSEMBLE_JOIN = "detail_disassemble";
  static constexpr const char* SET_EFFECT_JOIN = "detail_set_effect";
  static std::shared_ptr<equipment_detail> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // The joins of its reinforcement, disassembly and set effect buttons (while shown), with
  // the item, inventory index or record each window is given and the checks a tap takes
  // first; in_find answers the holder's panel as it stands. The one list every window that
  // places the panel joins.
  static std::vector<api::panel_join> joins(api::panel_finder in_find);

  bool set_info(int32_t in_inventory_index, int32_t in_unit_type, int32_t in_unit_index,
                int32_t in_dungeon_index) override;

  int32_t unit_type() const { return unit_type_; }
  int32_t unit_index() const { return unit_index_; }
  const std::shared_ptr<contents::equipment_content_have>& content() const { return content_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_album() const { return btn_album_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_set() const { return btn_set_; }
  // Whether the album button shows its second picture (the album holds that kind).
  bool is_album_held() const { return is_album_held_; }
  // The loadout the set effect window counts the set's worn pieces in (-1: the one in use).
  virtual int32_t set_effect_loadout() const { return -1; }

  void dispose() override;

 protected:
  equipment_detail() = default;
  void init_content(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
  void init_btn(const std::shared_ptr<platform::texture_atlas>& in_atlas) override;
  void onClickEquip(const platform::common_event& in_event) override;
  void onClickLock(const platform::common_event& in_event) override;
  void onClickReinforcement(const platform::common_event& in_event) override;
  void onClickDisassemble(const platform::common_event& in_event) override;
  void onClickSell(const platform::common_event& in_event) override;
  bool add_event() override;
  bool remove_event() override;

  // Keeps the atlas, builds the parts and hides the panel; create runs it once.
  void construct(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  virtual void onClickAlbum(const platform::common_event& in_event);
  virtual void onClickSetEffect(const platform::common_event& in_event);

 private:
  void set_album_pic(bool in_is_held);
  // Runs the join in_name of the window holding the panel, from the button tapped.
  static void open_joined_by(const std::shared_ptr<::vesk::ui::util::gpu::text_button>& in_button, const char* in_name);

  std::shared_ptr<platform::texture_atlas> atlas_;
  std::shared_ptr<contents::equipment_content_have> content_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_album_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_set_;
  bool is_album_held_ = false;
  int32_t unit_type_ = -1;
  int32_t unit_index_ = -1;
  platform::listener_handle album_listener_;
};

}  // namespace vesk::contents::equipment::ui::detail
