#pragma once
// The lobby's start button: shows the next stage of the normal dungeon, pulses, refuses
// the entry where the story has not opened the next part of the main dungeon, and
// otherwise sets the game type and sends "event_enter_game". One per lobby visit, owned
// by the UI scene.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class tween;
}  // namespace vesk::platform

namespace vesk::stages::world::game_ui {

class btn_start : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_ENTER_GAME = "event_enter_game";

  static std::shared_ptr<btn_start> create();
  ~btn_start() override;

  // Reads the normal dungeon and rewrites the stage line.
  bool refresh();
  // The tap: sound, gates, game type, "event_enter_game", tutorial step.
  void on_tap();
  void dispose() override;

  // The text of the gate that refuses a tap now (lang_enum); none when the tap is allowed.
  std::optional<std::uint32_t> gate_refusal() const;
  int dungeon_index() const { return dungeon_index_; }
  bool did_click() const { return did_click_; }
  const std::shared_ptr<platform::text_field>& txt_stage() const { return txt_stage_; }
  const std::shared_ptr<platform::button>& btn() const { return btn_; }

 protected:
  btn_start();

 private:
  void build();
  void start_pulse();

  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<platform::image> img_start_;
  std::shared_ptr<platform::text_field> txt_stage_;
  std::shared_ptr<platform::tween> tween_;
  bool did_click_ = false;
  int dungeon_index_ = -1;
  platform::listener_handle tap_handle_;
};

}  // namespace vesk::stages::world::game_ui
