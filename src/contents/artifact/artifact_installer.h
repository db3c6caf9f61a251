#pragma once
// Wires the artifacts into the layers below them: the owned artifacts' save group and
// their reset of saved data. Their half of the crafting service is installed by
// service_installer.
namespace vesk::contents::artifact {

class artifact_installer {
 public:
  static void install();
};

}  // namespace vesk::contents::artifact
