#pragma once
// The story stage (stage 3): an empty stage under the story comic popup that shows the
// story reserved before the switch, records it as shown when the player leaves it, and
// moves on to the stage the story names. Owned by the stage registry; built on every
// entry, released on every exit.
#include <memory>
#include <vector>

#include "common_lib/stage/stage_abstract.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::stages::story {

class stage_story : public common_lib::stage::stage_abstract {
 public:
  static constexpr double BUILD_DELAY_MS = 1;
  static constexpr double CURTAIN_HIDE_DURATION = 1;
  static constexpr double CURTAIN_SHOW_DURATION = 0.3;

  static std::shared_ptr<stage_story> create() { return platform::make_node<stage_story>(); }
  ~stage_story() override;

  void show() override;
  void hide() override;
  // Listeners off, not loaded, the reserved story back to none, the popup removed.
  void dispose() override;
  const char* tag() const override { return "stage_story"; }
  bool is_end() const { return is_end_; }

 protected:
  stage_story();
  void init() override;

 private:
  void add_event();
  void play_bgm();
  void on_story_end();
  void go_next(int in_story_index);

  std::shared_ptr<logic::util::timeout_obj> timeout_;
  std::vector<platform::listener_handle> listeners_;
  bool is_end_ = false;
};

}  // namespace vesk::stages::story
