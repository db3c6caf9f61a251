#pragma once
// Installs the services the unit kinds' packages provide to the unit package: the kinds'
// records and portraits, the monster rules, the shots, the enemy side's lists and big
// bosses, and the learned skills; and the units and sides as the battle registry reads
// them. service_installer::install() calls it.
namespace vesk {

class obj_service_installer {
 public:
  static void install();
};

}  // namespace vesk
