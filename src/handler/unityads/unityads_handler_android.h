#pragma once
// The video-advert handler on the advert extension. Without an advert game id or zone
// (the desktop build configures none) it makes no wrapper and shows nothing.
#include <memory>
#include <string>
#include <vector>

#include "handler/unityads/unityads_handler.h"

namespace vesk::com::quill {
class unityads;
}

namespace vesk::handler::unityads {

class unityads_handler_android : public unityads_handler {
 public:
  unityads_handler_android(std::string in_id, std::string in_zone, bool in_debug);
  ~unityads_handler_android() override;

  void init() override;
  bool add_ane_event() override;
  bool show(int32_t in_ad_type, int32_t in_additional_index) override;
  bool has_wrapper() const { return static_cast<bool>(wrapper_); }

 private:
  std::unique_ptr<com::quill::unityads> wrapper_;
  bool debug_;
  std::vector<platform::listener_handle> listeners_;
};

}  // namespace vesk::handler::unityads
