#pragma once
// Starts and ends tutorials.
// TODO: stand-in of the tutorial engine. No tutorial screen exists yet: start(51), the
// prologue, marks it finished and changes to the story talk stage 2000 ms later, as
// the prologue's second step does; every other tutorial is refused. Nothing plays.
#include <memory>

namespace vesk::logic::util {
class timeout_obj;
}

namespace vesk::tutorial {

class tutorial_manager {
 public:
  static constexpr int TUTORIAL_PROLOGUE = 51;

  static tutorial_manager& getInstance();
  bool is_playing(int in_type) const;
  bool show_tuto_skip_popup();
  bool start(int in_id);
  bool end();
  void clear();

 private:
  tutorial_manager();
  int playing_ = 0;
  std::shared_ptr<logic::util::timeout_obj> timer_;
};

}  // namespace vesk::tutorial
