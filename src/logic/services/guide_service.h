#pragma once
// The guide pages that other screens show in place of an empty list. Provided by the
// guide feature (installed by guide_installer); the null stand-in makes no page.
#include <memory>

#include "logic/services/service_slot.h"

namespace vesk::platform {
class display_object;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::logic::services {

class guide_service {
 public:
  virtual ~guide_service() = default;

  // The pet guide's first page, made with the screen's atlas: its title, subtitle,
  // description and picture; it takes no touches. Its texts end within in_width (the
  // width of the list it stands in for). None without the guide.
  virtual std::shared_ptr<platform::display_object> make_page1(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                               double in_width) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_guide_service : public guide_service {
 public:
  std::shared_ptr<platform::display_object> make_page1(const std::shared_ptr<platform::texture_atlas>&,
                                                       double) override {
    return nullptr;
  }
};

VESK_SERVICE_SLOT(guide_service, guides, "contents/guide/guide_installer.h")

}  // namespace vesk::logic::services
