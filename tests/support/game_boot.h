#pragma once
// The boot of the whole game for tests that run its stages: a fresh process on the fake
// clock with the real services and an empty save store, the display holding the layer
// tree with the saved data loaded, and the stage registry on the stage layer.
#include <filesystem>
#include <functional>
#include <memory>

namespace vesk::platform {
class display_stage;
class fake_clock;
}  // namespace vesk::platform
namespace vesk::common_lib::stage {
class stage_abstract;
}

namespace vesk::test {

// Installs the fake clock (returned), puts the process back to its start, seeds the
// random numbers (7), sets the 1360x768 screen, installs the real services, the texts in
// Korean, and opens an empty save store at in_db (its folder made, an old file removed).
// Null when the store does not open.
std::shared_ptr<platform::fake_clock> boot_process(const std::filesystem::path& in_db);

// A 1360x768 display with the layer tree on it, the boot's saved data loaded, the layer
// tree as the game's root and the placeholder common atlas.
std::shared_ptr<platform::display_stage> boot_display();

// The stage registry of in_factory, on the stage layer, built.
using stage_factory = std::function<std::shared_ptr<common_lib::stage::stage_abstract>(unsigned)>;
void boot_stages(stage_factory in_factory);

// Puts the process back to its start, empties the save store, drops the display and
// the fake clock.
void shut_down(std::shared_ptr<platform::display_stage>& io_display);

}  // namespace vesk::test
