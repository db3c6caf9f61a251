#pragma once
// Registers the built-in effects of the particle kind in the catalogue: base infos first,
// then the effect ids. Stateless.
namespace vesk::obj::effect::logic {
class effect_info_manager;
}

namespace vesk::obj::effect::logic::info::particle {

class util_effect_particle {
 public:
  // False without a registry.
  bool init(effect_info_manager* in_manager);
  bool init_base_item(effect_info_manager* in_manager);
};

}  // namespace vesk::obj::effect::logic::info::particle
