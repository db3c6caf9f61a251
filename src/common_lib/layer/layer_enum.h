/*
 * Gives names to the positions in a layer stack. layer_stack uses each number directly as an index
 * into its vector of containers, so the values run from 0 without a gap.
 */
#pragma once
// The twenty fixed display layers; a higher number draws above a lower one.
namespace vesk::common_lib::layer {

struct layer_enum {
  // Shares 0 with LAYER_STAGE: it marks where the range begins and is no further layer.
  static constexpr unsigned START_LAYER = 0;
  static constexpr unsigned LAYER_STAGE = 0;
  static constexpr unsigned LAYER_POPUP = 1;
  static constexpr unsigned LAYER_POPUP_DEPTH1 = 2;
  static constexpr unsigned LAYER_POPUP_DEPTH2 = 3;
  static constexpr unsigned LAYER_POPUP_DEPTH3 = 4;
  static constexpr unsigned LAYER_POPUP_DEPTH4 = 5;
  static constexpr unsigned LAYER_POPUP_STAT = 6;
  static constexpr unsigned LAYER_POPUP_TOP_DEPTH1 = 7;
  static constexpr unsigned LAYER_POPUP_TOP_DEPTH2 = 8;
  static constexpr unsigned LAYER_POPUP_TOP_DEPTH3 = 9;
  static constexpr unsigned LAYER_TUTORIAL_MASK = 10;
  static constexpr unsigned LAYER_TUTORIAL = 11;
  static constexpr unsigned LAYER_HELP = 12;
  static constexpr unsigned LAYER_LOADING = 13;
  static constexpr unsigned LAYER_LOADING_TUTO = 14;
  static constexpr unsigned LAYER_PAUSE = 15;
  static constexpr unsigned LAYER_ERROR_POPUP = 16;
  static constexpr unsigned LAYER_COMMON_POPUP = 17;
  static constexpr unsigned LAYER_NOTICE = 18;
  static constexpr unsigned LAYER_SLEEP_DISPLAY = 19;
  // One past the last index, 19 + 1. init_layer() makes this many containers, and add_obj()
  // refuses 20 and up, so a new top layer must raise it.
  static constexpr unsigned MAX_LAYER = 20;
};

}  // namespace vesk::common_lib::layer
