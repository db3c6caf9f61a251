#pragma once
// A typed page or panel of a window (for example the page behind one tab). It borrows
// its window's atlas (never disposes it) and refreshes itself on its first show only.
#include <any>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class texture_atlas;
}

namespace vesk::ui::common {

class part_abstract : public platform::display_object_container {
 public:
  virtual void init_etc() {}
  virtual void show();
  virtual void hide();
  virtual bool refresh() { return false; }
  virtual bool set_info(const std::any&) { return false; }
  int type() const { return type_; }
  void dispose() override;

 protected:
  part_abstract(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas);
  // Two-step construction (make_node, then construct) so that init may use weak_from_this.
  void construct() { init(); }
  virtual void init() {}
  virtual bool add_event();
  virtual bool remove_event();

  std::shared_ptr<platform::texture_atlas> atlas_;
  bool is_first_ = true;

 private:
  int type_;
  bool did_add_event_ = false;
};

}  // namespace vesk::ui::common
