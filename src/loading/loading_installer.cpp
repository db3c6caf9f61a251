// The loading package's provider of the loading circle and the stage-change curtain
// (loading_service), joined to the start-up list.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "loading/loading_manager.h"
#include "logic/services/loading_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"

namespace vesk::loading {

namespace {

// Passes the service calls to the loading_manager singleton and keeps no state, so the manager's
// rules hold for its callers too: show_circle() is not forced and is ignored on the login stage,
// and hide_circle() leaves a held circle up.
struct loading_screens : ::vesk::logic::services::loading_service {
  void show_circle() override { loading_manager::getInstance().show_circle(); }
  void hide_circle() override { loading_manager::getInstance().hide_circle(); }
  void show_curtain(std::function<void()> in_callback, double in_duration, uint32_t in_color,
                    const std::string& in_picture) override {
    loading_manager::getInstance().show_curtain(std::move(in_callback), in_duration, in_color, in_picture);
  }
  bool is_loading() const override { return loading_manager::getInstance().is_loading(); }
};

// Registers a loading_screens object under the loading_service type; the start-up entry below
// takes this function's address, so nothing here calls it directly.
void install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::loading_service>(
      std::make_shared<loading_screens>());
}

}  // namespace

VESK_START_UP(providers, loading, &install_providers)

}  // namespace vesk::loading
