#pragma once
// The base of every full-screen stage: a container of the GPU display tree that builds
// its contents lazily on its first show. The stage registry owns every stage for the
// whole run; a stage releases its contents when it leaves and builds them again on its
// next arrival.
#include "platform/display/display_object_container.h"

namespace vesk::common_lib::stage {

class stage_abstract : public platform::display_object_container {
 public:
  static constexpr unsigned NOT_LOADED = 0;
  static constexpr unsigned LOADING = 1;
  static constexpr unsigned COMPLETE_LOAD = 2;

  virtual void show() {}
  virtual void hide() { set_visible(false); }
  // Releases the contents (reset_load, then the container's own disposal); the stage
  // stays registered and usable: its next show builds it again.
  void dispose() override;
  // The stage's trace tag.
  virtual const char* tag() const { return "stage"; }
  // False for the shell of a stage whose screen is not built yet: the game offers no
  // way into it.
  virtual bool is_built() const { return true; }

 protected:
  stage_abstract() = default;
  virtual void init() {}
  // True while the stage is not ready (the caller returns); the first call starts init().
  bool check_loading();
  // Marks the build finished and hides the loading circle; the stage then calls its
  // own show() again.
  void complete_load();
  void reset_load() { loading_state_ = NOT_LOADED; }
  unsigned loading_state() const { return loading_state_; }

 private:
  unsigned loading_state_ = NOT_LOADED;
};

}  // namespace vesk::common_lib::stage
