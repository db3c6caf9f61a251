#pragma once
// Wires the rewards into the layers below: installs its provider of `reward_service`.
// It joins the start-up list.
namespace vesk::obj::reward {

class reward_installer {
 public:
  static void install_providers();
};

}  // namespace vesk::obj::reward
