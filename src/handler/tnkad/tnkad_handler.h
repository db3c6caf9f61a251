#pragma once
// The offer wall: made on the first offer-wall request, shows the wall and, when it
// closes, asks the server for the star stones earned there. Owned by the platform handler.
#include <memory>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::com::quill {
class tnkad;
}

namespace vesk::handler::tnkad {

class tnkad_handler {
 public:
  tnkad_handler();
  ~tnkad_handler();

  // False when the extension is absent (the desktop build).
  bool show();
  bool is_showing() const { return is_showing_; }

 private:
  std::unique_ptr<com::quill::tnkad> wrapper_;
  bool did_add_listeners_ = false;
  bool is_showing_ = false;
  std::vector<platform::listener_handle> listeners_;
};

}  // namespace vesk::handler::tnkad
