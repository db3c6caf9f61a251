#pragma once
// The reinforcement page of the pet growth panel: the pet's reinforcement level against
// its maximum, its stats now and one reinforcement higher, and the button that buys the
// next level with rebirth points (free while the reinforcement tutorial plays), with the
// restore button (the rebirth points of every level back for star stones), dimmed while
// no level has been bought, and its help (the same window, informing only).
// While shown it answers that tutorial's request for its button. Owned by the growth
// panel; lives as long as the pet card.
#include <any>
#include <cstdint>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "contents/pet/contents/growth/growth_page.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class button;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::obj::pet::ui::stat_lv_up {
class stat_group;
}

namespace vesk::contents::pet::contents::growth {

namespace reinforcement {

class reinforcement : public growth_page {
 public:
  static constexpr int TYPE = 1;
  static constexpr int TUTORIAL_REINFORCEMENT = 50;
  static constexpr int STATE_FIND_REINFORCEMENT_BTN = 36;
  static constexpr int32_t PAY_REBIRTH_POINT = 3;
  // The window the restore button and its help open, through the joins of the window holding
  // the page by these names (the pet card's): the pet shown's restore question, or its help.
  static constexpr unsigned RESTORE_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_PET_REBIRTH_STONE_RESTORE;
  static constexpr const char* RESTORE_JOIN = "reinforcement_restore";
  static constexpr const char* HELP_JOIN = "reinforcement_help";

  static std::shared_ptr<reinforcement> create(std::shared_ptr<platform::texture_atlas> in_atlas);

  // False, with nothing changed, for a pet not owned.
  bool refresh() override;
  void dispose() override;

  // The tap on the button: one reinforcement of the pet shown (a refusal, at the cap or
  // short of rebirth points, changes nothing).
  bool on_reinforcement();
  // The tap on the restore or its help: for an owned pet shown, the click and the join of the
  // restore question, or of its help (the same window, informing only); false for none.
  bool on_restore(bool in_is_help);
  // The pet shown, and whether the player owns it (the restore opens nothing for another).
  int32_t pet_index() const { return pet_index_; }
  bool shows_owned_pet() const;
  // A tutorial step's request (its state type).
  void on_tutorial_state(int in_state);

  const std::shared_ptr<platform::text_field>& txt_level() const { return txt_level_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<::vesk::obj::pet::ui::stat_lv_up::stat_group>& stat_group() const { return stat_group_; }
  const std::shared_ptr<obj::btn_level_up>& btn_reinforcement() const { return btn_main_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_restore() const { return btn_restore_; }
  const std::shared_ptr<platform::button>& btn_help() const { return btn_help_; }

 protected:
  using growth_page::growth_page;
  void init() override;
  void on_main_click() override { (void)on_reinforcement(); }
  bool add_event() override;
  bool remove_event() override;

 private:
  std::shared_ptr<platform::text_field> txt_level_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<::vesk::obj::pet::ui::stat_lv_up::stat_group> stat_group_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_restore_;
  std::shared_ptr<platform::button> btn_help_;
  platform::listener_handle tutorial_;
};

}  // namespace reinforcement
}  // namespace vesk::contents::pet::contents::growth
