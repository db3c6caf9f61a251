#pragma once
// Wires the artifacts into the layers below them: the owned artifacts' save group and
// their reset of saved data; their share of the crafting service joins crafting_parts.
namespace vesk::contents::artifact {

class artifact_installer {
 public:
  static void install();
};

}  // namespace vesk::contents::artifact
