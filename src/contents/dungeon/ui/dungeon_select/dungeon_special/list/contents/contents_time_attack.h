#pragma once
// The special card's inside for the time attack (dungeon 33, game type 12). The entry is
// refused without a pet in the time-attack party (a run without a pet would never end
// its intro); with a free game left it enters at once, else after a confirmation of the
// price of shop goods 28 that the wallet covers. The new run's intro pays. Its reward
// button opens the weekly reward table (popup 119).
#include "common_lib/popup/popup_enums.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_abstract.h"
#include "logic/game/game_enum.h"

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::contents {

class contents_time_attack : public contents_abstract {
 public:
  // The window the reward button opens: the time attack's reward table.
  static constexpr unsigned REWARD_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_DUNGEON_TIME_ATTACK_REWARD;
  // The name the window joins the reward button by, which its tap runs.
  static constexpr const char* REWARD_JOIN = "time_attack_reward";
  static std::shared_ptr<contents_time_attack> create(std::shared_ptr<platform::texture_atlas> in_atlas, item* in_owner,
                                                      int32_t in_dungeon_index);
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_reward() const { return btn_reward_; }
  void on_reward();
  void dispose() override;

 protected:
  using contents_abstract::contents_abstract;
  int game_type() const override { return ::vesk::logic::game::game_enum::GAME_TYPE_DUNGEON_TIME_ATTACK; }
  uint32_t desc_key() const override;
  // A race by distance: this week's record and the free games left.
  std::string best_text() const override;
  bool refuse_enter() override;

 private:
  void init_btn_reward();
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_reward_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_special::list::contents
