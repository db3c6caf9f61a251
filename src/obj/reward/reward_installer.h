#pragma once
// Wires the rewards into the layers below: installs its provider of `reward_service`.
// service_installer::install() calls it at start-up.
namespace vesk::obj::reward {

class reward_installer {
 public:
  static void install_providers();
};

}  // namespace vesk::obj::reward
