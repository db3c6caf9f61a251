#pragma once
// The kinds of setting toggle rows that the pause menu and the options popup place.
namespace vesk::ui::popups::pause::obj {

struct option_item_enum {
  static constexpr int OPTION_ITEM_TYPE_BGM = 0;
  static constexpr int OPTION_ITEM_TYPE_EFFECT = 1;
  static constexpr int OPTION_ITEM_TYPE_GAME_EFFECT = 2;
  static constexpr int OPTION_ITEM_TYPE_DAMAGE = 3;
  static constexpr int OPTION_ITEM_TYPE_PUSH = 4;
};

}  // namespace vesk::ui::popups::pause::obj
