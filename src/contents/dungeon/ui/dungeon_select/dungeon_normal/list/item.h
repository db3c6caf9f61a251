#pragma once
// A card of the normal dungeons list (fire mountain, boss dungeon, dragon, trial): the
// dungeon's name and stage, the entry condition, the enter button (a free entry while
// the shared pool has one), the direct-entry button for a paid entry otherwise, and the
// dungeon's own party with the button that changes it (its first showing gives the
// dungeon a copy of the main party).
// Made by the normal dungeons list; lives with the popup.
#include <cstdint>
#include <memory>

#include "contents/dungeon/ui/dungeon_select/obj/party_card/party_card.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_normal::list {

namespace contents::obj {
class btn_direct_enter;
}

class item : public obj::party_card::party_card<item, 500> {
 public:
  static constexpr int TYPE_FIRE_MOUNTAIN = 0;
  static constexpr int TYPE_BOSS_DUNGEON = 1;
  static constexpr int TYPE_DRAGON = 2;
  static constexpr int TYPE_TRIAL = 3;
  // The name the dungeon window joins the cards' party buttons by.
  static constexpr const char* PARTY_JOIN = "normal_party";

  // The dungeon (stage id) and game type of a card type; -1 for another type.
  static int32_t dungeon_of(int in_type);
  static int game_type_of(int in_type);

  using party_card::party_card;
  bool refresh() override;
  bool reset() override;
  bool clear() override;

  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_enter() const { return btn_enter_; }
  const std::shared_ptr<contents::obj::btn_direct_enter>& btn_direct() const { return btn_direct_; }
  const std::shared_ptr<platform::text_field>& txt_condition() const { return txt_condition_; }
  void on_enter();
  void on_direct_enter();

 protected:
  void init() override;

 private:
  // The dragon and trial cards open only for replays (that dungeon cleared once); true
  // for the other cards.
  bool is_replay_open() const;
  // The dragon card enters only replays and not with a full ring-pet inventory (its
  // popup then shows); the trial card only replays; true for the other cards.
  bool check_dragon_entry() const;

  bool did_click_ = false;
  std::shared_ptr<platform::text_field> txt_stage_;
  std::shared_ptr<platform::text_field> txt_condition_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_enter_;
  std::shared_ptr<contents::obj::btn_direct_enter> btn_direct_;
};

}  // namespace vesk::contents::dungeon::ui::dungeon_select::dungeon_normal::list
