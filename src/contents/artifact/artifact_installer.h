#pragma once
// Wires the artifacts into the layers below them: the owned artifacts' save group and
// their reset of saved data; it provides the artifact service.
namespace vesk::contents::artifact {

class artifact_installer {
 public:
  static void install();
  // Installs the artifact service other features reach it through.
  static void install_providers();
};

}  // namespace vesk::contents::artifact
